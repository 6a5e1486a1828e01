#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/Internal/StoredLookup.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Search::FuzzySearchMethod
{
namespace
{
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A node reached and the alignment of the query with the word on the way to it.
struct TrieTraversalEntry
{
    CTrie* node = nullptr;
    EditCost::Alignment alignment;
    uint32_t dataCount = 0;  // the node's, when the entry was made
};

// The less-than of the queue's max-heap: the entry taken next costs least as a whole, then as a bound, then has
// the most records below it.
struct TrieTraversalEntryComparator
{
    size_t queryLength;

    bool operator()(const TrieTraversalEntry& a, const TrieTraversalEntry& b) const
    {
        const float wholeA = a.alignment.Whole(queryLength);
        const float wholeB = b.alignment.Whole(queryLength);
        if (wholeA != wholeB)
            return wholeA > wholeB;
        if (a.alignment.cost != b.alignment.cost)
            return a.alignment.cost > b.alignment.cost;
        return a.dataCount < b.dataCount;
    }
};

// A typed house number is one house: "13" one edit from "1" or "12" is another house, not a near spelling of
// it. Its address points count only where the number itself was found; the street's nearest held numbers are
// found by number, not here.
void KeepWholeHouseNumbers(TrieResultMap& results)
{
    for (auto it = results.begin(); it != results.end();)
    {
        if (it->first > 0)
            it->second[SearchData::AddressPoint] = CTrieDataIntervalUnion();
        it = it->second.empty() ? results.erase(it) : std::next(it);
    }
}

// Adds a node's data at a cost, when it holds any record.
void AddTrieWords(TrieResultMap& results, float cost, const CTrieDataContainer& data)
{
    if (std::any_of(data.m_ranges.begin(), data.m_ranges.end(), [](const TrieDataRange& r) { return r.IsRange(); }))
        AddAtCost(results, cost, data);
}
}  // namespace

void GetWordsStartingWith(CTrie* root, CSearchBundle& bundle, Root::Utf8Iterator begin, Root::Utf8Iterator end,
                          bool exact, const std::atomic<bool>& cancel, TrieResultMap& results)
{
    if (root == nullptr)
        return;
    const std::u32string query = EditCost::Decode(begin, end);
    const float limit = GetMaxCost(static_cast<int>(query.size()), maxCost);
    // The best cost found so far is the results' smallest key: +infinity until a match is added.
    results.try_emplace(kInfinity);
    const auto best = [&results] { return results.begin()->first; };
    const auto reach = [&best] { return std::max(best() + maxCostSpread, oneTypoCost); };
    const size_t n = query.size();
    const TrieTraversalEntryComparator less{n};
    EditCost::RowArena rows(n);
    std::vector<TrieTraversalEntry> queue{{root, EditCost::StartAlignment(query, rows), root->getDataCount()}};
    for (int taken = 0; !queue.empty() && !cancel.load(std::memory_order_relaxed) && taken < maxBranchCount; ++taken)
    {
        std::pop_heap(queue.begin(), queue.end(), less);
        TrieTraversalEntry entry = std::move(queue.back());
        queue.pop_back();
        if (entry.alignment.cost > reach())
            continue;
        CTrie* node = entry.node;
        node->read(bundle);
        if (const Root::CString* label = node->getLabel())
        {
            if (!exact)
            {
                // The best prefix of the label gives the prefix cost of every word below the node.
                EditCost::Alignment prefix = entry.alignment;
                const float cost =
                    EditCost::TraverseWord(prefix, rows, query, label->begin(), label->end(), false, limit).second;
                if (cost + minEditCost <= limit)
                    AddTrieWords(results, cost + minEditCost, node->getData(bundle, false));
            }
            // The node's own word and its children lie behind the whole label: a walk that stopped at the best
            // prefix would price them as if the rest of the label were not there.
            EditCost::TraverseWord(entry.alignment, rows, query, label->begin(), label->end(), true, limit);
        }
        const float whole = entry.alignment.Whole(n);
        if (whole <= limit)
            AddTrieWords(results, whole, node->getData(bundle, true));
        if (!exact && whole + minEditCost <= limit)
            AddTrieWords(results, whole + minEditCost, node->getData(bundle, false));
        if (entry.alignment.cost > reach())
            continue;
        node->readChildren(bundle);
        const uint16_t children = node->getChildrenCount(bundle);
        float* spare = nullptr;  // a row no child kept
        for (uint16_t i = 0; i < children; ++i)
        {
            const auto [c, child] = node->getChildBranch(i, bundle);
            if (child == nullptr)
                continue;
            float* row = spare != nullptr ? std::exchange(spare, nullptr) : rows.Allocate();
            const EditCost::Alignment& from = entry.alignment;
            const float minimum =
                EditCost::UpdateRow(from.older, from.previous, row, query, from.lastCharacter, c, from.depth + 1);
            if (minimum > std::min(limit, reach()))
            {
                spare = row;
                continue;
            }
            queue.push_back({child, {from.previous, row, c, from.depth + 1, minimum}, child->getDataCount()});
            std::push_heap(queue.begin(), queue.end(), less);
        }
    }
    results.erase(kInfinity);
}

void GetWordsStartingWith(CTrie* root, CSearchBundle& bundle, const Root::CString& token, bool exact,
                          const std::atomic<bool>& cancel, TrieResultMap& results)
{
    GetWordsStartingWith(root, bundle, token.begin(), token.end(), exact, cancel, results);
    KeepLowestCosts(results);
    if (!token.IsEmpty() && StringUtils::IsAsciiDigit(static_cast<unsigned char>(token.GetBuffer()[0])))
        KeepWholeHouseNumbers(results);
}

SharedTrieLookupAnswer LookUp(CFullTextSearch& search, const TrieDataCacheKey& key, const std::atomic<bool>& cancel)
{
    return LookUpThroughStorage(
        search.dataCache().fuzzyStorage(), key, cancel,
        [&](TrieResultMap& results)
        { GetWordsStartingWith(search.trie(), search.pack(), key.m_token, key.m_exact, cancel, results); });
}
}  // namespace Search::FuzzySearchMethod
