#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/CMapGeocoder.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/MapLookups.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/RequestChecks.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/StreetHouses.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/LanguageUtils.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <list>

namespace Search
{
namespace
{
using Results = std::vector<std::shared_ptr<CSearchResult>>;
using TokenResults = std::shared_ptr<CTokenSearchResults>;

// The word lookups of the maps of one pass. A word that reached nothing in one map mostly reaches nothing in the
// others, as a word of one country's street does: it is looked up first, and when it reaches nothing the map has
// no result and no other word is looked up. Only a map where every word reached something keeps its hits.
class PassLookups final : public MapsPass
{
public:
    PassLookups(std::shared_ptr<const SearchMaps> maps, Library::IExecutor& pool,
                std::shared_ptr<const CFTSearchTask> task, std::vector<TrieDataCacheKey> keys,
                CFullTextSearch::Method method, const Library::CIso& language)
        : MapsPass(std::move(maps), pool), m_task(std::move(task)), m_keys(std::move(keys)), m_method(method),
          m_language(language), m_keyboard(LanguageUtils::GetLanguageKeyboardId(language))
    {
    }

    // The map's word hits, or none when one of its words reaches nothing.
    TokenResults LookUp(const std::shared_ptr<CFullTextSearch>& search) override
    {
        const CFTSearchTask& task = *m_task;
        const size_t missed = m_missedWord.load(std::memory_order_relaxed);
        if (missed < m_keys.size() && search->ReachesNothing(task, m_keys[missed], m_method))
            return nullptr;
        auto hits = std::make_shared<CTokenSearchResults>(search);
        search->SearchTrie(task, m_keys, m_method, *hits);
        const auto empty = std::find_if(hits->m_wordHitsByCost.begin(), hits->m_wordHitsByCost.end(),
                                        [](const WordCostHits& byCost) { return byCost.empty(); });
        if (empty != hits->m_wordHitsByCost.end())
        {
            m_missedWord.store(static_cast<size_t>(empty - hits->m_wordHitsByCost.begin()), std::memory_order_relaxed);
            return nullptr;
        }
        hits->m_languageIndex = search->nameCache().getLanguageIndex(m_language);
        hits->m_keyboardId = m_keyboard;
        return hits;
    }

private:
    static constexpr size_t kNoWord = SIZE_MAX;

    // Held by the pass: a caller's reference may end before its last lookup.
    const std::shared_ptr<const CFTSearchTask> m_task;
    const std::vector<TrieDataCacheKey> m_keys;
    const CFullTextSearch::Method m_method;
    const Library::CIso m_language;
    const LanguageUtils::KeyboardId m_keyboard;
    std::atomic<size_t> m_missedWord{kNoWord};  // a word that reached nothing in a map of the pass
};

// The answer of a search from the results of its last pass, best first.
CGeocoderSearchResult AnswerOf(const CFTSearchTask& task, Results results)
{
    if (task.IsCanceled())
        return {Cancelled, {}};
    std::sort(results.begin(), results.end(), CSearchResultRankComparator());
    return {Success, std::move(results)};
}

// Of a request longer than the words combined, the first words and its house number: the words before the number
// are cut, not the number ("2 Bayfront Avenue, Galleria Level, Marina Bay Sands 01E").
std::vector<Root::CString> WithHouseNumberKept(const std::vector<Root::CString>& tokens)
{
    const size_t kept = CSearchTypesContinuousCombinator::kMaxWords - 1;
    std::vector<Root::CString> words(tokens.begin(), tokens.begin() + kept);
    words.push_back(tokens[StreetHouses::HouseNumberAt(tokens)]);
    return words;
}

MapRegion RegionOf(const MapReader::IMapManager& manager, const Library::CIso& iso)
{
    const std::shared_ptr<const MapReader::IMap> map = manager.GetMap(iso);
    return map ? MapRegion{map->IsEurope(), map->IsAmerica()} : MapRegion{};
}

// The hits of all maps ranked twice, the second time by their order among the results of their type.
void Rank(std::vector<CFullTextSearchResult>& results)
{
    for (CFullTextSearchResult& result : results)
        result.GetAttributes().m_rank =
            result.m_search->searchRank().Compute(result.m_data->getType(), result.GetAttributes(), 0);
    std::sort(results.begin(), results.end(), CFullTextSearchResultRankComparator());
    std::array<uint32_t, SearchData::kTypeCount> orders{};
    for (CFullTextSearchResult& result : results)
    {
        const SearchData::Type type = result.m_data->getType();
        result.m_order = orders.at(type)++;
        result.GetAttributes().m_rank =
            result.m_search->searchRank().Compute(type, result.GetAttributes(), static_cast<int>(result.m_order));
    }
    std::sort(results.begin(), results.end(), CFullTextSearchResultRankComparator());
}
}  // namespace

CMapGeocoder::CMapGeocoder(MapReader::IMapManager& manager, MapReader::ISDKMapReader& reader, Library::IExecutor& pool)
    : m_manager(manager), m_reader(reader), m_pool(pool)
{
    m_sources.m_detail = [this](const CDetailRequest& request) { return GetDetail(request); };
    m_sources.m_isAmerican = [this](const Library::CIso& iso) { return IsAmerican(iso); };
    manager.m_signals.MapsLoaded.connect(this, &CMapGeocoder::MapsLoaded);
    manager.m_signals.MapsWillRelease.connect(this, &CMapGeocoder::MapsWillRelease);
    // Maps loaded before the geocoder was made are searched as well.
    MapReader::MapList loaded;
    for (const Library::CIso& iso : manager.GetLoadedMaps())
        loaded.emplace_back(iso, false);
    Open(loaded);
}

CMapGeocoder::~CMapGeocoder()
{
    disconnect_all();
}

void CMapGeocoder::MapsLoaded(const MapReader::MapList& maps)
{
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [iso, streamed] : maps)
        {
            m_released.erase(iso);
            m_refused.erase(iso);
        }
    }
    Open(maps);
}

