/*
 * Draws the batches prepared by the strings collector, one layer for each Render call or all
 * layers at once. Each batch becomes a window into the collector's shared vertex and index
 * streams, drawn with its own atlas and colour. Those two values reach the shader through static
 * members that the effect looks up by their registered names. After a pass m_nLayer holds the next
 * higher layer, or kAllLayers when none is left, which is what ends a caller's loop over the
 * layers.
 */
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringCollectorRenderer.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlas.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Renderer
{
Library::ResPtr<Library::CTexture> CStringCollectorRenderer::ms_resCurrentTexture;
Library::Point4 CStringCollectorRenderer::ms_colConst;

CStringCollectorRenderer::CStringCollectorRenderer(CGeometryObject* collector) : CGeometryObjectRenderer(collector)
{
    Library::CEffectSettings settings;
    // Texture format 0 gets the shader without alpha defines; other formats add vertex colour,
    // texture alpha and the alpha test.
    settings.m_dwFlags = Library::CEffect::EfAoBlend;
    const char* defines = CLowFont::FontGetTextureFormat() == 0
                              ? "TEXTURE0;CONST_COLOR"
                              : "VERTEX_COLOR;TEXTURE0;TEXTURE0_ALPHA;ALPHA_TEST;CONST_COLOR";
    settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", defines, "", "");
    // The string must match the class and member names registered at the end of the file; renaming
    // one without the other cuts the uniform off from its value.
    settings.m_vecUniformValues.emplace_back(Root::CString("u_tAmbient"),
                                             Root::CString("Renderer::CStringCollectorRenderer::ms_resCurrentTexture"));
    settings.m_vecUniformValues.emplace_back(Root::CString("u_vColor"),
                                             Root::CString("Renderer::CStringCollectorRenderer::ms_colConst"));
    m_ptrEffect = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        "runtime_font", settings, /*load=*/false);
}

void CStringCollectorRenderer::Render(const CCamera* /*camera*/, Library::ResPtr<Library::CEffect>& /*effect*/)
{
    auto* collector = dynamic_cast<CStringsCollector*>(m_pObject);
    CPlatformObjectRenderer* platform = CPlatformObjectRenderer::ms_pSelf;
    if (collector == nullptr || platform == nullptr || collector->GetDrawCalls().empty())
    {
        // With nothing to draw, the layer is set to the end mark, otherwise a caller looping until
        // kAllLayers would never stop.
        m_nLayer = kAllLayers;
        return;
    }
    CRenderer& renderer = CRenderer::Current();
    renderer.SetState(RsDepthTest, false);
    renderer.SetState(RsDepthWrite, false);
    renderer.SetState(RsDepthRange, Library::Point2(0.0f, 1.0f));
    // A reference this low lets faint texels, such as the soft edges of glyphs, pass the alpha
    // test.
    renderer.SetState(RsAlphaReference, 1.0f / 255.0f);
    renderer.SetState(RsStencilTest, false);
    const Library::CRect& viewport = renderer.GetViewport();
    Library::Matrix4 ortho;
    ortho.OrthoRH(viewport.right - viewport.left, viewport.bottom - viewport.top, 0.0f, 1.0f);
    renderer.SetProjectionMatrix(&ortho);

    const auto* data = static_cast<const CFlexibleVertexBufferRenderData*>(collector->GetRenderData(true));
    if (data == nullptr || data->m_pIndices == nullptr || data->m_vecStreamRenderData.empty() ||
        data->m_vecStreamRenderData.front() == nullptr)
    {
        m_nLayer = kAllLayers;
        return;
    }
    // The call's index range and vertex range over the collector's streams.
    CFlexibleVertexBufferRenderData local = *data;
    // The copies are patched for each call, leaving the collector's own render data untouched; the
    // chain pointer is cut so that one call draws one piece.
    local.m_pNext = nullptr;
    CVertexStreamRenderData indices = *data->m_pIndices;
    CVertexStreamRenderData vertices = *data->m_vecStreamRenderData.front();
    local.m_pIndices = &indices;
    local.m_vecStreamRenderData = {&vertices};

    // kAllLayers is the largest int32_t, so it works as the start of a minimum. With layers 1, 3
    // and 7 and m_nLayer at 1, next drops to 3 and stays there when 7 is met.
    int32_t next = kAllLayers;
    for (const CStringsCollector::CScreenDrawCall& call : collector->GetDrawCalls())
    {
        if (m_nLayer != kAllLayers && call.m_nLayer != m_nLayer)
        {
            if (call.m_nLayer > m_nLayer)
                next = std::min(next, call.m_nLayer);
            continue;
        }
        const CTextureAtlas* atlas = call.m_ptrAtlas.Get();
        if (atlas == nullptr || atlas->GetTextureState() == nullptr)
        {
            MORVA_LOG(Warn) << "missing texture atlas texture";
            continue;
        }
        indices.m_nCount = static_cast<int32_t>(call.m_nIndexCount);
        indices.m_dwOffset = data->m_pIndices->m_dwOffset + call.m_nIndexOffset;
        // Indices count from the first vertex of their range, so the vertex window has to move
        // with them: first vertex 400 at a stride of 20 bytes starts 8000 bytes into the stream.
        vertices.m_dwOffset = data->m_vecStreamRenderData.front()->m_dwOffset +
                              call.m_nFirstVertex * data->m_vecStreamRenderData.front()->m_dwStride;
        // Both statics must be set before BindEffect, since the effect's uniforms read them.
        ms_resCurrentTexture = Library::ResPtr<Library::CTexture>(call.m_ptrAtlas);
        ms_colConst = Library::Point4(call.m_dwColor);
        if (platform->BindEffect(m_ptrEffect))
            platform->RenderGeometryData(&local, nullptr, nullptr);
    }
    m_nLayer = m_nLayer == kAllLayers ? kAllLayers : next;
    // This is a fixed value, not the one found on entry; the depth, stencil and projection
    // settings stay as set above.
    renderer.SetState(RsAlphaReference, 0.5f);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CStringCollectorRenderer, Renderer::CGeometryObjectRenderer)
REGISTER_STATIC_MEMBER(ms_resCurrentTexture, 0)
REGISTER_STATIC_MEMBER(ms_colConst, 0)
END_REGISTER_CLASS()
