#pragma once

#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesTile.h"
#include "Map/Source/Map/Groups/World/Roads/RoadTileSplitting.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoadState.h"

#include "Library/Source/Async/IExecutor.h"

#include <memory>
#include <vector>

namespace Map
{
class CRoadsObject;

// The queue of road load contexts and their dispatch: once a frame the road layer starts jobs of up to 16 contexts
// (the newest first) on the workers; each reads its road tile and splits it per target tile there, and the result
// comes back on the engine thread, where every target tile object found in the cache and still waiting takes its
// geometry. A tile without roads of the road tile stops waiting; when some tile got roads the context is queued
// again for its names, whose street names and shields the waiting tiles merge before they stop waiting. A failed
// read or split queues the context again while some target still waits for it; once none does, it is dropped.
//
//   Map::CRoadTileLoading loading(tiles, workers, dispatcher);
//   loading.Queue(context);
//   loading.StartLoading();          // once a frame, after the layer's pass
//
// Engine thread only (the jobs run on the workers and post back).
class CRoadTileLoading
{
public:
    static constexpr size_t kBatchSize = 16;

    CRoadTileLoading(CRoadGroupManager& tiles, Library::IExecutor& workers, Library::IExecutor& engine);

    void Queue(std::shared_ptr<RoadLoadContext> context) { m_queue.push_back(std::move(context)); }
    void StartLoading();
    // Drops the waiting contexts; jobs under way go on and may queue theirs again.
    void ClearLoadQueue() { m_queue.clear(); }
    size_t GetQueuedCount() const { return m_queue.size(); }

private:
    // The tile's object when it lives in the cache (its time stamp renewed) and still wants the context; else null.
    CRoadsObject* WantingTarget(const RoadLoadContext& context, size_t position) const;
    // What a job carries to the workers: the loading object is reached only on the engine thread, once alive says
    // it still exists; the executors outlive it.
    struct Job
    {
        CRoadTileLoading* loading;
        std::weak_ptr<bool> alive;
        Library::IExecutor* workers;
        Library::IExecutor* engine;
    };

    // On a worker: reads and splits the context's road tile, its roads first, then their names; the result or the
    // failure goes to the engine thread.
    static void Read(const Job& job, const std::shared_ptr<RoadLoadContext>& context);
    static void ReadRoads(const Job& job, const std::shared_ptr<RoadLoadContext>& context);
    static void ReadNames(const Job& job, const std::shared_ptr<RoadLoadContext>& context);
    void DeliverGeometry(const std::shared_ptr<RoadLoadContext>& context, SplitRoads split);
    void DeliverNames(const RoadLoadContext& context, std::vector<RoadNamesTile> split);
    // A failed stage is read again, up to kReadTries in all, while a tile wants it; then the tiles go on without its
    // roads (one line says which road tile and why) or without their names.
    void Retry(const std::shared_ptr<RoadLoadContext>& context, const std::exception_ptr& failure);

    CRoadGroupManager& m_tiles;
    Library::IExecutor& m_workers;
    Library::IExecutor& m_engine;
    std::vector<std::shared_ptr<RoadLoadContext>> m_queue;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
}  // namespace Map
