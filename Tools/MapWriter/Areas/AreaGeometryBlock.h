#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The geometry block of one area rectangle (little-endian):
//
//   u32 tag          0x41525430 32-bit points, 0x41525431 16-bit points, 0x41525432 16-bit points and a raster
//   u8 G             geometry groups, each: u8 kind bit, u32 payload length L, L bytes of fan groups
//   fan group        u16 F fans, u16 E: F fans of E + 3 points each, a fan's first point its centre
//   16-bit point     u16 x, u16 y; a reference is x 0xC000 and the vertex index in y
//   32-bit point     u32 x, u32 y; a reference is one u32: bit 31 set, the vertex index in the low 16 bits
//   raster section   u8 B, each: u8 kind bit, 16 rows of u16 (row 0 southmost, bit 0 westmost; cells of 240)
//
//   MapWriter::AreaGeometryBlock block{MapWriter::EAreaPointFormat::Short};
//   block.groups.push_back({3, {{{AreaPoint::Vertex(0, 0), AreaPoint::Vertex(10, 0), AreaPoint::Vertex(0, 10)}}}});
namespace MapWriter
{
struct AreaGeometryLayout
{
    // A reference names a vertex of its rectangle with 16 bits, and the readers index a mesh's vertices so.
    static constexpr size_t kMaxVertices = 0xFFFF;
    // Its count is one byte.
    static constexpr size_t kMaxGroups = 0xFF;
};

enum class EAreaPointFormat
{
    Long,
    Short,
    ShortWithRaster,
};

struct AreaPoint
{
    static AreaPoint Vertex(uint32_t x, uint32_t y) { return {false, x, y}; }
    static AreaPoint Reference(uint16_t index) { return {true, 0, index}; }

    bool reference = false;
    uint32_t x = 0;
    uint32_t y = 0;  // a reference's vertex index
};

// Fans of one size (at least 3 points each).
using AreaFanGroup = std::vector<std::vector<AreaPoint>>;

struct AreaGeometryGroup
{
    uint8_t kindBit = 0;
    std::vector<AreaFanGroup> fanGroups;
};

struct AreaRaster
{
    uint8_t kindBit = 0;
    std::array<uint16_t, 16> rows{};
};

struct AreaGeometryBlock
{
    EAreaPointFormat format = EAreaPointFormat::Short;
    std::vector<AreaGeometryGroup> groups;
    std::vector<AreaRaster> rasters;  // written only in the raster format
};

// Throws std::invalid_argument for fans of different sizes or of fewer than 3 points, and for more than kMaxGroups
// groups.
Bytes EncodeAreaGeometryBlock(const AreaGeometryBlock& block);
}  // namespace MapWriter
