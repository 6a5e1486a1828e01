/*
 * Turns a search index held in memory into the sections of a pack. For each type it encodes the
 * entries, settles the token order and collects one trie word per token. The trie is encoded once
 * after the loop, because it spans the words of all types. The remaining sections are copied or
 * encoded independently of that order.
 */
#include "MapWriter/Search/SearchIndex.h"

#include <algorithm>
#include <numeric>

namespace MapWriter
{
namespace
{
bool HasTokenSection(const SearchTypeInfo& info)
{
    return info.hasCoarsePosition != 0 || info.hasTokenData != 0 || info.hasLanguage != 0;
}
}  // namespace

LaidOutSearchIndex LayOutSearchIndex(const SearchIndex& index)
{
    LaidOutSearchIndex laidOut;
    SearchPackFile& pack = laidOut.pack;
    pack.version = index.version;
    pack.bounds = index.bounds;
    pack.typeInfos = index.typeInfos;
    std::vector<SearchTrieWord> words;
    for (size_t type = 0; type < kSearchTypeCount; ++type)
    {
        for (const SearchRecord& entry : index.entries[type])
            AppendBytes(pack.sections[SearchEntrySection(type)], EncodeSearchRecord(index.layouts[type], entry));
        const std::vector<SearchIndexToken>& tokens = index.tokens[type];
        std::vector<size_t>& order = laidOut.tokenOrder[type];
        order.resize(tokens.size());
        std::iota(order.begin(), order.end(), size_t(0));
        const bool section = HasTokenSection(index.typeInfos[type]);
        // Stable, so tokens with the same word keep the order they were given in; without a
        // section the order stays as given.
        if (section)
            std::stable_sort(order.begin(), order.end(),
                             [&tokens](size_t a, size_t b) { return tokens[a].word < tokens[b].word; });
        std::vector<SearchToken> stored;
        for (size_t position = 0; position < order.size(); ++position)
        {
            const SearchIndexToken& token = tokens[order[position]];
            SearchTrieWord word{token.word, {}};
            // With a token section the trie refers to the token's place after sorting, otherwise
            // straight to its target. For words B, A the sorted order is 1, 0, so A gets record 0
            // and B record 1.
            word.records[type] = {section ? static_cast<uint32_t>(position) : token.token.target, 1};
            words.push_back(std::move(word));
            // Filled in the same order as the trie positions, so record n of the section is the
            // token the trie calls n.
            stored.push_back(token.token);
        }
        if (section)
            pack.sections[SearchTokenSection(type)] = EncodeSearchTokens(index.typeInfos[type], stored);
    }
    laidOut.trie = EncodeSearchTrie(std::move(words), index.trie);
    pack.sections[kSearchTrieSection] = laidOut.trie.bytes;
    pack.sections[kSearchHierarchySection] = EncodeSearchHierarchy(index.hierarchy);
    pack.sections[kSearchNamesSection] = index.names;
    pack.sections[kSearchMultilangSection] = index.multilang;
    pack.sections[kSearchMultiparentSection] = index.multiparent;
    pack.sections[kSearchCategoryPoisSection] = index.categoryPois;
    return laidOut;
}
}  // namespace MapWriter
