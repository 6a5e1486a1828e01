#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "Library/Source/Math/Point4.h"

// Reflected statics and members that the effects of the renderer tests bind their uniforms to.
namespace RendererTest
{
// A drawn object of its own colour and weight ("m:RendererTest::CTintedObject::tint").
class CTintedObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(RendererTest::CTintedObject)

public:
    Library::Point4 m_vTint{1.0f, 1.0f, 1.0f, 1.0f};
    float m_fWeight = 1.0f;

    // What the code that draws sets before drawing ("s:RendererTest::CTintedObject::ms_vTint").
    static Library::Point4 ms_vTint;
    // Stored under a key of its own ("shade"), bound by its name ("s:RendererTest::CTintedObject::ms_vShade").
    static Library::Point4 ms_vShade;
    static Library::ResPtr<Library::CTexture> ms_resTexture;
};
}  // namespace RendererTest
