#pragma once

#include <functional>
#include <memory>

class C3DMapHeightmap;

namespace Library
{
class CDispatcher;
class CSkinManager;
class CTimer;
}  // namespace Library

namespace MapReader
{
class IMapManager;
class IMapServices;
class ISDKMapReader;
struct MapSignals;
}  // namespace MapReader

namespace Online
{
class ISDKOnlineTraffic;
}  // namespace Online

namespace Navigation
{
class INavigationSignals;
}  // namespace Navigation

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

namespace Renderer
{
class CEngine;
class CGui;
}  // namespace Renderer

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Traffic
{
class ISDKTraffic;
}  // namespace Traffic

namespace Map
{
class C3DMapNormalmap;
class CRoadGroupManager;
class CPathGeometryManager;
class ISDKMapModel;
struct PointTileCaches;

// What the traffic layer draws from, all or nothing: the traffic module, the map manager that gives each country's
// driving side, and the online traffic service that refreshes the area in view, asked for when needed (it starts
// after the views, or never: null then).
struct MapViewTraffic
{
    Traffic::ISDKTraffic* traffic = nullptr;
    MapReader::IMapManager* maps = nullptr;
    std::function<Online::ISDKOnlineTraffic*()> online;
};

// What a map view works with, handed to it when it is made: the renderer's engine that draws its frames, the skin of
// this view, the terrain heights, the map data and its notices (which its layers read), the caches of the point
// layers' tile data, the road tile cache and the path ribbons of routes, polylines and traffic (one of each for all
// views), the position module it follows, the trajectories of the roads ahead, the engine's timer and the dispatcher.
// Optional: the developer GUI (its panels), the map model of the user's objects (the accuracy circle and the
// routes shown are kept there), and the reverse geocoder with the map services that the GUI's "Road element" window
// reads a tapped road through (the view has that window only with all three), and navigation's signals, whose
// current street the roads layer leaves unnamed, the traffic the traffic layer draws, and the earth normal map, which
// the view brings up to date every frame (one for all views). Each must outlive the view.
//
//   Map::PointTileCaches pointTiles(maps.Signals(), threadPools, workers);
//   Map::CRoadGroupManager roadTiles(maps.Signals(), threadPools);
//   Map::CPathGeometryManager pathGeometries(maps.Signals(), threadPools);
//   Map::MapViewServices services{engine, skins, heightmap, maps.Facade(), maps.Signals(), pointTiles, roadTiles,
//                                 pathGeometries, position, position.Trajectories(), timer, dispatcher};
//   services.gui = &gui;
//   services.reverseGeocoder = search.GetReverseGeocoder();
//   services.maps = engine.MapServices();
//   services.navigation = &navigation;
//   auto view = std::make_shared<C3DMapView>(services, Library::CSize{800, 480}, ...);
struct MapViewServices
{
    Renderer::CEngine& engine;
    std::shared_ptr<Library::CSkinManager> skins;
    C3DMapHeightmap& heightmap;
    MapReader::ISDKMapReader& mapReader;
    MapReader::MapSignals& mapSignals;
    PointTileCaches& pointTiles;
    CRoadGroupManager& roadTiles;
    CPathGeometryManager& pathGeometries;
    Position::ISDKPosition& position;
    Position::Trajectory::CTrajectoryFactory& trajectories;
    Library::CTimer& timer;
    Library::CDispatcher& dispatcher;
    Renderer::CGui* gui = nullptr;
    ISDKMapModel* model = nullptr;
    Search::ISDKReverseGeocoder* reverseGeocoder = nullptr;
    std::shared_ptr<MapReader::IMapServices> maps = nullptr;
    Navigation::INavigationSignals* navigation = nullptr;
    MapViewTraffic traffic = {};
    C3DMapNormalmap* normalmap = nullptr;
};
}  // namespace Map
