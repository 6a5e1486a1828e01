#include "Renderer/Source/3D/Gui/TrueTypeFontCheck.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace Renderer
{
namespace
{
using Bytes = std::span<const unsigned char>;

constexpr size_t kDirectoryHeader = 12;
constexpr size_t kDirectoryEntry = 16;
constexpr std::array<const char*, 7> kNeededTables = {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"};

// Big-endian numbers at an offset the caller has checked.
uint32_t U16(Bytes bytes, size_t at)
{
    return uint32_t{bytes[at]} << 8 | bytes[at + 1];
}
uint32_t U32(Bytes bytes, size_t at)
{
    return U16(bytes, at) << 16 | U16(bytes, at + 2);
}

bool Within(Bytes bytes, uint64_t offset, uint64_t length)
{
    return offset <= bytes.size() && length <= bytes.size() - offset;
}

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
std::string LocaFault(Bytes loca, Bytes glyf, uint32_t glyphs, bool longOffsets)
{
    const uint64_t entry = longOffsets ? 4 : 2;
    if ((uint64_t{glyphs} + 1) * entry > loca.size())
        return "the table loca holds fewer offsets than the font has glyphs";
    uint64_t previous = 0;
    for (uint32_t i = 0; i <= glyphs; ++i)
    {
        const uint64_t offset = longOffsets ? U32(loca, i * 4) : uint64_t{U16(loca, i * 2)} * 2;
        if (offset < previous || offset > glyf.size())
            return "the glyph " + std::to_string(i) + " lies outside the table glyf";
        previous = offset;
    }
    return {};
}

// Each encoding's subtable starts within the cmap table, with its length there too.
std::string CmapFault(Bytes cmap)
{
    if (cmap.size() < 4)
        return "the table cmap is too short";
    const uint32_t encodings = U16(cmap, 2);
    if (!Within(cmap, 4, uint64_t{encodings} * 8))
        return "the table cmap lists more encodings than it holds";
    for (uint32_t i = 0; i < encodings; ++i)
    {
        const uint32_t offset = U32(cmap, 4 + i * 8 + 4);
        if (!Within(cmap, offset, 4))
            return "an encoding of the table cmap lies outside it";
        const std::optional<uint64_t> length = SubtableLength(cmap, offset, U16(cmap, offset));
        if (!length || !Within(cmap, offset, *length))
            return "an encoding of the table cmap ends past the table's end";
    }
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
    if (std::string fault = LocaFault(tables["loca"], tables["glyf"], glyphs, locFormat == 1); !fault.empty())
        return fault;
    return CmapFault(tables["cmap"]);
}
}  // namespace Renderer
