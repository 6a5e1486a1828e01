#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace Map
{
// The memory of a style that holds a map: the style itself and one tree node per entry (its key, its value and the
// node's three links and colour, as the standard library's red-black tree lays them out).
template <class Style, class Key, class Value> int32_t StyleMapSize(const Style& style, const std::map<Key, Value>& map)
{
    constexpr size_t kNodeLinks = 4 * sizeof(void*);
    return static_cast<int32_t>(sizeof(style) + map.size() * (kNodeLinks + sizeof(std::pair<const Key, Value>)));
}
}  // namespace Map
