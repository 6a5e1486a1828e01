#pragma once

#include "MapWriter/Search/SearchIndex.h"
#include "MapWriter/Search/SearchNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Builds a SearchIndex from entries and their names: the names section and multilingual tables, one token record
// per index word of every name (its position in the name as token number, the entry's priority, the name's place
// and language) and the coarse position of the entry.
//
//   MapWriter::SearchIndexBuilder builder(11, {"fre", "ita", "eng"}, 1);
//   const uint32_t monaco = builder.Add(2, {city, {{0, "Monaco", {U"MONACO"}}}, 15});
//   street.city = monaco;
//   builder.Add(3, {street, {{0, "Rue Grimaldi", {U"RUE", U"GRIMALDI"}}, {1, "Via Grimaldi", {U"VIA", U"GRIMALDI"}}}});
//   MapWriter::Bytes fts = MapWriter::EncodeSearchPack(builder.LayOut().pack);
namespace MapWriter
{
struct SearchName
{
    uint8_t language = 0;  // index in the builder's languages
    std::string text;
    std::vector<std::u32string> words;  // the index words of the name, in trie characters, in name order
};

struct SearchEntry
{
    SearchRecord record;  // its name field is set by the builder
    std::vector<SearchName> names = {};
    uint8_t priority = 0;  // 0 to 15
    // Stored instead of the coarse word of the record's position.
    std::optional<uint32_t> coarsePosition = std::nullopt;
};

class SearchIndexBuilder
{
public:
    // Every type gets token records of target, token data, name place, language and coarse position (11 bytes).
    SearchIndexBuilder(uint32_t version, const std::vector<std::string>& languages, uint8_t defaultLanguages);

    // The entry's index among the entries of its type.
    uint32_t Add(size_t type, SearchEntry entry);
    // Tokens that stand for several entries (a multi-parent offset) or every entry (0xFFFFFFFF) of a type.
    void AddToken(size_t type, std::u32string word, const SearchToken& token);
    uint32_t AddMultiparentList(const std::vector<uint32_t>& entries);

    // The index to adjust (hierarchy, type infos, trie options) before it is laid out.
    SearchIndex& Index() { return m_index; }
    const SearchIndex& Index() const { return m_index; }
    LaidOutSearchIndex LayOut() const;

private:
    SearchIndex m_index;
    SearchNames m_names;
    SearchMultilang m_multilang;
    Bytes m_multiparent;
};
}  // namespace MapWriter
