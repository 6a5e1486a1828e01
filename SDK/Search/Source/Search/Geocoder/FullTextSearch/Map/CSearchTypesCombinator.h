#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Search
{
class CTrieDataContainerUnion;

// Enumerates every assignment of request words to index types in which each word has a type it reaches, by word
// counts: first the distribution of counts over the types that gives the lower types as many words as they can
// take (all words Country when every word reaches it), then distributions that move words to higher types; for
// each distribution, the choices of words per type, type by type from the lowest, in the order of
// std::next_permutation. Unlike the continuous combinator it knows nothing of the hierarchy or of runs of words:
// the map search does not use it.
//
//   CSearchTypesCombinator combinator;
//   for (bool more = combinator.resetCombination(hits, cancel); more; more = combinator.nextCombination(cancel))
//       Try(combinator.getCombinationMask(SearchData::City), combinator.getCombinationMask(SearchData::Street));
class CSearchTypesCombinator
{
public:
    // Words beyond the width of a word mask are not combined.
    static constexpr size_t kMaxWords = 32;

    // A word reaches a type when its hits of the type are not empty. True when there is an assignment; the
    // combinator then stands at the first one.
    bool resetCombination(std::span<const CTrieDataContainerUnion> wordHits, const std::atomic<bool>& cancel);
    // True when it moved on to another assignment. The cancel flag, tested before each step, ends the enumeration.
    bool nextCombination(const std::atomic<bool>& cancel);
    // While the enumeration has not ended.
    bool hasNextType(const std::atomic<bool>& cancel) const;
    // The highest type of the current assignment (the result type), kTypeCount once the enumeration has ended.
    uint32_t getCurrentType() const { return m_currentType; }
    // Of the current assignment: the words that have type t.
    TokenMask getCombinationMask(SearchData::Type t) const;

private:
    static constexpr uint32_t kUnassigned = SearchData::kTypeCount;

    // Gives the types from first on as many of the words left as their candidates allow, lowest type first.
    bool _resetCounts(size_t first, size_t words);
    // The next distribution with fewer words for an earlier type; false when none is left.
    bool _nextCounts();
    // The first choice of words for type t and each higher type that lets the higher ones take theirs.
    bool _resetPermutation(size_t t);
    // The next choice of type t, the higher ones chosen anew; false when t has no further one that works.
    bool _stepPermutation(size_t t);
    // The next choice of the whole assignment under the same counts, the highest type stepped first.
    bool _nextPermutation();
    // Gives the chosen remaining candidates of type t that type, unassigning every word of t and higher first.
    void _assignAppliedTypes(size_t t);
    // From the first distribution that has an assignment on; false, and the end marked, when none has.
    bool FirstAssignmentFromCounts(const std::atomic<bool>& cancel);
    void Finish();

    size_t m_words = 0;
    std::array<std::vector<uint32_t>, SearchData::kTypeCount> m_candidates;  // per type: the words that reach it
    std::array<size_t, SearchData::kTypeCount> m_counts{};
    // Per type: the candidates no lower type took, and which of them take this type.
    std::array<std::vector<uint32_t>, SearchData::kTypeCount> m_remaining;
    std::array<std::vector<bool>, SearchData::kTypeCount> m_chosen;
    std::vector<uint32_t> m_assignment;  // per word: its type, kUnassigned for none yet
    uint32_t m_currentType = SearchData::kTypeCount;
};
}  // namespace Search
