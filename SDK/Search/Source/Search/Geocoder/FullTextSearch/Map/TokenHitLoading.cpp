#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenHitLoading.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/HitListJoin.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace Search
{
namespace
{
bool IsSpecial(const CReducedTokenAttributes& hit)
{
    return hit.m_target == kNone || IsMultiparentOffset(hit.m_target);
}

// Moves the hits that stand for several or every entry behind the others by exchanging the first special hit
// from the front with the last regular one from the back; returns where the special hits start.
size_t PartitionSpecial(std::vector<CReducedTokenAttributes>& hits)
{
    size_t front = 0;
    size_t back = hits.size();
    while (true)
    {
        while (front < back && !IsSpecial(hits[front]))
            ++front;
        while (back > front && IsSpecial(hits[back - 1]))
            --back;
        if (back - front < 2)
            return front;
        std::swap(hits[front], hits[back - 1]);
        ++front;
        --back;
    }
}

// The entries a multi-target hit stands for, ascending and without the every-entry value.
bool ReadTargets(CFullTextSearch& search, uint32_t target, SearchData::Type type, std::vector<uint32_t>& entries)
{
    if (!search.dataCache().getMultiparents(target, entries, type))
        return false;
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    std::erase(entries, kNone);
    return true;
}

// Lets an every-entry hit take its language's list: elements it costs no more than (less than, with
// removeEqual false) give way, and it is added once, last.
void AddEveryEntry(std::vector<MultiTargetTokenAttributes>& list, float cost, bool removeEqual)
{
    std::erase_if(list, [cost, removeEqual](const MultiTargetTokenAttributes& element)
                  { return removeEqual ? element.m_cost >= cost : element.m_cost > cost; });
    if (list.empty() || !list.back().IsEveryEntry())
        list.push_back({kNone, cost, cost});
}

std::vector<MultiTargetTokenAttributes>* LanguageList(CMergedTokenParentsCache& entry, uint8_t language)
{
    // A hit of a language the map's table does not hold has no list.
    return language < entry.m_multiTargets.size() ? &entry.m_multiTargets[language] : nullptr;
}

uint64_t Size(const CTrieDataIntervalUnion& intervals)
{
    return intervals.size();
}

// A record's place among the records of its entry in the order of CTokenTargetMultilangTokenMaskComparator: name
// variant, then greater token mask (8 at most).
uint32_t OrderInEntry(const CTokenRecordLayout& layout, const uint8_t* record)
{
    TokenAttributesData key;
    layout.ReadKey(record, key);
    return uint32_t(key.m_nameVariant) << 8 | (0xFFu - TokenMaskOfNumber(GetTokenNumberFromData(key.m_tokenData)));
}

// Whether the next word of a join needs only the records of the entries joined so far: those stand for no other
// entries, and are few beside the word's records, which then need not all be decoded.
bool JoinsFew(const CMergedTokenParentsCache& joined, const CTrieDataIntervalUnion& wordRecords)
{
    constexpr uint64_t kFewShare = 4;
    return !joined.m_tokens.empty() && joined.m_tokens.size() * kFewShare <= Size(wordRecords) &&
           std::all_of(joined.m_multiTargets.begin(), joined.m_multiTargets.end(),
                       [](const std::vector<MultiTargetTokenAttributes>& list) { return list.empty(); });
}

// What loading adds to the hits read (entry.m_tokens) of the word. Hits known to stand for one entry each
// (regularOnly) have nothing to set apart: their entry keeps no per-language lists. True when the entry holds
// anything.
bool CompleteHits(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type,
                  size_t word, CMergedTokenParentsCache& entry, bool regularOnly)
{
    CFullTextSearch& search = *results->m_search;
    const SearchDataInfo& info = search.dataCache().typeInfo(type);
    const Library::LONGRECT& boundary = task.GetRequest().GetBoundary();
    if (boundary.IsValid() && info.m_hasCoarsePosition != 0)
        FilterBoundary(entry.m_tokens, boundary);
    const uint8_t defaults = search.nameCache().getDefaultLangCount();
    const TrieResultMap& byCost = results->m_wordHitsByCost.at(word).costs();
    // The word's records are those of its costs: found at one cost, as whole words mostly are, every hit has it.
    const bool oneCost = byCost.size() == 1;
    for (CReducedTokenAttributes& hit : entry.m_tokens)
    {
        hit.m_wordMask = 1u << word;
        const uint8_t languageClass = hit.m_language == results->m_languageIndex ? 0
                                      : hit.m_language < defaults                ? 1
                                                                                 : 2;
        hit.m_languageClass = languageClass;
        hit.m_worstLanguageClass = languageClass;
        for (const auto& [cost, found] : byCost)
        {
            if (oneCost || found[type].contains(hit.m_tokenIndex))
            {
                hit.m_cost = cost;
                hit.m_maxTokenCost = cost;
                break;
            }
        }
        SetTokenNumberToData(hit.m_tokenData, TokenMaskOfNumber(GetTokenNumberFromData(hit.m_tokenData)));
    }
    if (!regularOnly)
    {
        entry.m_languageCount = search.nameCache().getLangCount();
        if (std::any_of(entry.m_tokens.begin(), entry.m_tokens.end(), IsSpecial))
            entry.m_multiTargets.resize(entry.m_languageCount);
        if (type == SearchData::AddressPoint && GetVersionNumber(search.pack().GetVersion()) >= 6)
            ExpandAddressTokens(results, entry);
        else
            ProcessMultitargetTokens(results, type, entry);
    }
    // The records of a word mostly lie in this order already: sorting them anyway took more than reading them.
    if (!std::is_sorted(entry.m_tokens.begin(), entry.m_tokens.end(), CTokenTargetMultilangTokenMaskComparator()))
        std::sort(entry.m_tokens.begin(), entry.m_tokens.end(), CTokenTargetMultilangTokenMaskComparator());
    FilterUniqueTargets(entry.m_tokens, /*byTarget=*/false);
    return !entry.m_tokens.empty() ||
           std::any_of(entry.m_multiTargets.begin(), entry.m_multiTargets.end(),
                       [](const std::vector<MultiTargetTokenAttributes>& list) { return !list.empty(); });
}
}  // namespace

const uint8_t* CTrieDataLoader::RecordRead::Tokens(const CTrieDataCache& cache, SearchData::Type type, uint32_t first,
                                                   uint32_t count)
{
    if (type < SearchData::kTypeCount && uint64_t(count) * cache.typeInfo(type).m_tokenDataSize <= kBytesInPlace)
        return cache.readTokenRecords(type, first, count, m_inPlace) ? m_inPlace.data() : nullptr;
    return cache.getTokenAttributesByteBlock(type, first, count, m_block) ? m_block.data() : nullptr;
}

const uint8_t* CTrieDataLoader::RecordRead::Entries(const CTrieDataCache& cache, SearchData::Type type, uint32_t first,
                                                    uint32_t count)
{
    if (type < SearchData::kTypeCount && uint64_t(count) * cache.factory().getSearchTypeSize(type) <= kBytesInPlace)
        return cache.readSearchTypeRecords(type, first, count, m_inPlace) ? m_inPlace.data() : nullptr;
    return cache.getSearchTypeByteBlock(type, first, count, m_block) ? m_block.data() : nullptr;
}

bool CTrieDataLoader::getReducedTokenAttributesBlock(SearchData::Type type,
                                                     std::vector<CReducedTokenAttributes>& out) const
{
    if (type >= SearchData::kTypeCount)
        throw std::out_of_range("array::at");
    const CTrieDataIntervalUnion& intervals = m_wordHits[type];
    const CTrieDataCache& cache = m_search.dataCache();
    const SearchDataInfo& info = cache.typeInfo(type);
    const bool records = info.HasTokenSection();
    const uint32_t available = records ? cache.getTokenCount(type) : cache.getEntryCount(type);
    for (const auto& [end, start] : intervals.intervals())
    {
        if (end > available)
            return false;
    }
    out.resize(static_cast<size_t>(Size(intervals)));
    // Records that do not hold their fields leave their hits as they were.
    const CTokenRecordLayout layout(info);
    const bool parsed = records && layout.Readable();
    RecordRead read(m_block);
    size_t next = 0;
    for (const auto& [end, start] : intervals.intervals())
    {
        const uint8_t* record = records ? read.Tokens(cache, type, start, end - start) : nullptr;
        if (records && record == nullptr)
        {
            out.clear();
            return false;
        }
        for (uint32_t token = start; token < end; ++token)
        {
            CReducedTokenAttributes& hit = out[next++];
            if (parsed)
            {
                layout.Read(record, hit);
                record += info.m_tokenDataSize;
            }
            else if (!records)
            {
                hit.m_target = token;
            }
            hit.m_tokenIndex = token;
        }
    }
    return true;
}

bool CTrieDataLoader::getReducedTokenAttributesOf(SearchData::Type type,
                                                  const std::vector<CReducedTokenAttributes>& partners,
                                                  std::vector<CReducedTokenAttributes>& out) const
{
    const CTrieDataIntervalUnion& intervals = m_wordHits[type];
    const CTrieDataCache& cache = m_search.dataCache();
    const SearchDataInfo& info = cache.typeInfo(type);
    const CTokenRecordLayout layout(info);
    if (!info.HasTokenSection() || !layout.Readable())
        return false;
    const uint32_t available = cache.getTokenCount(type);
    for (const auto& [end, start] : intervals.intervals())
    {
        if (end > available)
            return false;
    }
    const size_t recordSize = info.m_tokenDataSize;
    // Of the record before in the scan: its entry (none before the first), and, for the last record of the block
    // before, its order in its entry.
    int64_t previousTarget = -1;
    uint32_t previousInEntry = 0;
    auto partner = partners.begin();
    RecordRead read(m_block);
    for (const auto& [end, start] : intervals.intervals())
    {
        const uint8_t* const records = read.Tokens(cache, type, start, end - start);
        if (records == nullptr)
            return false;
        const size_t count = end - start;
        const auto targetAt = [&](size_t at) { return layout.ReadTarget(records + at * recordSize); };
        // Ascending in the order of CTokenTargetMultilangTokenMaskComparator. Most entries have one record: the
        // rest of the order is read only for a record of the entry before.
        const uint8_t* const recordsEnd = records + count * recordSize;
        for (const uint8_t* record = records; record != recordsEnd; record += recordSize)
        {
            const uint32_t target = layout.ReadTarget(record);
            if (target <= previousTarget &&
                (target < previousTarget ||
                 OrderInEntry(layout, record) <
                     (record != records ? OrderInEntry(layout, record - recordSize) : previousInEntry)))
                return false;
            previousTarget = target;
        }
        // None for every entry or many: their targets alone have the top bit set, and the last is the greatest.
        if (previousTarget > INT32_MAX)
            return false;
        if (count > 0)
            previousInEntry = OrderInEntry(layout, records + (count - 1) * recordSize);
        // The records of each partner's entry, searched from where the entry before ended. An entry whose records
        // reach the end of the block may go on in the next one: its partner stays.
        size_t from = 0;
        for (; partner != partners.end(); ++partner)
        {
            size_t low = from;
            size_t high = count;
            while (low < high)
            {
                const size_t middle = low + (high - low) / 2;
                if (targetAt(middle) < partner->m_target)
                    low = middle + 1;
                else
                    high = middle;
            }
            for (from = low; from < count && targetAt(from) == partner->m_target; ++from)
            {
                CReducedTokenAttributes& hit = out.emplace_back();
                layout.Read(records + from * recordSize, hit);
                hit.m_tokenIndex = start + static_cast<uint32_t>(from);
            }
            if (from == count)
                break;
        }
    }
    return true;
}

bool LoadTokenCache(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type,
                    size_t word, CMergedTokenParentsCache& entry)
{
    entry.m_bLoaded = true;
    return CTrieDataLoader(results->m_wordHits.at(word), *results->m_search, results->m_recordBlock)
               .getReducedTokenAttributesBlock(type, entry.m_tokens) &&
           CompleteHits(task, results, type, word, entry, /*regularOnly=*/false);
}

bool LoadPartnerTokens(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type,
                       size_t word, const std::vector<CReducedTokenAttributes>& partners,
                       CMergedTokenParentsCache& entry)
{
    std::vector<CReducedTokenAttributes> hits;
    hits.reserve(partners.size());  // mostly a partner's entry has one hit of the word
    if (!CTrieDataLoader(results->m_wordHits.at(word), *results->m_search, results->m_recordBlock)
             .getReducedTokenAttributesOf(type, partners, hits))
        return false;
    entry.m_tokens = std::move(hits);
    // The scan refuses records of many or every entry.
    CompleteHits(task, results, type, word, entry, /*regularOnly=*/true);
    return true;
}

void LoadOwedTokenCaches(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results)
{
    CTokenJoins& joins = *results->m_joins;
    for (uint32_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        for (TokenMask owed = std::exchange(joins.m_owedWords[type], 0); owed != 0; owed &= owed - 1)
        {
            const auto word = static_cast<size_t>(std::countr_zero(owed));
            const auto searchType = static_cast<SearchData::Type>(type);
            CMergedTokenParentsCache& single = joins.m_parentsCaches[CTokenJoins::CacheKey(searchType, 1u << word)];
            if (!single.m_bLoaded)
                LoadTokenCache(task, results, searchType, word, single);
        }
    }
}

void ProcessMultitargetTokens(std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type,
                              CMergedTokenParentsCache& entry)
{
    const size_t special = PartitionSpecial(entry.m_tokens);
    for (size_t i = special; i < entry.m_tokens.size(); ++i)
    {
        const CReducedTokenAttributes& hit = entry.m_tokens[i];
        std::vector<MultiTargetTokenAttributes>* list = LanguageList(entry, hit.m_language);
        if (list == nullptr)
            continue;
        if (hit.m_target == kNone)
        {
            AddEveryEntry(*list, hit.m_cost, /*removeEqual=*/true);
            continue;
        }
        if (!list->empty() && list->back().IsEveryEntry() && list->back().m_cost <= hit.m_cost)
            continue;
        std::vector<uint32_t> entries;
        if (ReadTargets(*results->m_search, hit.m_target, type, entries))
            MergeMultiTargets(*list, entries, hit.m_cost);
    }
    entry.m_tokens.resize(special);
}

void ExpandAddressTokens(std::shared_ptr<CTokenSearchResults>& results, CMergedTokenParentsCache& entry)
{
    const size_t special = PartitionSpecial(entry.m_tokens);
    std::vector<CReducedTokenAttributes> expanded;
    for (size_t i = special; i < entry.m_tokens.size(); ++i)
    {
        const CReducedTokenAttributes& hit = entry.m_tokens[i];
        if (hit.m_target == kNone)
        {
            if (std::vector<MultiTargetTokenAttributes>* list = LanguageList(entry, hit.m_language))
                AddEveryEntry(*list, hit.m_cost, /*removeEqual=*/false);
            continue;
        }
        std::vector<uint32_t> entries;
        if (!ReadTargets(*results->m_search, hit.m_target, SearchData::AddressPoint, entries))
            continue;
        for (const uint32_t target : entries)
        {
            CReducedTokenAttributes& copy = expanded.emplace_back(hit);
            copy.m_target = target;
        }
    }
    entry.m_tokens.resize(special);
    entry.m_tokens.insert(entry.m_tokens.end(), expanded.begin(), expanded.end());
}

OrderedWords GetOrderedTokenIndices(const std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type)
{
    if (type >= SearchData::kTypeCount)
        throw std::out_of_range("array::at");
    const CSearchTypesContinuousCombinator::Assignment& assignment = results->m_joins->m_combinator.get();
    const auto& caches = results->m_joins->m_parentsCaches;
    std::array<std::pair<uint64_t, size_t>, CSearchTypesContinuousCombinator::kMaxWords> keys;
    size_t count = 0;
    // An assignment has a type for each combined word, kMaxWords at most.
    for (size_t word = 0; word < assignment.size() && word < keys.size(); ++word)
    {
        if (assignment[word] != type)
            continue;
        const auto cached = caches.find(CTokenJoins::CacheKey(type, 1u << word));
        if (cached != caches.end() && cached->second.m_bLoaded)
            keys[count++] = {std::max(cached->second.m_tokens.size(), cached->second.LanguageCount()), word};
        else
            keys[count++] = {std::as_const(results->m_wordHits).at(word)[type].size() + 1000, word};
    }
    std::sort(keys.begin(), keys.begin() + count);
    OrderedWords ordered;
    for (; ordered.count < count; ++ordered.count)
        ordered.words[ordered.count] = keys[ordered.count].second;
    return ordered;
}

bool MergeTokensWithSameType(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results,
                             SearchData::Type type, std::vector<CExtendedTokenAttributes>& out,
                             const std::atomic<bool>& cancel)
{
    auto& caches = results->m_joins->m_parentsCaches;
    const TokenMask mask = results->m_joins->m_combinator.getCombinationMask(type);
    const bool oneWord = std::popcount(mask) == 1;
    auto found = caches.find(CTokenJoins::CacheKey(type, mask));
    if (found == caches.end())
    {
        const OrderedWords words = GetOrderedTokenIndices(results, type);
        CMergedTokenParentsCache& merged = caches[CTokenJoins::CacheKey(type, mask)];
        // The first word's entry stands for the join until the second word joins it: it is not copied first.
        const CMergedTokenParentsCache* first = nullptr;
        for (const size_t word : words)
        {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            const CMergedTokenParentsCache& joined = first != nullptr ? *first : merged;
            const TokenMask wordMask = 1u << word;
            // Made only for a word read for its partners: an entry is large to clear and to free.
            std::optional<CMergedTokenParentsCache> partial;
            const CMergedTokenParentsCache* hits = nullptr;
            if (!oneWord && !caches.contains(CTokenJoins::CacheKey(type, wordMask)) &&
                JoinsFew(joined, std::as_const(results->m_wordHits).at(word)[type]) &&
                LoadPartnerTokens(task, results, type, word, joined.m_tokens, partial.emplace()))
            {
                results->m_joins->m_owedWords[type] |= wordMask;
                hits = &*partial;
            }
            else
            {
                CMergedTokenParentsCache& single = caches[CTokenJoins::CacheKey(type, wordMask)];
                if (single.m_bLoaded || LoadTokenCache(task, results, type, word, single))
                    hits = &single;
            }
            if (hits == nullptr)
            {
                merged.Clear();
                return false;
            }
            if (oneWord)
                continue;
            if (word == *words.begin() && !partial)
            {
                first = hits;
                continue;
            }
            const bool left =
                first != nullptr ? MergeTokenDataCache(merged, *first, *hits) : MergeTokenDataCache(merged, *hits);
            first = nullptr;
            if (!left)
            {
                merged.Clear();
                return false;
            }
        }
        if (!oneWord)
        {
            FilterUniqueTargets(merged.m_tokens, /*byTarget=*/true);
            FilterFirstToken(merged.m_tokens, type);
            merged.m_multiTargets.clear();
            merged.m_languageCount = 0;
        }
        found = caches.find(CTokenJoins::CacheKey(type, mask));
    }
    out.reserve(found->second.m_tokens.size());
    for (const CReducedTokenAttributes& hit : found->second.m_tokens)
        out.emplace_back(hit);
    if (oneWord)
    {
        FilterUniqueTargets(out, /*byTarget=*/true);
        FilterFirstToken(out, type);
    }
    return !cancel.load(std::memory_order_relaxed) && !out.empty();
}
}  // namespace Search
