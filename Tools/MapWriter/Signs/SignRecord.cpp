/*
 * Encodes signposts into a counted binary record, and colours into the palette that records can
 * refer to by index. The caller's colour mode decides whether a signpost carries its three colours
 * or one palette byte, so it has to match the kind of map being written. Counts are checked before
 * they are narrowed to bytes.
 */
#include "MapWriter/Signs/SignRecord.h"

#include <algorithm>
#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr uint32_t kLevel3View = 0xC0000000;

void AppendColours(Bytes& out, const SignColours& colours)
{
    AppendLittleEndian<uint32_t>(out, colours.background);
    AppendLittleEndian<uint32_t>(out, colours.border);
    AppendLittleEndian<uint32_t>(out, colours.text);
}

void AppendSignpost(Bytes& out, const Signpost& sign, ESignColours colours)
{
    if (sign.roadOffsets.size() > 127 || sign.lines.size() > 255)
        throw std::invalid_argument("a signpost points to at most 127 roads and holds at most 255 lines");
    // The road count shares its byte with the junction view flag, hence the limit of 127: 2 roads
    // with a view give 0x82.
    out.push_back(static_cast<uint8_t>(sign.roadOffsets.size() | (sign.junctionView ? 0x80 : 0)));
    for (const uint32_t road : sign.roadOffsets)
        AppendLittleEndian<uint32_t>(out, road);
    out.push_back(static_cast<uint8_t>(sign.lines.size()));
    for (const SignLine& line : sign.lines)
    {
        out.push_back(line.flags);
        out.push_back(line.details);
        AppendLittleEndian<uint32_t>(out, line.textOffset);
    }
    if (colours == ESignColours::Inline)
        AppendColours(out, sign.colours);
    else
        out.push_back(sign.paletteIndex);
    if (!sign.junctionView)
        return;
    AppendLittleEndian<uint32_t>(out, *sign.junctionView);
    // A level-3 view word carries its filler length in bits 2 to 5, a multiple of 4 up to 60:
    // 0xC0000014 is followed by 20 bytes.
    if ((*sign.junctionView & kLevel3View) == kLevel3View)
        out.resize(out.size() + (*sign.junctionView & 0x3C));
}
}  // namespace

Bytes EncodeSignRecord(const std::vector<Signpost>& signposts, ESignColours colours)
{
    if (signposts.size() > 255)
        throw std::invalid_argument("a sign record holds at most 255 signposts");
    Bytes out{static_cast<uint8_t>(signposts.size())};
    for (const Signpost& sign : signposts)
        AppendSignpost(out, sign, colours);
    return out;
}

Bytes EncodeSignPalette(const std::map<uint8_t, SignColours>& entries)
{
    if (entries.empty())
        return {};
    if (entries.count(0) != 0 || entries.count(255) != 0)
        throw std::invalid_argument("palette entries are 1 to 254");
    // Sized by the highest index, with a slot for the unused entry 0 and one byte in front. A
    // highest entry of 2 gives 1 + 12 × 3 = 37 bytes, with that entry at 25 to 36. Gaps stay zero.
    Bytes out(1 + 12 * (size_t{entries.rbegin()->first} + 1), 0);
    for (const auto& [index, colours] : entries)
    {
        Bytes entry;
        AppendColours(entry, colours);
        std::copy(entry.begin(), entry.end(), out.begin() + 1 + 12 * index);
    }
    return out;
}
}  // namespace MapWriter
