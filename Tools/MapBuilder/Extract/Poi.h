#pragma once

#include "MapBuilder/Extract/GeoPoint.h"
#include "MapBuilder/Extract/Name.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace MapBuilder
{
// A point of interest: a node, or a closed way at the mean of its points, with a tag the POI table maps.
struct Poi
{
    int64_t id = 0;
    bool fromWay = false;
    uint16_t category = 0;  // the map formats' POI category
    GeoPoint position;
    std::vector<Name> names;                               // the plain name first, then by language code
    std::string brand;                                     // empty without one
    std::vector<std::pair<uint8_t, std::string>> details;  // the format's detail attribute and its text

    auto Key() const { return std::make_pair(fromWay, id); }
};
}  // namespace MapBuilder
