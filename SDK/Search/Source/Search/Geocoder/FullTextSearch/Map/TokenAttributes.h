#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributesData.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <vector>

namespace Search
{
struct SearchDataInfo;

// One hit of one type: a token record of the index and what the search adds while it joins words and chains
// parents. From loading on, the low 4 bits of m_tokenData hold the token mask (8 for the entry's first name
// token, 4 the second, 2 the third, 1 the fourth, 0 later), ORed when hits are joined; the high 4 bits the entry's
// priority.
struct CReducedTokenAttributes : TokenAttributesData
{
    uint32_t m_wordMask = 0;        // bit i: request word i is covered
    uint32_t m_tokenIndex = kNone;  // the record in the type's token section (without one: the entry)
    uint8_t m_languageClass = 0;    // 0 the request language, 1 a default language of the map, 2 any other
    uint8_t m_worstLanguageClass = 0;
    float m_cost = 0.0f;          // summed over joined hits
    float m_maxTokenCost = 0.0f;  // the highest of one joined word
};

// A hit while it is chained to its parents, and in results.
struct CExtendedTokenAttributes : CReducedTokenAttributes
{
    // A type has at most this many parent types.
    static constexpr size_t kParentLinks = 4;

    CExtendedTokenAttributes() = default;
    explicit CExtendedTokenAttributes(const CReducedTokenAttributes& hit) : CReducedTokenAttributes(hit)
    {
        m_chainCost = hit.m_cost;
    }

    // Slot k: the position, in the hit list of the k-th parent type of the hit's type, of the parent hit chained
    // into this one.
    uint32_t m_parentLinks[kParentLinks] = {kNone, kNone, kNone, kNone};
    float m_chainCost = 0.0f;  // summed along the chained parents
    int32_t m_distance = -1;   // metres from the request position; -1 none
    uint8_t m_untypedWords = 0;  // of the result's name, none before it is a result (NameCoverage.h)
    float m_rank = 0.0f;
};

// A hit that stands for many entries (an expanded multi-parent offset) or, with m_target 0xFFFFFFFF, for every
// entry. Lists are sorted by entry with at most one every-entry element, last.
struct MultiTargetTokenAttributes
{
    uint32_t m_target = kNone;
    float m_cost = 0.0f;
    float m_maxTokenCost = 0.0f;

    bool IsEveryEntry() const { return m_target == kNone; }
};

// Inline, with the orderings below: the joins call them for every pair of hits they compare.
inline uint32_t GetTokenMask(const CReducedTokenAttributes& hit)
{
    return GetTokenNumberFromData(hit.m_tokenData);
}
// The token mask of a token number as read: 8 >> number, 0 from position 4 on.
inline uint32_t TokenMaskOfNumber(uint32_t number)
{
    return number < 4 ? 8u >> number : 0u;
}
// The coarse position as a LONGPOSITION: 16-bit halves times 2048; invalid for 0xFFFFFFFF.
Library::LONGPOSITION DecodeCoarsePosition(uint32_t coarse);

// Orderings, strict weak and used with unstable sorts.
struct CTokenNumberLanguageFuzzyComparator  // greater mask, then lower language class, then lower cost
{
    bool operator()(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b) const
    {
        if (GetTokenMask(a) != GetTokenMask(b))
            return GetTokenMask(a) > GetTokenMask(b);
        if (a.m_languageClass != b.m_languageClass)
            return a.m_languageClass < b.m_languageClass;
        return a.m_cost < b.m_cost;
    }
};
struct CTokenTargetMultilangTokenMaskComparator  // lower entry, then lower name variant, then greater mask
{
    bool operator()(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b) const
    {
        if (a.m_target != b.m_target)
            return a.m_target < b.m_target;
        if (a.m_nameVariant != b.m_nameVariant)
            return a.m_nameVariant < b.m_nameVariant;
        return GetTokenMask(a) > GetTokenMask(b);
    }
};
struct CTokenSearchRankComparator  // higher rank
{
    bool operator()(const CExtendedTokenAttributes& a, const CExtendedTokenAttributes& b) const
    {
        return a.m_rank > b.m_rank;
    }
};

// Whether two hits may be joined: their costs sum to at most maxCostSum (2.5), and two plain hits cover no token
// position twice.
bool CanJoinTokens(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b);
bool CanJoinTokens(const CReducedTokenAttributes& a, const MultiTargetTokenAttributes& m);
bool CanJoinTokens(const MultiTargetTokenAttributes& m1, const MultiTargetTokenAttributes& m2);
// a with the masks ORed, the costs summed and the greater token cost.
CReducedTokenAttributes JoinTokenResults(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b);
CReducedTokenAttributes JoinTokenResults(const CReducedTokenAttributes& a, const MultiTargetTokenAttributes& m);
MultiTargetTokenAttributes JoinTokenResults(const MultiTargetTokenAttributes& m1, const MultiTargetTokenAttributes& m2);

// The child hit with the parent hit chained in: language classes summed (the worst kept), chain costs summed, the
// greater token cost; the parent's priority when the child's type does not reduce, its coarse position when the
// child's type has none. The caller links the parent.
CExtendedTokenAttributes ChainedTokenAttributes(const CExtendedTokenAttributes& child,
                                                const CExtendedTokenAttributes& parent, const SearchDataInfo& info);
// Appends that hit to out.
void AccumulateTokenAttributes(const CExtendedTokenAttributes& child, const CExtendedTokenAttributes& parent,
                               const SearchDataInfo& info, std::vector<CExtendedTokenAttributes>& out);

// Keeps the best hit of each group of neighbours of a list sorted by CTokenTargetMultilangTokenMaskComparator
// (groups of one entry, or with byTarget false of one entry, name variant and mask): lower cost, then lower
// language class, then greater mask, then the earlier.
template <class Hit> void FilterUniqueTargets(std::vector<Hit>& hits, bool byTarget);
// Address points keep the hits covering their name's first or second token; postal codes and postal addresses
// the first; other types all.
template <class Hit> void FilterFirstToken(std::vector<Hit>& hits, SearchData::Type type);
// Keeps the hits whose coarse position lies in the boundary grown by 2048 units, and those standing for several
// or every entry.
void FilterBoundary(std::vector<CReducedTokenAttributes>& hits, Library::LONGRECT boundary);
}  // namespace Search
