#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The tags of one OSM object as the tag tables take them: key and value each, in the object's order.
namespace MapBuilder
{
using TagList = std::vector<std::pair<std::string_view, std::string_view>>;

// The value of the key; none when the object lacks it.
inline std::optional<std::string_view> ValueOf(const TagList& tags, std::string_view key)
{
    for (const auto& [tagKey, value] : tags)
    {
        if (tagKey == key)
            return value;
    }
    return std::nullopt;
}
}  // namespace MapBuilder
