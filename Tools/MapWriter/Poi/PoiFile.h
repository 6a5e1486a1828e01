#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Header/ChunkHeader.h"
#include "MapWriter/Rectangles/LevelIndex.h"
#include "MapWriter/Trees/KdTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The POI tree file ".poi" of the current format, little-endian and unaligned:
//
//   0    8 bytes  chunk header "POIR" (ChunkHeader.h); feature bit 1: stored points are entry points
//   8    i32 left, top, right, bottom  local tree rectangle (level of detail 0)
//   24   i32 left, top, right, bottom  global tree rectangle (levels 1 to 3)
//   40   u32 local tree offset, 44 u32 global tree offset, 48 u32 tree end offset
//   52   the local tree's words, then the global tree's (KdTree.h); a leaf holds its tile's offset
//   then the tiles, each:
//     u32 records end, u32 multilingual table offset, u32 0, u32 category table offset
//     the blocks of POI records, one per category, 26 bytes a record:
//       u16 category, i32 brand name offset, i32 name offset, i32 detail offset (0: none), i32 x, i32 y,
//       i16 dx, i16 dy (position minus entry point)
//     the category table: i16 count, then per category u16 category and u32 block offset
//     the name records of the tile (NameFile.h), then its multilingual table: u8 1, one plain language record
//     "eng" whose index array lists the tile's names; a POI's name is stored as 0x80000000 | its index there, a
//     brand name and detail texts as the record's offset (-1: none)
//     the detail records: u8 count, then per entry u8 attribute and i32 value (attribute 20: the number itself)
//
//   MapWriter::PoiFile file;
//   file.tiles.push_back({{{3, {{3, 500, 700, 10, -20, "Louvre"}}}}});
//   const MapWriter::WrittenPoiFile written = MapWriter::EncodePoiFile(file);
namespace MapWriter
{
// A POI's texts are 8-bit name records (NameRecordLayout::kMaxEightBitBytes bytes at most).
struct PoiRecordLayout
{
    static constexpr size_t kMaxDetailEntries = 0xFF;  // the detail record's u8 count
};

struct PoiDetailEntry
{
    uint8_t attribute = 10;
    std::variant<std::string, int32_t> value;  // a text, or the number of attribute 20
};

struct PoiEntry
{
    uint16_t category = 0;  // the record's own category, which may differ from its block's
    int32_t x = 0;
    int32_t y = 0;
    int16_t dx = 0;
    int16_t dy = 0;
    std::optional<std::string> name;
    std::optional<std::string> brandName;
    std::vector<PoiDetailEntry> detail;
    std::optional<Bytes> rawDetail;  // written as the detail record instead
};

struct PoiCategoryBlock
{
    uint16_t category = 0;
    std::vector<PoiEntry> pois;
    std::optional<uint32_t> blockOffset;  // written instead of the block's offset
    Bytes trailing;                       // written after the block's records, inside it
};

struct PoiTile
{
    std::vector<PoiCategoryBlock> blocks;
    std::optional<int16_t> categoryCount;  // written instead of the number of blocks
    std::optional<uint32_t> recordsEnd;    // written instead of the end of the last block
};

struct PoiFile
{
    ChunkHeader chunk = {kPoiChunkTag, 0, '1', '0', {}};
    Bounds localRect = {0, 1000000, 1000000, 0};
    Bounds globalRect = {0, 1000000, 1000000, 0};
    // A leaf's payload is the index of its tile, written as the tile's offset; no tree: an extent of 0.
    std::optional<KdNode> localTree = KdNode::Leaf(0);
    std::optional<KdNode> globalTree = KdNode::Leaf(0);
    std::optional<size_t> localWordCount;  // cuts or pads the tree's words (KdTree.h)
    std::optional<size_t> globalWordCount;
    std::vector<PoiTile> tiles;
    // Written instead of the true offsets.
    std::optional<uint32_t> localTreeOffset;
    std::optional<uint32_t> globalTreeOffset;
    std::optional<uint32_t> treeEndOffset;
};

struct WrittenPoiTile
{
    uint32_t offset = 0;
    uint32_t tableOffset = 0;
    std::vector<std::vector<uint32_t>> recordOffsets;  // by block, then record
    std::vector<uint32_t> detailOffsets;               // of the POIs with a detail, in record order
};

struct WrittenPoiFile
{
    Bytes content;
    uint32_t treeEndOffset = 0;
    std::vector<WrittenPoiTile> tiles;
};

// Throws std::invalid_argument for a tree whose leaves name a tile that does not exist, and the errors of the name
// and tree writers.
WrittenPoiFile EncodePoiFile(const PoiFile& file);
}  // namespace MapWriter
