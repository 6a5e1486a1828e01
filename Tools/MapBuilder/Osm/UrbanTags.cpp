#include "MapBuilder/Osm/UrbanTags.h"

#include <algorithm>

namespace MapBuilder
{
namespace
{
// clang-format off
constexpr std::pair<std::string_view, std::string_view> kUrbanAreas[] = {
    // key       value
    {"landuse",  "residential"},
    {"landuse",  "commercial"},
    {"landuse",  "retail"},
    {"landuse",  "industrial"},
    // Settlements; "locality", "island" or "islet" name no built-up area.
    {"place",    "city"},
    {"place",    "town"},
    {"place",    "village"},
    {"place",    "hamlet"},
    {"place",    "suburb"},
    {"place",    "borough"},
    {"place",    "quarter"},
    {"place",    "neighbourhood"},
    {"place",    "city_block"},
};
// clang-format on
}  // namespace

bool IsUrbanArea(const TagList& tags)
{
    return std::any_of(
        tags.begin(), tags.end(),
        [](const auto& tag)
        { return std::find(std::begin(kUrbanAreas), std::end(kUrbanAreas), tag) != std::end(kUrbanAreas); });
}
}  // namespace MapBuilder
