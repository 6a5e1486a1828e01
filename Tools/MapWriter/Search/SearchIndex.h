#pragma once

#include "MapWriter/Search/SearchHierarchy.h"
#include "MapWriter/Search/SearchPackFile.h"
#include "MapWriter/Search/SearchRecords.h"
#include "MapWriter/Search/SearchTokens.h"
#include "MapWriter/Search/SearchTrie.h"

#include <array>
#include <string>
#include <vector>

// A whole search pack from its entries and index words: the token records of each type ordered by word, the trie
// over them, and the other sections as given.
//
//   MapWriter::SearchIndex index;
//   index.entries[2].push_back(monacoVille);                         // a city
//   index.tokens[2].push_back({U"MONACO", {.target = 0}});            // its word
//   MapWriter::Bytes fts = MapWriter::EncodeSearchPack(MapWriter::LayOutSearchIndex(index).pack);
namespace MapWriter
{
struct SearchIndexToken
{
    std::u32string word;  // in trie characters
    SearchToken token;
};

struct SearchIndex
{
    uint32_t version = 11;
    SearchBounds bounds;
    std::array<SearchTypeInfo, kSearchTypeCount> typeInfos{};
    std::array<ESearchRecordLayout, kSearchTypeCount> layouts = SearchRecordLayoutsFor(11);
    std::array<std::vector<SearchRecord>, kSearchTypeCount> entries;
    // A type without a token section (no coarse position, token data or language) has no token records: its
    // tokens' targets are the entries a word reaches, and its entries must then be ordered by word.
    std::array<std::vector<SearchIndexToken>, kSearchTypeCount> tokens;
    SearchHierarchy hierarchy;
    Bytes names;
    Bytes multilang;
    Bytes multiparent;
    Bytes categoryPois;  // SearchCategoryPois.h
    SearchTrieOptions trie;
};

struct LaidOutSearchIndex
{
    SearchPackFile pack;
    WrittenSearchTrie trie;
    // By type: the tokens in their stored order (positions in SearchIndex::tokens).
    std::array<std::vector<size_t>, kSearchTypeCount> tokenOrder;
};

LaidOutSearchIndex LayOutSearchIndex(const SearchIndex& index);
}  // namespace MapWriter
