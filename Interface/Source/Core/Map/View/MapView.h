#pragma once

// The public map view: one map an application shows on a native view, which the engine draws into on its render
// timer. Created and destroyed on the application's main thread; every operation is called there. Getters and the
// conversions wait for the engine, everything else is queued to it in call order. Where creation runs on the engine
// thread (every platform but iOS), the view comes back at once and ViewCreated reports on the main thread when it is
// ready, with whether the engine could draw on the native view; until then the camera and the position indicator are
// null. A view the engine
// could not make still exists: its getters give 0, false, null or empty results and its commands do nothing.
//
//   PAL::Graphics::CPngHostView surface("map.png", 1024, 768);   // the native view: a PAL host view
//   Morva::Map::MapView* view = Morva::Map::MapView::CreateViewInstance(&surface, values, {});
//   view->ViewCreated.connect(&listener, &CListener::OnViewCreated);
//   ...
//   Morva::Map::MapView::DestroyViewInstance(view);

#include "Core/Map/Camera/Camera.h"
#include "Core/Map/Model/MapModel.h"
#include "Core/Map/PositionIndicator/PositionIndicator.h"
#include "Core/Map/View/MapLayers.h"
#include "Core/Map/ViewObject/ViewObject.h"
#include "Core/Map/Warnings/MapWarningSettings.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Private/MorvaSigslot.h"
#include "Core/Values/Point2.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace Morva::Map
{
class BasicView
{
public:
    virtual ~BasicView() = default;

    virtual void Resize(int width, int height) = 0;
    virtual void Enable(bool enable) = 0;
    // The native view the map view was made on.
    virtual void* GetNativeView() = 0;
};

class InteractiveView
{
public:
    virtual ~InteractiveView() = default;

    // Kind 6 key down (with the typed character when not 0), 7 key up: for the developer panels only.
    virtual void KeyboardEvent(int key, int character, int kind) = 0;
    // Pixels of the view; the pointer id tells the fingers of one touch sequence apart.
    virtual void PointerPressed(int x, int y, int pointerId) = 0;
    virtual void PointerMoved(int x, int y, int pointerId) = 0;
    virtual void PointerReleased(int x, int y, int pointerId) = 0;
    // The whole touch sequence.
    virtual void PointerCanceled() = 0;
};

class MapView : public BasicView, public InteractiveView
{
public:
    // What ScreenPointsFromGeoCoordinates gives for a position that has no point on the view (behind the camera).
    static constexpr Point2<int> kNoScreenPoint{INT_MIN, INT_MIN};

    // The native view is a PAL::Graphics::IHostView the engine draws on; empty skins let the engine choose. Never
    // null; released with DestroyViewInstance. The framework must have been started.
    static MapView* CreateViewInstance(void* nativeView, Camera::Values values, const std::vector<std::string>& skins);
    // Nothing for null; the engine view is gone when it returns.
    static void DestroyViewInstance(MapView* view);
    // Queued: the engine's graphics released once the last view is gone; while the framework stops.
    static void Deinitialize();

    // The language of map names, for the whole process (every view and every reader of names); queued for the
    // engine thread.
    virtual void SetLanguage(const std::string& language) = 0;
    virtual void SetUnits(EUnits units) = 0;
    // Owned by the view; null until it is ready or when the engine could not make it.
    virtual Camera* GetCamera() = 0;
    // Owned by the view, never null; its calls answer NoEngineModel until the view is ready.
    virtual MapModel* GetMapModel() = 0;
    // Owned by the view; null until it is ready or when the engine could not make it.
    virtual PositionIndicator* GetPositionIndicator() = 0;
    // Taps in pixels of the view, as the application's gesture recogniser reports them.
    virtual void SingleTap(float x, float y) = 0;
    virtual void DoubleTap(float x, float y) = 0;
    virtual void LongPress(float x, float y) = 0;
    // The engine's own gestures on the pointer events.
    virtual void EnableGestureDetector(bool enable) = 0;
    // Positive: that rate at most; 0: the fastest; negative: a dynamic rate, the magnitude that of a still map.
    virtual void SetFpsLimit(float limit) = 0;
    virtual float GetFpsLimit() = 0;
    virtual void SetDebugViewVisible(bool visible) = 0;
    virtual bool GetDebugViewVisible() = 0;
    virtual void ToggleGeometryGroup(EGeometryGroup group, bool enable) = 0;
    // The view's own warnings while navigation runs, each kind on when the view is made: one switched off loses its
    // markers at once, one switched on shows again with navigation's next result. At once, on any thread.
    virtual void ToggleWarnings(EWarningsType type, bool enabled) = 0;
    // Every skin not hidden, by name.
    virtual std::vector<std::string> EnumerateSkins() = 0;
    virtual std::vector<std::string> GetActiveSkin() = 0;
    virtual void SetActiveSkin(const std::vector<std::string>& skins) = 0;
    // The pictures of the view's warnings; queued. Markers on the map keep theirs until they are shown again.
    virtual void SetMapWarningSettings(MapWarningSettings settings) = 0;
    virtual void SetRadarWarningSettings(RadarWarningSettings settings) = 0;
    // One coordinate per point, in order; the invalid coordinate where no map lies under the point.
    virtual std::vector<Position::GeoCoordinates> GeoCoordinatesFromScreenPoints(
        const std::vector<Point2<int>>& points) = 0;
    // One point per coordinate, in order; kNoScreenPoint where the coordinate has no point on the view.
    virtual std::vector<Point2<int>> ScreenPointsFromGeoCoordinates(
        const std::vector<Position::GeoCoordinates>& coordinates) = 0;
    virtual void SetCurrentScreenPoint(int x, int y) = 0;
    // The objects under the pixel, asked of the engine: the operation's id at once (ids are the operations
    // registry's), the objects later with that id through ObjectsAtPointResult, in the engine's order: the
    // application's markers, smart labels and routes (new copies with their identifiers) and the map's POIs, city
    // labels and speed cameras (Places::PoiObject, CityObject, SpeedCamObject), then the touched point of the map (a
    // view object of the screen point kind) when there is map under the pixel.
    virtual unsigned int ObjectsAtPoint(int x, int y) = 0;
    // The renderer's polygon mode, for every view of the process.
    virtual void SetPolygonModeFill() = 0;
    virtual void SetPolygonModeLine() = 0;
    virtual void SetPolygonModePoint() = 0;
    // The average load status of the view's layers, 0 to 1.
    virtual float GetMapLoadStatus() = 0;
    // The next frame drawn is written to the file as PNG.
    virtual void SaveScreenshot(const std::string& path) = 0;

    Sigslot::signal<MapView* const, const bool> ViewCreated;
    Sigslot::signal<EGeometryGroup, EDataState> MapDataStateChanged;
    // Each time every layer of the view has loaded.
    Sigslot::signal<> MapReady;
    Sigslot::signal<unsigned int, const std::vector<std::shared_ptr<ViewObject>>&> ObjectsAtPointResult;

protected:
    MapView() = default;
};
}  // namespace Morva::Map
