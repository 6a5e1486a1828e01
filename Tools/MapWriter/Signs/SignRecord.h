#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// Sign records, as the sign file (or the level-2 file of a map with united rectangles) holds them at the signpost
// offsets of roads (little-endian, unaligned):
//
//   u8 N                    signposts that follow
//   per signpost:
//     u8 H                  bit 7: a junction-view word follows the colours; bits 0-6: K
//     K × u32               offsets of the roads the signpost points to
//     u8 M                  lines
//     M × 6 bytes           u8 flags, u8 details, u32 offset of the line's text
//     united: 3 × u32       background, border and text colour
//     else:   u8            palette index (0 and 255: none)
//     u32 (bit 7 of H)      junction-view word; with both top bits set (a level-3 view), (word & 0x3C) filler bytes
//
// The sign file of a map without united rectangles starts with its palette: entry i (1 to 254) at 1 + 12 × i,
// background, border and text colour as u32.
//
//   MapWriter::Signpost sign;
//   sign.lines = {{0x31, 0, textOffset}};
//   const MapWriter::Bytes record = MapWriter::EncodeSignRecord({sign}, MapWriter::ESignColours::Inline);
namespace MapWriter
{
enum class ESignColours
{
    Inline,   // maps with united rectangles
    Palette,  // the others
};

struct SignColours
{
    uint32_t background = 0;
    uint32_t border = 0;
    uint32_t text = 0;
};

struct SignLine
{
    uint8_t flags = 0;
    uint8_t details = 0;
    uint32_t textOffset = 0;
};

struct Signpost
{
    std::vector<uint32_t> roadOffsets;  // at most 127
    std::vector<SignLine> lines;        // at most 255
    SignColours colours;                // written inline
    uint8_t paletteIndex = 0;           // written with a palette
    std::optional<uint32_t> junctionView;
};

// Throws std::invalid_argument for more roads or lines than the record can count.
Bytes EncodeSignRecord(const std::vector<Signpost>& signposts, ESignColours colours);
// The palette up to its highest entry, zeros between; throws std::invalid_argument for entry 0 or 255.
Bytes EncodeSignPalette(const std::map<uint8_t, SignColours>& entries);
}  // namespace MapWriter
