#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "Renderer/Resources/EngineThreadTest.h"
#include "Support/GL/GLContext.h"

#include <cstdint>
#include <memory>

namespace RendererTest
{
// The atlases on Mesa's real context, with fonts of a manager of the test's own. The test thread is the engine
// thread, so that the process-wide text image cache and atlas manager join the global manager and its limits; they
// are deleted after each test, before the context goes.
class AtlasFixture : public MorvaTest::GLRendererTest
{
protected:
    void TearDown() override;

    Library::ResPtr<Library::CFont> Font(const char* name, int size);
    // A text label in the font, not measured yet.
    Renderer::CTextImage TextLabel(const char* text, const Library::ResPtr<Library::CFont>& font) const;
    // An image label of a picture of width × height pixels, each pixel's red and green its column and row and its
    // blue and alpha 0xFF.
    Renderer::CTextImage ImageLabel(int width, int height);

    RendererTest::EngineThreadTest::Scope m_EngineThread;
    Library::CFontManager m_Fonts;
    // The images of the image labels: a label points at its shared pointer.
    std::vector<std::unique_ptr<std::shared_ptr<Library::CImage>>> m_vecImages;
};
}  // namespace RendererTest
