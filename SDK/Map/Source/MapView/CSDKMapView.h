#pragma once

#include "Map/Source/MapView/ISDKMapView.h"

#include "Map/Source/CSDKCamera.h"
#include "Map/Source/Map/Views/MapViewServices.h"
#include "Map/Source/Map/Window/C3DWindow.h"

#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

class C3DMapView;
class CSDKPositionIndicator;

namespace Library::SkinResEditor
{
class CSkinResEditor;
}  // namespace Library::SkinResEditor

namespace Map
{
class CSDKMapModel;
}  // namespace Map

// The engine side of one map view on a drawing target of the host: it owns the view's map model, its skin manager,
// its window (with a developer GUI and the skin editor in it), the 3D map view in that window, the camera facade and
// the position indicator, and it draws a frame each time its render timer fires (through the view registry's render
// callback). The timer's period follows the FPS limit (FrameRate.h); at the dynamic rate a second timer checks the
// camera: while it moves the view draws at the skin's maximum rate, at least the skin's unlimited time long, and
// once it rests at the rate of the limit's magnitude, checking at twice that period.
//
//   Map::MapViewServices services{...};            // the shared caches; skins, GUI and model are the view's own
//   auto view = std::make_unique<CSDKMapView>(services, &hostView, std::vector<Root::CString>{});  // "day", "default"
//   CSDKMapViewManager::msViews.push_back(std::move(view));   // drawn on its timer from now on
//
// The renderer must have a surface for the host view and the engine must exist (the map view manager sees to both).
// Engine thread only.
class CSDKMapView : public Map::ISDKMapView, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Without skins: "day", then "default". The skins, GUI and model of the services are not used.
    CSDKMapView(const Map::MapViewServices& services, PAL::Graphics::IHostView* nativeView,
                const std::vector<Root::CString>& skins);
    ~CSDKMapView() override;
    CSDKMapView(const CSDKMapView&) = delete;
    CSDKMapView& operator=(const CSDKMapView&) = delete;

    // The view registry's part.
    PAL::Graphics::IHostView* GetNativeView() const override { return m_pNativeView; }
    const uint32_t& GetRenderTimerId() const override { return m_nRenderTimerId; }
    void Resize(int width, int height) override;
    void Enable(bool enable) override;
    // One frame of the window, with this view's skins active; nothing while disabled.
    void Render(float deltaSeconds) override;

    Map::ISDKMapViewCamera& Camera() override { return m_camera; }
    Map::ISDKMapModel& MapModel() override;
    Library::CSkinManager* SkinManager() override { return m_spSkinManager.get(); }
    void SingleTap(float x, float y) override;
    void DoubleTap(float x, float y) override;
    void LongPress(float x, float y) override;
    void SetUnits(EUnits units) override { m_eUnits = units; }
    EUnits GetUnits() const override { return m_eUnits; }
    void SetFpsLimit(float limit) override;
    float GetFpsLimit() const override { return m_fFpsLimit; }
    Map::ISDKMapPositionIndicator* PositionIndicator() const override;
    void SetDebugViewVisible(bool visible) override { m_window.SetGuiVisible(visible); }
    bool GetDebugViewVisible() const override { return m_window.GetGuiVisible(); }
    void ToggleGeometryGroup(Map::EGeometryGroup group, bool enable) override;
    void SetWarningSettings(const Map::RadarWarningSettings& settings) override;
    void GeoCoordinatesFromPoint(Library::LONGPOSITION& position, int x, int y) override;
    bool PointFromGeoCoordinates(int& x, int& y, const Library::LONGPOSITION& position) override;
    void SetCurrentScreenPoint(int x, int y) override;
    std::vector<Map::CScreenLabel> ObjectsAtPoint(int x, int y) override;
    void KeyboardEvent(int key, int character, int action) override;
    void PointerPressed(int x, int y, int pointerId) override;
    void PointerMoved(int x, int y, int pointerId) override;
    void PointerReleased(int x, int y, int pointerId) override;
    void PointerCanceled() override;
    void EnableGestureDetector(bool enable) override;
    void SetPolygonModeFill() override;
    void SetPolygonModeLine() override;
    void SetPolygonModePoint() override;
    float GetMapLoadStatus() const override;
    void SaveScreenshot(const std::string& path) override;

    bool IsDynamicFPS() const { return m_fFpsLimit < 0.0f; }
    // The 3D map view the window holds.
    C3DMapView& MapView() const;
    C3DWindow& Window() { return m_window; }
    // The timer of the dynamic rate's camera check; 0 while none runs.
    uint32_t GetDynamicFpsTimerId() const { return m_nDynamicFpsTimerId; }
    float GetCameraSpeedWindow() const { return m_fCameraSpeedWindow; }

private:
    void OnMapDataStateChanged(Map::EGeometryGroup group, Map::EDataState state);
    void OnMapReady();
    // The render timer's period for the limit and the switch; starts or stops the dynamic rate's camera check.
    int32_t ComputeTimerDeltaTime();
    void DynamicFpsStep();
    void Pointer(uint32_t kind, int x, int y, int pointerId, uint32_t time);

    Map::MapViewServices m_Services;
    std::shared_ptr<Map::CSDKMapModel> m_spMapModel;
    std::shared_ptr<Library::CSkinManager> m_spSkinManager;
    std::unique_ptr<Library::SkinResEditor::CSkinResEditor> m_upSkinEditorManager;
    C3DWindow m_window;
    PAL::Graphics::IHostView* m_pNativeView;
    bool m_bEnabled = true;
    CSDKCamera m_camera;
    uint32_t m_nRenderTimerId = 0;
    uint32_t m_nDynamicFpsTimerId = 0;
    float m_fFpsLimit = -10.0f;
    float m_fCameraSpeedWindow = 200.0f;
    EUnits m_eUnits = EUnits::Metric;
    std::unique_ptr<CSDKPositionIndicator> m_upPositionIndicator;
};
