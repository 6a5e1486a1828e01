#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The multi-parent section of a search pack: lists of entry indexes, each a u32 count of stored words and the
// words. A word with bit 31 set starts an interval and the next word is its length L: the indexes word & 0x7FFFFFFF
// up to L further. A parent field or token target names a list by its position with bit 31 set (MultiparentOffset).
//
//   MapWriter::SearchMultiparent lists;
//   const uint32_t parents = lists.Add({{10}, {20, 3}, {40}});  // 10, 20, 21, 22, 40
namespace MapWriter
{
struct SearchMultiparentItem
{
    uint32_t first = 0;
    std::optional<uint32_t> length = std::nullopt;  // an interval
};

constexpr uint32_t MultiparentOffset(uint32_t position)
{
    return position | 0x80000000u;
}

class SearchMultiparent
{
public:
    // The list's position. count: stored instead of the number of words; dropLastWord leaves the last word out
    // (a list whose last interval has no length).
    uint32_t Add(const std::vector<SearchMultiparentItem>& items, std::optional<uint32_t> count = std::nullopt,
                 bool dropLastWord = false);
    const Bytes& GetBytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};
}  // namespace MapWriter
