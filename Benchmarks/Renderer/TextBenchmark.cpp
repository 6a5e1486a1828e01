#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Support/Environment/BuildPaths.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// A map label measured and rasterised by the platform text engine (layout, shaping, outline and fill), beside the
// floor: the same characters rasterised one by one with FreeType, nothing laid out. Fontconfig reads the tests' own
// configuration.
namespace
{
const char* const kLabels[] = {"Boulevard Albert 1er", "Avenue de la Costa", "Москва, Тверская улица",
                               "شارع الملك فيصل", "Place du Casino"};

struct FontDeleter
{
    void operator()(PAL::Graphics::HFONT__* font) const { CLowFont::FontDelete(font); }
};

void UsePrivateFonts()
{
    static const bool s_done = []
    {
        setenv("FONTCONFIG_FILE", MorvaTest::FontsConfigFile().c_str(), 1);
        unsetenv("GDK_SCALE");
        unsetenv("QT_SCALE_FACTOR");
        return CLowFont::FontInitialize(MorvaTest::FontsFolder().c_str());
    }();
    (void)s_done;
}

// One label of range(1) (0: the Latin one in the floor's font, 1: the labels of every script in turn), with an
// outline of range(0) / 2 pixels.
void BM_LabelMeasureAndRasterise(benchmark::State& state)
{
    UsePrivateFonts();
    const bool scripts = state.range(1) != 0;
    const std::unique_ptr<PAL::Graphics::HFONT__, FontDeleter> font(
        CLowFont::FontCreate(scripts ? "bold" : "roadsigns", 16, true));
    CLowFont::CStyle style;
    style.m_fBorder = static_cast<float>(state.range(0)) / 2;
    std::vector<unsigned char> buffer;
    size_t next = 0;
    for (auto _ : state)
    {
        const std::string text = scripts ? kLabels[next++ % std::size(kLabels)] : kLabels[0];
        CLowFont::CFontTextureInfo info;
        CLowFont::FontGetTextArea(font.get(), text, style, info.m_Size, 0, 0);
        CLowFont::SizeBuffer(info, style);
        buffer.resize(static_cast<size_t>(info.m_nDataSize));
        info.m_pData = buffer.data();
        CLowFont::Font3DPrepareTextForTexture(font.get(), text, style, info);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_LabelMeasureAndRasterise)->Args({0, 0})->Args({3, 0})->Args({3, 1});

// Every character of the Latin label loaded and rendered by FreeType in the roadsigns font, unshaped, unplaced,
// without outline.
void BM_GlyphsAloneFloor(benchmark::State& state)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, (MorvaTest::FontsFolder() / "roadsigns.ttf").c_str(), 0, &face) != 0)
    {
        state.SkipWithError("no roadsigns font in the tests' fonts folder");
        FT_Done_FreeType(library);
        return;
    }
    FT_Set_Char_Size(face, 0, 16 * 64, 72, 72);
    const std::u32string text = U"Boulevard Albert 1er";
    for (auto _ : state)
    {
        for (char32_t c : text)
        {
            FT_Load_Char(face, c, FT_LOAD_NO_HINTING | FT_LOAD_RENDER);
            benchmark::DoNotOptimize(face->glyph->bitmap.buffer);
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_GlyphsAloneFloor);
}  // namespace