std::shared_ptr<const MapReader::CMMFMap> CMapGeocoder::MapOf(const Library::CIso& iso) const
{
    return std::dynamic_pointer_cast<const MapReader::CMMFMap>(m_manager.GetMap(iso));
}

void CMapGeocoder::Open(const MapReader::MapList& maps)
{
    for (const auto& [iso, streamed] : maps)
    {
        std::shared_ptr<const MapReader::CMMFMap> map = MapOf(iso);
        std::shared_ptr<Library::CFile> file = map ? map->GetFileHandle(MfpFtsFile) : nullptr;
        if (!file)
        {
            // Without one that other files of the map point into, or one refused, its searches fail.
            if (std::exception_ptr refusal =
                    map && map->GetMapFileInfo() ? map->GetMapFileInfo()->FileRefusal(MfpFtsFile) : nullptr)
                Refuse(iso, refusal);
            continue;
        }
        // A map whose pack lies, or a reader that throws, leaves the other maps of the signal to be opened.
        try
        {
            OpenMap open{CFullTextSearch::Open(std::move(file), iso, CMapDataAccess(m_reader, std::move(map), m_pool)),
                         RegionOf(m_manager, iso)};
            const std::lock_guard lock(m_mutex);
            // Announced for release while it was being opened: it must not stay searchable.
            if (!m_released.contains(iso))
            {
                m_maps[iso] = std::move(open);
                ListMaps();
            }
        }
        catch (...)
        {
            MORVA_LOG(Warn) << "the search index of " << iso
                            << " is not searched: " << Library::ErrorText(std::current_exception());
            Refuse(iso, std::current_exception());
        }
    }
}

void CMapGeocoder::Refuse(const Library::CIso& iso, std::exception_ptr refusal)
{
    const std::lock_guard lock(m_mutex);
    if (!m_released.contains(iso))
        m_refused[iso] = {std::move(refusal), RegionOf(m_manager, iso)};
}

std::exception_ptr CMapGeocoder::RefusalFor(const CSearchRequest& request) const
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [iso, refused] : m_refused)
    {
        if (CheckRequestRegion(request, iso, refused.m_region))
            return refused.m_refusal;
    }
    return nullptr;
}

void CMapGeocoder::MapsWillRelease(const MapReader::MapList& maps)
{
    std::vector<std::shared_ptr<CFullTextSearch>> released;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [iso, streamed] : maps)
        {
            m_released.insert(iso);
            m_refused.erase(iso);
            const auto found = m_maps.find(iso);
            if (found == m_maps.end())
                continue;
            released.push_back(found->second.m_search);
            m_maps.erase(found);
        }
        ListMaps();
    }
    // Outside the table lock: unloading waits for the readers of other threads.
    for (const auto& search : released)
        search->pack().Unload();
}

