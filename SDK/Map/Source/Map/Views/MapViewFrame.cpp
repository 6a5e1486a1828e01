// The view's frame: input, layer toggles, the camera model, the level of detail and its data check, the render
// cameras and the visible area, the route trace, the accuracy circle, the camera speeds, the layers drawn by the
// engine and the data state reported.
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/Map/Resources/C3DMapViewFpsControl.h"

#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Debug/CStatOnline.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <mutex>

namespace
{
// The map data has levels 0 to 3: a skin that lists more view levels still draws the last one of those.
constexpr int kFinestAndCoarsestLod[2] = {0, 3};

// Counts the frame when the step ends, however it ends.
class CFrameCount
{
public:
    // The counter is held by reference, so it must outlive this object; in Update it is a member
    // of the view.
    explicit CFrameCount(int32_t& count) : m_Count(count) {}
    ~CFrameCount() { ++m_Count; }
    // A copy would count the same frame again when it ended, so copying is ruled out.
    CFrameCount(const CFrameCount&) = delete;
    CFrameCount& operator=(const CFrameCount&) = delete;

private:
    int32_t& m_Count;
};
}  // namespace

// Runs one frame in an order its steps rely on: input changes the camera model, the model's
// distance gives the level, the render cameras and visible area follow, and the engine draws once
// these are settled.
void C3DMapView::Update(float frameSeconds)
{
    // The current view and the active skin manager are static, so they are pointed at this view
    // before the rest of the step runs.
    ms_pCurrentView = this;
    Library::CSkinManager::ms_ActiveSkinManager = m_pSkinManager.get();
    // The object needs its name: an unnamed temporary would end on this line and count the frame
    // before its work.
    const CFrameCount count(m_nUpdateCount);
    m_fFrameSeconds = frameSeconds;
    HandleEvents();
    ApplyToggles();
    const Library::CRect& viewport = m_Engine.m_rcViewport;
    m_CanvasView.Reset(Library::TRect<float>{0.0f, 0.0f, static_cast<float>(viewport.right - viewport.left),
                                             static_cast<float>(viewport.bottom - viewport.top)});

    const Library::ResPtr<C3DMapPositionIndicatorSettings> indicator = m_PositionIndicatorSettings;
    const Map::EIndicatorType type = IndicatorType();
    // The interpolator moves on before the location is read. The result stays in m_Location, so
    // the camera, the accuracy circle and the vehicle heading work from one location per frame.
    m_Position.UpdateInterpolator();
    m_Location = m_Position.GetLocation();
    // Without a matched position the camera follows the raw one, even when the indicator asks for
    // the matched one.
    const bool snapped = type == Map::EIndicatorType::MapMatched && !Map::IsNoPosition(m_Location.m_snapped.m_position);
    const Position::CLocation& followed = snapped ? m_Location.m_snapped : m_Location.m_raw;
    m_ViewCamera.Update(followed.m_position, followed.m_course, m_Position.GetAttitude().m_heading);

    UpdateLod();
    UpdateCameras();
    ComputeMaxVisibleArea();
    if (m_bDynamicLods && !CheckLodData())
    {
        // A false result means the check moved to a neighbouring level, so the cameras and the
        // area worked out for the first choice are worked out again.
        UpdateCameras();
        ComputeMaxVisibleArea();
    }
    // Stored only after the check, which picks its threshold by the level of the frame before.
    m_nLastFrameLod = m_nLod;
    if (m_pNormalmap != nullptr)
        m_pNormalmap->Update(m_MaxVisibleArea, m_nLod);
    PreloadHeightmap();
    m_CanvasView.SetCollisionsEnabled(!m_DebugGuiData.m_bDrawAllCollections);
    FollowRouteTrace();
    m_ScreenLabels.Release();
    const Library::CSize& active = GetCamera().m_FOV.m_Size;
    // Multiplying before dividing keeps the integer result close: a width of 801 gives 2403 / 4 =
    // 600. The height is kept whole.
    m_ReducedViewportSize = Library::CSize{3 * active.cx / 4, active.cy};
    KeepAccuracyCircle();
    UpdateCameraSpeed(frameSeconds);
    // The frame data is cleared before the engine runs and evaluated after the view's own update,
    // so the evaluation covers this frame.
    m_DataTracker.ResetFrameData();
    m_Engine.Update(frameSeconds, GetCamera(), m_Groups);
    Renderer::CView::Update(frameSeconds);
    m_DataTracker.Evaluate();
    Library::CStatOnline::SetLevelOfDetail(m_nLod);
    Library::CStatOnline::SetHeight(m_FlatCamera.m_vTranslation.y - m_fCameraTerrainHeight);
}

