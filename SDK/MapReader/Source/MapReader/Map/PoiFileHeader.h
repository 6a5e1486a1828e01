#pragma once

#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
// The POI tree file of the current format, little-endian:
//
//   0                 8 bytes   chunk header: "POIR", feature byte (bit 1: stored points are entry points), '1', '0'
//   8                 44 bytes  this record: local tree rectangle, global tree rectangle (each i32 left, top, right,
//                               bottom), u32 local tree offset, u32 global tree offset, u32 tree end offset
//   local tree        u32 words of the kd-tree of level of detail 0 (KdTreeNodeWrapper.h), up to the global tree
//   global tree       u32 words of the kd-tree of levels 1 to 3, up to the tree end
//   leaf & 0x7FFFFFFF one POI tile (PoiTileLayout.h)
struct CPoiFileHeaderRaw
{
    static constexpr uint32_t kOffset = 8;
    static constexpr uint32_t kSize = 44;

    Library::LONGRECT localRect;
    Library::LONGRECT globalRect;
    uint32_t localTreeOffset = 0;
    uint32_t globalTreeOffset = 0;
    uint32_t treeEndOffset = 0;
};

namespace PoiReader::Detail
{
Library::LONGRECT ExtractLocalRect(const CPoiFileHeaderRaw& header);
Library::LONGRECT ExtractGlobalRect(const CPoiFileHeaderRaw& header);
// Throws Library::CFile::read_error for fewer than 44 bytes.
CPoiFileHeaderRaw ReadPoiFileHeader(const std::vector<uint8_t>& bytes);

// The words of the trees in [start, end) of a file of fileLength bytes. Throws Library::CFile::read_error, before
// any buffer is sized, unless the range lies inside the file and holds whole words.
struct TTreeExtent
{
    uint32_t start = 0;
    uint32_t size = 0;

    int32_t WordCount() const { return static_cast<int32_t>(size / 4); }
};
TTreeExtent CheckedTreeExtent(uint32_t start, uint32_t end, uint32_t fileLength);
// Also throws read_error for a tree of an even word count, whose last inner node would lack a child: the zero
// word past it would read as a tile at offset 0. An empty tree passes.
TTreeExtent CheckedSingleTree(uint32_t start, uint32_t end, uint32_t fileLength);
// The little-endian words of bytes, a whole number of words.
std::vector<uint32_t> TreeWords(const std::vector<uint8_t>& bytes);
}  // namespace PoiReader::Detail
}  // namespace MapReader