SearchMaps CMapGeocoder::GetMaps() const
{
    const std::lock_guard lock(m_mutex);
    return *m_listed;
}

bool CMapGeocoder::HasMaps() const
{
    const std::lock_guard lock(m_mutex);
    return !m_maps.empty();
}

std::shared_ptr<const SearchMaps> CMapGeocoder::MapsFor(const CSearchRequest& request) const
{
    const auto passes = [&request](const CheckedMap& map)
    { return CheckRequestRegion(request, map.m_iso, map.m_region) && CheckRequestBoundary(request, map.m_boundary); };
    const std::lock_guard lock(m_mutex);
    // Most requests pass every map: they share the list of all of them.
    if (std::all_of(m_checked.begin(), m_checked.end(), passes))
        return m_listed;
    auto searched = std::make_shared<SearchMaps>();
    for (size_t map = 0; map < m_checked.size(); ++map)
    {
        if (passes(m_checked[map]))
            searched->push_back((*m_listed)[map]);
    }
    return searched;
}

void CMapGeocoder::ListMaps()
{
    auto listed = std::make_shared<SearchMaps>();
    listed->reserve(m_maps.size());
    std::vector<CheckedMap> checked;
    checked.reserve(m_maps.size());
    for (const auto& [iso, open] : m_maps)
    {
        listed->push_back(open.m_search);
        checked.push_back({open.m_search->pack().GetIso(), open.m_region, open.m_search->pack().GetBoundary()});
    }
    m_listed = std::move(listed);
    m_checked = std::move(checked);
}

bool CMapGeocoder::IsAmerican(const Library::CIso& iso) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_maps.find(iso);
    return found != m_maps.end() && found->second.m_region.m_bAmerica;
}

std::shared_ptr<CFullTextSearch> CMapGeocoder::SearchOf(const Library::CIso& iso) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_maps.find(iso);
    return found == m_maps.end() ? nullptr : found->second.m_search;
}

// The one map a result names, its detail made there at once, else every map.
Library::CFuture<CGeocoderDetailResult> CMapGeocoder::GetDetail(const CDetailRequest& request) const
{
    const auto* id = dynamic_cast<const COfflineSearchResultId*>(request.GetResultId().get());
    if (id == nullptr || id->m_iso.IsEmpty())
        return CDetailParser::Parse(request, GetMaps());
    if (const std::shared_ptr<CFullTextSearch> named = SearchOf(id->m_iso))
        return CDetailParser::CreateDetail(named, request);
    return CDetailParser::Parse(request, SearchMapsView());
}

Library::CFuture<CGeocoderSearchResult> CMapGeocoder::Search(CFTSearchTask& task,
                                                             const std::vector<Root::CString>& tokens)
{
    if (std::exception_ptr refusal = RefusalFor(task.GetRequest()))
        return Library::MakeExceptionalFuture<CGeocoderSearchResult>(refusal);
    if (!HasMaps())
        return Library::MakeReadyFuture(CGeocoderSearchResult());
    // The pool work holds the task: a caller's reference may end before the last pass does.
    const std::shared_ptr<CFTSearchTask> running = task.shared_from_this();
    // The task's own words live as long as the task that the passes hold; other words are copied.
    const bool cut = StreetHouses::HouseNumberAt(tokens) < tokens.size() &&
                     StreetHouses::HouseNumberAt(tokens) >= CSearchTypesContinuousCombinator::kMaxWords;
    const Words words = cut ? std::make_shared<const std::vector<Root::CString>>(WithHouseNumberKept(tokens))
                        : &tokens == &task.GetTokens() ? Words(running, &task.GetTokens())
                                                       : std::make_shared<const std::vector<Root::CString>>(tokens);
    // The fuzzy pass is attached only when the exact one found nothing: an exact answer takes no step more.
    return LaunchWithHouses(running, words, CFullTextSearch::Exact)
        .Then(
            [this, running, words](Library::CFuture<Results> exact)
            {
                Results found = exact.GetValue();
                if (!found.empty())
                    return Library::MakeReadyFuture(AnswerOf(*running, std::move(found)));
                return LaunchWithHouses(running, words, CFullTextSearch::Fuzzy)
                    .Then([running](Library::CFuture<Results> fuzzy) { return AnswerOf(*running, fuzzy.GetValue()); },
                          Library::InlineExecutor());
            },
            Library::InlineExecutor());
}

