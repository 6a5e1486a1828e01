#include "Library/Source/File/MapBlockLoader.h"

#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/Decompress.h"

namespace Library
{
EMapBlockError LoadMapBlock(IMapFileSource& source, const CMapFileLayout& layout, uint32_t index,
                            const TMapBlockCodec& codec, std::vector<unsigned char>& scratch,
                            std::vector<unsigned char>& block)
{
    unsigned char bytes[CMapFileLayout::kEntrySize];
    if (!source.ReadAt(layout.EntryOffset(index), bytes, CMapFileLayout::kEntrySize))
        return EMapBlockError::ReadFailed;
    const CMapFileLayout::TBlockEntry entry = layout.ParseEntry(CMapFileLayout::ReadU32(bytes));
    if (!layout.IsRecordInside(entry.offset, 0))
        return EMapBlockError::BadRecord;
    if (!source.ReadAt(entry.offset, bytes, CMapFileLayout::kRecordLengthSize))
        return EMapBlockError::ReadFailed;
    const uint32_t packedLength = CMapFileLayout::ReadU16(bytes);
    if (!layout.IsRecordInside(entry.offset, packedLength))
        return EMapBlockError::BadRecord;
    if (scratch.size() < packedLength)
        scratch.resize(packedLength);
    if (!source.ReadAt(entry.offset + CMapFileLayout::kRecordLengthSize, scratch.data(), packedLength))
        return EMapBlockError::ReadFailed;

    return DecodeMapBlock(layout, index, codec, scratch.data(), packedLength, entry.custom, block);
}

EMapBlockError DecodeMapBlock(const CMapFileLayout& layout, uint32_t index, const TMapBlockCodec& codec,
                              unsigned char* packed, uint32_t packedLength, bool custom,
                              std::vector<unsigned char>& block)
{
    const uint32_t capacity = layout.GetBlockLength();
    block.assign(capacity, 0);
    unsigned int decoded = capacity;
    if (!Detail::Decompress(layout.GetMode(), block.data(), decoded, packed, packedLength, codec.dictionary, custom,
                            codec.customDecoder))
        return EMapBlockError::DecodeFailed;
    if (decoded < layout.UsedLength(index) || decoded > capacity)
        return EMapBlockError::WrongLength;
    return EMapBlockError::None;
}
}  // namespace Library