void C3DMapView::ApplyToggles()
{
    for (const auto& [group, wanted] : m_GroupToggler.GetState())
    {
        // A group without a layer in this view is passed over here, but its tracking is still
        // switched below.
        if (Renderer::CGeometryGroup* layer =
                GetGeometryGroupByClass(Map::CGeometryGroupToggler::GetGroupClassInfo(group)))
            layer->m_bEnabled = wanted.m_bEnabled;
        ToggleDataTracking(group, wanted.m_bTracking);
    }
}

Map::EIndicatorType C3DMapView::IndicatorType() const
{
    const C3DMapPositionIndicatorSettings* settings = m_PositionIndicatorSettings.Get();
    return settings != nullptr ? settings->GetIndicatorType() : Map::EIndicatorType::MapMatched;
}

// Picks the coarsest level whose lower bound, in thousands of distance units, is exceeded. With
// levels {5, 50, 500, 5000} and a distance of 60000, 60 is not above 500 but is above 50, so the
// level is 2. An empty list gives level 0.
bool C3DMapView::UpdateLod()
{
    if (m_bLockCameraVisibility)
        return true;
    const float distance = m_ViewCamera.GetDistance();
    const int previous = m_nLod;
    m_nLod = 0;
    const std::vector<float> lods = Settings().GetLods();
    const int count = static_cast<int>(lods.size());
    for (int k = std::min(count - 1, kFinestAndCoarsestLod[1]); k >= 1; --k)
    {
        if (distance / 1000.0f > lods[static_cast<size_t>(k - 1)])
        {
            m_nLod = k;
            break;
        }
    }
    m_nPreferredLod = m_nLod;
    if (previous == m_nLod && m_nPreviousLod >= 0)
        return true;
    // Remembers the level the view came from, which CheckLodData uses as the direction to fall
    // back in. On the first run there is none, so the new level stands in for it.
    m_nPreviousLod = previous >= 0 ? previous : m_nLod;
    m_bLockCameraVisibility = false;
    m_FlatCamera.LockVisibility(false);
    m_GlobeCamera.LockVisibility(false);
    return true;
}

// Keeps the chosen level only if the layers have data for it. The first layer found short of data
// decides and ends the search; the result tells whether the preferred level still stands.
bool C3DMapView::CheckLodData()
{
    if (m_bForceLod)
    {
        // Both levels are set, so GetMapLoadStatus also reports on the forced level.
        m_nLod = m_nPreferredLod = std::clamp(m_nForcedLod, kFinestAndCoarsestLod[0], kFinestAndCoarsestLod[1]);
        return true;
    }
    const float threshold = m_nLastFrameLod == 0 ? 0.01f : 0.5f;
    for (const std::unique_ptr<Renderer::CGeometryGroup>& group : m_Groups)
    {
        auto* layer = static_cast<C3DMapBaseGroup*>(group.get());
        const std::vector<float> status = layer->GetLoadStatus({MapReader::Lod::FromNew(m_nLod)});
        if (status.empty() || !(status.front() < threshold))
            continue;
        if (m_nLod == m_nPreviousLod)
            break;
        // One step towards the level the view came from: going from 1 to 3, the candidate is 2. It
        // is taken only when the same layer has more than 0.8 of its data there.
        const int candidate = m_nPreviousLod > m_nLod ? m_nLod + 1 : m_nLod - 1;
        const Root::CString& name = layer->GetClassInfo()->GetClassName();
        MORVA_LOG(Trace) << "Group " << (name.IsEmpty() ? "nullptr" : name.GetBuffer())
                         << " has not enough data on lod " << m_nLod << " checking lod: " << candidate << ";";
        const std::vector<float> neighbour = layer->GetLoadStatus({MapReader::Lod::FromNew(candidate)});
        if (!neighbour.empty() && neighbour.front() > 0.8f)
            m_nLod = candidate;
        break;
    }
    return m_nLod == m_nPreferredLod;
}

