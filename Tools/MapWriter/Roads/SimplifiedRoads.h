#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Roads/RoadPoints.h"

#include <cstdint>
#include <optional>
#include <vector>

// The road blocks that store only geometry: the roads of levels 1 to 3 and the railways of level 0. Both heads
// hold the record count at byte 4 and the level-file position of the first record at byte 16; the records follow
// the head here.
//
//   level 1 to 3 record   u8 lead byte, u32 complex offset or (united) u32 name entry + u32 second name entry,
//                         u16 H (N | 0x8000 for i8 deltas), i32 x, i32 y, N - 1 delta pairs
//   railway record        4 x i32 rectangle, u16 N, i32 x, i32 y, N - 1 pairs of i16 deltas, u8 z first,
//                         u8 z last
namespace MapWriter
{
struct SimplifiedBlockHead
{
    int32_t blockStart = 0;  // the block's position in the level file
    // Written instead of the true values.
    std::optional<uint32_t> count;
    std::optional<uint32_t> firstRecordPosition;
};

struct Level123RoadLayout
{
    static constexpr size_t kMaxPoints = 0x7FFF;  // bit 15 of the count marks i8 deltas
};

struct Level123Road
{
    uint32_t complexOffset = 0xFFFFFFFF;
    uint32_t nameEntry = 0xFFFFFFFF;
    uint32_t secondNameEntry = 0xFFFFFFFF;
    bool narrowDeltas = true;
    std::vector<RoadPoint> points;       // absolute, at least one
    std::optional<uint16_t> pointCount;  // written instead of the true count (bit 15 is added as narrowDeltas says)
};

struct Level123Block
{
    SimplifiedBlockHead head;
    bool unitedRectangles = true;
    std::vector<Level123Road> roads;
};

struct Railway
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::vector<RoadPoint> points;  // absolute, at least one
    uint8_t zFirst = 0;
    uint8_t zLast = 0;
    std::optional<uint16_t> pointCount;
};

struct RailwayBlock
{
    SimplifiedBlockHead head;
    std::vector<Railway> railways;
};

constexpr size_t kLevel123HeadLength = 24;
constexpr size_t kRailwayHeadLength = 20;

Bytes EncodeLevel123Block(const Level123Block& block);
Bytes EncodeRailwayBlock(const RailwayBlock& block);
// Where each road record of the block starts, counted from the block's first byte.
std::vector<size_t> Level123RecordPositions(const Level123Block& block);
}  // namespace MapWriter
