#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/ExactSearchMethod.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/Internal/StoredLookup.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/TrieCharacters.h"

#include <string>

namespace Search::ExactSearchMethod
{
namespace
{
using TrieCharacters::charMatch;

struct Walk
{
    CSearchBundle& bundle;
    const std::u32string& token;
    bool exact;
    const std::atomic<bool>& cancel;
    TrieResultMap& results;

    // The node reached with token characters [0, pos) matched.
    void From(CTrie* node, size_t pos) const
    {
        if (cancel.load(std::memory_order_relaxed))
            return;
        node->read(bundle);
        bool complete = true;
        if (const Root::CString* label = node->getLabel())
        {
            const std::u32string characters = EditCost::Decode(label->begin(), label->end());
            if (exact && characters.size() > token.size() - pos)
                return;
            size_t matched = 0;
            for (; matched < characters.size() && pos < token.size(); ++matched)
            {
                // The two-character form first, and never undone.
                if (token.size() - pos >= 2 && charMatch(characters[matched], token[pos], token[pos + 1]))
                    pos += 2;
                else if (charMatch(characters[matched], token[pos]))
                    pos += 1;
                else
                    return;
            }
            complete = matched == characters.size();
        }
        if (pos < token.size())
        {
            for (const auto& [c, child] : node->getWildChildren(bundle))
            {
                if (charMatch(c, token[pos]))
                    From(child, pos + 1);
                if (token.size() - pos >= 2 && charMatch(c, token[pos], token[pos + 1]))
                    From(child, pos + 2);
            }
            if (CTrie* child = node->getChild(token[pos], bundle))
                From(child, pos + 1);
            return;
        }
        if (complete)
            AddAtCost(results, 0.0f, node->getData(bundle, true));
        if (!exact)
            AddAtCost(results, FuzzySearchMethod::minEditCost, node->getData(bundle, false));
    }
};
}  // namespace

void GetWordsStartingWith(CTrie* root, CSearchBundle& bundle, const Root::CString& token, bool exact,
                          const std::atomic<bool>& cancel, TrieResultMap& results)
{
    if (root == nullptr)
        return;
    const std::u32string characters = EditCost::Decode(token.begin(), token.end());
    Walk{bundle, characters, exact, cancel, results}.From(root, 0);
    KeepLowestCosts(results);
}

void GetWordsStartingWith(CFullTextSearch& search, const Root::CString& token, bool exact,
                          const std::atomic<bool>& cancel, TrieResultMap& results, CTrieDataContainerUnion& all)
{
    LookUpThroughStorage(search.dataCache().exactStorage(), token, exact, cancel, results, all,
                         [&] { GetWordsStartingWith(search.trie(), search.pack(), token, exact, cancel, results); });
}
}  // namespace Search::ExactSearchMethod
