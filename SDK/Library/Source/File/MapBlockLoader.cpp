#include "Library/Source/File/MapBlockLoader.h"

#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/Decompress.h"

#include <algorithm>
#include <cstring>

namespace Library
{
EMapBlockError ReadMapRecord(IMapFileSource& source, const CMapFileLayout& layout, uint32_t offset, uint32_t recordSpan,
                             std::vector<unsigned char>& scratch, uint32_t& packedLength)
{
    constexpr uint32_t kLengthSize = CMapFileLayout::kRecordLengthSize;
    if (!layout.IsRecordInside(offset, 0))
        return EMapBlockError::BadRecord;
    // A span that cannot be read (a file cut short since it was opened) falls back to reading what the record says.
    const uint64_t spanEnd =
        std::min<uint64_t>(uint64_t(offset) + std::min(recordSpan, kLengthSize + 0xFFFFu), layout.GetFileSize());
    const uint32_t span = static_cast<uint32_t>(spanEnd - offset);
    if (scratch.size() < std::max(span, kLengthSize))
        scratch.resize(std::max(span, kLengthSize));
    uint32_t got = span > kLengthSize && source.ReadAt(offset, scratch.data(), span) ? span : 0;
    if (got == 0 && !source.ReadAt(offset, scratch.data(), kLengthSize))
        return EMapBlockError::ReadFailed;
    got = std::max(got, kLengthSize);
    packedLength = CMapFileLayout::ReadU16(scratch.data());
    if (!layout.IsRecordInside(offset, packedLength))
        return EMapBlockError::BadRecord;
    const uint32_t recordLength = kLengthSize + packedLength;
    if (scratch.size() < recordLength)
        scratch.resize(recordLength);
    if (recordLength > got && !source.ReadAt(offset + got, scratch.data() + got, recordLength - got))
        return EMapBlockError::ReadFailed;
    return EMapBlockError::None;
}

EMapBlockError LoadMapBlock(IMapFileSource& source, const CMapFileLayout& layout, uint32_t index,
                            const TMapBlockCodec& codec, std::vector<unsigned char>& scratch,
                            std::vector<unsigned char>& block)
{
    unsigned char bytes[CMapFileLayout::kEntrySize];
    if (!source.ReadAt(layout.EntryOffset(index), bytes, CMapFileLayout::kEntrySize))
        return EMapBlockError::ReadFailed;
    const CMapFileLayout::TBlockEntry entry = layout.ParseEntry(CMapFileLayout::ReadU32(bytes));
    uint32_t packedLength = 0;
    const EMapBlockError read = ReadMapRecord(source, layout, entry.offset, 0, scratch, packedLength);
    if (read != EMapBlockError::None)
        return read;
    return DecodeMapBlock(layout, index, codec, scratch.data() + CMapFileLayout::kRecordLengthSize, packedLength,
                          entry.custom, block);
}

EMapBlockError DecodeMapBlock(const CMapFileLayout& layout, uint32_t index, const TMapBlockCodec& codec,
                              unsigned char* packed, uint32_t packedLength, bool custom, unsigned char* block)
{
    const uint32_t capacity = layout.GetBlockLength();
    unsigned int decoded = capacity;
    if (!Detail::Decompress(layout.GetMode(), block, decoded, packed, packedLength, codec.dictionary, custom,
                            codec.customDecoder))
        return EMapBlockError::DecodeFailed;
    if (decoded < layout.UsedLength(index) || decoded > capacity)
        return EMapBlockError::WrongLength;
    // Only the rest is cleared: a whole block is never written twice.
    std::memset(block + decoded, 0, capacity - decoded);
    return EMapBlockError::None;
}

EMapBlockError DecodeMapBlock(const CMapFileLayout& layout, uint32_t index, const TMapBlockCodec& codec,
                              unsigned char* packed, uint32_t packedLength, bool custom,
                              std::vector<unsigned char>& block)
{
    block.resize(layout.GetBlockLength());
    return DecodeMapBlock(layout, index, codec, packed, packedLength, custom, block.data());
}
}  // namespace Library
