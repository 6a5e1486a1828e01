/*
 * Joins the word hits of each map into ranked results. CombineTokenSearchResults goes through the
 * assignments of words to types; for each valid one JoinTokens merges the hits per type, lets
 * Reduce keep those with a hit parent, and ranks the hits of the result type into the list of the
 * current sweep, which MergeResults then merges into the map's results. Hits point at their
 * parents by position in the parent type's list, so that list must not be reordered or shortened
 * once its children are reduced. Parents loaded for one assignment are kept in the map's joins for
 * later ones, and the language class limit carries over from sweep to sweep.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ParentReduction.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/NameCoverage.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <iterator>

namespace Search
{
namespace
{
bool IsCategoryType(SearchData::Type type)
{
    return type == SearchData::PoiCategoryGroup || type == SearchData::PoiCategory;
}

// Where this holds, an address point is kept once per parent that was hit, so the same entry can
// be a result on several streets. Elsewhere a hit keeps one parent.
bool ChainsEveryParent(const CFullTextSearch& search, SearchData::Type type)
{
    return type == SearchData::AddressPoint && GetVersionNumber(search.pack().GetVersion()) >= 6;
}

// Whether parent y makes a better chain than the best so far: a lower worst language class, then a lower
// class, then a lower chain cost, then a higher priority, then a lower entry.
bool BetterParent(const CExtendedTokenAttributes& y, const CExtendedTokenAttributes& best)
{
    // The criteria are strict steps, not a sum: a parent of worst class 1 and cost 9 beats one of
    // worst class 2 and cost 0.
    if (y.m_worstLanguageClass != best.m_worstLanguageClass)
        return y.m_worstLanguageClass < best.m_worstLanguageClass;
    if (y.m_languageClass != best.m_languageClass)
        return y.m_languageClass < best.m_languageClass;
    if (y.m_chainCost != best.m_chainCost)
        return y.m_chainCost < best.m_chainCost;
    if (GetPriorityFromData(y.m_tokenData) != GetPriorityFromData(best.m_tokenData))
        return GetPriorityFromData(y.m_tokenData) > GetPriorityFromData(best.m_tokenData);
    // The entry number settles a full tie, so the choice does not depend on the order in which the
    // parents are tried.
    return y.m_target < best.m_target;
}

// The order of the hits and of the cached tokens that Reduce walks side by side: by entry, then by
// name variant.
bool KeyBelow(const CReducedTokenAttributes& a, const CReducedTokenAttributes& b)
{
    return a.m_target != b.m_target ? a.m_target < b.m_target : a.m_nameVariant < b.m_nameVariant;
}

float OwnRank(const CFullTextSearchResult& result)
{
    return result.GetAttributes().m_rank;
}

// Every word takes a type in a result: a map where one of them reached nothing has none, and its partial
// assignments need not be made. A lookup keeps no cost that reaches nothing.
bool EveryWordReachedSomething(const CTokenSearchResults& words)
{
    return std::none_of(words.m_wordHitsByCost.begin(), words.m_wordHitsByCost.end(),
                        [](const WordCostHits& byCost) { return byCost.empty(); });
}

// The joins of one map, on the stack while the map is joined: its results point at them only meanwhile, also
// when a step throws.
class JoinsOfMap
{
public:
    explicit JoinsOfMap(CTokenSearchResults& words) : m_words(words) { m_words.m_joins = &m_joins; }
    // A copy's end would clear the pointer while the first object still serves the join.
    JoinsOfMap(const JoinsOfMap&) = delete;
    JoinsOfMap& operator=(const JoinsOfMap&) = delete;
    ~JoinsOfMap() { m_words.m_joins = nullptr; }

private:
    CTokenSearchResults& m_words;
    CTokenJoins m_joins;
};

// Drops the category results of the search whose worst language class is above the limit.
void DropCategoriesOver(std::list<CFullTextSearchResult>& results, const CFullTextSearch& search, uint32_t limit)
{
    std::erase_if(results,
                  [&search, limit](const CFullTextSearchResult& result)
                  {
                      // A result at the limit stays, and so does one of another map, whose limit
                      // is its own.
                      return result.m_search.get() == &search && IsCategoryType(result.m_data->getType()) &&
                             result.GetAttributes().m_worstLanguageClass > limit;
                  });
}
}  // namespace

void CFullTextSearch::CombineTokenSearchResults(CFTSearchTask& task,
                                                std::vector<std::shared_ptr<CTokenSearchResults>>& perMap,
                                                std::vector<std::list<CFullTextSearchResult>>& results)
{
    const CSearchRequest& request = task.GetRequest();
    for (size_t map = 0; map < perMap.size() && map < results.size(); ++map)
    {
        // Maps merged before a cancellation keep their results.
        if (task.IsCanceled())
            return;
        std::shared_ptr<CTokenSearchResults>& words = perMap[map];
        if (!words || !EveryWordReachedSomething(*words))
            continue;
        CFullTextSearch& search = *words->m_search;
        // The worst language class the map's category results keep, lowered by the joins.
        uint32_t languageLimit = 2;
        const JoinsOfMap joins(*words);
        // A reference into the joins above, which therefore have to live until the map is done.
        CSearchTypesContinuousCombinator& combinator = words->m_joins->m_combinator;
        bool more = combinator.resetCombination(words->m_wordHits, search.hierarchy(), request.GetAllowedTypes(),
                                                task.GetCanceled());
        // One sweep per turn: the inner loop runs through the combinator's assignments until it
        // has no next one, and hasNextType then decides whether another sweep follows.
        while (more && !task.IsCanceled())
        {
            std::list<CFullTextSearchResult> sweep;
            do
            {
                if (task.IsCanceled())
                    break;
                if (search.hierarchy().isValid(combinator.get()))
                {
                    // The outcome is not looked at: an assignment that yields nothing must not end
                    // the sweep, as the next one may yield something.
                    JoinTokens(task, words, sweep, languageLimit);
                    // A pack unloaded meanwhile cancels the whole task, the maps after it
                    // included. What the sweep has gathered so far is still merged.
                    if (search.pack().IsUnloaded())
                        task.Cancel();
                }
            } while (combinator.nextCombination(search.hierarchy(), task.GetCanceled()));
            MergeResults(task, search, results[map], sweep, languageLimit);
            // The list is sorted, so its last rank is its lowest. With a maximum of 10, ten
            // results ending at rank 0.5 stop the map here, while ten ending at -1 let the next
            // sweep try to better them. A maximum of 0 stops after the first sweep.
            if (results[map].size() >= request.GetMaxResults() &&
                (results[map].empty() || OwnRank(results[map].back()) >= 0))
                break;
            more = combinator.hasNextType(task.GetCanceled());
        }
    }
}

bool JoinTokens(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results,
                std::list<CFullTextSearchResult>& list, uint32_t& languageLimit)
{
    CFullTextSearch& search = *results->m_search;
    CTokenJoins& joins = *results->m_joins;
    const CSearchTypesContinuousCombinator& combinator = joins.m_combinator;
    const std::atomic<bool>& cancel = task.GetCanceled();
    LoadOwedTokenCaches(task, results);
    HitLists lists;
    // Several words given to one type share its list.
    for (const SearchData::Type type : combinator.get())
        lists.Make(type);
    for (uint32_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        // A type the assignment does not give words has no entry.
        if (!lists[type])
            continue;
        const auto searchType = static_cast<SearchData::Type>(type);
        // Looked up without inserting: a missing key means that these words were not yet tried for
        // the type, which must not be mistaken for a try that gave nothing. Checking all the types
        // first spares the merging of some when another is known to be empty.
        const auto cached =
            joins.m_parentsCaches.find(CTokenJoins::CacheKey(searchType, combinator.getCombinationMask(searchType)));
        // Joined or loaded before to nothing: nothing can come out.
        if (cached != joins.m_parentsCaches.end() && cached->second.m_tokens.empty())
            return false;
    }
    // Types are taken by ascending number. The links Reduce stores are positions in the parent's
    // list, so a parent type needs a lower number than its children for its list to be final by
    // then.
    for (uint32_t t = 0; t < SearchData::kTypeCount; ++t)
    {
        const auto type = static_cast<SearchData::Type>(t);
        if (!lists[type])
            continue;
        if (cancel.load(std::memory_order_relaxed) ||
            !MergeTokensWithSameType(task, results, type, *lists[type], cancel))
            return false;
        const CSearchHierarchyNode* node = search.hierarchy().node(type);
        if (node == nullptr)
            continue;
        CMergedTokenParentsCache* entry = nullptr;
        for (uint8_t slot = 0; slot < node->parents.size(); ++slot)
        {
            // A parent type without words asks nothing of the hits. Where several parent types
            // have words, each slot narrows what the slot before it left, so a hit needs a parent
            // in all of them.
            const SearchData::Type parent = node->parents[slot]->type;
            if (!lists[parent])
                continue;
            // The cache is keyed by the type and the words it was given, so another assignment
            // that gives the type the same words finds the parents already loaded.
            if (entry == nullptr)
                entry = &joins.m_parentsCaches[CTokenJoins::CacheKey(type, combinator.getCombinationMask(type))];
            // Empty indices stand for parents not loaded yet.
            if (entry->m_parentIndices.at(slot).empty() && !LoadParentsCache(results, type, parent, slot, *entry))
                return false;
            if (cancel.load(std::memory_order_relaxed) ||
                !Reduce(search, type, parent, slot, *lists[parent], *entry, *lists[type], cancel))
                return false;
        }
    }
    const SearchData::Type resultType = combinator.getCurrentType();
    if (resultType >= SearchData::kTypeCount || !lists[resultType])
        return false;
    // Ranks have to be set before the hits are sorted and compared in AppendToResults.
    ComputeSearchRank(results, task.GetRequest().GetPosition(), resultType, *lists[resultType]);
    AppendToResults(task, results, lists, resultType, list, languageLimit);
    return true;
}

bool LoadParentsCache(std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type, SearchData::Type parentType,
                      uint8_t parentSlot, CMergedTokenParentsCache& entry)
{
    // The record block belongs to the map's results, so its memory can serve one load after
    // another.
    return CTrieDataLoader::loadParents(type, parentType, *results->m_search, entry.m_tokens,
                                        entry.m_parentRanges.at(parentSlot), entry.m_parentIndices.at(parentSlot),
                                        results->m_recordBlock);
}

// Fills ranges in step with the hits, each a start and a count in indices. Hits on entries 5, 5
// and 9, where 5 has parent 40 and 9 has parents 41 and 42, give indices 40, 41, 42 and ranges
// (0,1), (0,1), (1,2). Hits should come sorted by entry, so that neighbours can share a read.
bool CTrieDataLoader::loadParents(SearchData::Type type, SearchData::Type parentType, CFullTextSearch& search,
                                  const std::vector<CReducedTokenAttributes>& hits,
                                  std::vector<std::pair<uint32_t, uint32_t>>& ranges, std::vector<uint32_t>& indices,
                                  std::vector<uint8_t>& block)
{
    const CTrieDataCache& cache = search.dataCache();
    const SearchDataInfo& info = cache.typeInfo(type);
    // The hits themselves carry the parent when the type is indexed that way and this is the
    // parent type it is indexed for. No record is read then.
    const bool fromTokens = info.m_hasParentIndex != 0 && info.m_parentType == parentType;
    const auto fail = [&]
    {
        // A partly filled pair would no longer match the hits by position. Emptied, it also counts
        // as not loaded, so a later assignment tries again.
        ranges.clear();
        indices.clear();
        return false;
    };
    // A slice per hit, and mostly a parent per entry.
    ranges.reserve(hits.size());
    indices.reserve(hits.size());
    // Entries this close after a run's last one are read with the run: a read through the pack costs more than
    // copying the records between.
    constexpr uint64_t kJoinedGapBytes = 256;
    // With a size of 0 no gap is too wide, so ascending hits that carry their parents form a
    // single run.
    const uint32_t recordSize = fromTokens ? 0 : cache.factory().getSearchTypeSize(type);
    RecordRead read(block);
    size_t hit = 0;
    // The first hit without an entry ends the load, which can leave fewer ranges than hits; Reduce
    // stops at the last range.
    while (hit < hits.size() && hits[hit].m_target != kNone)
    {
        // The run of entries from this hit's on, read as one block.
        const uint32_t first = hits[hit].m_target;
        uint32_t end = first + 1;
        // The next hit joins the run with the run's last entry or one after it, the entries between read too.
        const auto joins = [&end, recordSize](uint32_t target)
        {
            // With records of 16 bytes and a run ending after entry 10, entry 27 lies 16 records
            // past the end, 256 bytes, and joins; entry 28 starts a new run. A repeated last entry
            // is accepted before the subtraction, which would wrap for it. An entry further back
            // starts a new run too.
            return target != kNone && target + 1 >= end &&
                   (target < end || uint64_t(target - end) * recordSize <= kJoinedGapBytes);
        };
        size_t runEnd = hit + 1;
        for (; runEnd < hits.size() && joins(hits[runEnd].m_target); ++runEnd)
            end = hits[runEnd].m_target + 1;
        const uint8_t* const run = fromTokens ? nullptr : read.Entries(cache, type, first, end - first);
        if (!fromTokens && run == nullptr)
            return fail();
        while (hit < runEnd)
        {
            const uint32_t index = hits[hit].m_target;
            size_t count = 1;
            // Hits on the same entry, such as through different name variants, share one parent
            // list, which is looked up once.
            while (hit + count < runEnd && hits[hit + count].m_target == index)
                ++count;
            uint32_t parent = hits[hit + count - 1].m_parentIndex;
            if (!fromTokens)
            {
                // The block starts at the run's first entry: entry 12 of a run from 10 lies two
                // records in.
                const uint8_t* record = run + size_t(index - first) * recordSize;
                parent = cache.factory().parseParentIdx(type, parentType, record);
            }
            // Appended in place: most entries have a single parent, not worth a list of its own.
            const size_t before = indices.size();
            if (!cache.getMultiparents(parent, indices, parentType))
                return fail();
            // One range per hit, not per entry, keeps the ranges parallel to the hits.
            ranges.insert(ranges.end(), count,
                          {static_cast<uint32_t>(before), static_cast<uint32_t>(indices.size() - before)});
            hit += count;
        }
    }
    return true;
}

bool Reduce(CFullTextSearch& search, SearchData::Type type, SearchData::Type parentType, uint8_t parentSlot,
            const std::vector<CExtendedTokenAttributes>& parents, const CMergedTokenParentsCache& entry,
            std::vector<CExtendedTokenAttributes>& hits, const std::atomic<bool>& cancel)
{
    const SearchDataInfo& info = search.dataCache().typeInfo(type);
    const bool chainEvery = ChainsEveryParent(search, type);
    // Three ways to choose among the parents that were hit: chain in each of them, pick the best
    // for a category under a parent type with the reduce flag, or take the first one found.
    const bool pickBest = IsCategoryType(type) && search.dataCache().typeInfo(parentType).m_reduceFlag != 0;
    const std::vector<std::pair<uint32_t, uint32_t>>& ranges = entry.m_parentRanges.at(parentSlot);
    const std::vector<uint32_t>& indices = entry.m_parentIndices.at(parentSlot);
    // A hit is kept once at most unless every parent is chained in and some entry has several: the hits kept are
    // then written over those read, else gathered in a list of their own.
    const bool inPlace =
        !chainEvery ||
        std::all_of(ranges.begin(), ranges.end(), [](const std::pair<uint32_t, uint32_t>& r) { return r.second <= 1; });
    std::vector<CExtendedTokenAttributes> out;
    // Never ahead of the hit being read when writing in place: with the second of three hits
    // dropped, the third is written to the second's position.
    size_t kept = 0;
    const auto accumulate = [&](const CExtendedTokenAttributes& x, size_t y)
    {
        if (!inPlace)
        {
            AccumulateTokenAttributes(x, parents[y], info, out);
            // The link is the parent's position in its list, not its entry number;
            // BacktrackAttributes follows it.
            out.back().m_parentLinks[parentSlot] = static_cast<uint32_t>(y);
            return;
        }
        // x may be the hit written: the chained hit is made first.
        CExtendedTokenAttributes& hit = hits[kept++];
        hit = ChainedTokenAttributes(x, parents[y], info);
        hit.m_parentLinks[parentSlot] = static_cast<uint32_t>(y);
    };
    size_t cursor = 0;
    for (const CExtendedTokenAttributes& x : hits)
    {
        // Both sides are in KeyBelow order, so the cursor only moves forward and one pass serves
        // all the hits. Tokens whose hits an earlier slot dropped are skipped here, and hits with
        // an equal key share a token.
        while (cursor < entry.m_tokens.size() && KeyBelow(entry.m_tokens[cursor], x))
            ++cursor;
        if (cursor >= ranges.size())
            break;
        const auto [first, count] = ranges[cursor];
        // The size of the list stands for no parent chosen.
        size_t chosen = parents.size();
        // Summed in 64 bits so that a large start and count can't wrap.
        for (uint64_t at = first; at < uint64_t(first) + count && at < indices.size(); ++at)
        {
            // The parents are sorted by entry: the first of the entry's hits, when it has one.
            const uint32_t q = indices[at];
            const auto found = std::lower_bound(parents.begin(), parents.end(), q,
                                                [](const CExtendedTokenAttributes& p, uint32_t target)
                                                { return p.m_target < target; });
            if (q == kNone || found == parents.end() || found->m_target != q)
                continue;
            const auto y = static_cast<size_t>(found - parents.begin());
            // A hit and a parent that each stay within the cost limit may exceed it together.
            if (x.m_chainCost + parents[y].m_chainCost > FuzzySearchMethod::maxCostSum)
                continue;
            if (chainEvery)
            {
                // A house whose two streets were both hit gives two hits, one per street. The
                // choice stays empty, so nothing is added again after the loop.
                accumulate(x, y);
                continue;
            }
            if (pickBest)
            {
                if (chosen == parents.size() || BetterParent(parents[y], parents[chosen]))
                    chosen = y;
                continue;
            }
            // Without a preference, the entry's first parent that was hit and is within the cost
            // limit is enough.
            chosen = y;
            break;
        }
        if (chosen != parents.size())
            accumulate(x, chosen);
    }
    if (inPlace)
        hits.resize(kept);
    else
        hits = std::move(out);
    // A cancelled join counts as failed even when hits remain.
    return !cancel.load(std::memory_order_relaxed) && !hits.empty();
}

void ComputeSearchRank(std::shared_ptr<CTokenSearchResults>& results, const Library::LONGPOSITION& position,
                       SearchData::Type type, std::vector<CExtendedTokenAttributes>& hits)
{
    const CSearchRank& rank = results->m_search->searchRank();
    for (CExtendedTokenAttributes& hit : hits)
    {
        if (IsCategoryType(type))
        {
            // The same distance for all categories, so that it can't put one before another.
            hit.m_distance = 0;
        }
        else if (position.IsValid() && hit.m_coarsePosition != kNone)
        {
            // Without a valid request position or a position of the hit, the distance stays as it
            // was.
            hit.m_distance = static_cast<int32_t>(
                Library::Geometry::HaversineDistance(position, DecodeCoarsePosition(hit.m_coarsePosition)));
        }
        // The order is 0 for now; MergeResults computes the rank again with the result's place in
        // its sweep.
        hit.m_rank = rank.Compute(type, hit, 0);
    }
}

bool AppendToResults(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results, HitLists& lists,
                     SearchData::Type type, std::list<CFullTextSearchResult>& list, uint32_t& languageLimit)
{
    if (!lists[type])
        return false;
    std::vector<CExtendedTokenAttributes>& hits = *lists[type];
    // Best first, which is what lets the loop below stop early once the list is full.
    std::sort(hits.begin(), hits.end(), CTokenSearchRankComparator());
    CFullTextSearch& search = *results->m_search;
    const uint32_t maxResults = task.GetRequest().GetMaxResults();
    for (size_t i = 0; i < hits.size(); ++i)
    {
        const CExtendedTokenAttributes& hit = hits[i];
        std::shared_ptr<CTrieSearchData> entry = search.dataCache().getSearchType(type, hit.m_target);
        if (!entry)
            continue;
        if (const CSearchStreet* street = EntryOfType<CSearchStreet>(entry.get()))
        {
            // City centres and streets without a valid boundary are no results of their own.
            if (street->isCityCenter() || !street->getBoundary().IsValid())
                continue;
        }
        const auto duplicate =
            std::find_if(list.begin(), list.end(),
                         [&](const CFullTextSearchResult& result)
                         {
                             // The same entry of the same map and type is one result, whichever
                             // words or name variant reached it.
                             if (result.m_search.get() != &search || result.m_data->getType() != type ||
                                 result.m_data->m_index != entry->m_index)
                                 return false;
                             if (!ChainsEveryParent(search, type))
                                 return true;
                             const std::vector<CExtendedTokenAttributes>* streets = lists[SearchData::Street];
                             // Address points chained to several streets are the same result only
                             // on the same street. Slot 0 holds the link to the street; a missing
                             // link is beyond the list and gives no street.
                             const uint32_t link = hit.m_parentLinks[0];
                             const uint32_t street =
                                 streets != nullptr && link < streets->size() ? (*streets)[link].m_target : kNone;
                             return result.m_attributes->at(SearchData::Street).m_target == street;
                         });
        // Checked before the costlier backtracking: untyped words can't raise the rank, so a
        // listed duplicate that is already as good stays.
        if (duplicate != list.end() && OwnRank(*duplicate) >= hit.m_rank)
            continue;
        std::shared_ptr<std::vector<CExtendedTokenAttributes>> attributes =
            BacktrackAttributes(search, lists, type, static_cast<uint32_t>(i));
        CExtendedTokenAttributes& own = attributes->at(type);
        // The count is stored as well as scored, as MergeResults computes the rank anew from these
        // attributes.
        own.m_untypedWords = UntypedWords(search, type, *entry, *attributes);
        own.m_rank = hit.m_rank + search.searchRank().UntypedWordsScore(own.m_untypedWords);
        if (duplicate != list.end())
        {
            // Compared again with the untyped words taken in: a hit of rank 5.0 passes the first
            // check against a listed 4.7, but with a score of -0.5 it falls to 4.5 and the listed
            // one stays.
            if (OwnRank(*duplicate) >= own.m_rank)
                continue;
            list.erase(duplicate);
        }
        if (IsCategoryType(type))
        {
            const uint32_t worst = attributes->at(type).m_worstLanguageClass;
            if (worst > languageLimit)
                continue;
            if (worst < languageLimit)
            {
                // With the limit at 2, a category of worst class 1 lowers it to 1 and removes the
                // listed ones of class 2; later hits of class 2 are skipped above. The caller's
                // limit changes too, so this holds for the following assignments.
                languageLimit = worst;
                DropCategoriesOver(list, search, languageLimit);
            }
        }
        // Untyped words only lower a rank: no hit after one whose rank before them is no better than the last of a
        // full list can take a place.
        const float rank = own.m_rank;
        // Strictly lower, so a result of equal rank goes behind those already listed.
        const auto place = std::find_if(list.begin(), list.end(),
                                        [rank](const CFullTextSearchResult& result) { return OwnRank(result) < rank; });
        if (place == list.end() && list.size() >= maxResults)
        {
            // In a full list ending at 3.0, a hit of 3.5 lowered to 2.8 is passed over, but the
            // next may lose less and still fit. A hit of 2.9 before lowering ends the loop. An
            // empty list gets here with a maximum of 0 and has no last result to ask.
            if (list.empty() || hit.m_rank <= OwnRank(list.back()))
                break;
            continue;
        }
        list.emplace(place, results->m_search, std::move(entry), std::move(attributes),
                     results->m_joins->m_combinator.get(), results->m_languageIndex, results->m_keyboardId);
        if (list.size() > maxResults)
            list.pop_back();
    }
    return list.size() >= maxResults;
}

// Gathers the hit and the parents it was joined with into one list by type, following the links
// upward. The index refers to the type's list in its present order, so the list must not be sorted
// between choosing the index and this call.
std::shared_ptr<std::vector<CExtendedTokenAttributes>> BacktrackAttributes(CFullTextSearch& search, HitLists& lists,
                                                                           SearchData::Type type, uint32_t index)
{
    auto attributes = std::make_shared<std::vector<CExtendedTokenAttributes>>(SearchData::kTypeCount);
    CExtendedTokenAttributes hit = lists[type]->at(index);
    (*attributes)[type] = hit;
    const CSearchHierarchyNode* node = search.hierarchy().node(type);
    // A hierarchy whose types name themselves could link in a circle: a chain has at most one step per type.
    for (size_t step = 0; node != nullptr && step < SearchData::kTypeCount; ++step)
    {
        const CSearchHierarchyNode* next = nullptr;
        CExtendedTokenAttributes nextHit;
        for (size_t slot = 0; slot < node->parents.size(); ++slot)
        {
            const uint32_t link = hit.m_parentLinks[slot];
            const SearchData::Type parent = node->parents[slot]->type;
            if (link == kNone || !lists[parent])
                continue;
            const CExtendedTokenAttributes& parentHit = lists[parent]->at(link);
            // The first hit found for a type stays, so one met again further up does not replace
            // it.
            if ((*attributes)[parent].m_tokenIndex == kNone)
                (*attributes)[parent] = parentHit;
            // The linked parents of all slots are copied, but the climb goes on through the first
            // of them alone.
            if (next == nullptr)
            {
                next = node->parents[slot];
                nextHit = parentHit;
            }
        }
        // A hit without a linked parent leaves no next node and ends the climb.
        node = next;
        hit = nextHit;
    }
    return attributes;
}

void MergeResults(const CFTSearchTask& task, CFullTextSearch& search, std::list<CFullTextSearchResult>& results,
                  std::list<CFullTextSearchResult>& newResults, uint32_t& languageLimit)
{
    int order = 0;
    for (CFullTextSearchResult& result : newResults)
    {
        result.m_order = static_cast<uint32_t>(order);
        CExtendedTokenAttributes& own = result.GetAttributes();
        // The place in the sweep now enters the rank, in place of the 0 used while joining.
        own.m_rank = search.searchRank().Compute(result.m_data->getType(), own, order++);
    }
    // The sweep may have lowered the limit after earlier sweeps' categories were merged, so it is
    // applied to those as well.
    DropCategoriesOver(results, search, languageLimit);
    auto place = results.begin();
    while (!newResults.empty())
    {
        const float rank = OwnRank(newResults.front());
        // The search resumes where the last result went in, which relies on the new results coming
        // in falling rank. Merging 7 and 5 into 9 and 5 gives 9, 7, 5, 5, the earlier 5 before the
        // new one.
        place =
            std::find_if(place, results.end(), [rank](const CFullTextSearchResult& r) { return OwnRank(r) < rank; });
        // Moves the list node itself, which also empties the new results and so ends the loop.
        results.splice(place, newResults, newResults.begin());
    }
    const uint32_t maxResults = task.GetRequest().GetMaxResults();
    // Trimmed after the merge, so that a new result can push out a weaker one from an earlier
    // sweep.
    while (results.size() > maxResults)
        results.pop_back();
}
}  // namespace Search
