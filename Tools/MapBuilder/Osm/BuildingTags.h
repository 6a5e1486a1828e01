#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A building's type and height from its OSM tags: "height" in metres (a plain number, or one followed by "m"), else
// "building:levels" at three metres a level.
//
//   const auto building = MapBuilder::BuildingOf({{"building", "hotel"}, {"height", "12 m"}});  // type 9, 1200 cm
namespace MapBuilder
{
struct BuildingTags
{
    uint8_t type = 0;                // the 2D city building type, 0 to 21
    std::optional<uint32_t> height;  // centimetres
    std::string problem;             // why a height tag given was not used; empty when none was refused
};

// None for a way that is no building ("building" missing or "no").
std::optional<BuildingTags> BuildingOf(const std::vector<std::pair<std::string_view, std::string_view>>& tags);
// Metres, above 0 and at most kMaxBuildingHeight; none for any other text.
std::optional<double> HeightInMetres(std::string_view value);
inline constexpr double kMaxBuildingHeight = 1000.0;
}  // namespace MapBuilder
