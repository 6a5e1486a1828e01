#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "Support/GL/GraphicsEngineTest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace RendererTest
{
// The atlases on Mesa's real context of the graphics part of an engine, with fonts of a manager of the test's own.
// The tests run on the engine thread, so that the process-wide text image cache and atlas manager join the global
// manager and its limits, as the font manager does; the engine's stop deletes them after each test.
class AtlasFixture : public MorvaTest::GraphicsEngineTest
{
protected:
    void SetUp() override;

    Library::ResPtr<Library::CFont> Font(const char* name, int size);
    // A text label in the font, not measured yet.
    Renderer::CTextImage TextLabel(const char* text, const Library::ResPtr<Library::CFont>& font) const;
    // An image label of a picture of width × height pixels, each pixel's red and green its column and row and its
    // blue and alpha 0xFF.
    Renderer::CTextImage ImageLabel(int width, int height);

    std::optional<Library::CFontManager> m_Fonts;
    // The images of the image labels: a label points at its shared pointer.
    std::vector<std::unique_ptr<std::shared_ptr<Library::CImage>>> m_vecImages;
};
}  // namespace RendererTest
