#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/ViewRegistry/IBasicView.h"

#include "Library/Source/Geo/LongPosition.h"
#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Library
{
class CSkinManager;
}  // namespace Library

namespace Map
{
struct RadarWarningSettings;
class ISDKMapModel;
class ISDKMapPositionIndicator;
class ISDKMapViewCamera;

// The two signals of an engine map view: a layer kind's data state, and the map ready (its first complete frame).
class ISDKMapViewSignals
{
public:
    virtual ~ISDKMapViewSignals() = default;

    sigslot::signal<Map::EGeometryGroup, Map::EDataState> MapDataStateChanged;
    sigslot::signal<> MapReady;
};

// One engine map view as the public map view drives it: its camera, model, skins and position indicator, pointer
// and keyboard input, conversions between screen points (pixels of its drawing target) and positions (1e-5 degree),
// picking, layer switches and display settings. The map view manager makes it and draws it when its render timer
// fires.
//
//   Map::ISDKMapView* view = manager.CreateView(&hostView, {Root::CString("day")});
//   view->SetFpsLimit(30.0f);                         // a frame every 33 ms
//   Library::LONGPOSITION position;
//   view->GeoCoordinatesFromPoint(position, 120, 80);
//
// Engine thread only.
class ISDKMapView : public ISDKMapViewSignals, public IBasicView
{
public:
    // The display units the application chose; the engine view only keeps them.
    enum class EUnits : int32_t
    {
        Metric = 0,
        MilesFeet = 1,
        MilesYards = 2,
    };

    virtual ISDKMapViewCamera& Camera() = 0;
    virtual ISDKMapModel& MapModel() = 0;
    virtual Library::CSkinManager* SkinManager() = 0;
    // Taps and presses at a point of the view, as the application's gesture recogniser reports them: a single tap
    // reaches the view's diagnostics (the debug layer, the road-element log); a double tap and a long press change
    // nothing on the map itself.
    virtual void SingleTap(float x, float y) = 0;
    virtual void DoubleTap(float x, float y) = 0;
    virtual void LongPress(float x, float y) = 0;
    virtual void SetUnits(EUnits units) = 0;
    virtual EUnits GetUnits() const = 0;
    // Positive: a fixed rate within the skin's bounds; 0: the fastest rate; negative: the dynamic rate, the
    // magnitude the rate of a still map.
    virtual void SetFpsLimit(float limit) = 0;
    virtual float GetFpsLimit() const = 0;
    virtual ISDKMapPositionIndicator* PositionIndicator() const = 0;
    virtual void SetDebugViewVisible(bool visible) = 0;
    virtual bool GetDebugViewVisible() const = 0;
    virtual void ToggleGeometryGroup(Map::EGeometryGroup group, bool enable) = 0;
    // The application's speed-camera images (per radar type, with their anchor) for the speed-camera layer; logged
    // and dropped by a view without one.
    virtual void SetWarningSettings(const Map::RadarWarningSettings& settings) = 0;
    // Always written: the invalid position when no map lies under the point.
    virtual void GeoCoordinatesFromPoint(Library::LONGPOSITION& position, int x, int y) = 0;
    // False when the position has no point on the view; x and y are then not to be used.
    virtual bool PointFromGeoCoordinates(int& x, int& y, const Library::LONGPOSITION& position) = 0;
    virtual void SetCurrentScreenPoint(int x, int y) = 0;
    virtual std::vector<Map::CScreenLabel> ObjectsAtPoint(int x, int y) = 0;
    // Action 6 key down (and the typed character when not 0), 7 key up; to the developer GUI only.
    virtual void KeyboardEvent(int key, int character, int action) = 0;
    virtual void PointerPressed(int x, int y, int pointerId) = 0;
    virtual void PointerMoved(int x, int y, int pointerId) = 0;
    virtual void PointerReleased(int x, int y, int pointerId) = 0;
    virtual void PointerCanceled() = 0;
    virtual void EnableGestureDetector(bool enable) = 0;
    // The polygon mode of every view's object renderers.
    virtual void SetPolygonModeFill() = 0;
    virtual void SetPolygonModeLine() = 0;
    virtual void SetPolygonModePoint() = 0;
    virtual float GetMapLoadStatus() const = 0;
    // The next frame drawn is written to the file.
    virtual void SaveScreenshot(const std::string& path) = 0;
};
}  // namespace Map
