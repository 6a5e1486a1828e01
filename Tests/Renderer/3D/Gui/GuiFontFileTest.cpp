// The developer GUI's font file as its rasteriser would read it: a whole font is taken, a cut or damaged one refused
// with what is wrong before Dear ImGui sees a byte of it.
#include "Renderer/3D/Gui/GuiFixture.h"

#include "Renderer/Source/3D/Gui/TrueTypeFontCheck.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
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

uint32_t Word(const Bytes& font, size_t at)
{
    return uint32_t{font[at]} << 24 | uint32_t{font[at + 1]} << 16 | uint32_t{font[at + 2]} << 8 | font[at + 3];
}

// The font's table directory: each entry's tag, then its checksum, offset and length.
std::vector<size_t> DirectoryEntries(const Bytes& font)
{
    std::vector<size_t> entries;
    for (size_t entry = 12; entry < 12 + (size_t{font[4]} << 8 | font[5]) * 16; entry += 16)
        entries.push_back(entry);
    return entries;
}

// Where the table of the tag starts.
size_t TableAt(const Bytes& font, const char* tag)
{
    for (const size_t entry : DirectoryEntries(font))
        if (std::memcmp(&font[entry], tag, 4) == 0)
            return Word(font, entry + 8);
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// The table that ends last in the file, whatever the order its maker wrote them in: a cut a byte before its end
// leaves that table alone cut.
struct LastTable
{
    std::string tag;
    size_t end = 0;
};

LastTable LastTableOf(const Bytes& font)
{
    LastTable last;
    for (const size_t entry : DirectoryEntries(font))
        if (const size_t end = size_t{Word(font, entry + 8)} + Word(font, entry + 12); end > last.end)
            last = {std::string(reinterpret_cast<const char*>(&font[entry]), 4), end};
    return last;
}

std::string CutFault(const LastTable& last)
{
    return "the table " + last.tag + " ends past the file's end";
}

TEST(TrueTypeFontCheck, AWholeFontIsTakenACutOrDamagedOneRefusedWithWhatIsWrong)
{
    const Bytes whole = RegularFont();
    const LastTable last = LastTableOf(whole);
    ASSERT_GT(last.end, 1000u);
    EXPECT_EQ(Renderer::TrueTypeFontFault(whole), "");
    const struct
    {
        const char* name;
        std::function<void(Bytes&)> damage;
        std::string fault;
    } cases[] = {
        {"empty", [](Bytes& font) { font.clear(); }, "the file is too short for a font"},
        {"cut in the directory", [](Bytes& font) { font.resize(40); }, "the table directory is cut"},
        {"cut in the tables", [&](Bytes& font) { font.resize(last.end - 1); }, CutFault(last)},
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
    GuiFontFile() : GuiFixture(/*fontBytes=*/LastTableOf(RegularFont()).end - 1) {}

    CLogCapture m_log;
};

TEST_F(GuiFontFile, ACutFileIsRefusedBeforeImGuiReadsIt)
{
    OnEngine([&] { Frame(); });
    EXPECT_EQ(m_log.CountContaining("The developer GUI's font file "), 1u);
    EXPECT_EQ(m_log.CountContaining("res/fonts/regular.ttf is refused: " + CutFault(LastTableOf(RegularFont()))), 1u);
}
}  // namespace
