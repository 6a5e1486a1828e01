/*
 * Walks the trie along the code points of a query word and gathers the records it meets in a map
 * keyed by cost. LookUp goes to the store of exact answers first and runs the walk only when that
 * holds none. The walk recurses node by node: it matches the label, then either follows children
 * while token characters remain or, at the token's end, adds the node's records. Costs are settled
 * once, after the whole walk.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/ExactSearchMethod.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/Internal/StoredLookup.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/TrieCharacters.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>

namespace Search::ExactSearchMethod
{
namespace
{
using TrieCharacters::charMatch;

// Appends the code points of text: byte by byte while they are ASCII, as index words and queries mostly are.
template <class Out> void AppendCharacters(const Root::CString& text, Out& out)
{
    const char* bytes = text.GetBuffer();
    const uint32_t size = text.GetBufferSize();
    uint32_t ascii = 0;
    while (ascii < size && static_cast<unsigned char>(bytes[ascii]) < 0x80)
        out.push_back(static_cast<char32_t>(bytes[ascii++]));
    if (ascii == size)
        return;
    // Every byte passed so far is a whole character, so the count is a valid offset and the cut
    // cannot split a sequence.
    const Root::CString rest(text.begin() + static_cast<int>(ascii), text.end());
    for (const char32_t c : rest)
        out.push_back(c);
}

// A label's characters on the stack: a label holds at most 255 bytes.
struct LabelCharacters
{
    std::array<char32_t, 255> characters;
    size_t size = 0;

    // No bound is tested: a label of 255 bytes decodes to at most 255 characters, so a longer
    // label format would need a larger array.
    void push_back(char32_t c) { characters[size++] = c; }
};

// Holds references and a view only, so the token's characters must outlive the walk; the position
// is passed by value, which leaves each branch its own.
struct Walk
{
    CSearchBundle& bundle;
    std::u32string_view token;
    bool exact;
    const std::atomic<bool>& cancel;
    TrieResultMap& results;

    // The node reached with token characters [0, pos) matched.
    void From(CTrie* node, size_t pos) const
    {
        // Leaves whatever was added so far in the results, so a cancelled walk may be incomplete.
        if (cancel.load(std::memory_order_relaxed))
            return;
        node->read(bundle);
        bool complete = true;
        if (const Root::CString* label = node->getLabel())
        {
            LabelCharacters characters;
            AppendCharacters(*label, characters);
            // Each label character uses up at least one token character, so a label of 5 cannot be
            // matched whole with 3 left.
            if (exact && characters.size > token.size() - pos)
                return;
            size_t matched = 0;
            for (; matched < characters.size && pos < token.size(); ++matched)
            {
                // The two-character form first, and never undone.
                if (token.size() - pos >= 2 && charMatch(characters.characters[matched], token[pos], token[pos + 1]))
                    pos += 2;
                else if (charMatch(characters.characters[matched], token[pos]))
                    pos += 1;
                else
                    return;
            }
            // Token "BER" against label "BERLIN" stops at 3 of 6: the node's own word is not equal
            // to the token, though it starts with it.
            complete = matched == characters.size;
        }
        // Token characters can be left only when the label was matched to its end, so the children
        // continue at pos.
        if (pos < token.size())
        {
            if (node->hasWildChildren())
            {
                for (const auto& [c, child] : node->getWildChildren(bundle))
                {
                    if (charMatch(c, token[pos]))
                        From(child, pos + 1);
                    // Both forms are followed here, unlike in a label, because each may lead to a
                    // different word.
                    if (token.size() - pos >= 2 && charMatch(c, token[pos], token[pos + 1]))
                        From(child, pos + 2);
                }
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
    // A lookup allocates no more than its results: the token's characters go on the stack.
    std::array<std::byte, 1024> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    std::pmr::u32string characters(&memory);
    // A token never has more characters than bytes, so the string does not grow while it is
    // filled.
    characters.reserve(token.GetBufferSize());
    AppendCharacters(token, characters);
    Walk{bundle, characters, exact, cancel, results}.From(root, 0);
    KeepLowestCosts(results);
}

SharedTrieLookupAnswer LookUp(CFullTextSearch& search, const TrieDataCacheKey& key, const std::atomic<bool>& cancel)
{
    // The exact flag is part of the key, which keeps whole-word and prefix answers for the same
    // word apart.
    return LookUpThroughStorage(
        search.dataCache().exactStorage(), key, cancel,
        [&](TrieResultMap& results)
        { GetWordsStartingWith(search.trie(), search.pack(), key.m_token, key.m_exact, cancel, results); });
}
}  // namespace Search::ExactSearchMethod
