#pragma once

#include "Map/Source/Map/Views/MapViewServices.h"

#include <memory>

class CHeightmapManager;

namespace Library
{
class CThreadPoolManager;
class LFThreadPool;
}  // namespace Library

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

namespace Map
{
class INormalmapTexture;

// What of the engine the map views read and follow: its maps and their notices, its pools, the position module and
// its trajectories, the timer and the dispatcher; optional, the reverse geocoder with the map services, for the
// road-element window of a tapped road, and the traffic for the traffic layer. Each must outlive the views.
struct MapViewEngine
{
    MapReader::ISDKMapReader& mapReader;
    MapReader::MapSignals& mapSignals;
    const Library::CThreadPoolManager& pools;
    Library::LFThreadPool& workers;
    Position::ISDKPosition& position;
    Position::Trajectory::CTrajectoryFactory& trajectories;
    Library::CTimer& timer;
    Library::CDispatcher& dispatcher;
    Search::ISDKReverseGeocoder* reverseGeocoder = nullptr;
    std::shared_ptr<MapReader::IMapServices> maps = nullptr;
    MapViewTraffic traffic = {};
};

// What every map view of the engine shares: the terrain heights over the maps, the earth normal map over them, the
// point layers' tile caches, the road tiles and the path ribbons, made over the engine's maps and pools, and the
// services a view is made with.
//
//   Map::MapViewCaches caches(engineOfViews);
//   CSDKMapView view(caches.Services(*Renderer::CEngine::ms_pEngine), &hostView, {});
//   caches.ReleaseGpuObjects();                         // before the renderer goes
//
// Made, used and destroyed on the engine thread; it must outlive every view made with its services.
class MapViewCaches
{
public:
    explicit MapViewCaches(const MapViewEngine& engine);
    // The ribbons' buffers go first, while the renderer still lives.
    ~MapViewCaches();
    MapViewCaches(const MapViewCaches&) = delete;
    MapViewCaches& operator=(const MapViewCaches&) = delete;

    // The services over this engine's renderer; the skins are the view's to give.
    MapViewServices Services(Renderer::CEngine& renderEngine) const;
    // The path ribbons' GPU buffers and the normal map's texture released; they are made again on the next use.
    void ReleaseGpuObjects();

private:
    MapViewEngine m_Engine;
    std::unique_ptr<CHeightmapManager> m_pCells;
    std::unique_ptr<C3DMapHeightmap> m_pHeightmap;
    std::unique_ptr<INormalmapTexture> m_pNormalmapTexture;
    std::unique_ptr<C3DMapNormalmap> m_pNormalmap;
    std::unique_ptr<PointTileCaches> m_pPointTiles;
    std::unique_ptr<CRoadGroupManager> m_pRoadTiles;
    std::unique_ptr<CPathGeometryManager> m_pPathGeometries;
};
}  // namespace Map
