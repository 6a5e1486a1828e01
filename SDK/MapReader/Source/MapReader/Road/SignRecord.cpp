/*
 * Sizes and decodes the pieces of a sign record without doing any file access. The caller
 * alternates between the two: the decoded head gives the size of the roads piece, whose line count
 * gives the size of the body. The size functions must agree with the reads in the matching
 * decoders, or later pieces would start at the wrong byte.
 */
#include "MapReader/Source/MapReader/Road/SignRecord.h"

#include "Library/Source/File/IStream.h"

namespace MapReader::SignRecord
{
namespace
{
using Stream = Library::IStream<unsigned char>;

constexpr uint32_t kLineSize = 6;
constexpr uint32_t kInlineColoursSize = 12;

CSignPost::Palette ReadColours(Stream& stream)
{
    CSignPost::Palette colours;
    colours.background = stream.Read<uint32_t>();
    colours.border = stream.Read<uint32_t>();
    colours.text = stream.Read<uint32_t>();
    return colours;
}
}  // namespace

SignHead DecodeSignHead(uint8_t head)
{
    // 0x83 means a junction-view word and 3 roads.
    return {(head & 0x80) != 0, static_cast<uint8_t>(head & 0x7F)};
}

uint32_t SignRoadsSize(const SignHead& head)
{
    // The extra byte is the line count: 3 roads make 13 bytes.
    return 4u * head.roadCount + 1;
}

SignRoads DecodeSignRoads(const uint8_t* bytes, size_t size, const SignHead& head)
{
    Stream stream(bytes, size);
    SignRoads roads;
    for (uint8_t road = 0; road < head.roadCount; ++road)
        roads.roadOffsets.push_back(stream.Read<uint32_t>());
    roads.lineCount = stream.Read<uint8_t>();
    return roads;
}

uint32_t SignBodySize(uint8_t lineCount, bool united, bool junctionView)
{
    // Two lines with a junction view take 12 + 1 + 4 = 17 bytes, or 12 + 12 + 4 = 28 on a united
    // map.
    return kLineSize * lineCount + (united ? kInlineColoursSize : 1) + (junctionView ? 4 : 0);
}

SignBody DecodeSignBody(const uint8_t* bytes, size_t size, uint8_t lineCount, bool united, bool junctionView)
{
    Stream stream(bytes, size);
    SignBody body;
    for (uint8_t line = 0; line < lineCount; ++line)
    {
        SignLineBytes& added = body.lines.emplace_back();
        added.flags = stream.Read<uint8_t>();
        added.details = stream.Read<uint8_t>();
        added.textOffset = stream.Read<uint32_t>();
    }
    if (united)
        body.colours = ReadColours(stream);
    else
        body.paletteIndex = stream.Read<uint8_t>();
    if (junctionView)
        body.junctionView = stream.Read<uint32_t>();
    return body;
}

uint32_t SkippedAfterJunctionView(uint32_t word)
{
    // The mask leaves a multiple of 4 from 0 to 60.
    return CJunctionView(word).GetLOD3() ? word & 0x3C : 0;
}

bool HasPaletteEntry(uint8_t index)
{
    return index != 0 && index != 255;
}

uint32_t PaletteEntryOffset(uint8_t index)
{
    // Entry 1 starts at byte 13.
    return 1 + kPaletteEntrySize * index;
}

CSignPost::Palette DecodePaletteEntry(const uint8_t* bytes, size_t size)
{
    Stream stream(bytes, size);
    return ReadColours(stream);
}

std::vector<uint8_t> LineChanges(const std::vector<SignLineBytes>& lines)
{
    std::vector<uint8_t> flags;
    uint8_t change = 1;
    for (const SignLineBytes& line : lines)
    {
        // Stored bits 0, 1, 0, 1 come out as 1, 0, 0, 1. Each result depends on the lines before
        // it, so the lines must be passed complete and in order.
        change ^= line.flags & 1;
        flags.push_back(static_cast<uint8_t>((line.flags & 0xFE) | change));
    }
    return flags;
}
}  // namespace MapReader::SignRecord
