#pragma once

#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "Support/GL/SceneRendererTest.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace RendererTest
{
// Labels on Mesa's context: the project's shaders, fonts of a manager of the test's own, a strings collector and
// the process-wide atlases, which go with the engine after each test. The font manager is made on the engine thread,
// so that it joins the global manager as the engine's do.
class LabelsFixture : public MorvaTest::SceneRendererTest
{
protected:
    LabelsFixture();
    void SetUp() override;
    void TearDown() override;

    Library::ResPtr<Library::CFont> Font(const char* name, int size);
    // A text label in the font and style at the top-left corner (x, y); the text lives as long as the test.
    Renderer::CTextDrawParams Text(const std::string& text, float x, float y, uint32_t colour = 0xFFFFFFFFu,
                                   int32_t layer = 0);
    // The collector's labels drawn as the engine draws them, every layer, over the colour.
    MorvaTest::CPicture DrawLabels(uint32_t clearColour);

    std::optional<Library::CFontManager> m_Fonts;
    std::unique_ptr<Renderer::CStringsCollector> m_pCollector;
    std::deque<Root::CStringHashKey> m_Texts;
};
}  // namespace RendererTest
