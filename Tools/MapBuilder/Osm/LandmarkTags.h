#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whether a building is a notable one the map shows as a landmark model, from its OSM tags: a named place of worship
// ("building" cathedral, church, chapel, mosque, synagogue or temple, or "amenity=place_of_worship"), castle or fort
// ("historic" castle, fort or palace, or "building" castle or palace), museum ("tourism=museum"), other historic
// building ("historic") or attraction ("tourism=attraction").
//
//   const auto landmark = MapBuilder::LandmarkOf({{"building", "church"}, {"name", "St. Veit"}});  // Worship
namespace MapBuilder
{
enum class ELandmarkKind
{
    Worship,
    Castle,
    Museum,
    Historic,
    Attraction,
};

struct LandmarkTags
{
    ELandmarkKind kind = ELandmarkKind::Attraction;
    std::string name;
};

// None for a building that is no landmark, or has no name.
std::optional<LandmarkTags> LandmarkOf(const std::vector<std::pair<std::string_view, std::string_view>>& tags);
// Metres: what a landmark of the kind stands when its tags give no height (the extracts' landmarks give none); above
// the 20 m the map view gives a building block without heights, so that the landmark shows over its own block.
double DefaultLandmarkHeight(ELandmarkKind kind);
}  // namespace MapBuilder
