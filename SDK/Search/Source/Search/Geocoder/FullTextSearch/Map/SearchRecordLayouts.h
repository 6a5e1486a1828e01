#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>

// The entry records of the index, one layout per type and format version, little-endian and unaligned. Each layout
// decodes itself from its kSize bytes and answers its parent rule; which layout a pack uses is the data factory's
// choice (CSearchDataFactory.h). Offsets in the comments are byte offsets in the record. A name field is a name
// reference (INameCache.h); a parent field an entry index of the parent type or a multi-parent offset.
namespace Search
{
// The middle of a rectangle; across the 180th meridian (left east of right) the longitude moves half a turn.
Library::LONGPOSITION RectangleCentre(const Library::LONGRECT& rect);

// 0 rectangle (left, top, right, bottom)  16 name
struct SearchCountryData_v0
{
    static constexpr uint32_t kSize = 20;
    static constexpr SearchData::Type kType = SearchData::Country;
    static SearchCountryData_v0 Decode(const uint8_t* bytes);

    Library::LONGRECT rectangle;
    uint32_t name = kNone;

    uint32_t parent(SearchData::Type) const { return kNone; }
    Library::LONGPOSITION position() const { return RectangleCentre(rectangle); }
};

// 0 name  4 rectangle  20 position (x, y)
struct SearchCountryData_v4
{
    static constexpr uint32_t kSize = 28;
    static constexpr SearchData::Type kType = SearchData::Country;
    static SearchCountryData_v4 Decode(const uint8_t* bytes);

    uint32_t name = kNone;
    Library::LONGRECT rectangle;
    Library::LONGPOSITION location;

    uint32_t parent(SearchData::Type) const { return kNone; }
    Library::LONGPOSITION position() const { return location; }
};

// 0 name  4 cities offset (postal cities section)  [v1: 8 position]
struct SearchPostalData_v0
{
    static constexpr uint32_t kSize = 8;
    static constexpr SearchData::Type kType = SearchData::Postal;
    static SearchPostalData_v0 Decode(const uint8_t* bytes);

    uint32_t name = kNone;
    uint32_t cities = kNone;

    uint32_t parent(SearchData::Type type) const { return type == SearchData::Country ? 0 : kNone; }
    Library::LONGPOSITION position() const { return Library::LONGPOSITION::Invalid; }
};

struct SearchPostalData_v1 : SearchPostalData_v0
{
    static constexpr uint32_t kSize = 16;
    static SearchPostalData_v1 Decode(const uint8_t* bytes);

    Library::LONGPOSITION location;

    Library::LONGPOSITION position() const { return location; }
};

// [travel: 0 travel id, then +4 to every offset]  0 name  4 population u8  5 postal  9 upper-city word
// 13 position  21 boundary words (2)
struct SearchCityData_v0
{
    static constexpr uint32_t kSize = 29;
    static constexpr SearchData::Type kType = SearchData::City;
    static SearchCityData_v0 Decode(const uint8_t* bytes);

    uint32_t name = kNone;
    uint8_t population = 0;
    uint32_t postal = kNone;
    uint32_t upperCity = kNone;
    Library::LONGPOSITION location;
    uint32_t boundary[2] = {0, 0};

    uint32_t parent(SearchData::Type type) const
    {
        return type == SearchData::Country ? 0 : type == SearchData::Postal ? postal : kNone;
    }
    Library::LONGPOSITION position() const { return location; }
};

struct SearchCityData_v7travel : SearchCityData_v0
{
    static constexpr uint32_t kSize = 33;
    static SearchCityData_v7travel Decode(const uint8_t* bytes);

    uint32_t travelId = 0;
};

// The street layouts: 0 name  4 rectangles word  [v11: 8 postal addresses offset, then +4]  8 city  12 postal,
// then the client box words (south-west, north-east: longitude / 2048 in bits 16-31, latitude / 2048 in 0-15)
// or the server position and extents (i16: west, north, east, south).
struct SearchStreetData
{
    static constexpr SearchData::Type kType = SearchData::Street;

    uint32_t name = kNone;
    uint32_t rectangles = 0;
    uint32_t postalAddresses = kNone;
    uint32_t city = kNone;
    uint32_t postal = kNone;

    uint32_t parent(SearchData::Type type) const
    {
        return type == SearchData::City ? city : type == SearchData::Postal ? postal : kNone;
    }
};

struct SearchStreetClientData : SearchStreetData
{
    uint32_t southWest = kNone;
    uint32_t northEast = kNone;

    Library::LONGRECT boundary() const;
    Library::LONGPOSITION position() const { return RectangleCentre(boundary()); }
};

struct SearchStreetServerData : SearchStreetData
{
    Library::LONGPOSITION location;
    int16_t extents[4] = {0, 0, 0, 0};  // west, north, east, south

