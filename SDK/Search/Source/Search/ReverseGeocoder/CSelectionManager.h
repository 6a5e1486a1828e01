#pragma once

#include "Search/Source/Search/ReverseGeocoder/CSelectionCache.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library
namespace MapReader
{
class CompactGraphs;
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
// Finds the level-0 roads around a position through the map reader facade given to Initialize and ranks them;
// keeps the single-road selections in its cache, emptied whenever maps are about to be or have been released.
// Given the store of the maps' compact graphs, it finds the roads through their road indexes once built.
class CSelectionManager final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    using Handles = std::vector<IReverseSearchResult::Handle>;

    // graphs may be null; it outlives the manager.
    CSelectionManager(MapReader::IMapManager& manager, Library::IExecutor& pool, MapReader::CompactGraphs* graphs);
    ~CSelectionManager() override;
    CSelectionManager(const CSelectionManager&) = delete;
    CSelectionManager& operator=(const CSelectionManager&) = delete;

    void Initialize(MapReader::ISDKMapReader& reader);
    void Deinitialize();
    void ClearCache() { m_pSelectionCache->ClearCache(); }
    const CSelectionCache& GetCache() const { return *m_pSelectionCache; }

    // The road at the position, preferring the road of the id; cached. An invalid id fails the future.
    Library::CFuture<IReverseSearchResult::Handle> CreateSelectionTask(const Library::LONGPOSITION& position,
                                                                      const MapReader::CObjectId& objectId);
    // The roads at the position by the query, nearest first; a ready empty list for an invalid position, a failed
    // future while not initialised.
    Library::CFuture<Handles> CreateSelectionsTask(const Library::LONGPOSITION& position,
                                                   const ISDKReverseGeocoder::SelectionsQuery& query);

private:
    void OnMapChange(const MapReader::MapList& maps);

    MapReader::IMapManager& m_manager;
    Library::IExecutor& m_pool;  // the reads of the roads and the choice among them
    MapReader::CompactGraphs* const m_pGraphs;
    // Set from Initialize to Deinitialize; read by the queries of any thread.
    std::atomic<MapReader::ISDKMapReader*> m_pReader = nullptr;
    // Shared with the selections under way, which may finish after the manager is gone.
    const std::shared_ptr<CSelectionCache> m_pSelectionCache = std::make_shared<CSelectionCache>();
};
}  // namespace Search
