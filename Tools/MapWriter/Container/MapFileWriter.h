#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Writes block-compressed map files, compressing every block with the codec's own library:
//
//   Bytes file = MapFileWriter(EMapFileTag::Map5, 4096).SetContent(SampleText(10000)).Build();
//   MapFileWriter(EMapFileTag::Map2, 4096).SetContent(text).SetEntry(1, 7).WriteTo(folder.Path("bad.map"));
//
// Layout: the 20-byte header, the block records in block order, then the block table. The knobs below make
// files whose header or table lie; Build applies them after laying out the honest file.
//
// The same writer gives the chunks that the online map server serves for a streamed map file (BuildChunk); its
// record in the header list "info" is OnlineHeaderList's.
namespace MapWriter
{
// The tags as stored (little-endian u32).
enum class EMapFileTag : uint32_t
{
    Map1 = 0x4D415031,  // zlib
    Map2 = 0x4D415032,  // raw LZMA, lc 0, lp 2, pb 0
    Map3 = 0x4D415033,  // Brotli
    Map4 = 0x4D415034,  // JPEG 2000: every block is an 8-bit grey image one row high
    Map5 = 0x4D415035,  // Zstandard, with a dictionary when one is set
    MapC = 0x4D415043,  // per block: the custom encoder (entry bit 31 set) or raw LZMA
};

enum class EMapHeaderField
{
    Tag,
    TableOffset,
    Length,
    BlockLength,
    BlockCount,
};

class MapFileWriter
{
public:
    using CustomEncoder = std::function<Bytes(const Bytes& plain)>;

    static constexpr uint32_t kHeaderSize = 20;
    static constexpr uint32_t kCustomFlag = 0x80000000u;

    MapFileWriter(EMapFileTag tag, uint32_t blockLength);

    // The decoded stream; cut into blocks of the block length, the last one shorter.
    MapFileWriter& SetContent(Bytes content);
    // Map5: every block is compressed with this raw or trained Zstandard dictionary.
    MapFileWriter& SetDictionary(Bytes dictionary);
    // MapC: these blocks are encoded by encoder and flagged in the table.
    MapFileWriter& SetCustomBlocks(const std::set<uint32_t>& blocks, const CustomEncoder& encoder);
    // MapC: this block is encoded by encoder and flagged in the table.
    MapFileWriter& SetCustomBlock(uint32_t block, CustomEncoder encoder);
    // Map4: JP2 files instead of bare codestreams.
    MapFileWriter& UseJp2Files(bool jp2);
    // Map3: Brotli's quality, 0 (fastest) to 11 (smallest, the default).
    MapFileWriter& SetBrotliQuality(int quality);

    // Knobs that corrupt the file.
    MapFileWriter& SetHeaderField(EMapHeaderField field, uint32_t value);
    MapFileWriter& SetEntry(uint32_t block, uint32_t rawEntry);
    // The block's entry points into the middle of the previous block's compressed bytes.
    MapFileWriter& PointIntoPreviousRecord(uint32_t block);
    // The record's 16-bit compressed length.
    MapFileWriter& SetRecordLength(uint32_t block, uint16_t length);
    // The block is encoded from these bytes instead of its part of the content, so it decodes to another size.
    MapFileWriter& SetBlockPlain(uint32_t block, Bytes plain);
    // The block's record carries these bytes as its compressed data.
    MapFileWriter& SetBlockPacked(uint32_t block, Bytes packed);
    MapFileWriter& TruncateTo(size_t size);

    EMapFileTag GetTag() const { return m_eTag; }
    // Of the decoded stream.
    uint32_t GetLength() const { return static_cast<uint32_t>(m_content.size()); }
    uint32_t GetBlockLength() const { return m_nBlockLength; }
    uint32_t GetBlockCount() const;

    // The encoded block exactly as the file stores it after its 16-bit length: one chunk of a streamed file.
    Bytes BuildChunk(uint32_t block) const;

    Bytes Build() const;
    void WriteTo(const std::string& path) const;

private:
    struct Layout
    {
        Bytes file;
        std::vector<uint32_t> recordOffsets;
        uint32_t tableOffset = 0;
    };

    Bytes PlainBlock(uint32_t block) const;
    Bytes Encode(uint32_t block, const Bytes& plain) const;
    Layout LayOut() const;
    uint32_t HonestEntry(const Layout& layout, uint32_t block) const;

    EMapFileTag m_eTag;
    uint32_t m_nBlockLength;
    Bytes m_content;
    std::optional<Bytes> m_dictionary;
    std::map<uint32_t, CustomEncoder> m_customEncoders;
    bool m_bJp2 = false;
    int m_nBrotliQuality = 11;

    std::map<EMapHeaderField, uint32_t> m_headerFields;
    std::map<uint32_t, uint32_t> m_entries;
    std::set<uint32_t> m_overlapping;
    std::map<uint32_t, uint16_t> m_recordLengths;
    std::map<uint32_t, Bytes> m_blockPlains;
    std::map<uint32_t, Bytes> m_blockPacked;
    std::optional<size_t> m_truncateTo;
};

}  // namespace MapWriter
