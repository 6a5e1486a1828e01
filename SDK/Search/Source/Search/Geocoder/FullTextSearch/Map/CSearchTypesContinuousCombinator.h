#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <vector>

namespace Search
{
class CTrieDataContainerUnion;
class SearchHierarchy;

// A set of request words: bit i for word i.
using TokenMask = uint32_t;

// Enumerates the assignments of request words to index types (one type per word) that can describe one result,
// result type by result type from Country to Poi. Each type takes contiguous runs of the words that reach it, and
// a lower type's partial assignments are extended by a higher type's run where the hierarchy lets the higher
// type follow: as the direct child of the lower one to complete an assignment, or as a type with children to be
// extended further. A country may take two separate runs.
//
//   CSearchTypesContinuousCombinator combinator;
//   for (bool more = combinator.resetCombination(hits, hierarchy, allowed, cancel); more;
//        more = combinator.hasNextType(cancel))
//       do { Try(combinator.get()); } while (combinator.nextCombination(hierarchy, cancel));
class CSearchTypesContinuousCombinator
{
public:
    using Assignment = std::vector<SearchData::Type>;

    // The words combined: the assignments grow as 2^n with the words, so longer requests are cut to their first
    // kMaxWords words before they are looked up.
    static constexpr size_t kMaxWords = 8;
    // Complete assignments of one type kept at most, however the words and the hierarchy multiply them.
    static constexpr size_t kMaxAssignments = 4096;

    CSearchTypesContinuousCombinator();
    CSearchTypesContinuousCombinator(const CSearchTypesContinuousCombinator&) = delete;
    CSearchTypesContinuousCombinator& operator=(const CSearchTypesContinuousCombinator&) = delete;

    // A word reaches a type when its hits of the type are not empty. True when some type has a complete
    // assignment; the combinator then stands at the first one. Words beyond kMaxWords are not combined, and
    // the assignments of an earlier reset are forgotten.
    bool resetCombination(std::span<const CTrieDataContainerUnion> wordHits, const SearchHierarchy& hierarchy,
                          std::bitset<SearchData::kTypeCount> allowedTypes, const std::atomic<bool>& cancel);
    const Assignment& get() const;
    // True while the current type has another assignment. At the end of a type's list it moves on to the next
    // type with assignments and answers false: the caller finishes the type and asks hasNextType.
    bool nextCombination(const SearchHierarchy& hierarchy, const std::atomic<bool>& cancel);
    bool hasNextType(const std::atomic<bool>& cancel) const;
    SearchData::Type getCurrentType() const { return static_cast<SearchData::Type>(m_currentType); }

    // Of the current assignment: how many words, and which, have type t.
    uint32_t getTypeCount(SearchData::Type t) const;
    TokenMask getCombinationMask(SearchData::Type t) const;

private:
    // One assignment of a type for the words of its mask (the types past the request's words unused). A type's
    // are kept in the order they are made and, once the type is done, sorted by mask, each mask's in that order.
    struct Entry
    {
        TokenMask mask = 0;
        uint32_t made = 0;  // its place among the type's, in the order they were made
        std::array<SearchData::Type, kMaxWords> types{};
    };
    using Entries = std::pmr::vector<Entry>;
    // Most types take a few assignments: room for them at once rather than by doubling.
    static constexpr size_t kFirstEntries = 16;
    // The first entries of the first three types with any lie in the combinator's own bytes, the others on the
    // heap; a type's entries are cleared on a reset, their room kept.
    static constexpr size_t kEntriesInPlace = 3 * kFirstEntries;

    bool _initType(const SearchHierarchy& hierarchy);
    void _nextType(const SearchHierarchy& hierarchy);
    bool Reaches(uint32_t word, uint32_t type) const { return ((m_typeWords[type] >> word) & 1u) != 0; }
    // Appends base (the type everywhere when null) with the words first to last given the type.
    void Append(SearchData::Type type, TokenMask mask, const Entry* base, size_t first, size_t last);
    // Copies the assignment the combinator stands at, or none, into m_current.
    void Select();

    std::bitset<SearchData::kTypeCount> m_allowedTypes;
    std::array<TokenMask, SearchData::kTypeCount> m_typeWords{};  // per type: the words that reach it
    size_t m_words = 0;
    uint32_t m_currentType = SearchData::kTypeCount;
    alignas(Entry) std::array<std::byte, kEntriesInPlace * sizeof(Entry)> m_entryBytes;
    std::pmr::monotonic_buffer_resource m_entryStore{m_entryBytes.data(), m_entryBytes.size()};
    std::array<Entries, SearchData::kTypeCount> m_entries;
    // Per mask: its number of entries of the current type, the only type whose are counted or looked at.
    std::array<uint16_t, size_t(1) << kMaxWords> m_counts{};
    uint64_t m_combinationIndex = 0;
    TokenMask m_allWordsMask = 0;
    Assignment m_current;  // what get() answers
};
}  // namespace Search
