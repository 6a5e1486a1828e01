/*
 * Turns render data into draw calls, leaving the graphics API to the virtual methods of a back
 * end. BindEffect comes first: it asks for the effect's load if needed, sets blending and culling
 * and binds the shader. RenderGeometryData then binds uniforms and streams and draws, once for the
 * fixed layout or once per piece of a flexible chain. The two Render methods wrap raw arrays in
 * static records and take the same path. ms_pSelf holds the instance from Create to Destroy.
 */
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Resources/CResourceManagers.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Renderer
{
CPlatformObjectRenderer* CPlatformObjectRenderer::ms_pSelf = nullptr;
CGeometryObject* CPlatformObjectRenderer::ms_pObject = nullptr;

namespace
{
using Library::C3DTypes;

bool IsLineKind(C3DTypes::EPrimitiveType primitive)
{
    return primitive == C3DTypes::PtLineStrip || primitive == C3DTypes::PtLineLoop || primitive == C3DTypes::PtLines;
}

// The records of a direct draw of raw arrays, made once and rewritten by every call.
struct TDirectDraw
{
    // The records point at members of the same object, so a copy would still point into its
    // source; both users keep theirs in place as function statics.
    TDirectDraw(bool indexed)
    {
        m_Settings.m_bIndexed = indexed;
        m_Settings.m_fLineWidth = 1.0f;
        // Stays 1 whatever the number of points; the Render methods put the real number into
        // m_nVertexCount or the count of the index stream.
        m_Vertices.m_nCount = 1;
        m_Vertices.m_pComponents = &m_VertexComponents;
        m_Indices.m_pComponents = &m_IndexComponents;
        m_Data.m_pSettings = &m_Settings;
        m_Data.m_pVertices = &m_Vertices;
        m_Data.m_pIndices = indexed ? &m_Indices : nullptr;
    }

    CVertexBufferSettings m_Settings;
    std::vector<StreamComponent> m_VertexComponents{{StreamComponent::UsPosition0, C3DTypes::DtFloatVec3, 0, false}};
    // The usage of the first component is what ArrayStateGL::BindData checks to tell a client
    // index array from vertices.
    std::vector<StreamComponent> m_IndexComponents{{StreamComponent::UsIndex, C3DTypes::DtWord, 0, false}};
    CVertexStreamRenderData m_Vertices;
    CVertexStreamRenderData m_Indices;
    CVertexBufferRenderData m_Data;
};
}  // namespace

CPlatformObjectRenderer* CPlatformObjectRendererFactory::Create()
{
    const char* name = nullptr;
    switch (CRenderer::Current().GetRendererIdentifier())
    {
    case 1:
        name = "Renderer::CPlatformObjectRendererGL";
        break;
    case 2:
        name = "Renderer::CPlatformObjectRendererGL2";
        break;
    default:
        return nullptr;
    }
    // Made by name, so this code needs no header of a back end; the string has to match the
    // registered class name.
    return static_cast<CPlatformObjectRenderer*>(Root::CRTTI::Create(name, &CPlatformObjectRenderer::m_ClassInfo));
}

void CPlatformObjectRenderer::Create()
{
    // An unknown back end leaves ms_pSelf null, and a later call tries again.
    if (ms_pSelf == nullptr)
        ms_pSelf = CPlatformObjectRendererFactory::Create();
}

void CPlatformObjectRenderer::Destroy()
{
    delete ms_pSelf;
    ms_pSelf = nullptr;
    // The texture lists name textures of the units the platform renderer bound.
    Library::CShader::ms_arrTextures.clear();
    Library::CShader::ms_newTextures.clear();
}

bool CPlatformObjectRenderer::BindEffect(Library::ResPtr<Library::CEffect>& effect)
{
    Library::CResourceHolder* holder = effect.GetHolder();
    if (holder == nullptr || holder->GetLoader() == nullptr)
        return false;
    holder->SetTimeStamp();
    // Asks for the load only while the resource is missing. If it is still missing afterwards,
    // effect.Get() is null, this bind fails and the next one asks again.
    if (holder->GetResource() == nullptr && holder->GetManager() != nullptr)
        holder->GetManager()->LoadResource(holder, true);
    Library::CEffect* loaded = effect.Get();
    if (loaded == nullptr)
        return false;
    CRenderer& renderer = CRenderer::Current();
    // Blending needs the effect's flag, and the global off switch counts only without
    // ms_bForceRegularRendering: with the flag set and the switch on, force off gives no blending
    // and force on gives blending.
    const bool blend = (loaded->m_dwFlags & Library::CEffect::EfAoBlend) != 0 &&
                       (!CRenderer::ms_bDisableAlphaBlend || CRenderer::ms_bForceRegularRendering);
    renderer.SetState(RsBlend, blend);
    const bool cull = (loaded->m_dwFlags & Library::CEffect::EfCullFaceDisabled) == 0 && !CRenderer::ms_bDisableCullFace;
    renderer.SetState(RsCullFace, cull);
    return BindShader(loaded);
}

void CPlatformObjectRenderer::RenderGeometryData(CVertexBufferBaseRenderData* data, Library::CEffect* effect,
                                                 std::vector<Root::CBaseObject*>* objects)
{
    ApplyTransformation();
    if (data->m_eLayout == CVertexBufferBaseRenderData::RlFixed)
    {
        const auto* fixed = static_cast<const CVertexBufferRenderData*>(data);
        const CVertexBufferSettings* settings = fixed->m_pSettings;
        const C3DTypes::EPrimitiveType primitive = settings->m_ePrimitiveType;
        if (primitive == C3DTypes::PtPoints || IsLineKind(primitive))
        {
            CRenderer& renderer = CRenderer::Current();
            const bool lines = IsLineKind(primitive);
            renderer.SetState(lines ? RsLineSmooth : RsPointSmooth, true);
            renderer.SetState(lines ? RsLineWidth : RsPointSize, settings->m_fLineWidth);
            // OpenGL puts the edge coverage of smoothed points and lines into alpha, so blending
            // is switched on here, over what BindEffect chose from the effect.
            renderer.SetState(RsBlend, true);
        }
        if (effect != nullptr && objects != nullptr && !objects->empty() && objects->front() != nullptr)
            BindUniforms(*effect, objects->front());
        SetStreams(fixed->m_pVertices, fixed->m_pTexCoords, fixed->m_pColors, fixed->m_pIndices);
        Draw(settings, fixed->m_pIndices, 0);
        return;
    }
    size_t piece = 0;
    for (auto* flexible = static_cast<const CFlexibleVertexBufferRenderData*>(data); flexible != nullptr;
         flexible = flexible->m_pNext, ++piece)
    {
        // Piece n takes its uniforms from entry n. With three pieces and two objects the third
        // piece is still drawn, with whatever uniforms were bound before.
        if (effect != nullptr && objects != nullptr && piece < objects->size() && (*objects)[piece] != nullptr)
            BindUniforms(*effect, (*objects)[piece]);
        SetStreams(flexible, 0);
        Draw(flexible->m_pSettings, flexible->m_pIndices, 0);
    }
}

void CPlatformObjectRenderer::Render(C3DTypes::EPrimitiveType primitive, const Library::Point3* vertices,
                                     const uint16_t* indices, int indexCount, Library::ResPtr<Library::CEffect>& effect)
{
    // The static is filled anew before each draw. It refers to the caller's arrays without copying
    // them, so they have to stay alive until this returns.
    static TDirectDraw s_draw(/*indexed=*/true);
    s_draw.m_Settings.m_ePrimitiveType = primitive;
    s_draw.m_Vertices.m_pClientData = vertices;
    s_draw.m_Indices.m_pClientData = indices;
    s_draw.m_Indices.m_nCount = indexCount;
    if (BindEffect(effect))
        RenderGeometryData(&s_draw.m_Data, nullptr, nullptr);
}

void CPlatformObjectRenderer::Render(C3DTypes::EPrimitiveType primitive, const Library::Point3* vertices, int count,
                                     const Library::CTexture* /*texture*/, unsigned /*value*/)
{
    static TDirectDraw s_draw(/*indexed=*/false);
    s_draw.m_Settings.m_ePrimitiveType = primitive;
    s_draw.m_Settings.m_nVertexCount = count;
    s_draw.m_Vertices.m_pClientData = vertices;
    // No effect is bound here, so a successful BindEffect has to come first. With PtLines a count
    // of 8 draws four separate lines.
    RenderGeometryData(&s_draw.m_Data, nullptr, nullptr);
}

bool CPlatformObjectRenderer::CompileShaders(Library::CShader* /*shader*/, const std::vector<const char*>& /*defines*/,
                                             const Root::CString& /*vertexPrecision*/,
                                             const Root::CString& /*pixelPrecision*/,
                                             const Root::CFilePath& /*vertexFile*/, const Root::CFilePath& /*pixelFile*/)
{
    MORVA_LOG(Error) << "Failed to compile shaders, renderer does not support shaders!";
    return false;
}

bool CPlatformObjectRenderer::BindShader(Library::CEffect* /*effect*/)
{
    // The false makes BindEffect fail, so with a back end that does not override this no object
    // gets as far as its draw.
    MORVA_LOG(Error) << "Failed to bind shader, renderer does not support shaders!";
    return false;
}

bool CPlatformObjectRenderer::BindUniforms(Library::CEffect& /*effect*/, Root::CBaseObject* /*object*/)
{
    // RenderGeometryData ignores this result and goes on to the draw.
    MORVA_LOG(Error) << "Failed to bind uniforms, renderer does not support shaders!";
    return false;
}
}  // namespace Renderer

// The class has pure virtual methods, so only a derived class can be instantiated.
BEGIN_REGISTER_CLASS(Renderer::CPlatformObjectRenderer, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CPlatformObjectRendererFactory, Root::CBaseObject)
END_REGISTER_CLASS()
