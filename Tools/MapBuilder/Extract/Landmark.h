#pragma once

#include "MapBuilder/Extract/GeoPoint.h"
#include "MapBuilder/Osm/LandmarkTags.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MapBuilder
{
// A building of the extract that the map shows as a landmark model too (LandmarkTags.h).
struct Landmark
{
    int64_t way = 0;
    ELandmarkKind kind = ELandmarkKind::Attraction;
    std::string name;
    std::optional<uint32_t> height;  // centimetres, from the building's height tags
    std::vector<GeoPoint> points;    // closed: the last point is the first
};
}  // namespace MapBuilder
