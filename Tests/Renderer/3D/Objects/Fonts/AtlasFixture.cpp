/*
 * Supplies the atlas tests with their inputs: a font manager created on the engine thread, fonts
 * found in it, and text or image labels whose keys an atlas can later be asked about.
 */
#include "Renderer/3D/Objects/Fonts/AtlasFixture.h"

namespace RendererTest
{
void AtlasFixture::SetUp()
{
    MorvaTest::GraphicsEngineTest::SetUp();
    if (!HasFatalFailure())
        OnEngine([&] { m_Fonts.emplace(); });
}

Library::ResPtr<Library::CFont> AtlasFixture::Font(const char* name, int size)
{
    return m_Fonts->FindOrCreate(Library::CFontKey(Root::CStringHashKey(name), size, true));
}

Renderer::CTextImage AtlasFixture::TextLabel(const char* text, const Library::ResPtr<Library::CFont>& font) const
{
    Renderer::CTextImage label;
    label.m_ptrFont = font;
    label.m_Key = Renderer::CTextImageKey(Root::CStringHashKey(text), {0, 0}, font, {});
    return label;
}

Renderer::CTextImage AtlasFixture::ImageLabel(int width, int height)
{
    auto image = std::make_shared<Library::CImage>();
    image->Create(Library::C3DTypes::PfRGBA8888, width, height, nullptr, 1, /*allocate=*/true);
    uint8_t* pixels = image->GetData();
    const uint32_t pitch = image->GetInfo().m_vecMipMaps.front().m_nPitch;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Rows lie pitch bytes apart, so pixel (3, 2) starts at 2 * pitch + 12; the casts
            // wrap, giving column 256 red 0 again.
            uint8_t* pixel = pixels + y * pitch + 4 * x;
            pixel[0] = static_cast<uint8_t>(x);
            pixel[1] = static_cast<uint8_t>(y);
            pixel[2] = 0xFF;
            pixel[3] = 0xFF;
        }
    // The label keeps the shared pointer's address, so each one gets its own heap block: when the
    // vector grows, earlier labels still point at theirs.
    m_vecImages.push_back(std::make_unique<std::shared_ptr<Library::CImage>>(image));
    Renderer::CTextImage label;
    label.m_pImage = m_vecImages.back().get();
    label.m_Key = Renderer::CTextImageKey(*image);
    return label;
}
}  // namespace RendererTest
