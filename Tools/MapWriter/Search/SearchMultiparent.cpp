/*
 * Flattens items into words, then appends them to the section behind their count.
 */
#include "MapWriter/Search/SearchMultiparent.h"

namespace MapWriter
{
uint32_t SearchMultiparent::Add(const std::vector<SearchMultiparentItem>& items, std::optional<uint32_t> count,
                                bool dropLastWord)
{
    std::vector<uint32_t> words;
    for (const SearchMultiparentItem& item : items)
    {
        if (item.length)
        {
            // {20, 3} becomes 0x80000014, 3; bit 31 tells the interval from a single index.
            words.push_back(item.first | 0x80000000u);
            words.push_back(*item.length);
        }
        else
        {
            words.push_back(item.first);
        }
    }
    if (dropLastWord && !words.empty())
        words.pop_back();
    const auto position = static_cast<uint32_t>(m_bytes.size());
    // Counts words, not items: {10}, {20, 3} store 3. A dropped word is already gone from the
    // default count.
    AppendLittleEndian(m_bytes, count.value_or(static_cast<uint32_t>(words.size())));
    for (const uint32_t word : words)
        AppendLittleEndian(m_bytes, word);
    return position;
}
}  // namespace MapWriter