// Averages the layers' shares at the preferred level, not the drawn one, so a fallback level does
// not pass for a loaded map. Layers without a status stay out of the mean: 1.0, 0.5 and an empty
// one give 0.75.
float C3DMapView::GetMapLoadStatus() const
{
    if (m_nPreferredLod < 0)
        return 0.0f;
    float sum = 0.0f;
    int counted = 0;
    for (const std::unique_ptr<Renderer::CGeometryGroup>& group : m_Groups)
    {
        auto* layer = static_cast<C3DMapBaseGroup*>(group.get());
        const std::vector<float> status = layer->GetLoadStatus({MapReader::Lod::FromNew(m_nPreferredLod)});
        if (status.empty())
            continue;
        // A layer still waiting for cells of the last frame has not drawn what is in view, whatever share it gives:
        // the land use says it has all of its share at once, so the map counted loaded before its water was drawn.
        sum += layer->m_bEnabled && layer->m_DataState.m_nPendingCount > 0 ? 0.0f : status.front();
        ++counted;
    }
    return counted == 0 ? 0.0f : sum / static_cast<float>(counted);
}

C3DMapViewFpsControl* C3DMapView::GetFpsControl()
{
    const Library::ResPtr<C3DMapViewFpsControl> control(m_pSkinManager->Get(Root::CString("map/settings/fpscontrol")));
    return control.Get();
}

void C3DMapView::FollowRouteTrace()
{
    const std::shared_ptr<Routing::CRouteTrace> trace = m_Position.GetCurrentRouteTrace();
    if (!trace || trace->GetStatus().IsOutOfRoute())
    {
        m_dTraceDistance = -1.0;
        m_TracePosition = m_TraceNext = Library::DOUBLEPOSITION::Invalid;
        return;
    }
    m_dTraceDistance = trace->GetDistanceFromRouteStart();
    m_TracePosition = trace->GetPosition(false);
    m_TraceNext = m_TracePosition;
    // Walks on until the next point lies at least 1.0 from the position, so near-coincident points
    // are skipped. With points at 0, 0.4 and 1.5 it stops with 1.5. If the trace ends first, the
    // last point read stays.
    while (trace->Next())
    {
        if (!(Library::Geometry::HaversineDistance(m_TracePosition, m_TraceNext) < 1.0))
            break;
        m_TraceNext = trace->GetPosition(false);
    }
}

// An invalid position means no vehicle is shown, which also makes KeepAccuracyCircle remove its
// circle.
Library::DOUBLEPOSITION C3DMapView::GetVehiclePosition() const
{
    const C3DMapPositionIndicatorSettings* settings = m_PositionIndicatorSettings.Get();
    if (settings == nullptr || !settings->GetVisible())
        return Library::DOUBLEPOSITION::Invalid;
    if (settings->GetIndicatorType() == Map::EIndicatorType::MapMatched &&
        !Map::IsNoPosition(m_Location.m_snapped.m_position))
        return m_Location.m_snapped.m_position;
    return m_Location.m_raw.m_position;
}

void C3DMapView::KeepAccuracyCircle()
{
    if (m_pMapModel == nullptr)
        return;
    const Library::DOUBLEPOSITION vehicle = GetVehiclePosition();
    C3DMapPositionIndicatorSettings* settings = m_PositionIndicatorSettings.Get();
    if (!Map::IsNoPosition(vehicle) && settings != nullptr && settings->GetAccuracyIndicatorVisible())
    {
        m_AccuracyCircle.m_position = vehicle;
        m_AccuracyCircle.m_radius = m_Location.m_raw.m_accuracy.value();
        m_AccuracyCircle.m_lineColor = settings->GetAccuracyIndicatorColor();
        // The model's lock is taken here, around the Impl call, and held just for that call.
        const std::lock_guard lock(m_pMapModel->m_lock);
        m_pMapModel->AddObjectImpl(m_AccuracyCircle);
    }
    else if (m_AccuracyCircle.IsExisting())
    {
        const std::lock_guard lock(m_pMapModel->m_lock);
        m_pMapModel->ClearObjectImpl(m_AccuracyCircle.GetId(), Map::CMapCircle::Tag{});
        // The circle object is a member and outlives its entry in the model, so its id is cleared
        // once that entry is removed.
        m_AccuracyCircle.SetId(0);
    }
}

// The result is a valid reference even when the skin has no settings, so callers need no null
// check. The empty defaults are built once, on first use.
const C3DMapViewSettings& C3DMapView::Settings() const
{
    // Without the skin's object the view keeps the model of an empty one.
    static const C3DMapViewSettings s_defaults;
    const C3DMapViewSettings* settings = m_Settings.Get();
    return settings != nullptr ? *settings : s_defaults;
}
