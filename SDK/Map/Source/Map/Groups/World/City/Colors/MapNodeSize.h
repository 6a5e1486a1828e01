#pragma once

#include <cstddef>
#include <utility>

namespace Map
{
// The memory of one entry of a std::map: its key and value beside the tree node's three links and colour.
template <class Key, class Value>
inline constexpr size_t kMapNodeSize = sizeof(std::pair<const Key, Value>) + 4 * sizeof(void*);
}  // namespace Map
