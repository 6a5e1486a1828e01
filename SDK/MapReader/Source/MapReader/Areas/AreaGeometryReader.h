#pragma once

#include "MapReader/Source/MapReader/Areas/IAreaGeometry.h"
#include "MapReader/Source/MapReader/MapObjects/CorruptMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

// The geometry block of one area rectangle: the rectangle's areas cut into triangle fans per kind, and in one
// format a 16 x 16 raster of filled cells of 240 units. Little-endian:
//
//   u32 tag          "0TRA" 32-bit points; "1TRA" 16-bit points; "2TRA" 16-bit points and a raster section
//   u8 G             geometry groups, each: u8 kind bit, u32 payload length L, L bytes of fan groups
//   fan group        u16 F fans, u16 E: F fans of E + 3 points each, a fan's first point its centre
//   16-bit point     u16 x, u16 y; (x & 0xC000) == 0xC000: a reference to vertex y
//   32-bit point     u32 x, u32 y; bit 31 of x set: a reference to vertex (x & 0xFFFF), and no y follows
//   raster section   u8 B, each: u8 kind bit, 16 rows of u16 (row 0 southmost, bit 0 westmost)
//
//   auto meshes = MapReader::AreaReader::Helper::LoadRectGeometries(std::move(block), kWater | kPark);
namespace MapReader::AreaReader
{
namespace Helper
{
// One mesh per kind in mask, ascending by kind; the first group of a kind wins, raster cells extend its mesh.
// Another tag, a block shorter than 4 bytes or mask 0 gives none. Throws
// Library::IStream<unsigned char>::out_of_range for a truncated block and corrupt_mesh for a reference to a
// missing vertex, more vertices than 16-bit indices name, or fans running past their group.
std::vector<std::shared_ptr<IAreaGeometry>> LoadRectGeometries(std::vector<uint8_t>&& data, EAreaType mask);
}  // namespace Helper
}  // namespace MapReader::AreaReader
