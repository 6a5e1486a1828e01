#pragma once

#include "MapBuilder/Extract/DrivingSides.h"
#include "MapBuilder/Osm/TagList.h"

#include <optional>
#include <string>
#include <string_view>

// The side traffic keeps to: by the "driving_side" tag, by the boundary of a country, by a country's ISO 3166-1 code
// (alpha-2 or alpha-3, any case) in the table of the countries that drive on the left, and for a whole map.
//
//   LeftHandByTag({{"driving_side", "left"}});                                  // true
//   CountryOfBoundary({{"boundary", "administrative"}, {"admin_level", "2"}, {"ISO3166-1", "GB"}})->leftHand;  // true
//   IsLeftHandCountry("jpn");                                                   // true
namespace MapBuilder
{
// True for "left", false for "right", none without the tag or for another value.
std::optional<bool> LeftHandByTag(const TagList& tags);

bool IsLeftHandCountry(std::string_view code);

// The country an address names ("addr:country", ISO 3166-1 alpha-2, upper case); none without one.
std::optional<std::string> AddressCountry(const TagList& tags);

// The country of an administrative boundary of level 2 with an ISO 3166-1 code; none for any other object.
std::optional<CountrySide> CountryOfBoundary(const TagList& tags);

struct MapSide
{
    bool leftHand = false;
    std::string reason;  // "from the boundary of GB", for the build's summary
};

// The side of the map of that code (its country's ISO alpha-3 code, as "mco"): that of the boundary of the code's
// country when the extract holds it; else the side every boundary of the extract shares; else, without boundaries,
// the side most tagged roads keep to; else the table's side of the country more than half the addresses name (a
// small extract holds no boundary, and the default code "osm" is no country's); else the table's, by the code.
MapSide MapDrivingSide(const DrivingSides& sides, std::string_view code);
}  // namespace MapBuilder
