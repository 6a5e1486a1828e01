/*
 * Combines the hits of request words so that an entry remains only when each word reaches it,
 * handling single hits and per-language multi-target lists side by side. A cache merge joins the
 * hits first, because a hit may find its partner among the other side's hits or in its lists, and
 * then joins the lists themselves. Both joins walk two sorted sequences in step and append in
 * walking order, so the inputs must be sorted. MergeMultiTargets builds a union instead, adding
 * entries to one list. Calls share nothing but a constant empty list.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/HitListJoin.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenHitLoading.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"

#include <algorithm>
#include <compare>
#include <utility>

namespace Search
{
namespace
{
// ListOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<MultiTargetTokenAttributes> kNoList;

// The sort order both hit lists must have: entry first, then name variant, as in (7,0), (7,2),
// (8,0). Hits of one entry under different variants have different keys and so do not meet in
// Joined.
std::strong_ordering KeyOrder(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b)
{
    return a.m_target != b.m_target ? a.m_target <=> b.m_target : a.m_nameVariant <=> b.m_nameVariant;
}

// The end of the range of hits with the key of *begin. Walked rather than searched: most keys have one hit or a
// few, and a search over the rest of the list for each of them costs more.
const CReducedTokenAttributes* RangeEnd(const CReducedTokenAttributes* begin, const CReducedTokenAttributes* end)
{
    // begin must point at a hit, not at end: the walk starts one past it without a check.
    const CReducedTokenAttributes* next = begin + 1;
    while (next != end && KeyOrder(*begin, *next) == 0)
        ++next;
    return next;
}

// A language beyond the side's lists counts as one without multi-target hits.
const std::vector<MultiTargetTokenAttributes>& ListOf(const MultiTargetLists& lists, uint8_t language)
{
    return language < lists.size() ? lists[language] : kNoList;
}

// The list without its every-entry element, and that element (null when it has none).
std::pair<size_t, const MultiTargetTokenAttributes*> Regular(const std::vector<MultiTargetTokenAttributes>& list)
{
    // The every-entry element can only be the last one, which is why looking at back() is enough.
    // The returned pointer leads into list and is void once the list is changed.
    if (!list.empty() && list.back().IsEveryEntry())
        return {list.size() - 1, &list.back()};
    return {list.size(), nullptr};
}

// Such a list is the neutral element of a join: it reaches everything at no cost, so
// JoinMultiTargets can take the other list as it is.
bool IsZeroEveryEntry(const std::vector<MultiTargetTokenAttributes>& list)
{
    return list.size() == 1 && list.front().IsEveryEntry() && list.front().m_cost == 0.0f;
}

// Joining empties lists but does not remove them, so a cache with languages whose join left
// nothing is not taken for a fresh one and refilled by the next word.
bool IsFresh(const CMergedTokenParentsCache& entry)
{
    return entry.m_tokens.empty() && entry.LanguageCount() == 0;
}

// Joins into's lists of multi-target hits with other's; true when any is left.
bool JoinLanguageLists(CMergedTokenParentsCache& into, const CMergedTokenParentsCache& other)
{
    // The join stands left of the || below so that it runs for each non-empty list, even after an
    // earlier language has left something.
    bool left = false;
    for (size_t language = 0; language < into.m_multiTargets.size(); ++language)
    {
        // An empty list stays empty, whatever the other holds; most languages have none.
        if (!into.m_multiTargets[language].empty())
            left = JoinMultiTargets(into.m_multiTargets[language], ListOf(other.m_multiTargets, uint8_t(language))) ||
                   left;
    }
    return left;
}

// Example: with keys (5,0), (9,1) in hits and (5,0), (7,0) in otherHits, the (5,0) ranges join
// each other, (7,0) is tried against multiTargets and (9,1) against otherMultiTargets.
std::vector<CReducedTokenAttributes> Joined(const std::vector<CReducedTokenAttributes>& hits,
                                            const std::vector<CReducedTokenAttributes>& otherHits,
                                            const MultiTargetLists& multiTargets,
                                            const MultiTargetLists& otherMultiTargets)
{
    std::vector<CReducedTokenAttributes> joined;
    // Mostly a hit of one side joins one of the other or none: the shorter side's size is room enough.
    joined.reserve(std::min(hits.size(), otherHits.size()));
    // A range without a partner joins the other side's list of its language; most languages have none.
    const auto joinAlone = [&joined](const CReducedTokenAttributes* begin, const CReducedTokenAttributes* end,
                                     const MultiTargetLists& lists)
    {
        // The first hit's language stands for the whole range, as its hits share one name variant.
        const std::vector<MultiTargetTokenAttributes>& list = ListOf(lists, begin->m_language);
        if (!list.empty())
            JoinTokenRange(begin, end, list, joined);
    };
    const CReducedTokenAttributes* a = hits.data();
    const CReducedTokenAttributes* aEnd = a + hits.size();
    const CReducedTokenAttributes* b = otherHits.data();
    const CReducedTokenAttributes* bEnd = b + otherHits.size();
    while (a != aEnd || b != bEnd)
    {
        // A side that is used up counts as the greater one, so the rest of the other is walked as
        // ranges without a partner and the ended side is not dereferenced.
        const std::strong_ordering order = a == aEnd   ? std::strong_ordering::greater
                                           : b == bEnd ? std::strong_ordering::less
                                                       : KeyOrder(*a, *b);
        if (order == 0)
        {
            const CReducedTokenAttributes* aNext = RangeEnd(a, aEnd);
            const CReducedTokenAttributes* bNext = RangeEnd(b, bEnd);
            JoinTokenRange(a, aNext, b, bNext, joined);
            a = aNext;
            b = bNext;
        }
        else if (order > 0)
        {
            const CReducedTokenAttributes* bNext = RangeEnd(b, bEnd);
            joinAlone(b, bNext, multiTargets);
            b = bNext;
        }
        else
        {
            const CReducedTokenAttributes* aNext = RangeEnd(a, aEnd);
            joinAlone(a, aNext, otherMultiTargets);
            a = aNext;
        }
    }
    return joined;
}
}  // namespace

bool MergeTokenDataCache(CMergedTokenParentsCache& into, const CMergedTokenParentsCache& other)
{
    if (IsFresh(into))
    {
        if (&into != &other)
        {
            into.m_tokens = other.m_tokens;
            into.m_multiTargets = other.m_multiTargets;
            into.m_languageCount = other.m_languageCount;
        }
        return true;
    }
    // Must come before the lists are joined: it reads into's lists as they were before this word.
    const bool left = JoinTokenResults(into.m_tokens, other.m_tokens, into.m_multiTargets, other.m_multiTargets);
    // The call comes first because left being true would otherwise skip the joining of the lists.
    return JoinLanguageLists(into, other) || left;
}

bool MergeTokenDataCache(CMergedTokenParentsCache& into, const CMergedTokenParentsCache& base,
                         const CMergedTokenParentsCache& other)
{
    // Relies on into being fresh, so that this call copies other rather than joining it.
    if (IsFresh(base))
        return MergeTokenDataCache(into, other);
    // The hits are built straight from base, which saves copying them; the lists are copied
    // because JoinLanguageLists works in place.
    into.m_tokens = Joined(base.m_tokens, other.m_tokens, base.m_multiTargets, other.m_multiTargets);
    into.m_multiTargets = base.m_multiTargets;
    into.m_languageCount = base.m_languageCount;
    const bool left = !into.m_tokens.empty();
    return JoinLanguageLists(into, other) || left;
}

bool JoinTokenResults(std::vector<CReducedTokenAttributes>& hits, const std::vector<CReducedTokenAttributes>& otherHits,
                      const MultiTargetLists& multiTargets, const MultiTargetLists& otherMultiTargets)
{
    hits = Joined(hits, otherHits, multiTargets, otherMultiTargets);
    return !hits.empty();
}

void JoinTokenRange(const CReducedTokenAttributes* begin, const CReducedTokenAttributes* end,
                    const CReducedTokenAttributes* otherBegin, const CReducedTokenAttributes* otherEnd,
                    std::vector<CReducedTokenAttributes>& out)
{
    // out already holds the joins of earlier keys. Only the part from here on is sorted and
    // thinned, which keeps those in place.
    const size_t first = out.size();
    for (const CReducedTokenAttributes* x = begin; x != end; ++x)
    {
        for (const CReducedTokenAttributes* y = otherBegin; y != otherEnd; ++y)
        {
            if (CanJoinTokens(*x, *y))
                out.push_back(JoinTokenResults(*x, *y));
        }
    }
    if (out.size() - first < 2)
        return;
    // std::unique drops neighbours only and keeps the first, so the comparator has to bring joins
    // of one token mask together, the best in front.
    std::sort(out.begin() + static_cast<ptrdiff_t>(first), out.end(), CTokenNumberLanguageFuzzyComparator());
    const auto kept = std::unique(out.begin() + static_cast<ptrdiff_t>(first), out.end(),
                                  [](const CReducedTokenAttributes& a, const CReducedTokenAttributes& b)
                                  { return GetTokenMask(a) == GetTokenMask(b); });
    out.erase(kept, out.end());
}

void JoinTokenRange(const CReducedTokenAttributes* begin, const CReducedTokenAttributes* end,
                    const std::vector<MultiTargetTokenAttributes>& list, std::vector<CReducedTokenAttributes>& out)
{
    if (list.empty())
        return;
    const MultiTargetTokenAttributes* every = Regular(list).second;
    for (const CReducedTokenAttributes* x = begin; x != end; ++x)
    {
        // Needs the list ascending by m_target, its every-entry element included.
        const auto found =
            std::lower_bound(list.begin(), list.end(), x->m_target,
                             [](const MultiTargetTokenAttributes& m, uint32_t target) { return m.m_target < target; });
        // Each hit gives one join at most. The every-entry element is also tried when the entry's
        // own element exists but cannot be joined.
        if (found != list.end() && found->m_target == x->m_target && CanJoinTokens(*x, *found))
            out.push_back(JoinTokenResults(*x, *found));
        else if (every != nullptr && CanJoinTokens(*x, *every))
            out.push_back(JoinTokenResults(*x, *every));
    }
}

bool JoinMultiTargets(std::vector<MultiTargetTokenAttributes>& list,
                      const std::vector<MultiTargetTokenAttributes>& other)
{
    // The shortcuts depend on their order: an empty other clears the list before the neutral cases
    // are looked at, and a neutral list takes over other, which is known by then to hold
    // something.
    if (other.empty())
    {
        list.clear();
        return false;
    }
    if (IsZeroEveryEntry(other))
        return !list.empty();
    if (IsZeroEveryEntry(list))
    {
        list = other;
        return !list.empty();
    }
    if (list.empty())
        return false;
    // Example: list with targets 3, 7 and an every-entry element, other with 7 and 9. Target 3
    // finds no partner and is dropped, 7 joins 7, and 9 joins list's every-entry element, leaving
    // 7 and 9.
    const auto [mine, myEvery] = Regular(list);
    const auto [theirs, theirEvery] = Regular(other);
    std::vector<MultiTargetTokenAttributes> joined;
    const auto joinEvery = [&joined](const MultiTargetTokenAttributes& element, const MultiTargetTokenAttributes* every)
    {
        if (every != nullptr && CanJoinTokens(element, *every))
            joined.push_back(JoinTokenResults(element, *every));
    };
    size_t i = 0;
    size_t j = 0;
    while (i < mine || j < theirs)
    {
        if (i < mine && j < theirs && list[i].m_target == other[j].m_target)
        {
            // Both elements are used up even when they cannot be joined; the every-entry elements
            // are not tried for them.
            if (CanJoinTokens(list[i], other[j]))
                joined.push_back(JoinTokenResults(list[i], other[j]));
            ++i;
            ++j;
        }
        else if (i < mine && (j == theirs || list[i].m_target < other[j].m_target))
        {
            joinEvery(list[i++], theirEvery);
        }
        else
        {
            joinEvery(other[j++], myEvery);
        }
    }
    // Appended after the walk, since Regular looks for the every-entry element at the end.
    if (myEvery != nullptr && theirEvery != nullptr && CanJoinTokens(*myEvery, *theirEvery))
        joined.push_back(JoinTokenResults(*myEvery, *theirEvery));
    // Replaced only now: myEvery points into the old list until here.
    list = std::move(joined);
    return !list.empty();
}

// Both inputs must ascend, and entries must name each target once, as a repeated one would be
// added twice. Example: a list with 3 at cost 0.5 and 8 at 1, merged with entries 3 and 5 at 0.2,
// becomes 3 at 0.2, 5 at 0.2 and 8 at 1.
void MergeMultiTargets(std::vector<MultiTargetTokenAttributes>& list, const std::vector<uint32_t>& entries, float cost)
{
    std::vector<MultiTargetTokenAttributes> merged;
    merged.reserve(list.size() + entries.size());
    size_t i = 0;
    size_t j = 0;
    while (i < list.size() || j < entries.size())
    {
        if (j == entries.size() || (i < list.size() && list[i].m_target < entries[j]))
        {
            merged.push_back(list[i++]);
        }
        else if (i == list.size() || entries[j] < list[i].m_target)
        {
            merged.push_back({entries[j++], cost, cost});
        }
        else
        {
            MultiTargetTokenAttributes element = list[i++];
            ++j;
            // On equal cost the existing element stays whole, including its third value.
            if (cost < element.m_cost)
                element = {element.m_target, cost, cost};
            merged.push_back(element);
        }
    }
    list = std::move(merged);
}
}  // namespace Search
