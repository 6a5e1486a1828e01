#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Rectangles/LevelIndex.h"
#include "MapWriter/Trees/KdTree.h"

#include <cstdint>
#include <optional>
#include <vector>

// An area file of tiles (".ne0", ".ne1", ".ne2", ".ne9"), little-endian:
//
//    0  8 bytes        not read
//    8  i32 left, top, right, bottom   the file's rectangle (1e-5 degree)
//   24  8 bytes        not read
//   32  u32            split step of the area tree (KdTree.h, bit 0: the children overlap by one step)
//   36  u32            position of the tree's node words
//   40  i32            number of node words
//   44                 the tiles, then the node words, then the geometry blocks
//
// A tile, at the offset that its leaf holds: u8 N, then N records of u32 start and end of the rectangle's geometry
// block (AreaGeometryBlock.h), i32 left, top, right, bottom.
//
//   MapWriter::AreaTileFile file{{0, 4750000, 800000, 4700000}, 1, MapWriter::KdNode::Leaf(0), {{{rect}}}};
namespace MapWriter
{
struct AreaTileLayout
{
    static constexpr size_t kHeaderSize = 44;
    static constexpr size_t kRecordSize = 24;
    static constexpr size_t kMaxTileRects = 0xFF;  // the tile's u8 N
};

struct AreaRectRecord
{
    Bounds box;
    Bytes block;
    std::optional<uint32_t> end;  // written instead of the block's end
};

struct AreaTileRecord
{
    std::vector<AreaRectRecord> rects;
};

struct AreaTileFile
{
    Bounds box;
    uint32_t splitStep = 1;
    KdNode tree;  // a leaf's payload is the index of its tile, written as the tile's offset
    std::vector<AreaTileRecord> tiles;
    std::optional<int32_t> nodeCount;  // written instead of the tree's word count
};

struct WrittenAreaTileFile
{
    Bytes bytes;
    std::vector<uint32_t> tileOffsets;
    std::vector<std::vector<uint32_t>> blockOffsets;  // per tile, per rectangle
};

WrittenAreaTileFile EncodeAreaTileFile(const AreaTileFile& file);
}  // namespace MapWriter
