// Feeds arbitrary bytes to the platform text engine as a label: the first four bytes choose the font, the size, the
// outline, the alignment and the maximum width, the rest is the text (UTF-8 or not). Whatever is measured is drawn
// into a buffer of the measured size. Fontconfig reads the tests' own configuration.
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Support/Environment/BuildPaths.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct FontDeleter
{
    void operator()(PAL::Graphics::HFONT__* font) const { CLowFont::FontDelete(font); }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("FONTCONFIG_FILE", MorvaTest::FontsConfigFile().c_str(), 1);
    unsetenv("GDK_SCALE");
    unsetenv("QT_SCALE_FACTOR");
    CLowFont::FontInitialize(MorvaTest::FontsFolder().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static const char* const kFonts[] = {"regular", "bold", "italic", "roadsigns", "MorvaIcons"};
    const std::unique_ptr<PAL::Graphics::HFONT__, FontDeleter> font(
        CLowFont::FontCreate(kFonts[data[0] % 5], 4 + data[1] % 60, true));
    CLowFont::CStyle style;
    style.m_fBorder = static_cast<float>(data[2] % 16) / 4.0f;
    style.m_eTextAlign = data[2] >> 6;
    const int maxWidth = data[3] < 128 ? 0 : (data[3] - 128) * 4;
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    CLowFont::CFontTextureInfo info;
    if (!CLowFont::FontGetTextArea(font.get(), text, style, info.m_Size, maxWidth, 0))
        return 0;
    if (!CLowFont::SizeBuffer(info, style))
        return 0;
    std::vector<unsigned char> buffer(static_cast<size_t>(info.m_nDataSize));
    info.m_pData = buffer.data();
    if (!CLowFont::Font3DPrepareTextForTexture(font.get(), text, style, info))
        std::abort();
    return 0;
}
