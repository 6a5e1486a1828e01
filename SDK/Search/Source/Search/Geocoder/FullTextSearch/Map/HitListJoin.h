#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"

#include <cstdint>
#include <vector>

namespace Search
{
struct CMergedTokenParentsCache;

using MultiTargetLists = std::vector<std::vector<MultiTargetTokenAttributes>>;

// Joins the hits of two request words of one type: an entry stays a hit only when both words reach it, through
// the same name variant and different token positions, or through a multi-target element, within the summed cost
// limit FuzzySearchMethod::maxCostSum.
//
//   MergeTokenDataCache(streetWords, nextWord);  // "main street": the streets both words name
//
// Joins other into into: a fresh into (no hits, no languages) takes a copy of other. True when anything is left.
bool MergeTokenDataCache(CMergedTokenParentsCache& into, const CMergedTokenParentsCache& other);
// The same into a fresh into from base, which is not copied into it first.
bool MergeTokenDataCache(CMergedTokenParentsCache& into, const CMergedTokenParentsCache& base,
                         const CMergedTokenParentsCache& other);
// Replaces hits by their join with otherHits, walking both (sorted by entry and name variant) together; a range
// without a partner joins the other side's multi-target list of its language. True when anything is left.
bool JoinTokenResults(std::vector<CReducedTokenAttributes>& hits, const std::vector<CReducedTokenAttributes>& otherHits,
                      const MultiTargetLists& multiTargets, const MultiTargetLists& otherMultiTargets);
// Appends every join of the two ranges (hits of one entry and name variant), the best of each token mask only.
void JoinTokenRange(const CReducedTokenAttributes* begin, const CReducedTokenAttributes* end,
                    const CReducedTokenAttributes* otherBegin, const CReducedTokenAttributes* otherEnd,
                    std::vector<CReducedTokenAttributes>& out);
// Appends the joins of the hits with the list's element of their entry, else with its every-entry element.
void JoinTokenRange(const CReducedTokenAttributes* begin, const CReducedTokenAttributes* end,
                    const std::vector<MultiTargetTokenAttributes>& list, std::vector<CReducedTokenAttributes>& out);
// Replaces list by its join with other; true when anything is left.
bool JoinMultiTargets(std::vector<MultiTargetTokenAttributes>& list,
                      const std::vector<MultiTargetTokenAttributes>& other);
// Adds the ascending entries, reached at cost, to list; an entry already there keeps the lower cost.
void MergeMultiTargets(std::vector<MultiTargetTokenAttributes>& list, const std::vector<uint32_t>& entries, float cost);
}  // namespace Search
