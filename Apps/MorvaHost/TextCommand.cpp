/*
 * Draws a text into a pixel buffer with the platform's font engine and saves it as a PNG. The
 * order matters: the text's area is measured first, the buffer is sized from it, and only then are
 * the pixels drawn and written out. One layout structure carries the size, the row pitch and a
 * bare pointer to the pixels from step to step. Failures are printed and returned as false.
 */
#include "MorvaHost/TextCommand.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "PAL/Filesystem/CMorvaWritable.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace MorvaHost
{
namespace
{
// Lets a unique_ptr free the font through CLowFont on each way out, the failure returns included.
struct FontDeleter
{
    void operator()(PAL::Graphics::HFONT__* font) const { CLowFont::FontDelete(font); }
};

// The premultiplied pixels as a PNG's, whose alpha is not.
bool WritePicture(const std::string& file, const CLowFont::CFontTextureInfo& info)
{
    const int width = info.m_Size.x;
    const int height = info.m_Size.y;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Source rows start m_nPitchBytes apart, which need not be width * 4, while the output
            // rows are packed.
            const unsigned char* in = info.m_pData + static_cast<size_t>(y) * info.m_nPitchBytes + x * 4;
            unsigned char* out = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            const int alpha = in[3];
            // Dividing by alpha undoes the premultiplying, with alpha / 2 added to round: 64 at
            // alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero, so it gives
            // 0, and min caps a channel larger than its alpha.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned char>(alpha == 0 ? 0 : std::min(255, (in[c] * 255 + alpha / 2) / alpha));
            out[3] = static_cast<unsigned char>(alpha);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are packed.
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}
}  // namespace

bool DrawText(const TextArguments& arguments)
{
    CLowFont::FontInitialize(CMorvaWritable::realMorvaPath("res/fonts", EPathDestination::Bundle).c_str());
    const std::unique_ptr<PAL::Graphics::HFONT__, FontDeleter> font(
        CLowFont::FontCreate(arguments.font.c_str(), arguments.size, /*hinting=*/true));
    if (const std::string refused = CLowFont::FontGetRefusal(font.get()); !refused.empty())
    {
        std::printf("text failed: %s\n", refused.c_str());
        return false;
    }
    CLowFont::CStyle style;
    style.m_ColorText = 0xFF202020u;
    style.m_ColorBorder = 0xFFFFFFFFu;
    style.m_fBorder = arguments.outline;
    CLowFont::CFontTextureInfo info;
    if (!CLowFont::FontGetTextArea(font.get(), arguments.text, style, info.m_Size, arguments.maxWidth, 0) ||
        !CLowFont::SizeBuffer(info, style))
    {
        std::printf("text failed: \"%s\" cannot be laid out (at most %zu bytes, %d pixels a side)\n",
                    arguments.text.c_str(), CLowFont::kMaxTextBytes, CLowFont::kMaxAreaSide);
        return false;
    }
    std::vector<unsigned char> buffer(static_cast<size_t>(info.m_nDataSize));
    // The structure only borrows the memory, so the buffer has to live until WritePicture is done.
    info.m_pData = buffer.data();
    CLowFont::Font3DPrepareTextForTexture(font.get(), arguments.text, style, info);
    std::printf("text: \"%s\" in %s %d, outline %.1f: %dx%d pixels\n", arguments.text.c_str(), arguments.font.c_str(),
                arguments.size, arguments.outline, info.m_Size.x, info.m_Size.y);
    if (info.m_Size.x == 0 || !WritePicture(arguments.picture, info))
    {
        std::printf("text failed: the picture could not be written to %s\n", arguments.picture.c_str());
        return false;
    }
    std::printf("picture: %s\n", arguments.picture.c_str());
    CLowFont::FontDeinitialize();
    return true;
}
}  // namespace MorvaHost
