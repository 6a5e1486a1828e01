/*
 * Sets up a map view and manages its layers, which the view owns and finds by their runtime class.
 * Construction creates the layers, registers the tracked ones with the data tracker, then connects
 * signals, fetches skin settings and fills the developer GUI if there is one. The group toggler
 * mirrors which layers are on, while the tracker points into the layers, so teardown has to
 * release the tracker before them. The level of detail decides whether callers get the flat or the
 * globe camera.
 */
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Map/Source/Map/Debug/RoadElement/CRoadElementGuiObject.h"
#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/VehicleGuiObject.h"
#include "Map/Source/Map/Resources/AutozoomSettings.h"
#include "Map/Source/Map/Views/Gui/CMapViewGuiObject.h"
#include "Map/Source/Map/Views/Gui/CRendererGroupStatsGuiObject.h"
#include "Map/Source/Map/Views/Gui/DebugGuiObject.h"

#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/Panels/CLogGuiObject.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/CScreenAppender.h"
#include "Root/Source/Log/Log.h"

#include <mutex>

// The id the next view takes; each construction counts it up, so an id is not handed on when a
// view goes.
uint32_t C3DMapView::ms_nViewId = 0;
C3DMapView* C3DMapView::ms_pCurrentView = nullptr;

namespace
{
using Curve = Map::AnimationProperties::Curve;

// The result can be empty, so test it before use, as Construct does with m_Settings.
template <class T> Library::ResPtr<T> SkinObject(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<T>(skins.Get(Root::CString(key)));
}

// Keeps other classes out of m_Groups, whose elements are later cast to C3DMapBaseGroup without a
// check.
bool IsMapLayerClass(const Root::CClassInfo* classInfo)
{
    return classInfo != nullptr && classInfo->IsDerivedFrom(&C3DMapBaseGroup::m_ClassInfo);
}

// The log of the "Road element" window: only where a developer GUI shows it and a reverse geocoder feeds it.
std::unique_ptr<Map::CRoadElementLogModel> MakeRoadElementLog(const Map::MapViewServices& services)
{
    if (services.gui == nullptr || services.reverseGeocoder == nullptr || services.maps == nullptr)
        return nullptr;
    return std::make_unique<Map::CRoadElementLogModel>(services.mapReader, services.maps);
}
}  // namespace

// The flat and globe cameras receive this view while it is still being built. Their constructor
// merely stores the pointer and must not ask the view anything.
C3DMapView::C3DMapView(const Map::MapViewServices& services, Library::CSize size, EHorizontalAlignment horizontal,
                       EVerticalAlignment vertical, const Library::TMargin<float>& margin)
    : Renderer::CView(size.cx, size.cy, horizontal, vertical, margin), m_Engine(services.engine),
      m_Heightmap(services.heightmap), m_MapReader(services.mapReader), m_MapSignals(services.mapSignals),
      m_PointTiles(services.pointTiles), m_RoadTiles(services.roadTiles), m_PathGeometries(services.pathGeometries),
      m_pNormalmap(services.normalmap), m_Dispatcher(services.dispatcher),
      m_Position(services.position), m_AutozoomServices{services.position, services.trajectories, services.timer,
                                                        services.dispatcher},
      m_pGui(services.gui), m_pSkinManager(services.skins), m_pReverseGeocoder(services.reverseGeocoder),
      m_pRoadElementLog(MakeRoadElementLog(services)), m_FlatCamera(this), m_GlobeCamera(this),
      m_ViewCamera(this, &m_AutozoomServices), m_nViewId(ms_nViewId++), m_pMapModel(services.model),
      m_pNavigation(services.navigation), m_Traffic(services.traffic)
{
    Construct(services.dispatcher);
}

