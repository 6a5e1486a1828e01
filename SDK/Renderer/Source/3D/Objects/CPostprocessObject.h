#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"
#include "Renderer/Source/Resources/Common/CCommonManager.h"

#include <cstdint>

namespace Renderer
{
// One full-screen pass over the image drawn so far: before it is drawn it makes the active target's colour buffer
// the scene texture and gives the target a fresh colour buffer, and its effect (the user's) samples the scene
// texture over a quad in normalised device coordinates. The quad is one geometry of the common manager, shared by
// every post-process object.
//
//   auto pass = Library::CCommonManager::ref().Add(new Renderer::CPostprocessObjectLoader, true, true);
//   auto* object = static_cast<Renderer::CPostprocessObject*>(pass.Get());
//   object->SetEffect(blurEffect);   // its sampler "hu_sSceneTexture0" reads the scene
//
// Engine thread only.
class CPostprocessObject : public CGeometryObject
{
    DECLARE_CLASS(Renderer::CPostprocessObject)

public:
    CPostprocessObject();

    // False, drawing nothing, without a current render target; turns multisampling off.
    bool Update(const CGeometryObjectUpdateParams& params) override;
    // The shared quad's; the flag is ignored.
    CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
};

// The quad: (-1, -1) to (1, 1) with texture coordinates (0, 0) at the lower left, four vertices of a strip.
class CPostprocessObjectGeometry : public CVB_P2T2
{
    DECLARE_CLASS(Renderer::CPostprocessObjectGeometry)

public:
    CPostprocessObjectGeometry();

    // The process's quad, made and loaded on first use; null when loading gave nothing.
    static CPostprocessObjectGeometry* GetGeometry();
    // Lets the quad go; the next GetGeometry starts over with a new key id.
    static void ReleaseGeometry();

    static uint32_t ms_dwGeometryID;
    static Library::ResPtr<Library::CResource> ms_ptrGeometry;
};

class CPostprocessObjectLoader : public Library::CCommonLoader
{
    DECLARE_CLASS(Renderer::CPostprocessObjectLoader)

public:
    CPostprocessObjectLoader() : CCommonLoader(Root::CString("PostprocessObject")) {}
    Library::CResource* Load() override { return new CPostprocessObject(); }
};

class CPostprocessObjectGeometryLoader : public Library::CCommonLoader
{
    DECLARE_CLASS(Renderer::CPostprocessObjectGeometryLoader)

public:
    CPostprocessObjectGeometryLoader() : CCommonLoader(CPostprocessObjectGeometry::ms_dwGeometryID) {}
    Library::CResource* Load() override { return new CPostprocessObjectGeometry(); }
};
}  // namespace Renderer
