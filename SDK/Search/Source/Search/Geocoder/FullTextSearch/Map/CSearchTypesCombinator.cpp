/*
 * Walks through word-to-type assignments by nested backtracking. The outer level steps m_counts,
 * how many words a type gets; the inner level steps m_chosen, which of a type's remaining
 * candidates get it, and writes the outcome to m_assignment. resetCombination must run first, as
 * it builds the candidate lists that both levels read. m_currentType doubles as the end mark: once
 * it is kUnassigned, nextCombination returns false and the masks are 0.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesCombinator.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include <algorithm>

namespace Search
{
bool CSearchTypesCombinator::resetCombination(std::span<const CTrieDataContainerUnion> wordHits,
                                              const std::atomic<bool>& cancel)
{
    m_words = std::min(wordHits.size(), kMaxWords);
    for (uint32_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        m_candidates[type].clear();
        for (uint32_t word = 0; word < m_words; ++word)
        {
            if (!wordHits[word][type].empty())
                m_candidates[type].push_back(word);
        }
    }
    m_assignment.assign(m_words, kUnassigned);
    // Enough candidates in total is necessary but not sufficient: if word 0 reaches two types and
    // word 1 none, the counts 1 and 1 pass here and the search for a permutation then fails.
    if (m_words == 0 || !_resetCounts(0, m_words))
    {
        Finish();
        return false;
    }
    return FirstAssignmentFromCounts(cancel);
}

bool CSearchTypesCombinator::nextCombination(const std::atomic<bool>& cancel)
{
    if (m_currentType == kUnassigned)
        return false;
    if (cancel.load())
    {
        Finish();
        return false;
    }
    // The counts stay the same here, so m_currentType remains valid without being recomputed.
    if (_nextPermutation())
        return true;
    if (!_nextCounts())
    {
        Finish();
        return false;
    }
    return FirstAssignmentFromCounts(cancel);
}

bool CSearchTypesCombinator::hasNextType(const std::atomic<bool>&) const
{
    return m_currentType != kUnassigned;
}

TokenMask CSearchTypesCombinator::getCombinationMask(SearchData::Type t) const
{
    TokenMask mask = 0;
    if (m_currentType == kUnassigned)
        return mask;
    for (size_t word = 0; word < m_words; ++word)
    {
        if (m_assignment[word] == t)
            mask |= TokenMask{1} << word;
    }
    return mask;
}

bool CSearchTypesCombinator::FirstAssignmentFromCounts(const std::atomic<bool>& cancel)
{
    do
    {
        if (cancel.load())
            break;
        if (_resetPermutation(0))
        {
            m_currentType = 0;
            for (uint32_t type = 0; type < SearchData::kTypeCount; ++type)
            {
                if (m_counts[type] > 0)
                    m_currentType = type;
            }
            return true;
        }
    } while (_nextCounts());
    Finish();
    return false;
}

void CSearchTypesCombinator::Finish()
{
    m_currentType = kUnassigned;
}

bool CSearchTypesCombinator::_resetCounts(size_t first, size_t words)
{
    for (size_t type = first; type < SearchData::kTypeCount; ++type)
    {
        // Greedy from the lowest type: 3 words with 2 candidates in type 0 and 2 in type 1 give
        // the counts 2 and 1.
        m_counts[type] = std::min(words, m_candidates[type].size());
        words -= m_counts[type];
    }
    return words == 0;
}

bool CSearchTypesCombinator::_nextCounts()
{
    // The last type takes what is left: a distribution is stepped at an earlier one that can give a word up to the
    // types after it.
    size_t after = m_counts[SearchData::kTypeCount - 1];
    for (size_t type = SearchData::kTypeCount - 1; type-- > 0;)
    {
        // Here after is the number of words held by the types above this one, and room the most
        // they could hold. With two words that both reach types 0 and 1, the counts run 2/0, 1/1,
        // 0/2.
        if (m_counts[type] > 0)
        {
            size_t room = 0;
            for (size_t later = type + 1; later < SearchData::kTypeCount; ++later)
                room += m_candidates[later].size();
            if (after + 1 <= room)
            {
                --m_counts[type];
                return _resetCounts(type + 1, after + 1);
            }
        }
        after += m_counts[type];
    }
    return false;
}

void CSearchTypesCombinator::_assignAppliedTypes(size_t t)
{
    for (uint32_t& type : m_assignment)
    {
        if (type != kUnassigned && type >= t)
            type = kUnassigned;
    }
    for (size_t i = 0; i < m_remaining[t].size(); ++i)
    {
        if (m_chosen[t][i])
            m_assignment[m_remaining[t][i]] = static_cast<uint32_t>(t);
    }
}

bool CSearchTypesCombinator::_resetPermutation(size_t t)
{
    if (t == SearchData::kTypeCount)
        return true;
    // A failed or earlier attempt leaves words marked with this type or higher ones; they must be
    // free again before the remaining candidates are collected.
    for (uint32_t& type : m_assignment)
    {
        if (type != kUnassigned && type >= t)
            type = kUnassigned;
    }
    m_remaining[t].clear();
    for (const uint32_t word : m_candidates[t])
    {
        if (m_assignment[word] == kUnassigned)
            m_remaining[t].push_back(word);
    }
    // Lower types took too many of this type's candidates. False sends the caller back to try
    // another choice for the type below.
    if (m_counts[t] > m_remaining[t].size())
        return false;
    // The chosen bits last: the first arrangement in the order of std::next_permutation.
    m_chosen[t].assign(m_remaining[t].size(), false);
    std::fill(m_chosen[t].end() - static_cast<std::ptrdiff_t>(m_counts[t]), m_chosen[t].end(), true);
    _assignAppliedTypes(t);
    // If the higher types cannot be served, this type's choice is varied. Say type 0 has
    // candidates 0 and 1, type 1 has candidate 0, and both counts are 1: giving word 1 to type 0
    // works, giving it word 0 leaves type 1 none.
    return _resetPermutation(t + 1) || _stepPermutation(t);
}

bool CSearchTypesCombinator::_stepPermutation(size_t t)
{
    while (std::next_permutation(m_chosen[t].begin(), m_chosen[t].end()))
    {
        _assignAppliedTypes(t);
        if (_resetPermutation(t + 1))
            return true;
    }
    return false;
}

bool CSearchTypesCombinator::_nextPermutation()
{
    // An exhausted type has wrapped back to its first arrangement; stepping a lower one rebuilds
    // the types above it anyway.
    for (size_t t = SearchData::kTypeCount; t-- > 0;)
    {
        if (_stepPermutation(t))
            return true;
    }
    return false;
}
}  // namespace Search
