#pragma once

#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/Map/Window/C3DWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace Context
{
class CEngineContext;
}  // namespace Context

namespace Library
{
class CSkinManager;
}  // namespace Library

namespace Map
{
class CSDKMapModel;
class MapViewCaches;
}  // namespace Map

namespace Navigation
{
class INavigationSignals;
}  // namespace Navigation

namespace MorvaTest
{
class ScopedMorvaRoots;

// The project's shaders, shipped skins, textures and models into the roots' bundle, where a map view reads them.
void WriteShippedMapResources(const ScopedMorvaRoots& roots);
// The view's camera straight down over the position at the distance (scene units), at once; engine thread.
void LookStraightDown(C3DMapView& view, const Library::DOUBLEPOSITION& position, float distance);

// The developer GUI of a rig's window: none, or shown with the named windows open, the stored GUI values kept as
// they were.
struct MapViewGui
{
    bool shown = false;
    std::vector<std::string> openWindows;
};

// A map view as the map view's tests and benchmarks make it over a running engine (maps, position and the renderer):
// the skins of the file layer's "res/skin" ("default" active), the terrain over the maps, the point layers' tile
// caches, the path ribbons' cache, a map model of user objects (routes, markers), a window (with or without developer
// GUI) and the view in it, handed what it needs, the search module's reverse geocoder and the map services among it,
// and navigation's signals when given; all undone in reverse order. The project's shaders and skins must be in the file
// layer.
//
//   std::unique_ptr<MorvaTest::MapViewRig> rig;
//   engine.OnEngine([&] { rig = std::make_unique<MorvaTest::MapViewRig>(engine, Library::CSize{256, 192}); });
//   engine.OnEngine([&] { rig->window->Update(1.0f / 30.0f); });
//   engine.OnEngine([&] { rig.reset(); });
//
// Made, used and destroyed on the engine's thread; throws std::runtime_error, with the reason, when the skins do not
// load.
class MapViewRig
{
public:
    MapViewRig(Context::CEngineContext& engine, Library::CSize size, const MapViewGui& gui = {},
               Navigation::INavigationSignals* navigation = nullptr);
    ~MapViewRig();
    MapViewRig(const MapViewRig&) = delete;
    MapViewRig& operator=(const MapViewRig&) = delete;

    std::shared_ptr<Library::CSkinManager> skins;
    std::unique_ptr<Map::MapViewCaches> caches;
    std::unique_ptr<Map::CSDKMapModel> model;
    std::unique_ptr<C3DWindow> window;
    std::shared_ptr<C3DMapView> view;

private:
    // What is made is undone, also when making it failed half-way.
    void Undo();
};
}  // namespace MorvaTest
