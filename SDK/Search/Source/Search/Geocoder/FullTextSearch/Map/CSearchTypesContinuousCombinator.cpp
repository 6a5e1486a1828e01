#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchHierarchy.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include <algorithm>
#include <cstddef>

namespace Search
{
namespace
{
bool IsDirectParent(const CSearchHierarchyNode* node, uint32_t parent)
{
    return node != nullptr && std::any_of(node->parents.begin(), node->parents.end(),
                                          [parent](const CSearchHierarchyNode* p) { return p->type == parent; });
}
}  // namespace

bool CSearchTypesContinuousCombinator::resetCombination(std::span<const CTrieDataContainerUnion> wordHits,
                                                        const SearchHierarchy& hierarchy,
                                                        std::bitset<SearchData::kTypeCount> allowedTypes,
                                                        const std::atomic<bool>&)
{
    m_words = std::min(wordHits.size(), kMaxWords);
    m_allowedTypes = allowedTypes;
    m_allWordsMask = static_cast<TokenMask>((1u << m_words) - 1);
    m_typeWords.fill(0);
    for (auto& lists : m_combinations)
        lists.clear();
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

void CSearchTypesContinuousCombinator::Append(SearchData::Type type, TokenMask mask, const SearchData::Type* base,
                                              size_t first, size_t last)
{
    Assignments& list = m_combinations[type][mask];
    if (Count(list) >= kMaxAssignments)
        return;
    const size_t at = list.size();
    if (base != nullptr)
        list.insert(list.end(), base, base + m_words);
    else
        list.resize(at + m_words, type);
    std::fill(list.begin() + static_cast<ptrdiff_t>(at + first), list.begin() + static_cast<ptrdiff_t>(at + last + 1),
              type);
}

bool CSearchTypesContinuousCombinator::_initType(const SearchHierarchy& hierarchy)
{
    while (true)
    {
        m_combinationIndex = 0;
        const auto type = static_cast<SearchData::Type>(m_currentType);
        const CSearchHierarchyNode* node = hierarchy.node(type);
        for (uint32_t start = 0; start < m_words; ++start)
        {
            if (!Reaches(start, type))
                continue;
            TokenMask mask = 0;
            for (uint32_t end = start; end < m_words && Reaches(end, type); ++end)
            {
                mask |= 1u << end;
                if (mask == m_allWordsMask && !m_allowedTypes.test(type))
                    continue;
                Append(type, mask, nullptr, start, end);
                for (uint32_t lower = 0; lower < type; ++lower)
                {
                    for (const auto& [lowerMask, assignments] : m_combinations[lower])
                    {
                        if ((lowerMask & mask) != 0)
                            continue;
                        const TokenMask joined = mask | lowerMask;
                        const bool fits = joined == m_allWordsMask
                                              ? IsDirectParent(node, lower) && m_allowedTypes.test(type)
                                              : node != nullptr && !node->children.empty();
                        if (!fits)
                            continue;
                        for (size_t i = 0; i < Count(assignments); ++i)
                            Append(type, joined, assignments.data() + i * m_words, start, end);
                    }
                }
            }
        }
        if (type == SearchData::Country)
        {
            // A country named by two separate runs of a longer request.
            std::vector<TokenMask> masks;
            for (const auto& [mask, assignments] : m_combinations[type])
                masks.push_back(mask);
            for (const TokenMask a : masks)
            {
                for (const TokenMask b : masks)
                {
                    const TokenMask joined = a | b;
                    if ((a & b) == 0 && joined != m_allWordsMask && !m_combinations[type].contains(joined))
                        Append(type, joined, nullptr, 0, m_words - 1);
                }
            }
        }
        const auto complete = m_combinations[type].find(m_allWordsMask);
        if (complete != m_combinations[type].end() && Count(complete->second) > 0)
            return true;
        if (++m_currentType == SearchData::kTypeCount)
            return false;
    }
}

void CSearchTypesContinuousCombinator::Select()
{
    m_current.clear();
    if (m_currentType >= SearchData::kTypeCount)
        return;
    const auto found = m_combinations[m_currentType].find(m_allWordsMask);
    if (found == m_combinations[m_currentType].end() || m_combinationIndex >= Count(found->second))
        return;
    const auto first = found->second.begin() + static_cast<ptrdiff_t>(m_combinationIndex * m_words);
    m_current.assign(first, first + static_cast<ptrdiff_t>(m_words));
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
    const auto found = m_combinations[m_currentType].find(m_allWordsMask);
    const bool more = found != m_combinations[m_currentType].end() && m_combinationIndex < Count(found->second);
    if (!more)
        _nextType(hierarchy);
    Select();
    return more;
}

void CSearchTypesContinuousCombinator::_nextType(const SearchHierarchy& hierarchy)
{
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
        if (assignment[word] == t)
            mask |= 1u << word;
    }
    return mask;
}
}  // namespace Search
