#pragma once

#include "MapReader/Source/MapReader/City2D/City2D.h"
#include "MapReader/Source/MapReader/MapObjects/CorruptMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

// The building records of a 2D-city tile, one after another (varuint/varint: unsigned/signed LEB128 of at most
// 5 bytes, 32 bits):
//
//   u8 t             kind t, or t - 200 followed by varuint bottom, varuint top when t >= 201; kinds 2..22 are
//                    types 1..21, any other kind type 0
//   varuint N        coordinate pairs, ring separators included
//   N x varint dx, dy   running sums from (0, 0); a pair bringing both to -1 ends a ring and adds no point
//   varuint M, M x varint   roof index deltas (running sum, low 16 bits), only when N >= 4; else the roof is 0, 1, 2
//
//   const auto buildings = MapReader::BuildingReader::ReadBuildings(blockBytes);
namespace MapReader::BuildingReader
{
// Every building of the records in order. Throws Library::IStream<unsigned char>::out_of_range for a cut record or
// an integer of more than 5 bytes, and corrupt_mesh for a roof index naming no point. A roof of fewer than three
// points is left empty.
std::vector<std::shared_ptr<I2DCity>> ReadBuildings(const std::vector<uint8_t>& records);
}  // namespace MapReader::BuildingReader
