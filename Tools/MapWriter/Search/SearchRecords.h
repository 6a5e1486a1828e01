#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstdint>

// The entry records of a search pack: one fixed-size record per entry of a type, little-endian and unaligned, in
// the layout the pack's version chooses. A field marked u8 is stored in one byte; the others are u32 or i32.
//
//   CountryV0 (20)        rectangle (left, top, right, bottom), name
//   CountryV4 (28)        name, rectangle, position (x, y)
//   PostalV0 (8)          name, cities
//   PostalV1 (16)         name, cities, position
//   CityV0 (29)           name, population u8, postal, upper city, position, boundary words (2)
//   CityV7Travel (33)     travel id, then as CityV0
//   StreetV0 (24)         name, rectangles, city, postal, south-west word, north-east word
//   StreetV11Client (28)  name, rectangles, postal addresses, city, postal, south-west word, north-east word
//   StreetV9Server (32)   name, rectangles, city, postal, position, extents (west, north, east, south: i16 each)
//   StreetV11Server (36)  name, rectangles, postal addresses, city, postal, position, extents
//   AddressPoint (8)      address value, street
//   PostalAddress (16)    name, street, position
//   PoiCategoryGroup (16) name, category list, city, group id
//   PoiCategory (20)      name, POI list, group, city, category id
//   PoiV0 (18)            original offset, name, group u8, category u8, street, city
//   PoiV5Travel (24)      travel id, name, category, city, position
//   PoiV9Server (26)      as PoiV0, then position
//
//   MapWriter::SearchRecord city;
//   city.name = multilang.AddTable(...);
//   city.position = {742000, 4373500};
//   MapWriter::AppendBytes(entries, MapWriter::EncodeSearchRecord(MapWriter::ESearchRecordLayout::CityV0, city));
namespace MapWriter
{
enum class ESearchRecordLayout
{
    CountryV0,
    CountryV4,
    PostalV0,
    PostalV1,
    CityV0,
    CityV7Travel,
    StreetV0,
    StreetV11Client,
    StreetV9Server,
    StreetV11Server,
    AddressPoint,
    PostalAddress,
    PoiCategoryGroup,
    PoiCategory,
    PoiV0,
    PoiV5Travel,
    PoiV9Server,
};

// Every field of every layout; each layout writes its own.
struct SearchRecord
{
    uint32_t name = 0xFFFFFFFF;
    int32_t left = 1, top = -1, right = -1, bottom = 1;
    int32_t x = INT32_MIN, y = INT32_MIN;
    uint32_t travelId = 0;
    uint32_t cities = 0xFFFFFFFF;
    uint8_t population = 0;
    uint32_t postal = 0xFFFFFFFF;
    uint32_t upperCity = 0xFFFFFFFF;  // bit 31 capital, bit 30 built-up area
    uint32_t boundaryWords[2] = {0, 0};
    uint32_t rectangles = 0;  // bit 30: in a city centre
    uint32_t postalAddresses = 0xFFFFFFFF;
    uint32_t city = 0xFFFFFFFF;
    uint32_t southWest = 0xFFFFFFFF;  // longitude / 2048 in bits 16-31, latitude / 2048 in bits 0-15
    uint32_t northEast = 0xFFFFFFFF;
    int16_t extents[4] = {0, 0, 0, 0};  // west, north, east, south
    uint32_t addressValue = 0;
    uint32_t street = 0xFFFFFFFF;
    uint32_t list = 0xFFFFFFFF;  // a group's category list, a category's POI list
    uint32_t group = 0xFFFFFFFF;
    uint32_t category = 0xFFFFFFFF;
    uint32_t id = 0;  // a group's or a category's id
    uint32_t originalOffset = 0xFFFFFFFF;
};

uint32_t SearchRecordSize(ESearchRecordLayout layout);
// The layout of each of the nine types in a pack of that version word (number in bits 0-15; server layout bit 28,
// travel bit 30).
std::array<ESearchRecordLayout, 9> SearchRecordLayoutsFor(uint32_t versionWord);
Bytes EncodeSearchRecord(ESearchRecordLayout layout, const SearchRecord& record);
// A coarse word of a position: longitude / 2048 in bits 16-31, latitude / 2048 in bits 0-15 (floor division).
uint32_t SearchCoarseWord(int32_t x, int32_t y);
}  // namespace MapWriter
