/*
 * Builds the composite reads and the per-type seeks of a reader on its virtual read and seek,
 * filling the caller's output only once all bytes have arrived.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchBundle.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ShortString.h"

#include <string>
#include <utility>

namespace Search
{
bool CSearchBundle::Reader::readShortString(Root::CString& text)
{
    uint8_t length = 0;
    if (!readValue(length))
        return false;
    std::string bytes(length, '\0');
    if (!read(bytes.data(), length))
        return false;
    StreamUtils::KeepValidUtf8(bytes);
    text = Root::CString(std::move(bytes));
    return true;
}

bool CSearchBundle::Reader::readCountedList(std::vector<uint32_t>& values)
{
    uint32_t count = 0;
    // The 64-bit product keeps a count such as 0x40000001 from wrapping to 4 bytes and passing.
    if (!readValue(count) || uint64_t(count) * sizeof(uint32_t) > remaining())
        return false;
    std::vector<uint32_t> read(count);
    for (uint32_t& value : read)
    {
        if (!readValue(value))
            return false;
    }
    values = std::move(read);
    return true;
}

bool CSearchBundle::Reader::seekSearchType(SearchData::Type type, uint32_t pos)
{
    // The type is tested first, so SearchTypeSection is asked for the section of a valid type
    // only.
    return type < SearchData::kTypeCount && seek(SearchPackLayout::SearchTypeSection(type), pos);
}

bool CSearchBundle::Reader::seekTokenType(SearchData::Type type, uint32_t pos)
{
    return type < SearchData::kTypeCount && seek(SearchPackLayout::TokenTypeSection(type), pos);
}
}  // namespace Search
