#pragma once

#include "MapReader/Source/MapReader/MapObjects/SignPost.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The pieces of a sign record, each sized by the piece before it (little-endian, unaligned):
//
//   u8 N                    signposts that follow
//   per signpost:
//     u8 H                  bit 7: a junction-view word follows the colours; bits 0-6: K
//     K × u32, u8 M         offsets of the roads the signpost points to, then the number of lines
//     M × 6 bytes           u8 flags, u8 details, u32 offset of the line's text
//     united: 3 × u32       background, border and text colour
//     else:   u8            palette index (0 and 255: none)
//     u32 (bit 7 of H)      junction-view word; a level-3 view is followed by (word & 0x3C) bytes, skipped
//
// The sign file of a map without united rectangles starts with its palette: entry i (1 to 254) at 1 + 12 × i.
// A piece shorter than its fields throws Library::IStream<unsigned char>::out_of_range.
namespace MapReader::SignRecord
{
struct SignHead
{
    bool junctionView = false;
    uint8_t roadCount = 0;
};

struct SignRoads
{
    std::vector<uint32_t> roadOffsets;
    uint8_t lineCount = 0;
};

struct SignLineBytes
{
    uint8_t flags = 0;
    uint8_t details = 0;
    uint32_t textOffset = 0;
};

struct SignBody
{
    std::vector<SignLineBytes> lines;
    CSignPost::Palette colours;  // united maps
    uint8_t paletteIndex = 0;    // the others
    std::optional<uint32_t> junctionView;
};

SignHead DecodeSignHead(uint8_t head);

uint32_t SignRoadsSize(const SignHead& head);
SignRoads DecodeSignRoads(const uint8_t* bytes, size_t size, const SignHead& head);

// Counted in full: a signpost of more than 40 lines holds more than 255 bytes here.
uint32_t SignBodySize(uint8_t lineCount, bool united, bool junctionView);
SignBody DecodeSignBody(const uint8_t* bytes, size_t size, uint8_t lineCount, bool united, bool junctionView);
// The bytes behind the junction-view word that are skipped.
uint32_t SkippedAfterJunctionView(uint32_t word);

bool HasPaletteEntry(uint8_t index);
uint32_t PaletteEntryOffset(uint8_t index);
constexpr uint32_t kPaletteEntrySize = 12;
CSignPost::Palette DecodePaletteEntry(const uint8_t* bytes, size_t size);

// The flags of the lines in order with bit 0 replaced by the running line change: it starts at 1 and flips at
// each line whose stored bit 0 is set.
std::vector<uint8_t> LineChanges(const std::vector<SignLineBytes>& lines);
}  // namespace MapReader::SignRecord
