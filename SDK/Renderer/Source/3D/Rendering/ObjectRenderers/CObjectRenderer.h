#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Renderer
{
class CCamera;
class CGeometryObject;

// Draws one scene object: it sets what belongs to the object (depth, stencil, the model-view matrix, the object and
// camera the built-in uniforms read), binds the effect and hands the object's render data to the platform object
// renderer. Objects that draw themselves own one; all others share ms_pGeometryObjectRenderer.
//
//   Renderer::CGeometryObjectRenderer::Render(&camera, object, object->GetEffect());
class CObjectRenderer : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CObjectRenderer)

public:
    explicit CObjectRenderer(CGeometryObject* object = nullptr) : m_pObject(object) {}

    void SetObject(CGeometryObject* object) { m_pObject = object; }
    CGeometryObject* GetObject() const { return m_pObject; }

    // A developer override of polygon rasterisation, applied by the draw call.
    static Library::C3DTypes::EPolygonMode ms_ePolygonMode;

protected:
    CGeometryObject* m_pObject;
};

class CGeometryObjectRenderer : public CObjectRenderer
{
    DECLARE_CLASS(Renderer::CGeometryObjectRenderer)

public:
    using CObjectRenderer::CObjectRenderer;

    // Nothing without render data; an effect that cannot be bound skips the object for this frame.
    virtual void Render(const CCamera* camera, Library::ResPtr<Library::CEffect>& effect);
    // The shared renderer, bound to the object.
    static void Render(const CCamera* camera, CGeometryObject* object, Library::ResPtr<Library::CEffect>& effect);

    // The depth range, then by depth group: the depth function, test, writes and the colour mask.
    void SetDepthBuffer();
    // The seven stencil values when the object uses the stencil, then the stencil test.
    void SetStencilBuffer();
    // The model-view matrix the transformation type asks for (none: identity).
    void SetTransformationMatrix(const CCamera* camera);

    // Made by the engine at start-up, deleted at shutdown.
    static CGeometryObjectRenderer* ms_pGeometryObjectRenderer;
    // Post-process objects drawn this frame (debug switch only); the engine resets it.
    static int32_t ms_nPostprocess;
};

// The kinds of the two back ends: they add nothing.
class CGeometryObjectRendererGL : public CGeometryObjectRenderer
{
    DECLARE_CLASS(Renderer::CGeometryObjectRendererGL)

public:
    using CGeometryObjectRenderer::CGeometryObjectRenderer;
};

class CGeometryObjectRendererGL2 : public CGeometryObjectRenderer
{
    DECLARE_CLASS(Renderer::CGeometryObjectRendererGL2)

public:
    using CGeometryObjectRenderer::CGeometryObjectRenderer;
};

class CObjectRendererFactory : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CObjectRendererFactory)
};

class CGeometryObjectRendererFactory : public CObjectRendererFactory
{
    DECLARE_CLASS(Renderer::CGeometryObjectRendererFactory)

public:
    // The kind of the active back end bound to the object (which may be null); none for an unknown back end.
    static CGeometryObjectRenderer* Create(CGeometryObject* object);
};
}  // namespace Renderer
