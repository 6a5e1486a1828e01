/*
 * Looks up child characters in the ascending list that both trie formats share, and chooses the
 * format of a pack's root node.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieClient.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieServer.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/TrieCharacters.h"

// The header spells this bound as its own 8; hasWildChildren and WildChildCount agree only while
// the two are equal.
static_assert(Search::TrieCharacters::kFirstPlain == 8);

#include <algorithm>

namespace Search
{
size_t CTrie::FindChild(char32_t c) const
{
    const auto found = std::lower_bound(m_childChars.begin(), m_childChars.end(), c);
    // A miss answers the list's size, so compare with it before indexing.
    return found != m_childChars.end() && *found == c ? static_cast<size_t>(found - m_childChars.begin())
                                                      : m_childChars.size();
}

size_t CTrie::WildChildCount() const
{
    if (!hasWildChildren())
        return 0;
    // Characters 2, 5 and 97 give 2, the position of 97.
    return static_cast<size_t>(std::lower_bound(m_childChars.begin(), m_childChars.end(), TrieCharacters::kFirstPlain) -
                               m_childChars.begin());
}

std::unique_ptr<CTrie> CreateTrieRoot(CSearchBundle& bundle, uint32_t versionWord)
{
    if (IsServerData(versionWord) && GetVersionNumber(versionWord) >= 10)
        return std::make_unique<CTrieServer>(bundle);
    return std::make_unique<CTrieClient>(bundle);
}
}  // namespace Search
