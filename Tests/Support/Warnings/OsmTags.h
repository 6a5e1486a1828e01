#pragma once

#include <osmium/osm/location.hpp>
#include <osmium/tags/taglist.hpp>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

// Reading the raw tags and places of an OpenStreetMap extract the way the reference checks over it do, none of the
// builder's tag rules.
namespace MorvaTest::Warnings
{
using OsmPoint = std::pair<int32_t, int32_t>;  // 1e-5 degree, longitude first

inline OsmPoint PointOf(const osmium::Location& location)
{
    return {static_cast<int32_t>(std::lround(location.lon() * 1e5)),
            static_cast<int32_t>(std::lround(location.lat() * 1e5))};
}

inline bool Tagged(const osmium::TagList& tags, const char* key, const char* value)
{
    const char* found = tags.get_value_by_key(key);
    return found && std::string(found) == value;
}

// A highway of the classes a car drives on, not "access=no".
inline bool ForCars(const osmium::TagList& tags)
{
    static const std::set<std::string> kClasses = {"motorway",      "motorway_link", "trunk",        "trunk_link",
                                                   "primary",       "primary_link",  "secondary",    "secondary_link",
                                                   "tertiary",      "tertiary_link", "unclassified", "residential",
                                                   "living_street", "service",       "road",         "track"};
    const char* highway = tags.get_value_by_key("highway");
    return highway && kClasses.contains(highway) && !Tagged(tags, "access", "no");
}
}  // namespace MorvaTest::Warnings
