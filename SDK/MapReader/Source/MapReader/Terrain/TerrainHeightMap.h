#pragma once

#include "Library/Source/File/CCustomDecoder.h"

#include <cstdint>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

// The content of a height-map file ".hmp": its header, its levels of detail and the shared prefix blocks that
// its image-coded cell blocks start from. It decodes those blocks for the file's reader, from any thread, and
// never changes after Init. All values 32-bit little-endian, in the file's decoded content:
//
//   0    left, bottom, right, top       1e-5 degree (kept as left, top, right, bottom)
//   16   columns, rows of level 0       at least 1
//   24   cell size in samples           16, 64 or 128
//   28   sample spacing of level 0      240 (1e-5 degree)
//   32   levels                         1 to 5
//   36   shared prefix blocks, size of each  at most 256 blocks
//   44   tag                            0x564A5032; any other: the older layout, of which only bytes 0-27 count
//   48   (levels - 1) level records of 28 bytes: left, top, right, bottom, columns, rows, cell table offset
//        then the shared prefix blocks, then level 0's cell table
class CTerrainHeightMap : public Library::CCustomDecoder
{
public:
    static constexpr uint32_t kTag = 0x564A5032;
    static constexpr uint32_t kOlderTag = 0x434F434B;  // "KCOC"

    struct THeader
    {
        int32_t m_nLeft = 1;
        int32_t m_nTop = -1;
        int32_t m_nRight = -1;
        int32_t m_nBottom = 1;
        int32_t m_nColumns = -1;
        int32_t m_nRows = -1;
        int32_t m_nCellSize = -1;
        int32_t m_nSpacing = -1;
        int32_t m_nLevels = -1;
        int32_t m_nBlocks = -1;
        int32_t m_nBlockSize = -1;
        uint32_t m_nTag = kOlderTag;
    };
    static_assert(sizeof(THeader) == 48);

    struct TLodData
    {
        int32_t m_nLeft;
        int32_t m_nTop;
        int32_t m_nRight;
        int32_t m_nBottom;
        int32_t m_nColumns;
        int32_t m_nRows;
        int32_t m_nTableOffset;
    };
    static_assert(sizeof(TLodData) == 28);

    // One level of detail: its rectangle, its grid of cells, where its cell table lies and how wide a cell is.
    struct TLod : TLodData
    {
        int32_t m_nCellExtent;  // 1e-5 degree; level 0 spacing x cell size, each further level twice the one before
    };

    // Reads header, level records and shared blocks from the start of file; true for a valid header. A header
    // whose counts do not fit the file is refused before anything is allocated for them.
    bool Init(Library::CFile& file);
    bool IsValid() const;

    const THeader& GetHeader() const { return m_header; }
    // Empty unless the header is valid.
    const std::vector<TLod>& GetLods() const { return m_lods; }

    // A cell block: one byte naming its shared prefix block, then the rest of an image (PNG, JPEG, else JPEG 2000)
    // that follows that prefix. False for a block that names no prefix block, an image that cannot be decoded, or
    // one larger than *outputSize; else the image's bytes are in output and their count in *outputSize.
    bool Decode(void* output, unsigned int* outputSize, void* block, unsigned int blockSize) override;

private:
    bool ReadLevelsAndBlocks(Library::CFile& file);
    void BuildLods();

    THeader m_header;
    std::vector<TLodData> m_levelRecords;
    std::vector<std::vector<uint8_t>> m_blocks;
    std::vector<TLod> m_lods;
};
