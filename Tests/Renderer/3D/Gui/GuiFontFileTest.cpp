// The developer GUI's font file as its rasteriser would read it: a whole font is taken, a cut or damaged one refused
// with what is wrong before Dear ImGui sees a byte of it.
#include "Renderer/3D/Gui/GuiFixture.h"

#include "Renderer/Source/3D/Gui/TrueTypeFontCheck.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes RegularFont()
{
    std::ifstream file(MorvaTest::FontsFolder() / "regular.ttf", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Where the table of the tag starts, from the font's table directory.
size_t TableAt(const Bytes& font, const char* tag)
{
    const size_t tables = size_t{font[4]} << 8 | font[5];
    for (size_t entry = 12; entry < 12 + tables * 16; entry += 16)
        if (std::memcmp(&font[entry], tag, 4) == 0)
            return size_t{font[entry + 8]} << 24 | size_t{font[entry + 9]} << 16 | size_t{font[entry + 10]} << 8 |
                   font[entry + 11];
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

TEST(TrueTypeFontCheck, AWholeFontIsTakenACutOrDamagedOneRefusedWithWhatIsWrong)
{
    const Bytes whole = RegularFont();
    ASSERT_GT(whole.size(), 700000u);
    EXPECT_EQ(Renderer::TrueTypeFontFault(whole), "");
    const struct
    {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* fault;
    } cases[] = {
        {"empty", [](Bytes& font) { font.clear(); }, "the file is too short for a font"},
        {"cut in the directory", [](Bytes& font) { font.resize(40); }, "the table directory is cut"},
        // The last tables of the file lie past the cut.
        {"cut in the tables", [](Bytes& font) { font.resize(700000); }, "the table post ends past the file's end"},
        {"an outline of another kind", [](Bytes& font) { std::memcpy(font.data(), "OTTO", 4); },
         "the file is no TrueType font"},
        {"a glyph past the outlines",
         [](Bytes& font) { std::memset(&font[TableAt(font, "loca") + 8], 0xFF, 4); },
         "the glyph 2 lies outside the table glyf"},
        {"no horizontal metrics",
         [](Bytes& font) { std::memset(&font[TableAt(font, "hhea") + 34], 0, 2); },
         "the table hmtx holds fewer metrics than the font has glyphs"},
        {"an encoding past its table",
         [](Bytes& font) { std::memset(&font[TableAt(font, "cmap") + 8], 0x7F, 4); },
         "an encoding of the table cmap lies outside it"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes font = whole;
        c.damage(font);
        EXPECT_EQ(Renderer::TrueTypeFontFault(font), c.fault);
    }
}

// A cut font file in the GUI's fonts folder: the GUI says which and why, and draws on in ImGui's own font.
class GuiFontFile : public RendererTest::GuiFixture
{
protected:
    GuiFontFile() : GuiFixture(/*fontBytes=*/700000) {}

    CLogCapture m_log;
};

TEST_F(GuiFontFile, ACutFileIsRefusedBeforeImGuiReadsIt)
{
    OnEngine([&] { Frame(); });
    EXPECT_EQ(m_log.CountContaining("The developer GUI's font file "), 1u);
    EXPECT_EQ(m_log.CountContaining("res/fonts/regular.ttf is refused: the table post ends past the file's end"), 1u);
}
}  // namespace
