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
#include <utility>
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

// Where the directory entry of the tag starts.
size_t EntryOf(const Bytes& font, const char* tag)
{
    for (const size_t entry : DirectoryEntries(font))
        if (std::memcmp(&font[entry], tag, 4) == 0)
            return entry;
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// Where the table of the tag starts.
size_t TableAt(const Bytes& font, const char* tag)
{
    return Word(font, EntryOf(font, tag) + 8);
}

uint32_t Half(const Bytes& font, size_t at)
{
    return uint32_t{font[at]} << 8 | font[at + 1];
}

// Where in the file the first glyph whose outline (its place in the file and length) is of the kind starts, and its
// number.
std::pair<uint32_t, size_t> FirstOutline(const Bytes& font, const std::function<bool(size_t, size_t)>& ofTheKind)
{
    const bool longOffsets = Half(font, TableAt(font, "head") + 50) == 1;
    const size_t loca = TableAt(font, "loca"), glyf = TableAt(font, "glyf");
    const auto offset = [&](uint32_t glyph)
    { return longOffsets ? size_t{Word(font, loca + glyph * 4)} : size_t{Half(font, loca + glyph * 2)} * 2; };
    for (uint32_t glyph = 0; glyph < Half(font, TableAt(font, "maxp") + 4); ++glyph)
        if (ofTheKind(glyf + offset(glyph), offset(glyph + 1) - offset(glyph)))
            return {glyph, glyf + offset(glyph)};
    ADD_FAILURE() << "no outline of the kind";
    return {0, 0};
}

std::pair<uint32_t, size_t> OutlineOfAtLeast(const Bytes& font, size_t bytes)
{
    return FirstOutline(font, [&](size_t, size_t length) { return length >= bytes; });
}

// The first glyph made of others: its contours counted -1.
std::pair<uint32_t, size_t> Composite(const Bytes& font)
{
    return FirstOutline(font, [&](size_t at, size_t length) { return length >= 10 && Half(font, at) == 0xFFFF; });
}

// Where in the file the cmap's first format-4 subtable starts.
size_t SegmentsSubtableAt(const Bytes& font)
{
    const size_t cmap = TableAt(font, "cmap");
    for (uint32_t encoding = 0; encoding < Half(font, cmap + 2); ++encoding)
        if (const size_t at = cmap + Word(font, cmap + 4 + encoding * 8 + 4); Half(font, at) == 4)
            return at;
    ADD_FAILURE() << "no format-4 subtable";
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
        // The rasteriser takes a table at the file's start for none: without maxp it counts 65535 glyphs, without
        // hmtx it opens no font.
        {"the glyph count at the file's start",
         [](Bytes& font) { std::memset(&font[EntryOf(font, "maxp") + 8], 0, 4); },
         "the table maxp starts at the file's start, over the table directory"},
        {"the metrics at the file's start", [](Bytes& font) { std::memset(&font[EntryOf(font, "hmtx") + 8], 0, 4); },
         "the table hmtx starts at the file's start, over the table directory"},
        {"a glyph past the outlines", [](Bytes& font) { std::memset(&font[TableAt(font, "loca") + 8], 0xFF, 4); },
         "the glyph 2 lies outside the table glyf"},
        {"no horizontal metrics", [](Bytes& font) { std::memset(&font[TableAt(font, "hhea") + 34], 0, 2); },
         "the table hmtx holds fewer metrics than the font has glyphs"},
        {"an encoding past its table", [](Bytes& font) { std::memset(&font[TableAt(font, "cmap") + 8], 0x7F, 4); },
         "an encoding of the table cmap lies outside it"},
        {"more contours than the glyph holds",
         [](Bytes& font) { std::memset(&font[OutlineOfAtLeast(font, 12).second], 0x7F, 2); },
         "the outline of the glyph " + std::to_string(OutlineOfAtLeast(whole, 12).first) +
             " lies outside it or its box"},
        {"a point flag past the glyph",  // one contour of 65536 points
         [](Bytes& font)
         {
             const size_t at = OutlineOfAtLeast(font, 14).second;
             const unsigned char oneContour[] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
             std::memcpy(&font[at], oneContour, sizeof oneContour);
         },
         "the outline of the glyph " + std::to_string(OutlineOfAtLeast(whole, 14).first) +
             " lies outside it or its box"},
        {"a lone point off the curve ends an outline",  // the rasteriser reads the point after it
         [](Bytes& font)
         {
             const size_t at = OutlineOfAtLeast(font, 19).second;
             // One contour of one point off the curve, at the box's least corner, its coordinates words.
             const unsigned char lone[] = {0, 0, 0, 0, 0, font[at + 2], font[at + 3], font[at + 4], font[at + 5]};
             font[at] = 0;
             font[at + 1] = 1;
             std::memcpy(&font[at + 10], lone, sizeof lone);
         },
         "the outline of the glyph " + std::to_string(OutlineOfAtLeast(whole, 19).first) +
             " ends on a lone point off the curve"},
        {"a glyph made of itself",
         [](Bytes& font)
         {
             const auto [glyph, at] = OutlineOfAtLeast(font, 16);
             // One component placed by byte offsets: the glyph itself.
             const unsigned char self[] = {0xFF,
                                           0xFF,
                                           0,
                                           0,
                                           0,
                                           0,
                                           0,
                                           0,
                                           0,
                                           0,
                                           0x00,
                                           0x02,
                                           static_cast<unsigned char>(glyph >> 8),
                                           static_cast<unsigned char>(glyph),
                                           0,
                                           0};
             std::memcpy(&font[at], self, sizeof self);
         },
         "the components of the glyph " + std::to_string(OutlineOfAtLeast(whole, 16).first) +
             " nest too deep, too many or in a cycle"},
        {"a reversed box",  // x least past x most
         [](Bytes& font) { std::memset(&font[OutlineOfAtLeast(font, 12).second + 2], 0x7F, 2); },
         "the box of the glyph " + std::to_string(OutlineOfAtLeast(whole, 12).first) +
             " is reversed or many lines high"},
        {"components above a box whose top is the baseline",  // the rasteriser's bitmap then starts there
         [](Bytes& font)
         {
             const size_t at = Composite(font).second;
             const unsigned char belowTheBaseline[] = {0xFF, 0x9C};  // -100
             std::memcpy(&font[at + 4], belowTheBaseline, 2);
             std::memset(&font[at + 8], 0, 2);
         },
         "the components of the glyph " + std::to_string(Composite(whole).first) +
             " lie above its box or past 16 bits"},
        {"lines of no height", [](Bytes& font) { std::memset(&font[TableAt(font, "hhea") + 4], 0, 4); },
         "the table hhea gives the lines no height"},
        {"characters of glyphs the font lacks",  // it has one glyph only
         [](Bytes& font)
         {
             std::memset(&font[TableAt(font, "maxp") + 4], 0, 1);
             std::memset(&font[TableAt(font, "maxp") + 5], 1, 1);
         },
         "an encoding of the table cmap holds less than its counts say or maps to no glyph of the font"},
        {"more segments than the encoding holds",
         [](Bytes& font) { std::memset(&font[SegmentsSubtableAt(font) + 6], 0x7F, 2); },
         "an encoding of the table cmap holds less than its counts say or maps to no glyph of the font"},
        {"a search reaching past the segments",
         [](Bytes& font) { std::memset(&font[SegmentsSubtableAt(font) + 12], 0x7F, 2); },
         "an encoding of the table cmap holds less than its counts say or maps to no glyph of the font"},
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
