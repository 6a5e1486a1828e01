#pragma once

#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadLoadContext.h"

#include <memory>
#include <vector>

namespace Map
{
// What one road tile object is waiting for and has received from its loads: the load contexts it still counts on
// and the built geometry they delivered, not yet uploaded. Destroyed with its object, it withdraws from the contexts
// it awaits, so that their later deliveries skip its tile.
//
// Engine thread only.
class CRoadTileLoadState
{
public:
    explicit CRoadTileLoadState(const CTile& tile) : m_tile(tile) {}
    ~CRoadTileLoadState();
    CRoadTileLoadState(const CRoadTileLoadState&) = delete;
    CRoadTileLoadState& operator=(const CRoadTileLoadState&) = delete;

    const CTile& GetTile() const { return m_tile; }
    // The context counts on this tile from now on.
    void Await(std::shared_ptr<RoadLoadContext> context);
    // The context has nothing (more) for this tile.
    void StopAwaiting(const RoadLoadContext& context);
    bool IsAwaiting() const { return !m_contexts.empty(); }
    size_t GetAwaitedCount() const { return m_contexts.size(); }

    void QueueGeometry(RoadTile3DGeometry geometry) { m_geometry.push_back(std::move(geometry)); }
    // The geometry delivered so far, in delivery order; the queue is empty afterwards.
    std::vector<RoadTile3DGeometry> TakeGeometry() { return std::exchange(m_geometry, {}); }
    bool HasQueuedGeometry() const { return !m_geometry.empty(); }

private:
    CTile m_tile;
    std::vector<std::shared_ptr<RoadLoadContext>> m_contexts;
    std::vector<RoadTile3DGeometry> m_geometry;
};
}  // namespace Map
