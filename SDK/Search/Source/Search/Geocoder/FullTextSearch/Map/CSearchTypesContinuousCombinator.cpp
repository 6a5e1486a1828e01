#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchHierarchy.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include <algorithm>

namespace Search
{
namespace
{
const CSearchTypesContinuousCombinator::Assignment kNoAssignment;

bool IsDirectParent(const CSearchHierarchyNode* node, uint32_t parent)
{
    return node != nullptr && std::any_of(node->parents.begin(), node->parents.end(),
                                          [parent](const CSearchHierarchyNode* p) { return p->type == parent; });
}
}  // namespace

bool CSearchTypesContinuousCombinator::resetCombination(const std::vector<CTrieDataContainerUnion>& wordHits,
                                                        const SearchHierarchy& hierarchy,
                                                        std::bitset<SearchData::kTypeCount> allowedTypes,
                                                        const std::atomic<bool>&)
{
    const size_t words = std::min(wordHits.size(), kMaxWords);
    m_allowedTypes = allowedTypes;
    m_allWordsMask = static_cast<TokenMask>((1u << words) - 1);
    m_wordHasType.assign(words, {});
    for (size_t word = 0; word < words; ++word)
    {
        for (uint32_t type = 0; type < SearchData::kTypeCount; ++type)
        {
            if (wordHits[word][type].empty())
                continue;
            m_wordHasType[word][type] = true;
            m_typeWords[type].push_back(static_cast<uint32_t>(word));
        }
    }
    m_currentType = 0;
    return _initType(hierarchy);
}

void CSearchTypesContinuousCombinator::Append(SearchData::Type type, TokenMask mask, Assignment assignment)
{
    std::vector<Assignment>& list = m_combinations[type][mask];
    if (list.size() < kMaxAssignments)
        list.push_back(std::move(assignment));
}

bool CSearchTypesContinuousCombinator::_initType(const SearchHierarchy& hierarchy)
{
    while (true)
    {
        m_combinationIndex = 0;
        const auto type = static_cast<SearchData::Type>(m_currentType);
        const CSearchHierarchyNode* node = hierarchy.node(type);
        const size_t words = m_wordHasType.size();
        for (const uint32_t start : m_typeWords[type])
        {
            TokenMask mask = 0;
            for (uint32_t end = start; end < words && m_wordHasType[end][type]; ++end)
            {
                mask |= 1u << end;
                if (mask == m_allWordsMask && !m_allowedTypes.test(type))
                    continue;
                Append(type, mask, Assignment(words, type));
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
                        for (Assignment assignment : assignments)
                        {
                            std::fill(assignment.begin() + start, assignment.begin() + end + 1, type);
                            Append(type, joined, std::move(assignment));
                        }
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
                        Append(type, joined, Assignment(words, type));
                }
            }
        }
        const auto complete = m_combinations[type].find(m_allWordsMask);
        if (complete != m_combinations[type].end() && !complete->second.empty())
            return true;
        if (++m_currentType == SearchData::kTypeCount)
            return false;
    }
}

const CSearchTypesContinuousCombinator::Assignment& CSearchTypesContinuousCombinator::get() const
{
    if (m_currentType >= SearchData::kTypeCount)
        return kNoAssignment;
    const auto found = m_combinations[m_currentType].find(m_allWordsMask);
    if (found == m_combinations[m_currentType].end() || m_combinationIndex >= found->second.size())
        return kNoAssignment;
    return found->second[m_combinationIndex];
}

bool CSearchTypesContinuousCombinator::nextCombination(const SearchHierarchy& hierarchy, const std::atomic<bool>&)
{
    if (m_currentType >= SearchData::kTypeCount)
        return false;
    ++m_combinationIndex;
    const auto found = m_combinations[m_currentType].find(m_allWordsMask);
    if (found != m_combinations[m_currentType].end() && m_combinationIndex < found->second.size())
        return true;
    _nextType(hierarchy);
    return false;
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
