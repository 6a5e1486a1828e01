#pragma once

#include "Map/Source/Map/Groups/GroupDataState.h"
#include "Map/Source/Map/MapModel/CMapCircle.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabels.h"
#include "Map/Source/Map/Views/C3DMapCamera.h"
#include "Map/Source/Map/Views/CGeometryGroupToggler.h"
#include "Map/Source/Map/Views/Camera/Autozoom.h"
#include "Map/Source/Map/Views/Camera/CViewCamera.h"
#include "Map/Source/Map/Views/Camera/ICameraView.h"
#include "Map/Source/Map/Views/Canvas/CCanvasView.h"
#include "Map/Source/Map/Views/DataTracker.h"
#include "Map/Source/Map/Views/DebugGuiData.h"
#include "Map/Source/Map/Views/MapViewServices.h"

#include "Map/Source/Map/Resources/C3DMapPositionIndicatorSettings.h"
#include "Map/Source/Map/Resources/C3DMapViewSettings.h"
#include "Map/Source/Map/Resources/CGroupsVisibility.h"

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Renderer/Source/3D/Objects/CGeometryGroup.h"
#include "Renderer/Source/3D/UI/CView.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Input/CGestureDetector.h"
#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Time/CAvarageInTime.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Debug/CImGuiLog.h"
#include "Root/Source/Log/CLogLevel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class C3DMapViewFpsControl;

namespace Renderer
{
class CFontDrawer;
}  // namespace Renderer

namespace Map
{
class AutozoomSettings;
class CRoadElementLogModel;
}  // namespace Map

