/*
 * Builds the fonts and the strings collector on the engine thread, hands out draw parameters and
 * renders what was collected into an offscreen picture. A test fills the collector between
 * BeginCollect and EndCollect; DrawLabels only draws the result.
 */
#include "Renderer/3D/Objects/Fonts/Collector/LabelsFixture.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringCollectorRenderer.h"

namespace RendererTest
{
LabelsFixture::LabelsFixture()
{
    m_View.m_nWidth = 240;
    m_View.m_nHeight = 120;
}

void LabelsFixture::SetUp()
{
    MorvaTest::SceneRendererTest::SetUp();
    if (HasFatalFailure())
        return;
    OnEngine(
        [&]
        {
            m_Fonts.emplace();
            m_pCollector = std::make_unique<Renderer::CStringsCollector>();
        });
}

void LabelsFixture::TearDown()
{
    // The collector goes on the engine thread, before the base class tears down; without an engine
    // there is no thread to send it to.
    if (m_Engine)
        OnEngine([&] { m_pCollector.reset(); });
    MorvaTest::SceneRendererTest::TearDown();
}

Library::ResPtr<Library::CFont> LabelsFixture::Font(const char* name, int size)
{
    return m_Fonts->FindOrCreate(Library::CFontKey(Root::CStringHashKey(name), size, true));
}

Renderer::CTextDrawParams LabelsFixture::Text(const std::string& text, float x, float y, uint32_t colour, int32_t layer)
{
    // A deque does not move its elements when it grows at the end, so the m_pText pointers handed
    // out earlier stay valid.
    m_Texts.emplace_back(Root::CString(text.c_str()));
    Renderer::CTextDrawParams draw;
    draw.m_pText = &m_Texts.back();
    draw.m_Position = Library::Point2(x, y);
    draw.m_dwColor = colour;
    draw.m_nLayer = layer;
    return draw;
}

MorvaTest::CPicture LabelsFixture::DrawLabels(uint32_t clearColour)
{
    return DrawOffscreen(clearColour, [&] {
        Renderer().SetModelViewMatrix(nullptr);
        auto* renderer = static_cast<Renderer::CStringCollectorRenderer*>(m_pCollector->GetObjectRenderer());
        renderer->SetLayer(Renderer::CStringCollectorRenderer::kAllLayers);
        Library::ResPtr<Library::CEffect> none;
        renderer->Render(nullptr, none);
    });
}
}  // namespace RendererTest
