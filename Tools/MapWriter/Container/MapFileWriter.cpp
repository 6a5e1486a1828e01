/*
 * Cuts the content into blocks, encodes each by the tag's codec and assembles header, records and
 * block table into one file. The setters only store values and can be called in any order; work
 * starts in Build or BuildChunk. Build lets LayOut write the records and note their offsets, then
 * adds the table, the overridden record lengths and the header, and truncates last. Because the
 * overrides come after the layout, a false value moves no other part of the file.
 */
#include "MapWriter/Container/MapFileWriter.h"

#include "MapWriter/Codecs/BlockCodecs.h"
#include "MapWriter/Codecs/ImageCodecs.h"

#include <algorithm>
#include <stdexcept>

namespace MapWriter
{
namespace
{
// Each byte becomes one 8-bit sample, so the image is as wide as the block is long.
Bytes EncodeImageRow(const Bytes& plain, bool jp2)
{
    const std::vector<int> samples(plain.begin(), plain.end());
    const auto width = static_cast<unsigned int>(plain.size());
    return EncodeJpeg2000(width, 1, 8, {samples}, jp2 ? EJpeg2000Container::Jp2 : EJpeg2000Container::Codestream);
}
}  // namespace

MapFileWriter::MapFileWriter(EMapFileTag tag, uint32_t blockLength) : m_eTag(tag), m_nBlockLength(blockLength)
{
    // GetBlockCount divides by this length.
    if (blockLength == 0)
        throw std::invalid_argument("MapFileWriter: block length 0");
}

MapFileWriter& MapFileWriter::SetContent(Bytes content)
{
    m_content = std::move(content);
    return *this;
}

MapFileWriter& MapFileWriter::SetDictionary(Bytes dictionary)
{
    m_dictionary = std::move(dictionary);
    return *this;
}

// Each block gets its own copy of encoder, replacing one set earlier.
MapFileWriter& MapFileWriter::SetCustomBlocks(const std::set<uint32_t>& blocks, const CustomEncoder& encoder)
{
    for (const uint32_t block : blocks)
        SetCustomBlock(block, encoder);
    return *this;
}

MapFileWriter& MapFileWriter::SetCustomBlock(uint32_t block, CustomEncoder encoder)
{
    m_customEncoders[block] = std::move(encoder);
    return *this;
}

MapFileWriter& MapFileWriter::SetBrotliQuality(int quality)
{
    m_nBrotliQuality = quality;
    return *this;
}

MapFileWriter& MapFileWriter::UseJp2Files(bool jp2)
{
    m_bJp2 = jp2;
    return *this;
}

// Changes only the stored number: a replaced Tag does not change the codec, nor a replaced
// BlockCount the number of records.
MapFileWriter& MapFileWriter::SetHeaderField(EMapHeaderField field, uint32_t value)
{
    m_headerFields[field] = value;
    return *this;
}

// rawEntry is stored as given, so the custom flag must be part of it if wanted. An entry for a
// block past the last one has no effect.
MapFileWriter& MapFileWriter::SetEntry(uint32_t block, uint32_t rawEntry)
{
    m_entries[block] = rawEntry;
    return *this;
}

MapFileWriter& MapFileWriter::PointIntoPreviousRecord(uint32_t block)
{
    if (block == 0)
        throw std::invalid_argument("MapFileWriter: block 0 has no previous record");
    m_overlapping.insert(block);
    return *this;
}

MapFileWriter& MapFileWriter::SetRecordLength(uint32_t block, uint16_t length)
{
    m_recordLengths[block] = length;
    return *this;
}

MapFileWriter& MapFileWriter::SetBlockPlain(uint32_t block, Bytes plain)
{
    m_blockPlains[block] = std::move(plain);
    return *this;
}

MapFileWriter& MapFileWriter::SetBlockPacked(uint32_t block, Bytes packed)
{
    m_blockPacked[block] = std::move(packed);
    return *this;
}

// A size at or above the file's leaves it whole.
MapFileWriter& MapFileWriter::TruncateTo(size_t size)
{
    m_truncateTo = size;
    return *this;
}

uint32_t MapFileWriter::GetBlockCount() const
{
    // Rounds up: 10000 bytes in blocks of 4096 give 14095 / 4096 = 3, the last block holding 1808
    // bytes. Empty content gives 0 blocks.
    return static_cast<uint32_t>((m_content.size() + m_nBlockLength - 1) / m_nBlockLength);
}

Bytes MapFileWriter::BuildChunk(uint32_t block) const
{
    return Encode(block, PlainBlock(block));
}

// Without a replacement, block must be below GetBlockCount(), or start would lie past the end of
// the content.
Bytes MapFileWriter::PlainBlock(uint32_t block) const
{
    if (auto replaced = m_blockPlains.find(block); replaced != m_blockPlains.end())
        return replaced->second;
    const size_t start = size_t(block) * m_nBlockLength;
    const size_t end = std::min(m_content.size(), start + m_nBlockLength);
    return Bytes(m_content.begin() + static_cast<std::ptrdiff_t>(start),
                 m_content.begin() + static_cast<std::ptrdiff_t>(end));
}

Bytes MapFileWriter::Encode(uint32_t block, const Bytes& plain) const
{
    // A raw LZMA stream shorter than the block length must say where it ends.
    const bool endMarker = plain.size() < m_nBlockLength;
    switch (m_eTag)
    {
    case EMapFileTag::Map1:
        return ZlibCompress(plain);
    case EMapFileTag::Map2:
        return LzmaCompressRaw(plain, endMarker);
    case EMapFileTag::Map3:
        return BrotliCompressAtQuality(plain, m_nBrotliQuality);
    case EMapFileTag::Map4:
        return EncodeImageRow(plain, m_bJp2);
    case EMapFileTag::Map5:
        return ZstdCompress(plain, m_dictionary ? &*m_dictionary : nullptr);
    case EMapFileTag::MapC:
        // A block without its own encoder falls back to raw LZMA; HonestEntry applies the same
        // test, so flag and encoding agree.
        if (const auto custom = m_customEncoders.find(block); custom != m_customEncoders.end())
            return custom->second(plain);
        return LzmaCompressRaw(plain, endMarker);
    }
    throw std::invalid_argument("MapFileWriter: unknown tag");
}

// Each record is a 16-bit length followed by the packed bytes. If block 0 packs to 100 bytes, its
// record starts at 20, right after the header, and block 1's at 122.
MapFileWriter::Layout MapFileWriter::LayOut() const
{
    Layout layout;
    // The header stays zero until Build knows the table offset.
    layout.file.assign(kHeaderSize, 0);
    for (uint32_t block = 0; block < GetBlockCount(); ++block)
    {
        const auto given = m_blockPacked.find(block);
        const Bytes packed = given != m_blockPacked.end() ? given->second : Encode(block, PlainBlock(block));
        // The length field has 16 bits; a larger block would be stored with a wrapped length.
        if (packed.size() > UINT16_MAX)
            throw std::length_error("MapFileWriter: a compressed block exceeds 65535 bytes");
        const size_t at = layout.file.size();
        layout.recordOffsets.push_back(static_cast<uint32_t>(at));
        layout.file.resize(at + 2);
        PutLittleEndian<uint16_t>(layout.file, at, static_cast<uint16_t>(packed.size()));
        layout.file.insert(layout.file.end(), packed.begin(), packed.end());
    }
    layout.tableOffset = static_cast<uint32_t>(layout.file.size());
    return layout;
}

uint32_t MapFileWriter::HonestEntry(const Layout& layout, uint32_t block) const
{
    uint32_t offset = layout.recordOffsets[block];
    // Halfway between the two record starts: with records at 20 and 122 the entry is 71, inside
    // block 0's packed bytes. Block 0 is refused by PointIntoPreviousRecord, so block - 1 exists.
    if (m_overlapping.count(block) != 0)
        offset = (layout.recordOffsets[block - 1] + offset) / 2;
    // The flag takes bit 31 of the entry, leaving 31 bits for the offset. Under other tags custom
    // encoders are neither used nor flagged.
    const bool custom = m_eTag == EMapFileTag::MapC && m_customEncoders.count(block) != 0;
    return custom ? offset | kCustomFlag : offset;
}

Bytes MapFileWriter::Build() const
{
    Layout layout = LayOut();
    Bytes& file = layout.file;
    const uint32_t blockCount = GetBlockCount();
    file.resize(layout.tableOffset + size_t(4) * blockCount);
    for (uint32_t block = 0; block < blockCount; ++block)
    {
        const auto replaced = m_entries.find(block);
        PutLittleEndian<uint32_t>(file, layout.tableOffset + 4 * block,
               replaced != m_entries.end() ? replaced->second : HonestEntry(layout, block));
    }
    // Only the length field changes; the packed bytes and later records stay in place. A block
    // without a record makes at() throw std::out_of_range.
    for (const auto& [block, length] : m_recordLengths)
        PutLittleEndian<uint16_t>(file, layout.recordOffsets.at(block), length);

    // Length is the size of the content even when SetBlockPlain has replaced a block with bytes of
    // another size.
    std::map<EMapHeaderField, uint32_t> header = {
        {EMapHeaderField::Tag, static_cast<uint32_t>(m_eTag)},
        {EMapHeaderField::TableOffset, layout.tableOffset},
        {EMapHeaderField::Length, static_cast<uint32_t>(m_content.size())},
        {EMapHeaderField::BlockLength, m_nBlockLength},
        {EMapHeaderField::BlockCount, blockCount},
    };
    for (const auto& [field, value] : m_headerFields)
        header[field] = value;
    // The enumerator's order is its place in the header: Tag at 0, TableOffset at 4, up to
    // BlockCount at 16. Reordering the enumeration would change the file format.
    for (const auto& [field, value] : header)
        PutLittleEndian<uint32_t>(file, 4 * static_cast<size_t>(field), value);

    if (m_truncateTo && *m_truncateTo < file.size())
        file.resize(*m_truncateTo);
    // file is a reference into layout, so without the move the return would copy the whole buffer.
    return std::move(file);
}

void MapFileWriter::WriteTo(const std::string& path) const
{
    WriteFile(path, Build());
}
}  // namespace MapWriter
