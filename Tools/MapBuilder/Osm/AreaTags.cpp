/*
 * Classifies tag lists by exact match against two constant tables, one giving an area kind for
 * closed shapes and one a width for waterway lines. Both lookups are pure functions that return
 * none when no row matches, and matching is case-sensitive. The number 0 is a real area kind, so a
 * caller must test whether a result is present, not whether it is nonzero.
 */
#include "MapBuilder/Osm/AreaTags.h"

namespace MapBuilder
{
namespace
{
struct AreaRule
{
    std::string_view key;
    std::string_view value;
    uint8_t kind;  // the bit of the area kind in the map formats
};

// clang-format off
constexpr AreaRule kAreas[] = {
    // key        value              area kind
    {"landuse",   "residential",     0},   // built-up
    {"landuse",   "grass",           1},   // green
    {"landuse",   "meadow",          1},
    {"landuse",   "forest",          1},
    {"natural",   "wood",            1},
    {"natural",   "water",           3},   // water
    {"landuse",   "reservoir",       3},
    {"landuse",   "basin",           3},
    {"waterway",  "riverbank",       3},
    {"waterway",  "dock",            3},
    {"landuse",   "industrial",      5},   // industrial
    {"landuse",   "commercial",      5},
    {"aeroway",   "aerodrome",       8},   // airport
    {"landuse",   "cemetery",        9},   // cemetery
    {"leisure",   "golf_course",     11},  // golf
    {"amenity",   "hospital",        12},  // hospital
    {"leisure",   "park",            15},  // park
    {"leisure",   "garden",          15},
    {"amenity",   "parking",         16},  // parking
    {"landuse",   "railway",         19},  // railway
    {"natural",   "beach",           20},  // sand
    {"landuse",   "retail",          21},  // shopping
    {"leisure",   "pitch",           22},  // sport
    {"leisure",   "stadium",         22},
    {"leisure",   "sports_centre",   22},
    {"natural",   "wetland",         23},  // swampland
    {"leisure",   "swimming_pool",   24},  // swimming
    {"amenity",   "university",      25},  // university
    {"amenity",   "place_of_worship", 26}, // worship
    {"landuse",   "farmland",        28},  // cropland
};

struct WaterLineRule
{
    std::string_view value;  // of "waterway"
    double metres;           // across
};

// The waterway values "riverbank" and "dock" are missing here because they name areas and stand in
// kAreas; WaterLineWidth gives none for them.
constexpr WaterLineRule kWaterLines[] = {
    {"river", 12.0}, {"canal", 10.0}, {"stream", 3.0}, {"drain", 2.0}, {"ditch", 1.5},
};
// clang-format on
}  // namespace

std::optional<uint8_t> AreaKindOf(const TagList& tags)
{
    // Rules run in the outer loop, so the table's order settles a conflict, not the order of the
    // tags. A list with natural=water and landuse=residential gives 0, as the residential row
    // comes first. Moving a row can therefore change the kind of objects with several matching
    // tags.
    for (const AreaRule& rule : kAreas)
    {
        for (const auto& [key, value] : tags)
        {
            if (key == rule.key && value == rule.value)
                return rule.kind;
        }
    }
    return std::nullopt;
}

std::optional<double> WaterLineWidth(const TagList& tags)
{
    const std::optional<std::string_view> waterway = ValueOf(tags, "waterway");
    if (!waterway)
        return std::nullopt;
    for (const WaterLineRule& rule : kWaterLines)
        if (*waterway == rule.value)
            return rule.metres;
    return std::nullopt;
}
}  // namespace MapBuilder
