#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The POI tree file ".poi" of the older, quad-tree format; little-endian, unaligned, positions count from the
// file's start:
//
//   0    8 bytes  a chunk header that is not "POIR" version "10" (read by the caller to choose the format)
//   8    header, thirteen i32: 0 xCount, 4 yCount, 8 cellWidth, 12 cellHeight, 16 gridLeft, 20 gridBottom,
//        24 and 28 not read, 32 offset, 36 globalOffset, 40 not read, 44 lastLevelCardinality, 48 not read
//   offset, globalOffset: the root tables of level of detail 0 and of the higher ones, one node word per root
//        cell, column by column (cell (x, y) at word x * yCount + y); column 0 lies west, row 0 south
//   then the POI blocks, the 8-byte slots of indirect references and the node records.
//
// Node word: 0xFFFFFFFF no node; bits 0-28 the record position; bit 29 set: a record is there (bit 30 set: a leaf
// record of lastLevelCardinality block references, else an inner record of four node words NW, NE, SW, SE);
// bit 29 clear: the word itself is the node's one block reference; bit 31: 4 bytes stand before the record.
// Block reference: -1 none; bit 31 clear: the block at bits 0-28; else indirect: the i32 at (bits 0-28) + 4 is
// the block's position.
// POI block: u16 n, n u16 entries (not read), u32 record count, then 26-byte records:
//   0 u16 category, 2 i32 brand-name offset, 6 i32 name offset, 10 i32 detail offset, 14 i32 x, 18 i32 y,
//   22 i16 dx, 24 i16 dy (the position minus the entry point)
// The names of these POIs are in the POI name file ".pnm" (NameFile.h); a name offset with bit 30 set is an index
// of its multilingual table (kQuadTreePoiNameIndex | index).
namespace MapWriter
{
constexpr int32_t kQuadTreePoiNameIndex = 0x40000000;

struct QuadTreePoiRecord
{
    uint16_t category = 0;
    int32_t brandNameOffset = -1;
    int32_t nameOffset = -1;
    int32_t detailOffset = -1;
    int32_t x = 0;
    int32_t y = 0;
    int16_t dx = 0;
    int16_t dy = 0;
};

struct QuadTreePoiBlock
{
    std::vector<uint16_t> entries;
    std::vector<QuadTreePoiRecord> records;
    std::optional<uint32_t> recordCount;  // written instead of the true count
};

// A block reference by position in QuadTreePoiFile::blocks.
struct QuadTreePoiReference
{
    size_t block = 0;
    bool indirect = false;
};

struct QuadTreePoiNode
{
    enum class EKind
    {
        Empty,   // 0xFFFFFFFF
        Single,  // the word is references[0]
        Leaf,    // a leaf record: the references, then -1 up to lastLevelCardinality
        Inner,   // an inner record of the four children
        Word,    // word, as it stands
    };

    EKind kind = EKind::Empty;
    std::vector<QuadTreePoiReference> references;
    std::vector<QuadTreePoiNode> children;  // NW, NE, SW, SE
    bool prefixed = false;                  // a 4-byte value before the record (bit 31)
    uint32_t word = 0xFFFFFFFF;
};

struct QuadTreePoiFile
{
    Bytes chunkHeader = Bytes{'P', 'O', 'I', 'T', 0, '0', '9', 'i'};  // 8 bytes
    int32_t xCount = 1;
    int32_t yCount = 1;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t gridLeft = 0;
    int32_t gridBottom = 0;
    int32_t lastLevelCardinality = 1;
    // Written as they are, whatever the counts say.
    std::vector<QuadTreePoiNode> roots;
    std::vector<QuadTreePoiNode> globalRoots;
    std::vector<QuadTreePoiBlock> blocks;
    // Written instead of the true table positions.
    std::optional<int32_t> offset;
    std::optional<int32_t> globalOffset;
};

struct WrittenQuadTreePoiFile
{
    Bytes content;
    std::vector<uint32_t> blockOffsets;
    std::vector<std::vector<uint32_t>> recordOffsets;  // by block, then record
    std::vector<uint32_t> rootWords;                   // as written in the tables
    std::vector<uint32_t> globalRootWords;
};

// Throws std::invalid_argument for a chunk header that is not 8 bytes, a leaf with more references than the
// cardinality, an inner node without four children, a single node without one reference, a reference to no
// block, and a position beyond 29 bits.
WrittenQuadTreePoiFile EncodeQuadTreePoiFile(const QuadTreePoiFile& file);
}  // namespace MapWriter
