/*
 * Collects entries with their names and words, and fills a search index from them. Adding an entry
 * stores its names, sets its name reference and makes one token per index word, each pointing back
 * at the entry. Names, multilingual tables and multi-parent lists grow in buffers of their own and
 * join the index only at layout. Changes made through the index accessor are kept, except in those
 * three sections.
 */
#include "MapWriter/Search/SearchIndexBuilder.h"

#include <algorithm>

namespace MapWriter
{
namespace
{
constexpr SearchTypeInfo kTokenInfo{11, 4, 1, 1, 1, 1, 0, 0, 1};
}  // namespace

// m_multilang writes the language codes into m_names while it is constructed, so m_names must stay
// declared before it.
SearchIndexBuilder::SearchIndexBuilder(uint32_t version, const std::vector<std::string>& languages,
                                       uint8_t defaultLanguages)
    : m_multilang(m_names, languages, defaultLanguages)
{
    m_index.version = version;
    m_index.layouts = SearchRecordLayoutsFor(version);
    for (SearchTypeInfo& info : m_index.typeInfos)
    {
        info.tokenDataSize = kTokenInfo.tokenDataSize;
        info.hasCoarsePosition = kTokenInfo.hasCoarsePosition;
        info.hasTokenData = kTokenInfo.hasTokenData;
        info.hasLanguage = kTokenInfo.hasLanguage;
    }
}

uint32_t SearchIndexBuilder::Add(size_t type, SearchEntry entry)
{
    std::vector<std::pair<uint32_t, uint8_t>> variants;
    for (const SearchName& name : entry.names)
        variants.emplace_back(m_names.Add(name.text), name.language);
    // One name is referenced directly, several through a table; with none the record keeps the
    // name field it came with.
    if (variants.size() == 1)
        entry.record.name = SingleNameReference(variants.front().first);
    else if (!variants.empty())
        entry.record.name = m_multilang.AddTable(variants);
    // Taken before the entry is appended, so it is the entry's own index; at() throws
    // std::out_of_range for a bad type, which covers the unchecked [type] uses below.
    const auto index = static_cast<uint32_t>(m_index.entries.at(type).size());
    const bool located = entry.record.x != INT32_MIN && entry.record.y != INT32_MIN;
    // INT32_MIN in either coordinate marks an entry without a place, which gets 0xFFFFFFFF unless
    // a coarse position is supplied.
    const uint32_t coarse =
        entry.coarsePosition.value_or(located ? SearchCoarseWord(entry.record.x, entry.record.y) : 0xFFFFFFFFu);
    for (size_t variant = 0; variant < entry.names.size(); ++variant)
    {
        const SearchName& name = entry.names[variant];
        for (size_t position = 0; position < name.words.size(); ++position)
        {
            SearchToken token;
            token.target = index;
            // Priority in the high four bits, word number in the low four: priority 15 and the
            // second word give 0xF1. Words from the sixteenth on share number 15.
            token.tokenData = static_cast<uint8_t>((entry.priority << 4) | std::min<size_t>(position, 15));
            token.nameVariant = static_cast<uint8_t>(variant);
            token.language = name.language;
            token.coarsePosition = coarse;
            m_index.tokens[type].push_back({name.words[position], token});
        }
    }
    m_index.entries[type].push_back(entry.record);
    return index;
}

void SearchIndexBuilder::AddToken(size_t type, std::u32string word, const SearchToken& token)
{
    m_index.tokens.at(type).push_back({std::move(word), token});
}

uint32_t SearchIndexBuilder::AddMultiparentList(const std::vector<uint32_t>& entries)
{
    const auto position = static_cast<uint32_t>(m_multiparent.size());
    AppendLittleEndian(m_multiparent, static_cast<uint32_t>(entries.size()));
    for (const uint32_t entry : entries)
        AppendLittleEndian(m_multiparent, entry);
    // After a first list of two entries (12 bytes) the next list returns 0x8000000C.
    return position | 0x80000000u;
}

LaidOutSearchIndex SearchIndexBuilder::LayOut() const
{
    // Works on a copy, so the builder can take more entries and be laid out again.
    SearchIndex index = m_index;
    index.names = m_names.GetBytes();
    index.multilang = m_multilang.GetBytes();
    index.multiparent = m_multiparent;
    return LayOutSearchIndex(index);
}
}  // namespace MapWriter
