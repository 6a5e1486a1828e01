/*
 * Owns one map view with its window, skins, object model and position indicator, and drives it
 * from timers. A repeating render timer leads to Render, which makes this view's skin manager and
 * native view current for the length of one window update. With a negative frame limit a second
 * timer samples the camera's movement and switches the render timer between a slow and a fast
 * period. Both periods depend on the map view's frame-rate control, so the view must exist before
 * a timer is set up.
 */
#include "Map/Source/MapView/CSDKMapView.h"

#include "Map/Source/MapView/FrameRate.h"

#include "Map/Source/Map/MapModel/CSDKMapModel.h"
#include "Map/Source/Map/Resources/C3DMapViewFpsControl.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/PositionIndicator/CSDKPositionIndicator.h"
#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"
#include "Renderer/Source/3D/Gui/CSkinEditorGuiObject.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Skin/Editor/CSkinResEditor.h"

#include "Library/Source/Dispatcher/CTimer.h"

#include <cfloat>

namespace
{
const std::vector<Root::CString> gDefaultSkins{Root::CString("day"), Root::CString("default")};

// Span over which camera speed is averaged, in the same unit as the timer periods.
constexpr float kDefaultCameraSpeedWindow = 200.0f;

Map::FpsBounds BoundsOf(const C3DMapViewFpsControl& control)
{
    return {static_cast<float>(control.GetMinimumFps()), static_cast<float>(control.GetMaximumFps())};
}
}  // namespace

CSDKMapView::CSDKMapView(const Map::MapViewServices& services, PAL::Graphics::IHostView* nativeView,
                         const std::vector<Root::CString>& skins)
    : m_Services(services), m_spMapModel(std::make_shared<Map::CSDKMapModel>()),
      m_spSkinManager(std::make_shared<Library::CSkinManager>()), m_window(services.engine, /*withGui=*/true),
      m_pNativeView(nativeView)
{
    int width = 0;
    int height = 0;
    Renderer::CRenderer::Current().GetCurrentViewSize(width, height);
    Library::CSkinManager::ms_ActiveSkinManager = m_spSkinManager.get();
    // A view whose skins are not found draws with what the skin manager resolves.
    m_spSkinManager->Init(Root::CFilePath());
    m_spSkinManager->SetActiveSkin(skins.empty() ? gDefaultSkins : skins, false);

    // m_Services is this object's own copy. Its skins, GUI and model must be filled in before the
    // map view is made, because the view receives them in its constructor.
    m_Services.skins = m_spSkinManager;
    m_Services.gui = m_window.GetGui();
    m_Services.model = m_spMapModel.get();
    const Library::CSize size{width, height};
    auto mapView = std::make_shared<C3DMapView>(m_Services, size, Renderer::CView::HaStretch,
                                                Renderer::CView::VaStretch, Library::TMargin<float>{});
    m_window.SetMainView(size, mapView);
    mapView->m_sigDataStateChanged.connect(this, &CSDKMapView::OnMapDataStateChanged);
    mapView->m_sigMapReady.connect(this, &CSDKMapView::OnMapReady);
    m_camera.SetView(mapView.get());

    // ComputeTimerDeltaTime reads the map view, so this has to follow SetMainView. With a negative
    // limit and a frame-rate control present it also starts the dynamic timer.
    m_nRenderTimerId = m_Services.timer.ScheduleEx(
        nullptr, ComputeTimerDeltaTime(), [](const Library::CTimerArgs& args) { CSDKMapViewManager::Render(args); },
        /*repeat=*/true);
    m_upPositionIndicator = std::make_unique<CSDKPositionIndicator>(mapView.get());
    m_upSkinEditorManager = Library::SkinResEditor::CreateSkinEditorManager(*m_spSkinManager);
    if (Renderer::CGui* gui = m_window.GetGui())
        Renderer::CSkinEditorGuiObject::Register(*m_upSkinEditorManager, *gui);
}

CSDKMapView::~CSDKMapView()
{
    // Timers go first: the dynamic one captures this object and reaches into the map view, which
    // is released further down.
    for (uint32_t* id : {&m_nRenderTimerId, &m_nDynamicFpsTimerId})
    {
        if (*id != 0)
            m_Services.timer.Cancel(*id);
        *id = 0;
    }
    // The indicator was given a raw pointer to the map view, so it goes before the view does.
    m_upPositionIndicator.reset();
    // The 3D map view and its layers go while the skins they read live.
    m_window.SetMainView(Library::CSize{0, 0}, nullptr);
    m_upSkinEditorManager.reset();
    m_spSkinManager->Destroy();
    // Another view's manager may be the active one by now; only our own pointer is cleared.
    if (Library::CSkinManager::ms_ActiveSkinManager == m_spSkinManager.get())
        Library::CSkinManager::ms_ActiveSkinManager = nullptr;
}