void C3DMapView::Construct(Library::CDispatcher& dispatcher)
{
    // Skin effects made for the view resolve their skin bindings in its manager.
    Library::CSkinManager::ms_ActiveSkinManager = m_pSkinManager.get();
    // The layers first, before any skin object of the view is fetched.
    const Map::LayerKind* kinds = Map::LayerKindsInCreationOrder();
    // The table's order becomes the order of m_Groups, which class lookups follow and the
    // destructor reverses. A kind whose class is not registered is passed over, so there can be
    // fewer layers than kinds.
    for (int k = 0; k < Map::kLayerKindCount; ++k)
        AddGeometryGroup(kinds[k].m_eGroup, kinds[k].m_bTracked);

    // The tracked layers are registered by now, so whatever the tracker signalled meanwhile did
    // not reach this view's handlers.
    m_sigPointerEvent.connect(this, &C3DMapView::OnPointerEvent);
    m_sigSizeChanged.connect(this, &C3DMapView::OnSizeChanged);
    m_DataTracker.m_sigDataStateChanged.connect(this, &C3DMapView::OnDataStateChanged);
    m_DataTracker.m_sigMapReady.connect(this, &C3DMapView::OnMapReady);
    m_GestureDetector.SignalDrag.connect(this, &C3DMapView::OnGestureDrag);
    m_GestureDetector.SignalScale.connect(this, &C3DMapView::OnGestureScale);
    m_GestureDetector.SignalRotate.connect(this, &C3DMapView::OnGestureRotate);
    m_GestureDetector.SignalTilt.connect(this, &C3DMapView::OnGestureTilt);
    m_GestureDetector.SignalSingleTap.connect(this, &C3DMapView::GestureSingleTap);

    Library::CSkinManager& skins = *m_pSkinManager;
    m_Settings = SkinObject<C3DMapViewSettings>(skins, "map/settings/view");
    m_ZoomLevelRange = SkinObject<CZoomLevelRange>(skins, "map/settings/zoomLevelRange");
    m_AutozoomSettings = SkinObject<Map::AutozoomSettings>(skins, "map/settings/autozoom");
    m_GroupsVisibility = SkinObject<CGroupsVisibility>(skins, "map/settings/visibility");
    m_PositionIndicatorSettings = SkinObject<C3DMapPositionIndicatorSettings>(skins, "map/settings/vehicleIndicator");
    // Autozoom is set up only when the skin supplies the view settings.
    if (m_Settings.Get() != nullptr)
        m_ViewCamera.SetAutoZoom(m_AutozoomSettings, m_Settings);

    m_ViewCamera.SetRotationLimiter(
        SkinObject<Library::COneParameterFunctionObject>(skins, "map/settings/function.max_rotation_by_distance"));
    m_ViewCamera.SetTiltLimiter(
        SkinObject<Library::COneParameterFunctionObject>(skins, "map/settings/function.max_tilt_by_distance"));
    m_ViewCamera.SetScreenCenterLimiter(
        SkinObject<Library::COneParameterFunctionObject>(skins, "map/settings/function.max_screen_center_by_distance"));

    // While following, the centre sits at 0.3 of the height instead of the middle, which leaves
    // more map on one side of it than on the other. Both changes run on the same curve; the
    // settings themselves are handed over with default animation properties.
    Map::ScreenCenterSettings centres;
    centres.m_followCenter = Library::Point2(0.5f, 0.3f);
    centres.m_freeCenter = Library::Point2(0.5f, 0.5f);
    centres.m_followAnimation = Map::AnimationProperties(Curve::AccelerateDecelerate, 500, false);
    centres.m_freeAnimation = Map::AnimationProperties(Curve::AccelerateDecelerate, 500, false);
    m_ViewCamera.SetScreenCenterSettings(centres, Map::AnimationProperties{});

    // The model takes the circle once the view has a vehicle position to put it at.
    m_AccuracyCircle.m_radius = 0.0;
    m_AccuracyCircle.m_lineWidth = 0.0;
    m_AccuracyCircle.m_lineColor = 0x78FFE6E6u;
    m_AccuracyCircle.m_fillColor = 0x78FFE6E6u;

    if (m_pGui != nullptr)
    {
        m_Engine.RegisterEngineGuiObjects(*m_pGui, dispatcher);
        Renderer::CLogGuiObject::Register(*m_pGui, &m_ImGuiLog);
        if (m_pRoadElementLog != nullptr)
            Map::CRoadElementGuiObject::Register(*m_pGui, m_pRoadElementLog.get());
        Map::CMapViewGuiObject::Register(*m_pGui);
        // Needs the layers created above. The cast holds because CreateGeometryGroupByClass adds
        // nothing but C3DMapBaseGroup objects.
        for (const std::unique_ptr<Renderer::CGeometryGroup>& layer : m_Groups)
            static_cast<C3DMapBaseGroup&>(*layer).RegisterGuiObjects(*m_pGui);
        Map::CRendererGroupStatsGuiObject::Register(*m_pGui, m_Engine, m_GroupToggler.GetState());
        Map::DebugGuiObject::Register(*m_pGui, m_DebugGuiData);
        Map::VehicleGuiObject::Register(*m_pGui, m_Position.GetInterpolationDiagnostics());
        // Decided once, at construction: a GUI that becomes active later is not connected to the
        // log here.
        if (m_pGui->IsActive())
            Root::CScreenAppender::OnLogMessage.connect(this, &C3DMapView::OnLogMessage);
    }
}

C3DMapView::~C3DMapView()
{
    // Both statics are cleared only while they still refer to this view's objects, since another
    // view may have put its own there in the meantime.
    if (ms_pCurrentView == this)
        ms_pCurrentView = nullptr;
    if (Library::CSkinManager::ms_ActiveSkinManager == m_pSkinManager.get())
        Library::CSkinManager::ms_ActiveSkinManager = nullptr;
    // Signals sent during the teardown below must not call into a view that is already half gone.
    disconnect_all();
    // The tracker's pointers go before the layers they point into.
    m_DataTracker.UnregisterAllGroups();
    // Removes the layers last to first, the reverse of their creation, while the view's own
    // members still exist; each layer holds a pointer to this view.
    while (!m_Groups.empty())
        m_Groups.pop_back();
}

