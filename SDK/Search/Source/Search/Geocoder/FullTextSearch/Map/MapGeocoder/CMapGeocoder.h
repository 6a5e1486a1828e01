#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/RequestChecks.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ResultBuilder/CSearchResultBuilder.h"

#include "Search/Source/Search/Geocoder/CGeocoderBase.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library
namespace MapReader
{
class CMMFMap;
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
class CDetailRequest;

// The offline geocoder: the full-text search over the search packs (".fts") of the loaded maps. It opens the pack
// of every map the manager holds, and of each map it loads later, and drops a map's pack before the map is
// released. A search is an exact pass and, when that finds nothing, a fuzzy pass: each looks the words up in every
// map that passes the request's filters on the pool given, joins and ranks the hits, keeps the best over all maps
// and builds them into map results. The details of its maps read them through the manager's maps and the reader.
//
//   Search::CMapGeocoder geocoder(manager, reader, engine.CommonPool());
//   geocoder.Search(task, Search::CFTSearchTask::Tokens(task.GetRequest().GetInput()))
//       .Then(..., Library::InlineExecutor());
class CMapGeocoder final : public CGeocoderBase, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CMapGeocoder(MapReader::IMapManager& manager, MapReader::ISDKMapReader& reader, Library::IExecutor& pool);
    ~CMapGeocoder() override;
    CMapGeocoder(const CMapGeocoder&) = delete;
    CMapGeocoder& operator=(const CMapGeocoder&) = delete;

    // The task is held by a shared pointer; the search keeps it until its last pass ends.
    Library::CFuture<CGeocoderSearchResult> Search(CFTSearchTask& task,
                                                   const std::vector<Root::CString>& tokens) override;
    using Words = std::shared_ptr<const std::vector<Root::CString>>;

    // One pass of one method: the map results as built, in no order (the answer orders them). The words are
    // shared by the pass's steps; with wholeWords the last one too is matched as a whole word, not as a prefix.
    Library::CFuture<std::vector<std::shared_ptr<CSearchResult>>> Launch(CFTSearchTask& task, Words words,
                                                                         CFullTextSearch::Method method,
                                                                         bool wholeWords = false);

    // Opens the pack of each map; a map without one is skipped, one whose pack is refused is skipped with its
    // reason logged, and the others are opened all the same. A map whose pack is refused, or missing though other
    // files of the map point into it (MapReader::CMapFileInfo::CheckFiles), fails every search its region takes
    // in, with that reason, until it is released.
    void MapsLoaded(const MapReader::MapList& maps);
    void MapsWillRelease(const MapReader::MapList& maps);

    // The searchable maps, in code order; each stays readable while a holder keeps it.
    SearchMaps GetMaps() const;
    // The detail of an offline result of these maps (CDetailParser::Parse).
    Library::CFuture<CGeocoderDetailResult> GetDetail(const CDetailRequest& request) const;

private:
    // A searchable map and its region, asked of the manager once when the map is opened.
    struct OpenMap
    {
        std::shared_ptr<CFullTextSearch> m_search;
        MapRegion m_region;
    };
    // What a request's checks read of an open map: they walk these alone, not the maps.
    struct CheckedMap
    {
        Library::CIso m_iso;
        MapRegion m_region;
        Library::LONGRECT m_boundary;
    };

    // A map whose pack cannot be searched, and why.
    struct RefusedMap
    {
        std::exception_ptr m_refusal;
        MapRegion m_region;
    };

    // Opens the packs of maps the manager holds, unless their release was announced meanwhile.
    void Open(const MapReader::MapList& maps);
    void Refuse(const Library::CIso& iso, std::exception_ptr refusal);
    // The refusal of the first refused map of the request's region; null when there is none.
    std::exception_ptr RefusalFor(const CSearchRequest& request) const;
    std::shared_ptr<const MapReader::CMMFMap> MapOf(const Library::CIso& iso) const;
    bool HasMaps() const;
    // The maps that pass the request's region and boundary filters, in code order.
    std::shared_ptr<const SearchMaps> MapsFor(const CSearchRequest& request) const;
    // Under the lock, once a map opened or went: the list of every open map made again.
    void ListMaps();
    bool IsAmerican(const Library::CIso& iso) const;
    // A pass, and where the words hold a house number that it found no house of, the nearest held houses of the
    // streets the other words name (StreetHouses). So a street named exactly answers with its own houses before a
    // fuzzy pass could answer with the number on a street of a near name.
    Library::CFuture<std::vector<std::shared_ptr<CSearchResult>>>
    LaunchWithHouses(const std::shared_ptr<CFTSearchTask>& running, Words words, CFullTextSearch::Method method);
    // The searchable map of the code; null when it is not open.
    std::shared_ptr<CFullTextSearch> SearchOf(const Library::CIso& iso) const;

    MapReader::IMapManager& m_manager;
    MapReader::ISDKMapReader& m_reader;
    Library::IExecutor& m_pool;  // the lookups of the maps and their longer details
    mutable std::mutex m_mutex;
    std::map<Library::CIso, OpenMap> m_maps;
    // Every open map in code order, never changed once made: the passes that take every map share it.
    std::shared_ptr<const SearchMaps> m_listed = std::make_shared<const SearchMaps>();
    // What the checks read of each listed map, in the same order.
    std::vector<CheckedMap> m_checked;
    // Maps announced for release and not loaded since.
    std::set<Library::CIso> m_released;
    std::map<Library::CIso, RefusedMap> m_refused;
    ResultSources m_sources;
};
}  // namespace Search
