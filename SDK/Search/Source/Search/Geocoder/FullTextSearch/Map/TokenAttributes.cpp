/*
 * Supplies the steps between loading a word's hits and ranking results: checking whether two hits
 * may be joined, joining them, chaining a child hit to its parent, and thinning hit lists. The
 * filters compact the caller's vector in place and keep the order of the hits that stay.
 * FilterUniqueTargets compares neighbours only, so its list must already be grouped by entry,
 * while FilterFirstToken and FilterBoundary judge each hit alone and work on a list in any order.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataInfo.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"

#include <algorithm>

namespace Search
{
namespace
{
// Whether b is a better hit of the same group than a.
bool Better(const CReducedTokenAttributes& b, const CReducedTokenAttributes& a)
{
    if (b.m_cost != a.m_cost)
        return b.m_cost < a.m_cost;
    if (b.m_languageClass != a.m_languageClass)
        return b.m_languageClass < a.m_languageClass;
    // A full tie gives false, which leaves the earlier hit as the best of its group.
    return GetTokenMask(b) > GetTokenMask(a);
}

bool SameGroup(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b, bool byTarget)
{
    return a.m_target == b.m_target &&
           (byTarget || (a.m_nameVariant == b.m_nameVariant && GetTokenMask(a) == GetTokenMask(b)));
}
}  // namespace

Library::LONGPOSITION DecodeCoarsePosition(uint32_t coarse)
{
    if (coarse == kNone)
        return Library::LONGPOSITION::Invalid;
    // The casts make each half signed, so 0xFFFF0001 gives -2048 and 2048; without them western
    // and southern positions would come out as large positive values.
    return {static_cast<int16_t>(coarse >> 16) * 2048, static_cast<int16_t>(coarse & 0xFFFF) * 2048};
}

bool CanJoinTokens(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b)
{
    // Masks 8 and 4 share no bit and may join, 12 and 4 share one and may not. Tokens from
    // position 4 on have mask 0 and so never collide.
    return a.m_cost + b.m_cost <= FuzzySearchMethod::maxCostSum && (GetTokenMask(a) & GetTokenMask(b)) == 0;
}

bool CanJoinTokens(const CReducedTokenAttributes& a, const MultiTargetTokenAttributes& m)
{
    return a.m_cost + m.m_cost <= FuzzySearchMethod::maxCostSum;
}

bool CanJoinTokens(const MultiTargetTokenAttributes& m1, const MultiTargetTokenAttributes& m2)
{
    return m1.m_cost + m2.m_cost <= FuzzySearchMethod::maxCostSum;
}

CReducedTokenAttributes JoinTokenResults(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b)
{
    // Whatever is not set below, such as entry, name variant, token index and language classes,
    // stays that of a, so the order of the arguments matters.
    CReducedTokenAttributes joined = a;
    SetTokenNumberToData(joined.m_tokenData, GetTokenMask(a) | GetTokenMask(b));
    joined.m_cost = a.m_cost + b.m_cost;
    joined.m_maxTokenCost = std::max(a.m_maxTokenCost, b.m_maxTokenCost);
    joined.m_wordMask = a.m_wordMask | b.m_wordMask;
    return joined;
}

CReducedTokenAttributes JoinTokenResults(const CReducedTokenAttributes& a, const MultiTargetTokenAttributes& m)
{
    CReducedTokenAttributes joined = a;
    joined.m_cost = a.m_cost + m.m_cost;
    joined.m_maxTokenCost = std::max(a.m_maxTokenCost, m.m_maxTokenCost);
    return joined;
}

MultiTargetTokenAttributes JoinTokenResults(const MultiTargetTokenAttributes& m1, const MultiTargetTokenAttributes& m2)
{
    // The result stands for the target of m1 alone; when one side is an every-entry element, the
    // order decides whether the entry survives.
    return {m1.m_target, m1.m_cost + m2.m_cost, std::max(m1.m_maxTokenCost, m2.m_maxTokenCost)};
}

CExtendedTokenAttributes ChainedTokenAttributes(const CExtendedTokenAttributes& child,
                                                const CExtendedTokenAttributes& parent, const SearchDataInfo& info)
{
    // The copy keeps the child's own m_cost; the parent's share goes only into m_chainCost.
    CExtendedTokenAttributes hit = child;
    // Classes 1 and 2 add up to 3 here, while the worst class stays 2.
    hit.m_languageClass = static_cast<uint8_t>(child.m_languageClass + parent.m_languageClass);
    hit.m_worstLanguageClass = std::max(child.m_worstLanguageClass, parent.m_worstLanguageClass);
    hit.m_chainCost = child.m_chainCost + parent.m_chainCost;
    hit.m_maxTokenCost = std::max(child.m_maxTokenCost, parent.m_maxTokenCost);
    if (info.m_reduceFlag == 0)
        SetPriorityToData(hit.m_tokenData, GetPriorityFromData(parent.m_tokenData));
    if (info.m_hasCoarsePosition == 0)
        hit.m_coarsePosition = parent.m_coarsePosition;
    return hit;
}

void AccumulateTokenAttributes(const CExtendedTokenAttributes& child, const CExtendedTokenAttributes& parent,
                               const SearchDataInfo& info, std::vector<CExtendedTokenAttributes>& out)
{
    // The chained hit is complete before out grows, so child and parent may themselves be elements
    // of out.
    out.push_back(ChainedTokenAttributes(child, parent, info));
}

template <class Hit> void FilterUniqueTargets(std::vector<Hit>& hits, bool byTarget)
{
    size_t out = 0;
    for (size_t i = 0; i < hits.size();)
    {
        size_t best = i;
        size_t next = i + 1;
        // Compares with hits[i], which stays unchanged until its group ends, since out never
        // passes i. For entries 5, 5, 7 with costs 1.0, 0.5, 0, the second hit moves to slot 0 and
        // the third to slot 1.
        for (; next < hits.size() && SameGroup(hits[i], hits[next], byTarget); ++next)
        {
            if (Better(hits[next], hits[best]))
                best = next;
        }
        // Mostly each hit is a group of its own, already in its place.
        if (best != out)
            hits[out] = hits[best];
        ++out;
        i = next;
    }
    hits.resize(out);
}

template <class Hit> void FilterFirstToken(std::vector<Hit>& hits, SearchData::Type type)
{
    uint32_t lowest = 0;
    if (type == SearchData::AddressPoint)
        lowest = 4;
    else if (type == SearchData::Postal || type == SearchData::PostalAddress)
        lowest = 8;
    else
        return;
    // Comparing the whole mask tests its highest bit: with lowest 4, a joined mask 6 (second and
    // third token) stays and 3 (third and fourth) goes.
    std::erase_if(hits, [lowest](const Hit& hit) { return GetTokenMask(hit) < lowest; });
}

void FilterBoundary(std::vector<CReducedTokenAttributes>& hits, Library::LONGRECT boundary)
{
    // Coarse positions come in steps of 2048, so the margin is one step; boundary is a copy, and
    // the caller's stays as it was.
    boundary.GrowBy(2048, 2048);
    std::erase_if(hits,
                  [&boundary](const CReducedTokenAttributes& hit)
                  {
                      if (hit.m_target == kNone || IsMultiparentOffset(hit.m_target))
                          return false;
                      const Library::LONGPOSITION position = DecodeCoarsePosition(hit.m_coarsePosition);
                      // A hit of one entry without a position is dropped, so this filter suits
                      // only types that store coarse positions.
                      return !position.IsValid() || !boundary.IsPointInside(position.lX, position.lY);
                  });
}

// The template bodies are visible in this file only, so a further hit type needs its own
// instantiation here.
template void FilterUniqueTargets(std::vector<CReducedTokenAttributes>&, bool);
template void FilterUniqueTargets(std::vector<CExtendedTokenAttributes>&, bool);
template void FilterFirstToken(std::vector<CReducedTokenAttributes>&, SearchData::Type);
template void FilterFirstToken(std::vector<CExtendedTokenAttributes>&, SearchData::Type);
}  // namespace Search
