#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// Where the search finds a street's roads and address points: its records in the name-hierarchy file ".nhn", named
// by the street entry's rectangles word or, for several records, by a list in the pack's street offsets section.
// Little-endian, packed:
//
//   file            0 u32 not read   4 u32 flags (bit 3: records carry a street-info byte; not written)
//                   8 the street records, then the tile lists
//   street record   0 u32 name offset in ".nam"   4 u32 rectangle word   8 u32 ".anh" block, 0xFFFFFFFF for none
//   rectangle word  bit 31 a tile list with a count, bit 30 a built-up name leads the list (not written), bits 0-29
//                   the list's position; with neither bit the whole word is the one tile (the level-0 offset of its
//                   rectangle's header)
//   tile list       u8 count, count × u32 tiles
//   offsets list    (street offsets section) u32 count, count × u32 record positions
//
//   MapWriter::WrittenStreetRecords written = MapWriter::EncodeStreetRecords({{nameOffset, {tile}, anhBlock}});
//   street.rectangles = written.recordPositions[0];
namespace MapWriter
{
struct StreetRecord
{
    uint32_t name = 0;
    std::vector<uint32_t> tiles;  // 1 to kMaxStreetTiles, each below 2^30
    uint32_t addressBlock = 0xFFFFFFFF;
};

inline constexpr size_t kMaxStreetTiles = 0xFF;

struct WrittenStreetRecords
{
    Bytes content;
    std::vector<uint32_t> recordPositions;  // by record
};

// Throws std::invalid_argument for a record without tiles or with too many, and a tile that a word cannot hold.
WrittenStreetRecords EncodeStreetRecords(const std::vector<StreetRecord>& records);
// Appends the list to a street offsets section and returns the rectangles word that names it (bit 31 set).
uint32_t AppendStreetOffsets(Bytes& section, const std::vector<uint32_t>& recordPositions);
}  // namespace MapWriter
