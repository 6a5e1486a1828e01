/*
 * Sorts a building's tags into one landmark kind, or none. One pass over the tags picks out five
 * values. A building without a name is turned away first, and then a chain of tests settles the
 * kind, the first that holds winning. The height is a separate lookup by kind and reads no tags.
 */
#include "MapBuilder/Osm/LandmarkTags.h"

#include <algorithm>
#include <array>

namespace MapBuilder
{
namespace
{
constexpr std::array<std::string_view, 6> kWorshipBuildings{"cathedral", "church",    "chapel",
                                                            "mosque",    "synagogue", "temple"};
constexpr std::array<std::string_view, 3> kCastles{"castle", "fort", "palace"};

template <size_t N> bool OneOf(const std::array<std::string_view, N>& values, std::string_view value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

std::optional<LandmarkTags> LandmarkOf(const std::vector<std::pair<std::string_view, std::string_view>>& tags)
{
    // A tag that is not there leaves its view empty, which matches none of the values below. Of a
    // repeated key the last value counts.
    std::string_view building;
    std::string_view amenity;
    std::string_view historic;
    std::string_view tourism;
    std::string_view name;
    for (const auto& [key, value] : tags)
    {
        if (key == "building")
            building = value;
        else if (key == "amenity")
            amenity = value;
        else if (key == "historic")
            historic = value;
        else if (key == "tourism")
            tourism = value;
        else if (key == "name")
            name = value;
    }
    if (name.empty())
        return std::nullopt;
    LandmarkTags landmark{ELandmarkKind::Attraction, std::string(name)};
    // The order decides between kinds: a church that also has historic=castle is Worship, and a
    // castle with tourism=museum is Castle.
    if (OneOf(kWorshipBuildings, building) || amenity == "place_of_worship")
        landmark.kind = ELandmarkKind::Worship;
    else if (OneOf(kCastles, historic) || building == "castle" || building == "palace")
        landmark.kind = ELandmarkKind::Castle;
    else if (tourism == "museum")
        landmark.kind = ELandmarkKind::Museum;
    else if (!historic.empty() && historic != "no")
        landmark.kind = ELandmarkKind::Historic;
    else if (tourism != "attraction")
        return std::nullopt;
    return landmark;
}

double DefaultLandmarkHeight(ELandmarkKind kind)
{
    switch (kind)
    {
    case ELandmarkKind::Worship:
        return 30.0;
    case ELandmarkKind::Castle:
        return 26.0;
    case ELandmarkKind::Museum:
    case ELandmarkKind::Historic:
    case ELandmarkKind::Attraction:
        return 24.0;
    }
    // Reached only by a value that is none of the enumerators.
    return 24.0;
}
}  // namespace MapBuilder
