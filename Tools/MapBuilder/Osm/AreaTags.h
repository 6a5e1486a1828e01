#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The area kind of a closed OSM way through one table (AreaTags.cpp): the number of the kind's bit in the map
// formats; none for a way of no land use the table knows.
namespace MapBuilder
{
std::optional<uint8_t> AreaKindOf(const std::vector<std::pair<std::string_view, std::string_view>>& tags);
}  // namespace MapBuilder
