#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A 2D-city tile's block: u32 L, then L bytes of building records (varuint/varint: unsigned/signed LEB128):
//
//   u8 t                   kind t; t >= 201: kind t - 200, followed by varuint bottom, varuint top
//   varuint N              coordinate pairs, ring separators included
//   N x varint dx, dy      deltas of running sums from (0, 0); a pair bringing both sums to -1 separates rings
//   varuint M, M x varint  roof index deltas (running sum), only when N >= 4
//
//   MapWriter::Building house{5, std::nullopt, {{{0, 0}, {10, 0}, {10, 10}}}, {}};
//   MapWriter::Bytes block = MapWriter::EncodeBuildingBlock({house});
namespace MapWriter
{
struct BuildingPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

struct Building
{
    uint8_t kindByte = 0;
    std::optional<std::pair<uint32_t, uint32_t>> heights;  // bottom, top; written when kindByte >= 201
    std::vector<std::vector<BuildingPoint>> rings;         // a separator between every two rings
    std::vector<uint16_t> roof;                            // written when the rings take 4 pairs or more
};

void AppendVaruint(Bytes& out, uint32_t value);
void AppendVarint(Bytes& out, int32_t value);

Bytes EncodeBuildingRecords(const std::vector<Building>& buildings);
// The records behind their length.
Bytes EncodeBuildingBlock(const std::vector<Building>& buildings);
}  // namespace MapWriter
