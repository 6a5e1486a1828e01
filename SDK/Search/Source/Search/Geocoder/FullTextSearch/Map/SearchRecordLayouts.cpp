/*
 * Turns the raw bytes of index records into structs and derives the boundaries, centres and
 * parents that the structs answer. Each Decode reads at fixed offsets and checks no length, so the
 * caller must supply kSize readable bytes. The city and street layouts share helpers, and extended
 * layouts decode their base part first and then add their own fields. Missing references stay the
 * word 0xFFFFFFFF and are passed on undecoded.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchRecordLayouts.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

namespace Search
{
namespace
{
using StreamUtils::LoadLittleEndian;

uint32_t U32(const uint8_t* bytes, uint32_t at)
{
    return LoadLittleEndian<uint32_t>(bytes + at);
}

int32_t I32(const uint8_t* bytes, uint32_t at)
{
    return LoadLittleEndian<int32_t>(bytes + at);
}

Library::LONGRECT Rectangle(const uint8_t* bytes, uint32_t at)
{
    return {I32(bytes, at), I32(bytes, at + 4), I32(bytes, at + 8), I32(bytes, at + 12)};
}

Library::LONGPOSITION Position(const uint8_t* bytes, uint32_t at)
{
    return {I32(bytes, at), I32(bytes, at + 4)};
}

// 16-bit halves of a box word, signed, in units of 2048.
int32_t High(uint32_t word)
{
    // The cast to int16_t restores the sign before scaling: 0xFFFF0003 gives -2048 here and 6144
    // from Low. The largest product, 32767 * 2048 = 67106816, fits in 32 bits.
    return static_cast<int16_t>(word >> 16) * 2048;
}

int32_t Low(uint32_t word)
{
    return static_cast<int16_t>(word & 0xFFFF) * 2048;
}

SearchCityData_v0 City(const uint8_t* bytes)
{
    SearchCityData_v0 data;
    // The one-byte population at 4 puts all later fields at odd offsets, so they are loaded from
    // bytes and not through a cast pointer. The last word ends at 29, which is kSize.
    data.name = U32(bytes, 0);
    data.population = bytes[4];
    data.postal = U32(bytes, 5);
    data.upperCity = U32(bytes, 9);
    data.location = Position(bytes, 13);
    data.boundary[0] = U32(bytes, 21);
    data.boundary[1] = U32(bytes, 25);
    return data;
}

// The head the street layouts share; v11 puts the postal addresses offset after the rectangles word.
template <class Street> Street StreetHead(const uint8_t* bytes, bool postalAddresses, uint32_t& next)
{
    Street data;
    data.name = U32(bytes, 0);
    data.rectangles = U32(bytes, 4);
    // next tells the caller where its own fields begin: 16 without the postal addresses offset, 20
    // with it. Without it, postalAddresses keeps its default kNone.
    next = 8;
    if (postalAddresses)
    {
        data.postalAddresses = U32(bytes, 8);
        next = 12;
    }
    data.city = U32(bytes, next);
    data.postal = U32(bytes, next + 4);
    next += 8;
    return data;
}

template <class Street> Street ClientStreet(const uint8_t* bytes, bool postalAddresses)
{
    uint32_t next = 0;
    Street data = StreetHead<Street>(bytes, postalAddresses, next);
    // Two words after the head end the record at 24 bytes, or at 28 with postal addresses,
    // matching the two client sizes.
    data.southWest = U32(bytes, next);
    data.northEast = U32(bytes, next + 4);
    return data;
}

template <class Street> Street ServerStreet(const uint8_t* bytes, bool postalAddresses)
{
    uint32_t next = 0;
    Street data = StreetHead<Street>(bytes, postalAddresses, next);
    data.location = Position(bytes, next);
    // The extents follow the 8-byte position: with a head of 16 bytes they lie at 24, 26, 28 and
    // 30, and the record ends at 32.
    for (int i = 0; i < 4; ++i)
        data.extents[i] = LoadLittleEndian<int16_t>(bytes + next + 8 + 2 * i);
    return data;
}
}  // namespace

Library::LONGPOSITION RectangleCentre(const Library::LONGRECT& rect)
{
    // In 64 bits: a record's rectangle is not trusted to hold coordinates whose sum fits.
    int64_t x = (int64_t(rect.lLeft) + rect.lRight) / 2;
    // Across the 180th meridian the plain mean falls on the opposite side of the globe. From
    // 17000000 to -17800000 it is -400000, and half a turn more gives 17600000, midway between the
    // edges.
    if (rect.lLeft > rect.lRight)
        x += 18000000;
    const int64_t y = (int64_t(rect.lTop) + rect.lBottom) / 2;
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

SearchCountryData_v0 SearchCountryData_v0::Decode(const uint8_t* bytes)
{
    // The values fill the members in declaration order, here and in the other brace returns, so
    // reordering members of the same type in a struct would silently swap fields.
    return {Rectangle(bytes, 0), U32(bytes, 16)};
}

SearchCountryData_v4 SearchCountryData_v4::Decode(const uint8_t* bytes)
{
    return {U32(bytes, 0), Rectangle(bytes, 4), Position(bytes, 20)};
}

SearchPostalData_v0 SearchPostalData_v0::Decode(const uint8_t* bytes)
{
    return {U32(bytes, 0), U32(bytes, 4)};
}

SearchPostalData_v1 SearchPostalData_v1::Decode(const uint8_t* bytes)
{
    SearchPostalData_v1 data;
    // Assigns only the base part; the position that follows its 8 bytes is read separately.
    static_cast<SearchPostalData_v0&>(data) = SearchPostalData_v0::Decode(bytes);
    data.location = Position(bytes, 8);
    return data;
}

SearchCityData_v0 SearchCityData_v0::Decode(const uint8_t* bytes)
{
    return City(bytes);
}

SearchCityData_v7travel SearchCityData_v7travel::Decode(const uint8_t* bytes)
{
    SearchCityData_v7travel data;
    // The travel id comes first, so the shared city layout is read 4 bytes further on: 4 + 29
    // gives the 33 bytes of kSize.
    static_cast<SearchCityData_v0&>(data) = City(bytes + 4);
    data.travelId = U32(bytes, 0);
    return data;
}

Library::LONGRECT SearchStreetClientData::boundary() const
{
    // Must come before the halves are split: kNone would otherwise decode as -1 in both halves and
    // give a plausible corner at -2048, -2048.
    if (southWest == kNone || northEast == kNone)
        return Library::LONGRECT::Invalid;
    // Left and bottom come from the south-west word, top and right from the north-east one, each
    // word holding longitude in its high half and latitude in its low half.
    return {High(southWest), Low(northEast), High(northEast), Low(southWest)};
}

Library::LONGRECT SearchStreetServerData::boundary() const
{
    if (!location.IsValid())
        return Library::LONGRECT();
    // The sum is formed in 64 bits because an extreme stored coordinate plus an extent could
    // overflow a signed 32-bit addition.
    const auto edge = [](int32_t at, int32_t by) { return static_cast<int32_t>(int64_t(at) + by); };
    // Extents are distances from the point, so west and south are subtracted. A point at (1000000,
    // 5000000) with extents 300, 200, 400, 100 gives left 999700, top 5000200, right 1000400,
    // bottom 4999900.
    Library::LONGRECT rect(edge(location.lX, -extents[0]), edge(location.lY, extents[1]), edge(location.lX, extents[2]),
                           edge(location.lY, -extents[3]));
    rect.NormalizeRange();
    return rect;
}

SearchStreetData_v0 SearchStreetData_v0::Decode(const uint8_t* bytes)
{
    return ClientStreet<SearchStreetData_v0>(bytes, false);
}

SearchStreetData_v11client SearchStreetData_v11client::Decode(const uint8_t* bytes)
{
    return ClientStreet<SearchStreetData_v11client>(bytes, true);
}

SearchStreetData_v9server SearchStreetData_v9server::Decode(const uint8_t* bytes)
{
    return ServerStreet<SearchStreetData_v9server>(bytes, false);
}

SearchStreetData_v11server SearchStreetData_v11server::Decode(const uint8_t* bytes)
{
    return ServerStreet<SearchStreetData_v11server>(bytes, true);
}

SearchAddressPointData SearchAddressPointData::Decode(const uint8_t* bytes)
{
    // Only two of the three members are stored; name keeps its default kNone.
    return {U32(bytes, 0), U32(bytes, 4)};
}

SearchPostalAddrData SearchPostalAddrData::Decode(const uint8_t* bytes)
{
    return {U32(bytes, 0), U32(bytes, 4), Position(bytes, 8)};
}

SearchPoiCategoryGroupData SearchPoiCategoryGroupData::Decode(const uint8_t* bytes)
{
    return {U32(bytes, 0), U32(bytes, 4), U32(bytes, 8), U32(bytes, 12)};
}

SearchPoiCategoryData SearchPoiCategoryData::Decode(const uint8_t* bytes)
{
    return {U32(bytes, 0), U32(bytes, 4), U32(bytes, 8), U32(bytes, 12), U32(bytes, 16)};
}

uint32_t SearchPoiData_v0::parent(SearchData::Type type) const
{
    switch (type)
    {
    case SearchData::City:
        return city;
    case SearchData::Street:
        return street;
    // Group and category are stored as single bytes and widened here, so these two parents are
    // always an index from 0 to 255 and never kNone, unlike city and street.
    case SearchData::PoiCategoryGroup:
        return group;
    case SearchData::PoiCategory:
        return category;
    default:
        return kNone;
    }
}

SearchPoiData_v0 SearchPoiData_v0::Decode(const uint8_t* bytes)
{
    // The two single bytes at 8 and 9 make street start at 10 and city at 14, for 18 bytes in all;
    // the server layout appends its position there.
    return {U32(bytes, 0), U32(bytes, 4), bytes[8], bytes[9], U32(bytes, 10), U32(bytes, 14)};
}

SearchPoiData_v9server SearchPoiData_v9server::Decode(const uint8_t* bytes)
{
    SearchPoiData_v9server data;
    static_cast<SearchPoiData_v0&>(data) = SearchPoiData_v0::Decode(bytes);
    data.location = Position(bytes, 18);
    return data;
}

SearchPoiData_v5travel SearchPoiData_v5travel::Decode(const uint8_t* bytes)
{
    // originalOffset is left out of the list and so keeps its default kNone.
    return {U32(bytes, 0), U32(bytes, 4), U32(bytes, 8), U32(bytes, 12), Position(bytes, 16)};
}
}  // namespace Search
