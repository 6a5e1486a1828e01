#include "MapReader/Source/MapReader/Poi/PoiTileLayout.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace MapReader::PoiTileLayout
{
namespace
{
[[noreturn]] void ThrowUnaligned()
{
    throw std::invalid_argument("RangeLoop: unaligned buffer size");
}
}  // namespace

THeader ReadHeader(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < THeader::kSize)
        throw Library::CFile::read_error();
    Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
    THeader header;
    header.recordsEnd = stream.Read<uint32_t>();
    header.multilangTableOffset = stream.Read<uint32_t>();
    stream.Skip(4);
    header.categoryTableOffset = stream.Read<uint32_t>();
    return header;
}

uint32_t CheckedCategoryTableSize(const std::vector<uint8_t>& countBytes, uint32_t fileLength)
{
    Library::IStream<unsigned char> stream(countBytes.data(), countBytes.size());
    const auto count = stream.Read<int16_t>();
    const int64_t size = int64_t{count} * TCategoryEntry::kSize;
    if (count <= 0 || size > fileLength)
    {
        MORVA_LOG(Error) << "(Poi Reader) POI category count invalid value: " << count;
        throw std::invalid_argument("POI category count bad value");
    }
    return static_cast<uint32_t>(size);
}

std::vector<TCategoryEntry> ReadCategoryEntries(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() % TCategoryEntry::kSize != 0)
        ThrowUnaligned();
    std::vector<TCategoryEntry> entries(bytes.size() / TCategoryEntry::kSize);
    Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
    for (TCategoryEntry& entry : entries)
    {
        entry.category = static_cast<EPoiType>(stream.Read<uint16_t>());
        entry.blockOffset = stream.Read<uint32_t>();
    }
    return entries;
}

bool PassesFilter(EPoiType category, const std::vector<EPoiType>& filter)
{
    return std::any_of(filter.begin(), filter.end(),
                       [category](EPoiType wanted) { return wanted == EPoiType::Unknown || wanted == category; });
}

std::vector<TBlock> WantedBlocks(const std::vector<TCategoryEntry>& entries, uint32_t recordsEnd,
                                 const std::vector<EPoiType>& filter, uint32_t fileLength, const Library::CIso& iso)
{
    std::vector<TBlock> blocks;
    for (std::size_t at = 0; at < entries.size(); ++at)
    {
        if (!PassesFilter(entries[at].category, filter))
            continue;
        const uint32_t end = at + 1 < entries.size() ? entries[at + 1].blockOffset : recordsEnd;
        const auto length = static_cast<int32_t>(end - entries[at].blockOffset);
        if (length <= 0 || static_cast<uint32_t>(length) > fileLength)
        {
            MORVA_LOG(Error) << "Invalid poi category block size: " << length << "iso: " << iso.GetText();
            continue;
        }
        if (length % TPoiRecord::kSize != 0)
            ThrowUnaligned();
        blocks.push_back({entries[at].blockOffset, static_cast<uint32_t>(length)});
    }
    return blocks;
}
}  // namespace MapReader::PoiTileLayout
