/*
 * Reads the head of a height-map file into a table of detail levels and afterwards decodes the
 * file's image-coded cell blocks. Init checks the header before it reads what the header counts,
 * then BuildLods derives where level 0's cell table starts and how wide the cells of each level
 * are. Decode needs the shared blocks that Init has kept, because a cell block holds only the tail
 * of its image.
 */
#include "MapReader/Source/MapReader/Terrain/TerrainHeightMap.h"

#include "Library/Source/Compression/CLowLzw.h"
#include "Library/Source/File/CFile.h"

#include <cstring>
#include <utility>

namespace
{
constexpr int32_t kSpacing = 240;
constexpr int32_t kMaxLevels = 5;
// A cell block names its prefix block in one byte. Empty blocks take no room in the file, so only this bounds
// their count.
constexpr int32_t kMaxSharedBlocks = 256;

std::unique_ptr<CLowLzw::IPixmapDescriptor> DecodeImage(const std::vector<uint8_t>& image,
                                                                 unsigned int capacity)
{
    const auto size = static_cast<unsigned int>(image.size());
    // The size is tested first, so an image shorter than the signature is not read past its end.
    if (size >= 4 && image[0] == 0x89 && std::memcmp(&image[1], "PNG", 3) == 0)
        return CLowLzw::PngUncompress(image.data(), size);
    if (size >= 2 && image[0] == 0xFF && image[1] == 0xD8)
        return CLowLzw::JpegUncompress(image.data(), size);
    // Only this decoder is told the capacity; the size of a PNG or JPEG result is compared with it
    // in Decode.
    return CLowLzw::Jpeg2000UncompressBounded(image.data(), size, capacity);
}
}  // namespace

bool CTerrainHeightMap::Init(Library::CFile& file)
{
    *this = CTerrainHeightMap();
    THeader header;
    if (!file.Seek(0, Library::CFile::ESeekMode::Begin) || !file.ReadData(header).IsSuccess())
        return false;
    // The file has bottom before top, the struct top before bottom. Level records are already in
    // the struct's order and are not swapped.
    std::swap(header.m_nBottom, header.m_nTop);
    if (header.m_nTag != kTag)
    {
        // In the older layout the bytes from 28 on are not these fields, so what was read into
        // them is replaced by one level without shared blocks.
        header.m_nSpacing = kSpacing;
        header.m_nLevels = 1;
        header.m_nBlocks = 0;
        header.m_nBlockSize = 0;
        header.m_nTag = kOlderTag;
    }
    m_header = header;
    if (!IsValid())
        return false;
    if (header.m_nTag == kTag && !ReadLevelsAndBlocks(file))
    {
        // IsValid looks at the header alone; the default one, with right below left, makes it
        // answer false after a failed read.
        m_header = THeader();
        return false;
    }
    BuildLods();
    return true;
}

bool CTerrainHeightMap::IsValid() const
{
    const THeader& h = m_header;
    const bool cellSize = h.m_nCellSize == 16 || h.m_nCellSize == 64 || h.m_nCellSize == 128;
    // These limits also bound the later arithmetic: a level 0 cell is at most 240 * 128 = 30720
    // wide, and four doublings give 491520.
    return h.m_nRight > h.m_nLeft && h.m_nTop > h.m_nBottom && h.m_nColumns >= 1 && h.m_nRows >= 1 && cellSize
        && h.m_nSpacing == kSpacing && h.m_nLevels >= 1 && h.m_nLevels <= kMaxLevels && h.m_nBlocks >= 0
        && h.m_nBlocks <= kMaxSharedBlocks && h.m_nBlockSize >= 0 && (h.m_nTag == kTag || h.m_nTag == kOlderTag);
}

bool CTerrainHeightMap::ReadLevelsAndBlocks(Library::CFile& file)
{
    const uint64_t records = static_cast<uint64_t>(m_header.m_nLevels - 1) * sizeof(TLodData);
    // At most 256 blocks of a 31-bit size are multiplied in 64 bits, so the product cannot wrap
    // and pass the length test.
    const uint64_t blocks = static_cast<uint64_t>(m_header.m_nBlocks) * static_cast<uint64_t>(m_header.m_nBlockSize);
    if (sizeof(THeader) + records + blocks > file.GetLength())
        return false;
    m_levelRecords.resize(m_header.m_nLevels - 1);
    for (TLodData& record : m_levelRecords)
    {
        if (!file.ReadData(record).IsSuccess())
            return false;
    }
    m_blocks.resize(m_header.m_nBlocks);
    for (std::vector<uint8_t>& block : m_blocks)
    {
        block.resize(m_header.m_nBlockSize);
        unsigned int got = 0;
        if (!block.empty() && (!file.Read(block.data(), m_header.m_nBlockSize, &got).IsSuccess()
                               || got != block.size()))
            return false;
    }
    return true;
}

void CTerrainHeightMap::BuildLods()
{
    const THeader& h = m_header;
    // Init has seen levels and blocks fit the file.
    const int64_t blocks = static_cast<int64_t>(h.m_nBlocks) * h.m_nBlockSize;
    // The 48-byte header plus a 28-byte record for each level after the first is 20 + 28 * levels:
    // 48 for one level, 76 for two. In the older layout the table follows the first 28 bytes
    // directly.
    const auto tableOffset =
        static_cast<int32_t>(h.m_nTag == kTag ? 20 + static_cast<int64_t>(sizeof(TLodData)) * h.m_nLevels + blocks : 28);
    const TLodData level0{h.m_nLeft, h.m_nTop, h.m_nRight, h.m_nBottom, h.m_nColumns, h.m_nRows, tableOffset};
    // With 16 samples a cell is 240 * 16 = 3840 wide at level 0 and 7680 at level 1.
    m_lods.push_back({level0, h.m_nSpacing * h.m_nCellSize});
    for (const TLodData& record : m_levelRecords)
        m_lods.push_back({record, m_lods.back().m_nCellExtent * 2});
}

bool CTerrainHeightMap::Decode(void* output, unsigned int* outputSize, void* block, unsigned int blockSize)
{
    if (blockSize == 0)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(block);
    const uint8_t index = bytes[0];
    // Without shared blocks, as in the older layout, no index passes this test.
    if (index >= m_blocks.size())
        return false;
    // The prefix is copied, not extended in place, since other blocks and other threads use it
    // too.
    std::vector<uint8_t> image(m_blocks[index]);
    image.insert(image.end(), bytes + 1, bytes + blockSize);
    const std::unique_ptr<CLowLzw::IPixmapDescriptor> pixels = DecodeImage(image, *outputSize);
    // On entry *outputSize is the room in output, so it must be compared before anything is
    // written there.
    if (!pixels || pixels->GetDataSize() > *outputSize)
        return false;
    pixels->GetData(output);
    *outputSize = pixels->GetDataSize();
    return true;
}
