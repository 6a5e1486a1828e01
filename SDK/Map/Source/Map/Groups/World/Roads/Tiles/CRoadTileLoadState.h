#pragma once

#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesTile.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadLoadContext.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <memory>
#include <utility>
#include <vector>

namespace Map
{
// What one road tile object is waiting for and has received from its loads: the load contexts it still counts on,
// and the built geometry and the names they delivered, not yet taken, each piece with the map road tile it was split
// from. Destroyed with its object, it withdraws from the contexts it awaits, so that their later deliveries skip its
// tile.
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

    // The geometry of one map road tile for this tile.
    struct Piece
    {
        MapReader::CObjectId roadTile;
        RoadTile3DGeometry geometry;
    };

    void QueueGeometry(const MapReader::CObjectId& roadTile, RoadTile3DGeometry geometry)
    {
        m_geometry.push_back({roadTile, std::move(geometry)});
    }
    // The pieces delivered so far, in delivery order; the queue is empty afterwards.
    std::vector<Piece> TakeGeometry() { return std::exchange(m_geometry, {}); }
    bool HasQueuedGeometry() const { return !m_geometry.empty(); }

    void QueueNames(const MapReader::CObjectId& roadTile, RoadNamesTile names)
    {
        m_names.push_back({roadTile, std::move(names)});
    }
    // The names delivered so far by the order of their map road tiles, whatever order the workers delivered them in,
    // so that the labels merged from them come out the same on every run; the queue is empty afterwards.
    std::vector<RoadNamesTile> TakeNames();
    bool HasQueuedNames() const { return !m_names.empty(); }

private:
    CTile m_tile;
    std::vector<std::shared_ptr<RoadLoadContext>> m_contexts;
    std::vector<Piece> m_geometry;
    std::vector<std::pair<MapReader::CObjectId, RoadNamesTile>> m_names;
};
}  // namespace Map