// The engine's 3D map view: the object behind one map on screen. It owns its layers (subclasses of C3DMapBaseGroup,
// made by class for the 21 kinds whose classes are registered, in a fixed order), its two render cameras (the flat
// map's and the globe's) and its camera model, its gesture detector, the style objects it reads from its skin, and
// the label regions and placed labels of its frame. Its window calls Update once a frame: input, layer toggles, the
// camera model, the level of detail (0 the flat map, 1 to 3 the globe at growing distances), the render cameras,
// the largest visible area, the layers drawn by the engine, and the data state of the map.
//
//   auto view = std::make_shared<C3DMapView>(services, Library::CSize{800, 480}, Renderer::CView::HaStretch,
//                                            Renderer::CView::VaStretch, Library::TMargin<float>{});
//   window.SetMainView(Library::CSize{800, 480}, view);
//   view->GetViewCamera().SetPosition(monaco, Map::AnimationProperties{});
//   view->GestureScale(2.0f, Library::Point2(0.5f, 0.5f), Map::AnimationProperties{});
//   window.Update(frameSeconds);                              // the view's frame, drawn by the engine
//
// Distances are scene units (1e-5 degree of latitude); positions 1e-5 degree; angles radians (pi = 3.141592). The
// view is handed everything it needs when it is made (Map::MapViewServices). Engine thread only.
class C3DMapView : public Renderer::CView,
                   public sigslot::has_slots<sigslot::multi_threaded_local>,
                   public Map::ICameraView
{
    DECLARE_CLASS(C3DMapView)

public:
    static constexpr float ms_fGlobeRadius = 5000.0f;
    static constexpr double ms_dGlobeRadius = 5000.0;
    static constexpr float ms_fGlobeRadiusSq = 25000000.0f;
    static constexpr float ms_fGlobeRadiusReal = 5771932.0f;
    // Globe units per flat-map unit, and the other way round.
    static constexpr float ms_fGlobeRadiusesRatio = 0.00086626108f;
    static constexpr float ms_fGlobeDistanceScale = 1154.3864f;

    C3DMapView(const Map::MapViewServices& services, Library::CSize size, EHorizontalAlignment horizontal,
               EVerticalAlignment vertical, const Library::TMargin<float>& margin);
    ~C3DMapView() override;
    C3DMapView(const C3DMapView&) = delete;
    C3DMapView& operator=(const C3DMapView&) = delete;

    // The layer registry.
    void AddGeometryGroup(Map::EGeometryGroup group, bool track);
    // Made, initialised and appended; null (an Error) for a class that is no C3DMapBaseGroup or has no factory.
    Renderer::CGeometryGroup* CreateGeometryGroupByClass(const Root::CClassInfo* classInfo);
    // The first layer of exactly that class; 0xFFFFFFFF for none.
    uint32_t FindGeometryGroupIndex(const Root::CClassInfo* classInfo) const;
    // The first layer of that class or of one derived from it.
    Renderer::CGeometryGroup* GetGeometryGroupByClass(const Root::CClassInfo* classInfo) const;
    void ToggleGeometryGroup(Map::EGeometryGroup group, bool enable);
    void ToggleDataTracking(Map::EGeometryGroup group, bool track);
    const std::vector<std::unique_ptr<Renderer::CGeometryGroup>>& GetGroups() const { return m_Groups; }
    Map::CGeometryGroupToggler& GetGroupToggler() { return m_GroupToggler; }
    Map::DataTracker& GetDataTracker() { return m_DataTracker; }

    // The render camera in use: the globe's above level of detail 0, else the flat map's.
    const Renderer::CCamera& GetCamera() const;
    const Map::C3DMapCamera& GetFlatCamera() const { return m_FlatCamera; }
    const Map::C3DMapCamera& GetGlobeCamera() const { return m_GlobeCamera; }
    Map::CViewCamera& GetViewCamera() { return m_ViewCamera; }
    const Map::CViewCamera& GetViewCamera() const { return m_ViewCamera; }

    // Input (MapViewInput.cpp): pointer events wait for the next frame.
    void OnPointerEvent(Library::CPointerEventArgs& event);
    void HandleEvents();
    void OnSizeChanged(const Library::CSizeChangedEventArgs& size);
    void OnGestureDrag(const Library::Point2& from, const Library::Point2& to);
    void OnGestureScale(float ratio, const Library::Point2& centre);
    void OnGestureRotate(float angle, const Library::Point2& centre);
    void OnGestureTilt(float change);
    // To the debug layer, then the road-element log of the road at the tap while the developer GUI shows its window
    // (MapViewRoadElement.cpp).
    void GestureSingleTap(float x, float y);
    // A double tap and a long press mean nothing to the map itself; the application's own gestures act on them.
    void GestureDoubleTap(float /*x*/, float /*y*/) {}
    void GestureLongPress(float /*x*/, float /*y*/) {}
    // Null unless the view has a developer GUI and a reverse geocoder.
    const Map::CRoadElementLogModel* GetRoadElementLog() const { return m_pRoadElementLog.get(); }
    void EnableGestureDetector(bool enable) { m_bGestureDetectorEnabled = enable; }
    Library::ResPtr<C3DMapPositionIndicatorSettings> GetPositionIndicatorSettings() const
    {
        return m_PositionIndicatorSettings;
    }

    // The frame (MapViewFrame.cpp).
    void Update(float frameSeconds) override;
    bool UpdateLod();
    bool CheckLodData();
    bool DynamicLods() const { return m_bDynamicLods; }
    // The frame-rate settings of the skin; null when it has none.
    C3DMapViewFpsControl* GetFpsControl();
    // The mean load ratio of the layers at the preferred level of detail, a layer still waiting for cells of the
    // last frame counting 0; 0 before the first frame or when no layer reports one.
    float GetMapLoadStatus() const;
    // The position the position indicator shows; invalid while it is hidden.
    Library::DOUBLEPOSITION GetVehiclePosition() const;
    Library::ResPtr<CGroupsVisibility> GetGroupsVisibility() const { return m_GroupsVisibility; }
    int GetLod() const { return m_nLod; }
    int GetPreferredLod() const { return m_nPreferredLod; }
    int GetUpdateCount() const { return m_nUpdateCount; }
    // The frame time in seconds of the view's frame that runs or ran last; 0 before the first.
    float GetFrameSeconds() const { return m_fFrameSeconds; }
    Map::EDataState GetDataState() const { return m_DataTracker.GetState(); }
    const Position::CLocationBundle& GetLastLocation() const { return m_Location; }

    // Zoom levels (MapViewZoom.cpp).
    float GetFovY() const;
    float ConvertZoomLevelToDistance(float zoom) const;
    float ConvertDistanceToZoomLevel(float distance) const;
    float GetZoomLevel() const;
    std::pair<float, float> GetMinMaxZoomLevel() const;
    std::pair<float, float> GetMinMaxDistance() const override;
    float ClampDistance(float distance) const;

    // Between the screen and the map (MapViewProjection.cpp).
    bool GeoToScreen(Library::Point2& screen, const Library::LONGPOSITION& position) const;
    bool GeoToScreen(Library::Point3& screen, const Library::LONGPOSITION& position) const;
    bool GeoToScreen(Library::Point2& screen, const Library::Point3& scenePoint) const;
    bool GeoToScreen(Library::Point3& screen, const Library::Point3& scenePoint, const Library::CSize& size) const;
    // False while the view has no size (a hidden window): no map is on it, and each conversion says so.
    bool HasArea() const;
    // View pixels; invalid when no map lies under the point.
    Library::DOUBLEPOSITION ScreenToGeo(const Library::Point2i& screen) const;
    bool GetSurface3DCoord(Library::Point3& out, int x, int y) const;
    void SetCurrentScreenPoint(const Library::Point2i& screen);
    const Library::LONGPOSITION& GetCurrentGeoPoint() const { return m_CurrentGeoPoint; }

    // The render cameras and the camera speeds (MapViewCameras.cpp).
    bool UpdateCameras();
    bool PreloadHeightmap();
    void UpdateCameraSpeed(float frameSeconds);
    // Means over the last milliseconds; -FLT_MAX with no sample in them.
    float GetAverageCameraSpeed(float milliseconds) const;
    float GetAverageCameraRotationSpeed(float milliseconds) const;
    float GetCameraTerrainHeight() const { return m_fCameraTerrainHeight; }

    // The largest visible area (MapViewVisibleArea.cpp).
    void ComputeMaxVisibleArea();
    const Library::LONGRECT& GetMaxVisibleArea() const override { return m_MaxVisibleArea; }

    // Gestures and camera moves (MapViewGestures.cpp).
    Map::AnimationId GestureDrag(float dx, float dy, const Map::AnimationProperties& properties);
    Map::AnimationId GestureDrag(const Library::Point2& from, const Library::Point2& to,
                                 const Map::AnimationProperties& properties);
    Map::AnimationId GestureDragIntern(const Library::Point2& shift, const Map::AnimationProperties& properties);
    Map::AnimationId GestureScale(float scale, const Library::Point2& focus,
                                  const Map::AnimationProperties& properties);
    Map::AnimationId GestureRotate(float delta, const Library::Point2& focus,
                                   const Map::AnimationProperties& properties);
    Map::AnimationId GestureTilt(float delta, const Map::AnimationProperties& properties);
    Map::AnimationId SetMapRectangle(const Library::LONGRECT& rect, const Library::TMargin<float>& margin,
                                     const Map::AnimationProperties& properties);
    void MoveCameraForward(float amount);
    void MoveCameraRight(float amount);
    void MoveCameraUp(float amount);
    const Library::DOUBLEPOSITION& GetScaleGestureAnchor() const { return m_ScaleGestureAnchor; }

    // The globe, picking and the read-outs of the layers (MapViewGlobe.cpp).
    static void GeoToMatrix(Library::Matrix4& out, const Library::Point2& position, float scale,
                            const Library::Point3* axisScale, const Library::Point3* rotation);
    static bool IsPosVisibleOnGlobe(const Library::Point3& eye, const Library::LONGPOSITION& position);
    static bool IsRectVisibleOnGlobe(const Library::Point3& eye, const Library::LONGRECT& rect);
    // The labels under the point, then the routes, then the map position there.
    std::vector<Map::CScreenLabel> ObjectsAtPoint(const Library::Point2i& screen) const;
    Library::Heading GetVehicleRotation() const;
    const Library::DOUBLEPOSITION& GetTracePosition() const { return m_TracePosition; }
    double GetTraceDistance() const { return m_dTraceDistance; }
    const Library::DOUBLEPOSITION& GetTraceNext() const { return m_TraceNext; }
    Renderer::CFontDrawer& GetDrawer() const;
    Map::CScreenLabels& GetScreenLabels() { return m_ScreenLabels; }
    Map::CCanvasView& GetCanvasView() { return m_CanvasView; }

    // The "Map view" developer window (MapViewDebugInfo.cpp); inside an open ImGui window.
    void DrawDebugInfo();

    // What the layers read the map with.
    MapReader::ISDKMapReader& GetMapReader() const { return m_MapReader; }
    MapReader::MapSignals& GetMapSignals() const { return m_MapSignals; }
    C3DMapHeightmap& GetHeightmap() const { return m_Heightmap; }
    Map::PointTileCaches& GetPointTiles() const { return m_PointTiles; }
    // Null when the view was made without one.
    Map::C3DMapNormalmap* GetNormalmap() const { return m_pNormalmap; }
    Map::CRoadGroupManager& GetRoadTiles() const { return m_RoadTiles; }
    Map::CPathGeometryManager& GetPathGeometries() const { return m_PathGeometries; }
    // The user's map objects; null when the view was made without a model.
    Map::ISDKMapModel* GetMapModel() const { return m_pMapModel; }
    // Navigation's signals; null when the view was made without navigation.
    Navigation::INavigationSignals* GetNavigation() const { return m_pNavigation; }
    // The traffic module and what goes with it; all null when the view was made without traffic.
    const Map::MapViewTraffic& GetTraffic() const { return m_Traffic; }
    // The position module whose route the camera follows.
    Position::ISDKPosition& GetPositionModule() const { return m_Position; }
    // Where the layers' loads continue: the engine thread.
    Library::IExecutor& GetDispatcher() const { return m_Dispatcher; }
    Library::CSkinManager& GetSkinManager() const { return *m_pSkinManager; }
    uint32_t GetViewId() const { return m_nViewId; }

    sigslot::signal<Map::EGeometryGroup, Map::EDataState> m_sigDataStateChanged;
    sigslot::signal<> m_sigMapReady;

    // The view whose frame runs or ran last.
    static C3DMapView* ms_pCurrentView;

    Map::DebugGuiData m_DebugGuiData;
    bool m_bDynamicLods = true;
    bool m_bForceLod = false;
    int32_t m_nForcedLod = 0;
    bool m_bLockCameraVisibility = false;

private:
    friend class Map::C3DMapCamera;

    // The GUI's engine panels run their resets on the dispatcher.
    void Construct(Library::CDispatcher& dispatcher);
    void OnDataStateChanged(Map::EGeometryGroup group, Map::EDataState state);
    void OnMapReady();
    void OnLogMessage(const char* text, Root::ELogLevel level);
    // The frame's steps.
    void ApplyToggles();
    void FollowRouteTrace();
    void KeepAccuracyCircle();
    Map::EIndicatorType IndicatorType() const;
    // The renderer's viewport of the frame, each side at least 1.
    Library::CSize ViewportSize() const;
    const C3DMapViewSettings& Settings() const;
    // The real pixel size of the flat camera: its ground distance above the terrain per pixel.
    float RealPixelSize() const;
    void ComputeFlatVisibleArea();
    void ComputeGlobeVisibleArea();

    Renderer::CEngine& m_Engine;
    C3DMapHeightmap& m_Heightmap;
    MapReader::ISDKMapReader& m_MapReader;
    MapReader::MapSignals& m_MapSignals;
    Map::PointTileCaches& m_PointTiles;
    Map::CRoadGroupManager& m_RoadTiles;
    Map::CPathGeometryManager& m_PathGeometries;
    Map::C3DMapNormalmap* m_pNormalmap;
    Library::IExecutor& m_Dispatcher;
    Position::ISDKPosition& m_Position;
    const Map::AutozoomServices m_AutozoomServices;

    Map::CCanvasView m_CanvasView;
    Renderer::CGui* m_pGui;
    std::shared_ptr<Library::CSkinManager> m_pSkinManager;
    Root::CImGuiLog m_ImGuiLog;
    Search::ISDKReverseGeocoder* m_pReverseGeocoder;
    std::unique_ptr<Map::CRoadElementLogModel> m_pRoadElementLog;
    Map::CScreenLabels m_ScreenLabels;
    Library::ResPtr<C3DMapViewSettings> m_Settings;
    Library::ResPtr<CZoomLevelRange> m_ZoomLevelRange;
    Library::ResPtr<Map::AutozoomSettings> m_AutozoomSettings;
    Library::ResPtr<CGroupsVisibility> m_GroupsVisibility;
    Map::C3DMapCamera m_FlatCamera;
    Map::C3DMapCamera m_GlobeCamera;
    Map::CViewCamera m_ViewCamera;
    Map::CCameraPositionValues m_LockedCameraValues;
    uint32_t m_nViewId;
    Map::ISDKMapModel* m_pMapModel;
    Navigation::INavigationSignals* m_pNavigation;
    Map::MapViewTraffic m_Traffic;
    int32_t m_nUpdateCount = 0;
    float m_fFrameSeconds = 0.0f;
    int32_t m_nLod = -1;
    int32_t m_nPreferredLod = -1;
    int32_t m_nLastFrameLod = -1;
    int32_t m_nPreviousLod = -1;
    float m_fCameraTerrainHeight = 0.0f;
    Library::LONGRECT m_MaxVisibleArea;
    Library::DOUBLEPOSITION m_ScaleGestureAnchor = Library::DOUBLEPOSITION::Invalid;
    Library::Point2i m_CurrentScreenPoint = Library::Point2i::Invalid;
    Library::LONGPOSITION m_CurrentGeoPoint = Library::LONGPOSITION::Invalid;
    bool m_bGestureDetectorEnabled = true;
    Library::CGestureDetector m_GestureDetector;
    Library::ResPtr<C3DMapPositionIndicatorSettings> m_PositionIndicatorSettings;
    Map::CMapCircle m_AccuracyCircle;
    Position::CLocationBundle m_Location;
    Library::DOUBLEPOSITION m_TracePosition = Library::DOUBLEPOSITION::Invalid;
    Library::DOUBLEPOSITION m_TraceNext = Library::DOUBLEPOSITION::Invalid;
    double m_dTraceDistance = 0.0;
    std::vector<Library::CPointerEventArgs> m_PointerEvents;
    Map::CGeometryGroupToggler m_GroupToggler;
    std::vector<std::unique_ptr<Renderer::CGeometryGroup>> m_Groups;
    float m_fCameraSpeed = -FLT_MAX;
    Library::Point3d m_LastCameraPosition = Library::Point3d::Invalid;
    Library::CAvarageInTime<float, float> m_CameraSpeedAverage{500.0f};
    float m_fCameraRotationSpeed = -FLT_MAX;
    Library::Point3 m_LastCameraRotation = Library::Point3::Invalid;
    Library::CAvarageInTime<float, float> m_CameraRotationSpeedAverage{0.0f};
    Library::CSize m_ReducedViewportSize;
    Map::DataTracker m_DataTracker;

    static uint32_t ms_nViewId;
};

// The view's horizontal field of view in radians, from its vertical one and its aspect (a side of 0 counts as 1).
float GetFovX(const C3DMapView& view);
