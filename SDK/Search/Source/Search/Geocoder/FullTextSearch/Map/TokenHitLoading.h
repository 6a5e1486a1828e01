#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Search
{
class CFTSearchTask;
class CFullTextSearch;
class CTokenSearchResults;
class CTrieDataCache;

// The hits of one type for one set of request words, loaded and joined once per search pass, and their parents.
struct CMergedTokenParentsCache
{
    std::vector<CReducedTokenAttributes> m_tokens;  // sorted by entry, name variant, greater mask
    // Per map language: the entries reached by hits standing for many or every entry. Made only for a word that
    // has such hits, as few have; m_languageCount says how many languages they stand for, made or not.
    std::vector<std::vector<MultiTargetTokenAttributes>> m_multiTargets;
    size_t m_languageCount = 0;
    // Per parent slot of the type's node: for hit h of m_tokens, its parents' (first, count) slice of
    // m_parentIndices.
    std::array<std::vector<std::pair<uint32_t, uint32_t>>, CExtendedTokenAttributes::kParentLinks> m_parentRanges;
    std::array<std::vector<uint32_t>, CExtendedTokenAttributes::kParentLinks> m_parentIndices;
    bool m_bLoaded = false;  // a one-word entry read from the index

    void Clear()
    {
        m_tokens.clear();
        m_multiTargets.clear();
        m_languageCount = 0;
    }
    // The languages of the lists, made or not.
    size_t LanguageCount() const { return std::max(m_multiTargets.size(), m_languageCount); }
};

// Reads the hits of one word of one type from the index.
class CTrieDataLoader
{
public:
    // block: the buffer of reads too long for the stack, which the reads of a pass share
    // (CTokenSearchResults::m_recordBlock).
    CTrieDataLoader(const CTrieDataContainerUnion& wordHits, CFullTextSearch& search, std::vector<uint8_t>& block)
        : m_wordHits(wordHits), m_search(search), m_block(block)
    {
    }

    // One hit per token position of the word's intervals of the type, in order, from the type's token records
    // (one block read per interval), or with the entry itself as target for a type without them. False, out
    // empty, when an interval reaches past the records or cannot be read. std::out_of_range for a type of 9 or
    // more.
    bool getReducedTokenAttributesBlock(SearchData::Type type, std::vector<CReducedTokenAttributes>& out) const;
    // The hits getReducedTokenAttributesBlock reads whose entries partners (sorted by entry) have, the others
    // never decoded. Only for token records that each name one entry and lie in the order the loaded hits keep
    // (CTokenTargetMultilangTokenMaskComparator); false for others, or when the records cannot be read.
    bool getReducedTokenAttributesOf(SearchData::Type type, const std::vector<CReducedTokenAttributes>& partners,
                                     std::vector<CReducedTokenAttributes>& out) const;

    // The parent entries of parentType of the hits (sorted by entry, those of entry 0xFFFFFFFF last and left out)
    // of type: the entries' parent fields, from their records (one block read per run of consecutive entries) or
    // from the token records when those carry them, one (first, count) slice of indices per hit. Runs too long
    // for the stack are read into block.
    static bool loadParents(SearchData::Type type, SearchData::Type parentType, CFullTextSearch& search,
                            const std::vector<CReducedTokenAttributes>& hits,
                            std::vector<std::pair<uint32_t, uint32_t>>& ranges, std::vector<uint32_t>& indices,
                            std::vector<uint8_t>& block);

private:
    // The records of one read: on the stack when they fit its bytes (most runs and words' intervals), else in the
    // pass's block. What a read gives lasts until the next one.
    class RecordRead
    {
    public:
        explicit RecordRead(std::vector<uint8_t>& block) : m_block(block) {}
        RecordRead(const RecordRead&) = delete;
        RecordRead& operator=(const RecordRead&) = delete;

        // count records of the type from first on; null when they cannot be read.
        const uint8_t* Tokens(const CTrieDataCache& cache, SearchData::Type type, uint32_t first, uint32_t count);
        const uint8_t* Entries(const CTrieDataCache& cache, SearchData::Type type, uint32_t first, uint32_t count);

    private:
        static constexpr size_t kBytesInPlace = 4096;

        std::array<uint8_t, kBytesInPlace> m_inPlace;
        std::vector<uint8_t>& m_block;
    };

    const CTrieDataContainerUnion& m_wordHits;
    CFullTextSearch& m_search;
    std::vector<uint8_t>& m_block;
};

// Loads the hits of one word of one type into an unloaded entry: boundary filter, covered word, language class,
// cost and token mask, hits that stand for several entries set apart per language (address points of version 6
// and later become one hit per entry), one hit per entry, name variant and mask. True when it holds anything.
bool LoadTokenCache(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type,
                    size_t word, CMergedTokenParentsCache& entry);
// The hits LoadTokenCache loads whose entries partners (sorted by entry) have, into a fresh entry, when the word's
// records allow it (CTrieDataLoader::getReducedTokenAttributesOf): what joining the word with partners needs, when
// partners stand for no entry beyond their own. Such hits stand for one entry each: the entry gets no lists of
// multi-target hits. False, entry untouched, when the records do not allow it.
bool LoadPartnerTokens(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type,
                       size_t word, const std::vector<CReducedTokenAttributes>& partners,
                       CMergedTokenParentsCache& entry);
// Loads the one-word entries that joins left owed (CTokenJoins::m_owedWords): they are as the joins would have
// left them had they loaded them whole.
void LoadOwedTokenCaches(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results);
void ProcessMultitargetTokens(std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type,
                              CMergedTokenParentsCache& entry);
void ExpandAddressTokens(std::shared_ptr<CTokenSearchResults>& results, CMergedTokenParentsCache& entry);
// Words of one assignment, held in place: a join takes no allocation for them.
struct OrderedWords
{
    std::array<size_t, CSearchTypesContinuousCombinator::kMaxWords> words{};
    size_t count = 0;

    const size_t* begin() const { return words.data(); }
    const size_t* end() const { return words.data() + count; }
};

// The words of the current assignment of that type, loaded ones first, then by their number of hits.
OrderedWords GetOrderedTokenIndices(const std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type);
// The hits of the type for the words the current assignment gives it, joined, one per entry; out is empty on
// entry. False when there are none or the task was cancelled.
bool MergeTokensWithSameType(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results,
                             SearchData::Type type, std::vector<CExtendedTokenAttributes>& out,
                             const std::atomic<bool>& cancel);
}  // namespace Search