// The cast holds because the constructor sets a C3DMapView as the main view. The reference must
// not be asked for once the destructor has taken that view out.
C3DMapView& CSDKMapView::MapView() const
{
    return static_cast<C3DMapView&>(*m_window.MainView());
}

Map::ISDKMapModel& CSDKMapView::MapModel()
{
    return *m_spMapModel;
}

Map::ISDKMapPositionIndicator* CSDKMapView::PositionIndicator() const
{
    return m_upPositionIndicator.get();
}

void CSDKMapView::Render(float deltaSeconds)
{
    if (!m_bEnabled)
        return;
    Library::CSkinManager::ms_ActiveSkinManager = m_spSkinManager.get();
    Renderer::CRenderer::Current().SetCurrentView(m_pNativeView);
    m_window.Update(deltaSeconds);
    Library::CSkinManager::ms_ActiveSkinManager = nullptr;
}

// A negative limit selects the dynamic rate; zero or more selects a fixed one.
// ComputeTimerDeltaTime also starts or cancels the dynamic timer to match.
void CSDKMapView::SetFpsLimit(float limit)
{
    m_fFpsLimit = limit;
    m_Services.timer.SetDelta(ComputeTimerDeltaTime(), m_nRenderTimerId);
}

void CSDKMapView::Enable(bool enable)
{
    m_bEnabled = enable;
    m_Services.timer.SetDelta(ComputeTimerDeltaTime(), m_nRenderTimerId);
}

// Not a plain query: besides returning the render period it brings the dynamic timer in line with
// the limit. The id, 0 when no such timer runs, keeps a second one from being started.
int32_t CSDKMapView::ComputeTimerDeltaTime()
{
    const C3DMapViewFpsControl* control = MapView().GetFpsControl();
    if (control == nullptr)
        return 100;
    const Map::FpsBounds bounds = BoundsOf(*control);
    if (m_fFpsLimit < 0.0f && m_nDynamicFpsTimerId == 0)
    {
        m_nDynamicFpsTimerId = m_Services.timer.ScheduleEx(
            nullptr, 0, [this](const Library::CTimerArgs&) { DynamicFpsStep(); }, /*repeat=*/true);
    }
    else if (m_fFpsLimit >= 0.0f && m_nDynamicFpsTimerId != 0)
    {
        m_Services.timer.Cancel(m_nDynamicFpsTimerId);
        m_nDynamicFpsTimerId = 0;
        m_fCameraSpeedWindow = kDefaultCameraSpeedWindow;
    }
    return Map::RenderPeriod(m_fFpsLimit, m_bEnabled, bounds);
}

void CSDKMapView::DynamicFpsStep()
{
    C3DMapView& view = MapView();
    const C3DMapViewFpsControl* control = view.GetFpsControl();
    if (control == nullptr)
    {
        SetFpsLimit(10.0f);
        return;
    }
    const Map::FpsBounds bounds = BoundsOf(*control);
    const float speed = view.GetAverageCameraSpeed(m_fCameraSpeedWindow);
    const float rotation = view.GetAverageCameraRotationSpeed(m_fCameraSpeedWindow);
    const float speedLimit = control->GetMinCameraSpeedForUnlimitedDynamicFps(view.GetFlatCamera().GetRealGroundMpp());
    const float rotationLimit = control->GetMinCameraRotationSpeedForUnlimitedDynamicFps();
    const int32_t current = m_Services.timer.GetDelta(m_nRenderTimerId);
    // -FLT_MAX stands for no average yet; the camera is then treated as moving, so the fast period
    // is used.
    const bool sampled = speed != -FLT_MAX && rotation != -FLT_MAX;
    if (sampled && speed <= speedLimit && rotation <= rotationLimit)
    {
        const int32_t period = Map::StillPeriod(m_fFpsLimit, bounds);
        // Already at the slow period, so both timers and the averaging span are left as they are.
        if (current == period)
            return;
        m_Services.timer.SetDelta(period, m_nRenderTimerId);
        // The camera is checked once every two slow frames, and the averaging span covers that
        // whole interval: a period of 100 gives a check every 200 over a span of 200.
        m_Services.timer.SetDelta(2 * period, m_nDynamicFpsTimerId);
        m_fCameraSpeedWindow = static_cast<float>(2 * period);
        return;
    }
    // Movement brings back the short span and the fastest period; the control's own time sets how
    // long until the next check.
    m_fCameraSpeedWindow = kDefaultCameraSpeedWindow;
    m_Services.timer.SetDelta(Map::FastestPeriod(bounds), m_nRenderTimerId);
    m_Services.timer.SetDelta(control->GetUnlimitedDynamicFpsTime(), m_nDynamicFpsTimerId);
}

// Connected only after the map view is built, so changes signalled during its construction do not
// arrive here.
void CSDKMapView::OnMapDataStateChanged(Map::EGeometryGroup group, Map::EDataState state)
{
    MapDataStateChanged(group, state);
}

void CSDKMapView::OnMapReady()
{
    MapReady();
}
