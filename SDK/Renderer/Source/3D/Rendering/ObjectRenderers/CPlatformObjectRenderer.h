#pragma once

#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point3.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"

#include <vector>

namespace Library
{
class CEffect;
class CShader;
class CTexture;
}  // namespace Library

namespace Renderer
{
class CGeometryObject;

// Turns render data into draw calls for the active back end: the generic sequence (blending and culling from the
// effect, its shader, per-object uniforms, streams, the draw), two draws of raw point arrays for debug drawing,
// and the answers of a back end without shaders. One per process, made when the engine starts.
//
//   Renderer::CPlatformObjectRenderer::Create();
//   Renderer::CPlatformObjectRenderer* platform = Renderer::CPlatformObjectRenderer::ms_pSelf;
//   if (platform->BindEffect(effect))
//       platform->RenderGeometryData(object->GetRenderData(true), effect.Get(), nullptr);
//
// Engine thread only; non-reentrant.
class CPlatformObjectRenderer : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CPlatformObjectRenderer)

public:
    // The platform renderer of the active back end, when there is none yet.
    static void Create();
    static void Destroy();

    // The effect's blending and culling, then its shader.
    bool BindEffect(Library::ResPtr<Library::CEffect>& effect);
    // data is not null; without effect or objects no per-object uniforms are bound.
    void RenderGeometryData(CVertexBufferBaseRenderData* data, Library::CEffect* effect,
                            std::vector<Root::CBaseObject*>* objects);
    // An indexed primitive from raw arrays, with the effect bound first.
    void Render(Library::C3DTypes::EPrimitiveType primitive, const Library::Point3* vertices, const uint16_t* indices,
                int indexCount, Library::ResPtr<Library::CEffect>& effect);
    // The vertices in order, with the effect bound at the moment; texture and value are not used.
    void Render(Library::C3DTypes::EPrimitiveType primitive, const Library::Point3* vertices, int count,
                const Library::CTexture* texture, unsigned value);

    virtual void SetStreams(const CFlexibleVertexBufferRenderData* data, unsigned vertexOffset) = 0;
    virtual void SetStreams(const CVertexStreamRenderData* vertices, const CVertexStreamRenderData* texCoords,
                            const CVertexStreamRenderData* colours, const CVertexStreamRenderData* indices) = 0;
    virtual void ApplyTransformation() {}
    virtual void Draw(const CVertexBufferSettings* settings, const CVertexStreamRenderData* indices,
                      unsigned indexOffset) = 0;
    virtual bool CompileShaders(Library::CShader* shader, const std::vector<const char*>& defines,
                                const Root::CString& vertexPrecision, const Root::CString& pixelPrecision,
                                const Root::CFilePath& vertexFile, const Root::CFilePath& pixelFile);
    virtual bool BindShader(Library::CEffect* effect);
    virtual bool BindUniforms(Library::CEffect& effect, Root::CBaseObject* object);

    // The effect bound last.
    Library::CEffect* m_pEffect = nullptr;

    static CPlatformObjectRenderer* ms_pSelf;
    // The object being drawn, for messages.
    static CGeometryObject* ms_pObject;
};

class CPlatformObjectRendererFactory : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CPlatformObjectRendererFactory)

public:
    // The class of the active back end, made by name; none for an unknown back end. The caller owns it.
    static CPlatformObjectRenderer* Create();
};
}  // namespace Renderer