Library::CFuture<Results> CMapGeocoder::LaunchWithHouses(const std::shared_ptr<CFTSearchTask>& running, Words words,
                                                         CFullTextSearch::Method method)
{
    return Launch(*running, words, method)
        .Then(
            [this, running, words, method](Library::CFuture<Results> pass)
            {
                Results found = pass.GetValue();
                const size_t number = StreetHouses::HouseNumberAt(*words);
                if (number == words->size() || words->size() < 2 || running->IsCanceled())
                    return Library::MakeReadyFuture(std::move(found));
                const Root::CString typed = (*words)[number];
                auto streetWords =
                    std::make_shared<const std::vector<Root::CString>>(StreetHouses::WithoutWord(*words, number));
                if (StreetHouses::HasAddress(found))
                {
                    // A house reached through a place's name too is exact only on the street the words name best.
                    if (!StreetHouses::AddressLeansOnPlaces(found, *streetWords))
                        return Library::MakeReadyFuture(std::move(found));
                    return Launch(*running, std::move(streetWords), method, /*wholeWords=*/true)
                        .Then([found = std::move(found)](Library::CFuture<Results> streets) mutable
                              { return StreetHouses::OnTheBestStreet(std::move(found), streets.GetValue()); },
                              Library::InlineExecutor());
                }
                return Launch(*running, std::move(streetWords), method, /*wholeWords=*/true)
                    .Then(
                        [this, typed](Library::CFuture<Results> streets)
                        {
                            return StreetHouses::NearestHeld(streets.GetValue(), typed,
                                                             [this](const Library::CIso& iso) { return SearchOf(iso); });
                        },
                        Library::InlineExecutor())
                    .Then(
                        [found = std::move(found)](Library::CFuture<Results> houses) mutable
                        {
                            Results nearest = houses.GetValue();
                            found.insert(found.end(), nearest.begin(), nearest.end());
                            return found;
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}

Library::CFuture<Results> CMapGeocoder::Launch(CFTSearchTask& task, Words words, CFullTextSearch::Method method,
                                               bool wholeWords)
{
    const CSearchRequest& request = task.GetRequest();
    if (!CheckRequestMethod(request, method))
        return Library::MakeReadyFuture(Results());
    const Library::CIso language = LanguageUtils::GetIsoFromLanguageTag(request.GetLanguageTag());
    const std::shared_ptr<CFTSearchTask> running = task.shared_from_this();
    std::vector<TrieDataCacheKey> keys = CFullTextSearch::LookupKeys(task, *words);
    if (wholeWords)
    {
        for (TrieDataCacheKey& key : keys)
            key = TrieDataCacheKey(key.m_token, /*exact=*/true);
    }
    // A lookup in one map takes a few microseconds, less than handing it to a worker: the maps are looked up on
    // the worker that runs the search, and shared out among other workers only when their lookups take longer.
    Library::CFuture<std::vector<TokenResults>> looked =
        LookUpMaps(std::make_shared<PassLookups>(MapsFor(request), m_pool, running, std::move(keys), method, language));
    return looked.Then(
        [this, running, words](Library::CFuture<std::vector<TokenResults>> all)
        {
            CFTSearchTask& task = *running;
            std::vector<TokenResults> hits = all.GetValue();
            std::vector<std::list<CFullTextSearchResult>> lists(hits.size());
            CFullTextSearch::CombineTokenSearchResults(task, hits, lists);
            if (task.IsCanceled())
                return Library::MakeReadyFuture(Results());
            std::vector<CFullTextSearchResult> results;
            for (std::list<CFullTextSearchResult>& list : lists)
                std::move(list.begin(), list.end(), std::back_inserter(results));
            for (const SearchData::Type type : SearchHierarchy::m_uniqueTypesInResults)
                EraseDuplicities(task, type, results);
            Rank(results);
            if (results.size() > task.GetRequest().GetMaxResults())
                results.erase(results.begin() + task.GetRequest().GetMaxResults(), results.end());
            return CSearchResultBuilder::build(task.GetRequest().GetPosition(), *words, std::move(results), m_sources);
        },
        Library::InlineExecutor());
}
}  // namespace Search
