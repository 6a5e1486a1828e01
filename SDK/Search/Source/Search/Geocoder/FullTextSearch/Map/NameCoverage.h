#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// How much of a result's name the request typed: a result whose whole name the words give ranks before one whose
// name only begins with them ("Rua Camila" before "Rua Camila Martins Vieira", "Bahnhofstraße 17" before "Alte
// Bahnhofstraße 17"). Counted as the words of the matched name that no request word covers, and for an address
// point those of its street's name.
//
//   (*attributes)[type].m_untypedWords = UntypedWords(search, type, *entry, *attributes);
namespace Search
{
class CFullTextSearch;
class CTrieSearchData;

// The word counts of the names results are matched by, kept per map: as a request is typed, its words reach the
// same names again and again, and a name read costs a result more than the rest of its ranking. Direct-mapped
// slots, each a name's key and count in one atomic word, shared by the map's searches on any thread without a
// lock; a slot another name takes is counted again.
class CNameWordCounts
{
public:
    // The count of the entry's name variant; count() counts it where no slot holds it.
    template <class Count> uint32_t Get(SearchData::Type type, uint32_t entry, uint8_t variant, Count count)
    {
        // 4 bits of type, 32 of entry, 8 of variant, one more than the key so that no key is the empty slot.
        const uint64_t key = (uint64_t{type} << 40 | uint64_t{entry} << 8 | variant) + 1;
        std::atomic<uint64_t>& slot = m_slots[(key * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits)];
        const uint64_t held = slot.load(std::memory_order_relaxed);
        if (held >> 8 == key)
            return static_cast<uint32_t>(held & 0xFF);
        const uint32_t words = std::min<uint32_t>(count(), 0xFF);
        slot.store(key << 8 | words, std::memory_order_relaxed);
        return words;
    }

private:
    static constexpr unsigned kSlotBits = 10;
    std::array<std::atomic<uint64_t>, size_t{1} << kSlotBits> m_slots{};
};

// attributes: the result's, one per type, its own and its parents' hits (BacktrackAttributes).
uint8_t UntypedWords(CFullTextSearch& search, SearchData::Type type, const CTrieSearchData& entry,
                     const std::vector<CExtendedTokenAttributes>& attributes);
}  // namespace Search
