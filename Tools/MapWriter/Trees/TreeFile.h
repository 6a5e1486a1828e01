#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Rectangles/LevelIndex.h"
#include "MapWriter/Trees/KdTree.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The layout of the 2D-city (".2dc") and landmark (".lma") files, little-endian:
//
//    0  8 bytes      not read
//    8  i32 left, top, right, bottom   the rectangle of the file's data
//   24  i32          position of the record table
//   28  i32          number of records
//   32               the records, 24 bytes each: i32 left, top, right, bottom of the record's region,
//                    i32 position and i32 size in bytes of its node array (a plain kd-tree, KdTree.h)
//   then             the node arrays, then the tile blocks that the leaves name by position
//
//   MapWriter::TreeFile file{box, {{box, MapWriter::KdNode::Leaf(0), {}}}, {[](uint32_t) { return block; }}, {}};
namespace MapWriter
{
struct TreeFileRecord
{
    Bounds region;
    KdNode tree;                      // a leaf's payload is the index of its block, written as the block's position
    std::optional<int32_t> nodeSize;  // written instead of the node array's size
};

struct TreeFile
{
    Bounds box;
    std::vector<TreeFileRecord> records;
    // Each block made for the position it is written at; its size must not depend on it.
    std::vector<std::function<Bytes(uint32_t position)>> blocks;
    std::optional<int32_t> recordCount;  // written instead of the number of records
};

struct WrittenTreeFile
{
    Bytes bytes;
    std::vector<uint32_t> blockPositions;
};

WrittenTreeFile EncodeTreeFile(const TreeFile& file);
}  // namespace MapWriter