    Library::LONGRECT boundary() const;
    Library::LONGPOSITION position() const { return location; }
};

struct SearchStreetData_v0 : SearchStreetClientData
{
    static constexpr uint32_t kSize = 24;
    static SearchStreetData_v0 Decode(const uint8_t* bytes);
};

struct SearchStreetData_v11client : SearchStreetClientData
{
    static constexpr uint32_t kSize = 28;
    static SearchStreetData_v11client Decode(const uint8_t* bytes);
};

struct SearchStreetData_v9server : SearchStreetServerData
{
    static constexpr uint32_t kSize = 32;
    static SearchStreetData_v9server Decode(const uint8_t* bytes);
};

struct SearchStreetData_v11server : SearchStreetServerData
{
    static constexpr uint32_t kSize = 36;
    static SearchStreetData_v11server Decode(const uint8_t* bytes);
};

// 0 address point value  4 street. The index does not interpret the value; the map builder writes into it the name
// offset of the entry's house number, which the street's address points (".anh") name too.
struct SearchAddressPointData
{
    static constexpr uint32_t kSize = 8;
    static constexpr SearchData::Type kType = SearchData::AddressPoint;
    static SearchAddressPointData Decode(const uint8_t* bytes);

    uint32_t value = 0;
    uint32_t street = kNone;
    uint32_t name = kNone;  // address points have no name

    uint32_t parent(SearchData::Type type) const { return type == SearchData::Street ? street : kNone; }
    Library::LONGPOSITION position() const { return Library::LONGPOSITION::Invalid; }
};

// 0 name  4 street  8 position
struct SearchPostalAddrData
{
    static constexpr uint32_t kSize = 16;
    static constexpr SearchData::Type kType = SearchData::PostalAddress;
    static SearchPostalAddrData Decode(const uint8_t* bytes);

    uint32_t name = kNone;
    uint32_t street = kNone;
    Library::LONGPOSITION location;

    uint32_t parent(SearchData::Type type) const { return type == SearchData::Street ? street : kNone; }
    Library::LONGPOSITION position() const { return location; }
};

// 0 name  4 category list offset  8 city  12 group id
struct SearchPoiCategoryGroupData
{
    static constexpr uint32_t kSize = 16;
    static constexpr SearchData::Type kType = SearchData::PoiCategoryGroup;
    static SearchPoiCategoryGroupData Decode(const uint8_t* bytes);

    uint32_t name = kNone;
    uint32_t categories = kNone;
    uint32_t city = kNone;
    uint32_t groupId = 0;

    uint32_t parent(SearchData::Type type) const { return type == SearchData::City ? city : kNone; }
    Library::LONGPOSITION position() const { return Library::LONGPOSITION::Invalid; }
};

// 0 name  4 POI list offset  8 group  12 city  16 category id (its low 16 bits the map's POI type)
struct SearchPoiCategoryData
{
    static constexpr uint32_t kSize = 20;
    static constexpr SearchData::Type kType = SearchData::PoiCategory;
    static SearchPoiCategoryData Decode(const uint8_t* bytes);

    uint32_t name = kNone;
    uint32_t pois = kNone;
    uint32_t group = kNone;
    uint32_t city = kNone;
    uint32_t categoryId = 0;

    uint32_t parent(SearchData::Type type) const
    {
        return type == SearchData::PoiCategoryGroup ? group : type == SearchData::City ? city : kNone;
    }
    Library::LONGPOSITION position() const { return Library::LONGPOSITION::Invalid; }
};

// 0 original data offset  4 name  8 group u8  9 category u8  10 street  14 city  [v9 server: 18 position]
struct SearchPoiData_v0
{
    static constexpr uint32_t kSize = 18;
    static constexpr SearchData::Type kType = SearchData::Poi;
    static SearchPoiData_v0 Decode(const uint8_t* bytes);

    uint32_t originalOffset = kNone;
    uint32_t name = kNone;
    uint8_t group = 0;
    uint8_t category = 0;
    uint32_t street = kNone;
    uint32_t city = kNone;

    uint32_t parent(SearchData::Type type) const;
    Library::LONGPOSITION position() const { return Library::LONGPOSITION::Invalid; }
};

struct SearchPoiData_v9server : SearchPoiData_v0
{
    static constexpr uint32_t kSize = 26;
    static SearchPoiData_v9server Decode(const uint8_t* bytes);

    Library::LONGPOSITION location;

    Library::LONGPOSITION position() const { return location; }
};

// 0 travel id  4 name  8 category  12 city  16 position
struct SearchPoiData_v5travel
{
    static constexpr uint32_t kSize = 24;
    static constexpr SearchData::Type kType = SearchData::Poi;
    static SearchPoiData_v5travel Decode(const uint8_t* bytes);

    uint32_t travelId = 0;
    uint32_t name = kNone;
    uint32_t category = kNone;
    uint32_t city = kNone;
    Library::LONGPOSITION location;
    uint32_t originalOffset = kNone;  // not stored: travel POIs are not in the map's POI data

    uint32_t parent(SearchData::Type type) const
    {
        return type == SearchData::PoiCategory ? category : type == SearchData::City ? city : kNone;
    }
    Library::LONGPOSITION position() const { return location; }
};
}  // namespace Search
