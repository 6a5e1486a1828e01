#include "Renderer/Source/3D/Gui/TrueTypeFontCheck.h"

#include "Renderer/Source/3D/Gui/TrueTypeBytes.h"
#include "Renderer/Source/3D/Gui/TrueTypeGlyphsCheck.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Renderer
{
namespace
{
using TrueType::Bytes;
using TrueType::U16;
using TrueType::U32;
using TrueType::Within;

constexpr size_t kDirectoryHeader = 12;
constexpr size_t kDirectoryEntry = 16;
constexpr std::array<const char*, 7> kNeededTables = {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"};

// The tag as text; a byte that is no printable character shows as '?'.
std::string TagText(Bytes tag)
{
    std::string text;
    for (const unsigned char byte : tag)
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
    return text;
}

// The length a cmap subtable of the format gives itself: 16 bits after the format up to format 6, 32 bits after it
// for format 14, and 32 bits after a reserved word for the others.
std::optional<uint64_t> SubtableLength(Bytes cmap, uint32_t offset, uint32_t format)
{
    if (format <= 6)
        return U16(cmap, offset + 2);
    if (format == 14)
        return Within(cmap, offset, 6) ? std::optional<uint64_t>(U32(cmap, offset + 2)) : std::nullopt;
    return Within(cmap, offset, 8) ? std::optional<uint64_t>(U32(cmap, offset + 4)) : std::nullopt;
}

// The glyph offsets of the loca table, in bytes from the glyf table's start, all within it and in order.
std::string LocaFault(Bytes loca, Bytes glyf, uint32_t glyphs, bool longOffsets, std::vector<uint64_t>& offsets)
{
    const uint64_t entry = longOffsets ? 4 : 2;
    if ((uint64_t{glyphs} + 1) * entry > loca.size())
        return "the table loca holds fewer offsets than the font has glyphs";
    offsets.clear();
    for (uint32_t i = 0; i <= glyphs; ++i)
    {
        const uint64_t offset = longOffsets ? U32(loca, i * 4) : uint64_t{U16(loca, i * 2)} * 2;
        if (offset < (offsets.empty() ? 0 : offsets.back()) || offset > glyf.size())
            return "the glyph " + std::to_string(i) + " lies outside the table glyf";
        offsets.push_back(offset);
    }
    return {};
}

// The rasteriser reads the metrics of whatever glyph number an encoding gives, the font's or not; 0 is none.
bool GlyphOfFont(uint64_t glyph, uint32_t glyphs)
{
    return glyph == 0 || glyph < glyphs;
}

// A format-4 subtable as the rasteriser's binary search reads it: its four arrays of segments, the segment its
// search range, selector and range shift reach, and the glyph numbers of each segment: its characters moved by its
// delta, or, by its range offset, words of the subtable (read as they are, without the delta).
bool SegmentsWhole(Bytes subtable, uint32_t glyphs)
{
    if (subtable.size() < 14)
        return false;
    const uint64_t segments = U16(subtable, 6) / 2;
    const uint64_t starts = 16 + segments * 2, deltas = 16 + segments * 4, rangeOffsets = 16 + segments * 6;
    if (segments == 0 || !Within(subtable, 0, rangeOffsets + segments * 2))
        return false;
    uint64_t reached = U16(subtable, 12) / 2;
    for (uint32_t range = U16(subtable, 8) / 2, selector = U16(subtable, 10); selector > 0 && range > 0; --selector)
        reached += range >>= 1;
    if (U16(subtable, 12) / 2 >= segments || reached >= segments)
        return false;
    // Every other byte from where a segment's glyph words start, to where they end: a word of some segment.
    std::vector<int32_t> wordMarks(subtable.size() + 2, 0);
    for (uint64_t segment = 0; segment < segments; ++segment)
    {
        const uint32_t end = U16(subtable, 14 + segment * 2), start = U16(subtable, starts + segment * 2);
        const uint32_t rangeOffset = U16(subtable, rangeOffsets + segment * 2);
        if (start > end)
            continue;  // no character reads it
        const uint64_t characters = uint64_t{end} - start + 1;
        if (rangeOffset == 0)
        {
            if (!GlyphOfFont(((start + U16(subtable, deltas + segment * 2)) & 0xFFFF) + characters - 1, glyphs))
                return false;
            continue;
        }
        const uint64_t words = rangeOffsets + segment * 2 + rangeOffset;
        if (!Within(subtable, words, characters * 2))
            return false;
        ++wordMarks[words];
        --wordMarks[words + characters * 2];
    }
    for (size_t at = 0; at + 1 < subtable.size(); ++at)
    {
        if (at >= 2)
            wordMarks[at] += wordMarks[at - 2];
        if (wordMarks[at] > 0 && !GlyphOfFont(U16(subtable, at), glyphs))
            return false;
    }
    return true;
}

// What the rasteriser reads of a subtable of the format within it, and the glyph numbers it gives of the font's:
// format 0's bytes, format 4's segments, format 6's entries and format 12's or 13's groups (others it does not read).
bool SubtableWhole(Bytes subtable, uint32_t format, uint32_t glyphs)
{
    switch (format)
    {
    case 0:
        for (size_t at = 6; at < subtable.size(); ++at)
            if (!GlyphOfFont(subtable[at], glyphs))
                return false;
        return true;
    case 4:
        return SegmentsWhole(subtable, glyphs);
    case 6:
    {
        if (subtable.size() < 10 || !Within(subtable, 10, uint64_t{U16(subtable, 8)} * 2))
            return false;
        for (uint32_t entry = 0; entry < U16(subtable, 8); ++entry)
            if (!GlyphOfFont(U16(subtable, 10 + entry * 2), glyphs))
                return false;
        return true;
    }
    case 12:
    case 13:
    {
        if (subtable.size() < 16 || !Within(subtable, 16, uint64_t{U32(subtable, 12)} * 12))
            return false;
        for (uint64_t group = 16; group < 16 + uint64_t{U32(subtable, 12)} * 12; group += 12)
        {
            const uint32_t first = U32(subtable, group), last = U32(subtable, group + 4);
            const uint64_t glyph = U32(subtable, group + 8);
            if (first <= last && !GlyphOfFont(format == 12 ? glyph + (last - first) : glyph, glyphs))
                return false;
        }
        return true;
    }
    default:
        return true;
    }
}

// Each encoding's subtable starts within the cmap table, with its length there too.
std::string CmapFault(Bytes cmap, uint32_t glyphs)
{
    if (cmap.size() < 4)
        return "the table cmap is too short";
    const uint32_t encodings = U16(cmap, 2);
    if (!Within(cmap, 4, uint64_t{encodings} * 8))
        return "the table cmap lists more encodings than it holds";
    std::optional<uint32_t> unicodeFormat;
    for (uint32_t i = 0; i < encodings; ++i)
    {
        const uint32_t offset = U32(cmap, 4 + i * 8 + 4);
        if (!Within(cmap, offset, 4))
            return "an encoding of the table cmap lies outside it";
        const uint32_t format = U16(cmap, offset);
        const std::optional<uint64_t> length = SubtableLength(cmap, offset, format);
        if (!length || !Within(cmap, offset, *length))
            return "an encoding of the table cmap ends past the table's end";
        if (!SubtableWhole(cmap.subspan(offset, *length), format, glyphs))
            return "an encoding of the table cmap holds less than its counts say or maps to no glyph of the font";
        const uint32_t platform = U16(cmap, 4 + i * 8), encoding = U16(cmap, 4 + i * 8 + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            unicodeFormat = format;  // the rasteriser maps characters by the last of them
    }
    if (!unicodeFormat)
        return "the table cmap holds no Unicode encoding";
    if (*unicodeFormat != 0 && *unicodeFormat != 4 && *unicodeFormat != 6 && *unicodeFormat != 12 &&
        *unicodeFormat != 13)
        return "the Unicode encoding of the table cmap is of a format the rasteriser does not read";
    return {};
}
}  // namespace

std::string TrueTypeFontFault(Bytes bytes)
{
    if (bytes.size() < kDirectoryHeader)
        return "the file is too short for a font";
    const uint32_t version = U32(bytes, 0);
    if (version != 0x00010000u && version != 0x74727565u)  // 'true'
        return "the file is no TrueType font";
    const uint32_t count = U16(bytes, 4);
    if (!Within(bytes, kDirectoryHeader, uint64_t{count} * kDirectoryEntry))
        return "the table directory is cut";
    std::map<std::string, Bytes> tables;
    for (uint32_t i = 0; i < count; ++i)
    {
        const size_t entry = kDirectoryHeader + i * kDirectoryEntry;
        const std::string tag = TagText(bytes.subspan(entry, 4));
        const uint32_t offset = U32(bytes, entry + 8);
        const uint32_t length = U32(bytes, entry + 12);
        if (!Within(bytes, offset, length))
            return "the table " + tag + " ends past the file's end";
        tables.emplace(tag, bytes.subspan(offset, length));
    }
    for (const char* tag : kNeededTables)
    {
        if (!tables.contains(tag))
            return std::string("the font has no table ") + tag;
        // The rasteriser takes a table at offset 0, where the directory lies, for none: without maxp it counts 65535
        // glyphs and reads their offsets past the table loca.
        if (tables[tag].data() == bytes.data())
            return std::string("the table ") + tag + " starts at the file's start, over the table directory";
    }
    const Bytes head = tables["head"];
    const Bytes maxp = tables["maxp"];
    const Bytes hhea = tables["hhea"];
    if (head.size() < 54 || maxp.size() < 6 || hhea.size() < 36)
        return "the table head, maxp or hhea is too short";
    const uint32_t locFormat = U16(head, 50);
    if (locFormat > 1)
        return "the table head names no offset size of the table loca";
    const uint32_t glyphs = U16(maxp, 4);
    const uint32_t metrics = U16(hhea, 34);
    // A glyph past the long metrics takes the last advance and a side bearing of its own.
    if (metrics == 0 ||
        uint64_t{metrics} * 4 + (glyphs > metrics ? uint64_t{glyphs - metrics} * 2 : 0) > tables["hmtx"].size())
        return "the table hmtx holds fewer metrics than the font has glyphs";
    std::vector<uint64_t> offsets;
    if (std::string fault = LocaFault(tables["loca"], tables["glyf"], glyphs, locFormat == 1, offsets); !fault.empty())
        return fault;
    const int lineHeight = int{static_cast<int16_t>(U16(hhea, 4))} - static_cast<int16_t>(U16(hhea, 6));
    if (lineHeight <= 0)
        return "the table hhea gives the lines no height";
    if (std::string fault = TrueType::GlyphsFault(tables["glyf"], offsets, lineHeight); !fault.empty())
        return fault;
    return CmapFault(tables["cmap"], glyphs);
}
}  // namespace Renderer
