#pragma once

#include "MapBuilder/Extract/Name.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Turns the tags of an OSM node or closed way into a point of interest through one table (PoiTags.cpp): its
// category, names, brand and the details the POI format stores. A value of a POI key (amenity, shop, tourism, ...)
// that no row maps is skipped and counted, never guessed.
namespace MapBuilder
{
struct MappedPoi
{
    std::optional<uint16_t> category;  // none: no POI
    std::vector<Name> names;           // the plain name first, then by language code
    std::string brand;
    std::vector<std::pair<uint8_t, std::string>> details;  // detail attribute, text
    std::vector<std::string> skipped;                      // "key=value" of the POI keys no row maps
};

MappedPoi MapPoiTags(const std::vector<std::pair<std::string_view, std::string_view>>& tags);
}  // namespace MapBuilder
