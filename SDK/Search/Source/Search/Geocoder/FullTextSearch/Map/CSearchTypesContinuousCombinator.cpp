/*
 * Builds assignments of words to types out of runs of neighbouring words, one type at a time in
 * ascending order. _initType joins the runs of the current type with entries kept from lower types
 * and stops at the first type that has assignments covering all words. Select copies one of these
 * into m_current, which get and the count and mask queries read. nextCombination steps within the
 * type and, when it is used up, moves on to the next type itself, so its false ends a type and
 * hasNextType tells whether another one is selected.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchHierarchy.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

namespace Search
{
namespace
{
template <class Entries, size_t... Types>
std::array<Entries, sizeof...(Types)> EntriesIn(std::pmr::memory_resource& store, std::index_sequence<Types...>)
{
    // The comma expression drops the index and yields one container per type, each built on the
    // shared store.
    return {((void)Types, Entries(&store))...};
}

bool IsDirectParent(const CSearchHierarchyNode* node, uint32_t parent)
{
    return node != nullptr && std::any_of(node->parents.begin(), node->parents.end(),
                                          [parent](const CSearchHierarchyNode* p) { return p->type == parent; });
}
}  // namespace

CSearchTypesContinuousCombinator::CSearchTypesContinuousCombinator()
    : m_entries(EntriesIn<Entries>(m_entryStore, std::make_index_sequence<SearchData::kTypeCount>()))
{
}

bool CSearchTypesContinuousCombinator::resetCombination(std::span<const CTrieDataContainerUnion> wordHits,
                                                        const SearchHierarchy& hierarchy,
                                                        std::bitset<SearchData::kTypeCount> allowedTypes,
                                                        const std::atomic<bool>&)
{
    m_words = std::min(wordHits.size(), kMaxWords);
    m_allowedTypes = allowedTypes;
    m_allWordsMask = static_cast<TokenMask>((1u << m_words) - 1);
    m_typeWords.fill(0);
    for (Entries& entries : m_entries)
        entries.clear();
    for (size_t word = 0; word < m_words; ++word)
    {
        for (uint32_t type = 0; type < SearchData::kTypeCount; ++type)
        {
            if (!wordHits[word][type].empty())
                m_typeWords[type] |= 1u << word;
        }
    }
    m_currentType = 0;
    const bool found = _initType(hierarchy);
    Select();
    return found;
}

void CSearchTypesContinuousCombinator::Append(SearchData::Type type, TokenMask mask, const Entry* base, size_t first,
                                              size_t last)
{
    uint16_t& count = m_counts[mask];
    // Once a mask has kMaxAssignments entries, later ones are dropped. Count and entry are added
    // together, since Select finds the complete assignments by their count.
    if (count >= kMaxAssignments)
        return;
    ++count;
    Entries& entries = m_entries[type];
    if (entries.capacity() == 0)
        entries.reserve(kFirstEntries);
    // Growing this vector cannot invalidate base, which points into the entries of a lower type.
    Entry& entry = entries.emplace_back();
    entry.mask = mask;
    entry.made = static_cast<uint32_t>(entries.size() - 1);
    // Words outside the mask hold a filler value until a later run covers them. With two words, a
    // type 0 run on word 0 stores 0,0; joined with a type 2 run on word 1 it becomes 0,2.
    if (base != nullptr)
        entry.types = base->types;
    else
        entry.types.fill(type);
    std::fill(entry.types.begin() + static_cast<ptrdiff_t>(first),
              entry.types.begin() + static_cast<ptrdiff_t>(last + 1), type);
}

bool CSearchTypesContinuousCombinator::_initType(const SearchHierarchy& hierarchy)
{
    while (true)
    {
        m_combinationIndex = 0;
        const auto type = static_cast<SearchData::Type>(m_currentType);
        // A type no word reaches has no assignment, not even a country of two runs: most types of a request.
        if (m_typeWords[type] == 0)
        {
            if (++m_currentType == SearchData::kTypeCount)
                return false;
            continue;
        }
        // The counts describe the current type alone, while the entries of lower types are kept as
        // the parts to join with.
        std::fill_n(m_counts.begin(), size_t(m_allWordsMask) + 1, 0);
        const CSearchHierarchyNode* node = hierarchy.node(type);
        // The lower types with assignments, which every run of this type tries: most types have none.
        uint32_t lowerWithEntries = 0;
        for (uint32_t lower = 0; lower < type; ++lower)
        {
            if (!m_entries[lower].empty())
                lowerWithEntries |= 1u << lower;
        }
        for (uint32_t start = 0; start < m_words; ++start)
        {
            if (!Reaches(start, type))
                continue;
            TokenMask mask = 0;
            for (uint32_t end = start; end < m_words && Reaches(end, type); ++end)
            {
                mask |= 1u << end;
                // A type that is not allowed may not end a complete assignment, but its shorter
                // runs are still stored so that higher types can build on them.
                if (mask == m_allWordsMask && !m_allowedTypes.test(type))
                    continue;
                Append(type, mask, nullptr, start, end);
                // Clearing the lowest set bit visits just the types with entries: 101 in binary
                // gives type 0, then type 2.
                for (uint32_t lowers = lowerWithEntries; lowers != 0; lowers &= lowers - 1)
                {
                    const auto lower = static_cast<uint32_t>(std::countr_zero(lowers));
                    for (const Entry& lowerEntry : m_entries[lower])
                    {
                        // A word can have one type, so overlapping parts are not joined.
                        if ((lowerEntry.mask & mask) != 0)
                            continue;
                        const TokenMask joined = mask | lowerEntry.mask;
                        // A join that covers all words needs the lower entry's type as a direct
                        // parent and an allowed current type. A partial join is useful only as a
                        // part for later types, so it is kept if this type has children.
                        const bool fits = joined == m_allWordsMask
                                              ? IsDirectParent(node, lower) && m_allowedTypes.test(type)
                                              : node != nullptr && !node->children.empty();
                        if (fits)
                            Append(type, joined, &lowerEntry, start, end);
                    }
                }
            }
        }
        if (type == SearchData::Country)
        {
            // A country named by two separate runs of a longer request.
            std::vector<TokenMask> masks;
            // The masks are collected before anything is appended, so a join consists of two of
            // them and is not extended by a third.
            for (TokenMask mask = 0; mask <= m_allWordsMask; ++mask)
            {
                if (m_counts[mask] > 0)
                    masks.push_back(mask);
            }
            for (const TokenMask a : masks)
            {
                for (const TokenMask b : masks)
                {
                    const TokenMask joined = a | b;
                    // The zero count keeps a pair from being added again in reverse order and
                    // leaves out neighbouring runs, whose union is already a run. Words 0 and 2
                    // give the masks 001 and 100, joined to 101 if the request has more than three
                    // words.
                    if ((a & b) == 0 && joined != m_allWordsMask && m_counts[joined] == 0)
                        Append(type, joined, nullptr, 0, m_words - 1);
                }
            }
        }
        // Mostly made in mask order already; else sorted in place, without the buffer of a stable sort, each
        // mask's still in the order they were made.
        Entries& entries = m_entries[type];
        const auto byMask = [](const Entry& a, const Entry& b) { return a.mask < b.mask; };
        if (!std::is_sorted(entries.begin(), entries.end(), byMask))
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b)
                      { return a.mask != b.mask ? a.mask < b.mask : a.made < b.made; });
        // Stops with m_currentType at this type. Without a complete assignment its entries remain
        // as parts for the next types.
        if (m_counts[m_allWordsMask] > 0)
            return true;
        if (++m_currentType == SearchData::kTypeCount)
            return false;
    }
}

void CSearchTypesContinuousCombinator::Select()
{
    m_current.clear();
    // Past the last type the selection stays empty, so get returns no words and the count and mask
    // queries give 0.
    if (m_currentType >= SearchData::kTypeCount)
        return;
    if (m_combinationIndex >= m_counts[m_allWordsMask])
        return;
    // The complete assignments come last: every other mask is a part of the complete one.
    const Entries& entries = m_entries[m_currentType];
    const Entry& entry = entries[entries.size() - m_counts[m_allWordsMask] + m_combinationIndex];
    m_current.assign(entry.types.begin(), entry.types.begin() + static_cast<ptrdiff_t>(m_words));
}

const CSearchTypesContinuousCombinator::Assignment& CSearchTypesContinuousCombinator::get() const
{
    return m_current;
}

bool CSearchTypesContinuousCombinator::nextCombination(const SearchHierarchy& hierarchy, const std::atomic<bool>&)
{
    if (m_currentType >= SearchData::kTypeCount)
        return false;
    ++m_combinationIndex;
    const bool more = m_combinationIndex < m_counts[m_allWordsMask];
    // With three complete assignments, reset selects the first, two calls return true, and the
    // third returns false with the next type's first assignment already selected, if there is one.
    if (!more)
        _nextType(hierarchy);
    Select();
    return more;
}

void CSearchTypesContinuousCombinator::_nextType(const SearchHierarchy& hierarchy)
{
    // _initType may skip several types, and leaves m_currentType at kTypeCount when none has a
    // complete assignment.
    if (++m_currentType < SearchData::kTypeCount)
        _initType(hierarchy);
}

bool CSearchTypesContinuousCombinator::hasNextType(const std::atomic<bool>&) const
{
    return m_currentType != SearchData::kTypeCount;
}

uint32_t CSearchTypesContinuousCombinator::getTypeCount(SearchData::Type t) const
{
    const Assignment& assignment = get();
    return static_cast<uint32_t>(std::count(assignment.begin(), assignment.end(), t));
}

TokenMask CSearchTypesContinuousCombinator::getCombinationMask(SearchData::Type t) const
{
    const Assignment& assignment = get();
    TokenMask mask = 0;
    for (size_t word = 0; word < assignment.size(); ++word)
    {
        // Bit n stands for word n: the assignment 0,2,2 gives type 2 the mask 110 in binary.
        if (assignment[word] == t)
            mask |= 1u << word;
    }
    return mask;
}
}  // namespace Search
