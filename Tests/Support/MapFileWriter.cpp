#include "Support/MapFileWriter.h"

#include "Support/Compressed/ImageFixtures.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace MorvaTest
{
namespace
{
void PutU32(Bytes& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

void PutU16(Bytes& out, size_t at, uint16_t value)
{
    out[at] = static_cast<unsigned char>(value);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

Bytes EncodeImageRow(const Bytes& plain, bool jp2)
{
    const std::vector<int> samples(plain.begin(), plain.end());
    const auto width = static_cast<unsigned int>(plain.size());
    return EncodeJpeg2000(width, 1, 8, {samples}, jp2 ? EJpeg2000Container::Jp2 : EJpeg2000Container::Codestream);
}
}  // namespace

MapFileWriter::MapFileWriter(EMapFileTag tag, uint32_t blockLength) : m_eTag(tag), m_nBlockLength(blockLength)
{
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

MapFileWriter& MapFileWriter::SetCustomBlocks(std::set<uint32_t> blocks, CustomEncoder encoder)
{
    m_customBlocks = std::move(blocks);
    m_customEncoder = std::move(encoder);
    return *this;
}

MapFileWriter& MapFileWriter::UseJp2Files(bool jp2)
{
    m_bJp2 = jp2;
    return *this;
}

MapFileWriter& MapFileWriter::SetHeaderField(EMapHeaderField field, uint32_t value)
{
    m_headerFields[field] = value;
    return *this;
}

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

MapFileWriter& MapFileWriter::TruncateTo(size_t size)
{
    m_truncateTo = size;
    return *this;
}

uint32_t MapFileWriter::GetBlockCount() const
{
    return static_cast<uint32_t>((m_content.size() + m_nBlockLength - 1) / m_nBlockLength);
}

Bytes MapFileWriter::BuildChunk(uint32_t block) const
{
    return Encode(block, PlainBlock(block));
}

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
        return BrotliCompress(plain);
    case EMapFileTag::Map4:
        return EncodeImageRow(plain, m_bJp2);
    case EMapFileTag::Map5:
        return ZstdCompress(plain, m_dictionary ? &*m_dictionary : nullptr);
    case EMapFileTag::MapC:
        if (m_customBlocks.count(block) != 0)
            return m_customEncoder(plain);
        return LzmaCompressRaw(plain, endMarker);
    }
    throw std::invalid_argument("MapFileWriter: unknown tag");
}

MapFileWriter::Layout MapFileWriter::LayOut() const
{
    Layout layout;
    layout.file.assign(kHeaderSize, 0);
    for (uint32_t block = 0; block < GetBlockCount(); ++block)
    {
        const auto given = m_blockPacked.find(block);
        const Bytes packed = given != m_blockPacked.end() ? given->second : Encode(block, PlainBlock(block));
        if (packed.size() > UINT16_MAX)
            throw std::length_error("MapFileWriter: a compressed block exceeds 65535 bytes");
        const size_t at = layout.file.size();
        layout.recordOffsets.push_back(static_cast<uint32_t>(at));
        layout.file.resize(at + 2);
        PutU16(layout.file, at, static_cast<uint16_t>(packed.size()));
        layout.file.insert(layout.file.end(), packed.begin(), packed.end());
    }
    layout.tableOffset = static_cast<uint32_t>(layout.file.size());
    return layout;
}

uint32_t MapFileWriter::HonestEntry(const Layout& layout, uint32_t block) const
{
    uint32_t offset = layout.recordOffsets[block];
    if (m_overlapping.count(block) != 0)
        offset = (layout.recordOffsets[block - 1] + offset) / 2;
    const bool custom = m_eTag == EMapFileTag::MapC && m_customBlocks.count(block) != 0;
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
        PutU32(file, layout.tableOffset + 4 * block,
               replaced != m_entries.end() ? replaced->second : HonestEntry(layout, block));
    }
    for (const auto& [block, length] : m_recordLengths)
        PutU16(file, layout.recordOffsets.at(block), length);

    std::map<EMapHeaderField, uint32_t> header = {
        {EMapHeaderField::Tag, static_cast<uint32_t>(m_eTag)},
        {EMapHeaderField::TableOffset, layout.tableOffset},
        {EMapHeaderField::Length, static_cast<uint32_t>(m_content.size())},
        {EMapHeaderField::BlockLength, m_nBlockLength},
        {EMapHeaderField::BlockCount, blockCount},
    };
    for (const auto& [field, value] : m_headerFields)
        header[field] = value;
    for (const auto& [field, value] : header)
        PutU32(file, 4 * static_cast<size_t>(field), value);

    if (m_truncateTo && *m_truncateTo < file.size())
        file.resize(*m_truncateTo);
    return std::move(file);
}

OnlineHeaderRecord::OnlineHeaderRecord(std::string name, std::string extension, const MapFileWriter& writer)
    : OnlineHeaderRecord(std::move(name), std::move(extension), writer.m_eTag,
                         static_cast<uint32_t>(writer.m_content.size()), writer.m_nBlockLength, writer.GetBlockCount())
{
}

OnlineHeaderRecord::OnlineHeaderRecord(std::string name, std::string extension, EMapFileTag tag, uint32_t length,
                                       uint32_t blockLength, uint32_t blockCount)
    : name(std::move(name)), extension(std::move(extension)), tag(static_cast<uint32_t>(tag)), length(length),
      blockLength(blockLength), blockCount(blockCount)
{
}

Bytes BuildOnlineHeaderList(const std::vector<OnlineHeaderRecord>& records, std::optional<uint32_t> count)
{
    Bytes list(4 + 24 * records.size(), 0);
    PutU32(list, 0, count.value_or(static_cast<uint32_t>(records.size())));
    for (size_t i = 0; i < records.size(); ++i)
    {
        const OnlineHeaderRecord& record = records[i];
        const size_t at = 4 + 24 * i;
        std::copy_n(record.name.begin(), std::min<size_t>(record.name.size(), 4), list.begin() + at);
        std::copy_n(record.extension.begin(), std::min<size_t>(record.extension.size(), 4), list.begin() + at + 4);
        PutU32(list, at + 8, record.tag);
        PutU32(list, at + 12, record.length);
        PutU32(list, at + 16, record.blockLength);
        PutU32(list, at + 20, record.blockCount);
    }
    return list;
}

Bytes BuildOnlineMapList(const std::string& version, const std::vector<OnlineMapRecord>& records,
                         std::optional<int32_t> count)
{
    constexpr size_t kRecordSize = 488;
    Bytes list(36, 0);
    std::copy_n(version.begin(), std::min<size_t>(version.size(), 32), list.begin());
    PutU32(list, 32, static_cast<uint32_t>(count.value_or(static_cast<int32_t>(records.size()))));
    for (const OnlineMapRecord& record : records)
    {
        const size_t at = list.size();
        list.resize(at + kRecordSize, 0);
        PutU32(list, at, record.tag);
        for (size_t unit = 0; unit < std::min<size_t>(record.name.size(), 14); ++unit)
            PutU16(list, at + 4 + 2 * unit, static_cast<uint16_t>(record.name[unit]));
        std::copy_n(record.header.begin(), std::min<size_t>(record.header.size(), 456), list.begin() + at + 32);
    }
    return list;
}

void MapFileWriter::WriteTo(const std::string& path) const
{
    const Bytes file = Build();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out)
        throw std::runtime_error("MapFileWriter: cannot write " + path);
}
}  // namespace MorvaTest