// Can be repeated for a group: an existing layer is kept and at most its tracking is switched on.
// Passing false for track does not end tracking already begun. Unknown groups and unregistered
// classes are ignored without a log entry.
void C3DMapView::AddGeometryGroup(Map::EGeometryGroup group, bool track)
{
    const Map::LayerKind* kind = Map::FindLayerKind(group);
    if (kind == nullptr)
        return;
    const Root::CClassInfo* classInfo = Root::CRTTI::GetClassInfo(Root::CString(kind->m_szClassName));
    if (classInfo == nullptr)
        return;
    // A layer of a derived class also counts as present, so no second one is made beside it.
    Renderer::CGeometryGroup* layer = GetGeometryGroupByClass(classInfo);
    if (layer == nullptr)
    {
        layer = CreateGeometryGroupByClass(classInfo);
        if (layer == nullptr)
            return;
        // The group must be tied to its class first: ToggleGeometryGroup and ToggleDataTracking
        // find the layer through this entry.
        Map::CGeometryGroupToggler::Register(group, classInfo);
        m_GroupToggler.Toggle(group, true);
    }
    if (track)
    {
        // Comes last, as tracking needs the layer to exist.
        m_DataTracker.RegisterGroup(*this, group);
        m_GroupToggler.ToggleTracking(group, true);
    }
}

Renderer::CGeometryGroup* C3DMapView::CreateGeometryGroupByClass(const Root::CClassInfo* classInfo)
{
    // A class that is null or no map layer is never instantiated; it gives null here and ends in
    // the error branch below, together with a failed creation.
    std::unique_ptr<Root::CBaseObject> made(IsMapLayerClass(classInfo) ? classInfo->CreateInstance() : nullptr);
    auto* layer = dynamic_cast<C3DMapBaseGroup*>(made.get());
    if (layer == nullptr)
    {
        MORVA_LOG(Error) << "Failed to create GeometryGroup with ClassName = "
                         << (classInfo != nullptr ? classInfo->GetClassName().GetBuffer() : "nullptr");
        return nullptr;
    }
    // Ownership leaves the temporary pointer here and passes to m_Groups at the end. The view is
    // set first so that Init can use it. During Init the layer is not yet in m_Groups, so a lookup
    // by class does not find it.
    made.release();
    layer->SetView(this);
    layer->Init();
    layer->m_PerfControl.m_bStatistics = true;
    m_Groups.emplace_back(layer);
    return layer;
}

uint32_t C3DMapView::FindGeometryGroupIndex(const Root::CClassInfo* classInfo) const
{
    // Matches the exact class, unlike GetGeometryGroupByClass, which accepts derived ones: for a
    // base class this can report none while the other returns a layer. 0xFFFFFFFF stands for none
    // and must be checked before indexing.
    for (size_t k = 0; k < m_Groups.size(); ++k)
        if (m_Groups[k]->GetClassInfo() == classInfo)
            return static_cast<uint32_t>(k);
    return 0xFFFFFFFFu;
}

Renderer::CGeometryGroup* C3DMapView::GetGeometryGroupByClass(const Root::CClassInfo* classInfo) const
{
    if (classInfo == nullptr)
        return nullptr;
    // The first match in creation order wins, so asking for a base class shared by several layers
    // gives the oldest of them.
    for (const std::unique_ptr<Renderer::CGeometryGroup>& layer : m_Groups)
        if (layer->GetClassInfo()->IsDerivedFrom(classInfo))
            return layer.get();
    return nullptr;
}

void C3DMapView::ToggleGeometryGroup(Map::EGeometryGroup group, bool enable)
{
    Renderer::CGeometryGroup* layer = GetGeometryGroupByClass(Map::CGeometryGroupToggler::GetGroupClassInfo(group));
    // Leaving early for an unchanged state keeps the toggler from being told of a switch that did
    // not happen.
    if (layer == nullptr || layer->m_bEnabled == enable)
        return;
    layer->m_bEnabled = enable;
    m_GroupToggler.Toggle(group, enable);
}

void C3DMapView::ToggleDataTracking(Map::EGeometryGroup group, bool track)
{
    const Renderer::CGeometryGroup* layer =
        GetGeometryGroupByClass(Map::CGeometryGroupToggler::GetGroupClassInfo(group));
    // A disabled layer keeps its tracking as it is in both directions, so to stop tracking a
    // group, call this before switching its layer off.
    if (layer == nullptr || !layer->m_bEnabled)
        return;
    if (track)
        m_DataTracker.RegisterGroup(*this, group);
    else
        m_DataTracker.UnregisterGroup(group);
}

const Renderer::CCamera& C3DMapView::GetCamera() const
{
    // Level 0 is the flat map, every level above it the globe. A reference kept across a change of
    // level still names the former camera, so fetch it anew.
    if (m_nLod > 0)
        return m_GlobeCamera;
    return m_FlatCamera;
}

Renderer::CFontDrawer& C3DMapView::GetDrawer() const
{
    return m_Engine.GetFontDrawer();
}

BEGIN_REGISTER_CLASS(C3DMapView, Renderer::CView)
REGISTER_STATIC_MEMBER_ALIAS(ms_fGlobeRadius, "ms_fGlobeRadius", Root::MfExternal)
END_REGISTER_CLASS()
