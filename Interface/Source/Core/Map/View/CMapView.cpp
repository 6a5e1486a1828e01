/*
 * Builds the public map view over an engine view that is created, used and destroyed on the engine
 * thread, while the public object itself is set up and deleted on the main thread. Public calls
 * cross over through Queue, which does not wait, or Ask, which does; the engine's reports come
 * back through Dispatch as public signals. Creation runs Create on the engine thread, then
 * SetupSdkView on the main thread, then HandToDebug. Destruction goes the other way: the model is
 * unbound, the engine view is destroyed while the caller waits, and then the object is deleted.
 */
#include "Core/Map/View/MapView.h"

#include "Core/Debug/DebugImp.h"
#include "Core/Map/Camera/CMapViewCamera.h"
#include "Core/Map/Camera/CameraConversions.h"
#include "Core/Map/Model/CMapModel.h"
#include "Core/Map/PositionIndicator/CPositionIndicator.h"
#include "Core/Map/View/MapLayerConversions.h"
#include "Core/Map/View/SelectedObjects.h"
#include "Core/Map/Warnings/CInMapWarnings.h"
#include "Core/Operations/OperationsManagerImpl.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/HasUIThreadDispatch.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Map/Source/ISDKMapViewCamera.h"
#include "Map/Source/LayerLinks/MapLayerLinks.h"
#include "Map/Source/MapView/ISDKMapView.h"
#include "Map/Source/MapViewManager/CMapViewManager.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace Morva::Map
{
namespace
{
constexpr const char* kHandlerName = "MapView";
// The platform kind of iOS, where a view is made while the caller waits.
constexpr int kPlatformIos = 7;

std::vector<Root::CString> EngineNames(const std::vector<std::string>& names)
{
    std::vector<Root::CString> engine;
    engine.reserve(names.size());
    for (const std::string& name : names)
        engine.emplace_back(name.c_str());
    return engine;
}

std::vector<std::string> PublicNames(const std::vector<Root::CString>& names)
{
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const Root::CString& name : names)
        result.emplace_back(name.GetBuffer());
    return result;
}

// The tolerance grows with the larger magnitude and never falls below one epsilon, so values near
// zero still compare. At 1000 it is about 2.2e-13, enough to accept the neighbouring double, some
// 1.1e-13 away. A NaN is near nothing, itself included.
bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) <= std::max({std::abs(a), std::abs(b), 1.0}) * std::numeric_limits<double>::epsilon();
}

// Both ends count as inside: (0.5, 1.0) is relative and (0.5, 1.2) is not. A NaN fails the
// comparisons and so is not relative either.
bool IsRelative(const Point2<float>& point)
{
    return point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f;
}

// The camera a new view starts with, at once; what the values leave out keeps the engine's own.
void ApplyInitialCamera(::Map::ISDKMapViewCamera& camera, const Camera::Values& values)
{
    const ::Map::AnimationProperties atOnce;
    const Library::DOUBLEPOSITION center = EnginePosition(values.center);
    const Library::DOUBLEPOSITION& invalid = Library::DOUBLEPOSITION::Invalid;
    // One coordinate that differs from the invalid position is enough for the centre to be set;
    // only a centre matching it in both is left out.
    if (!NearlyEqual(center.lX, invalid.lX) || !NearlyEqual(center.lY, invalid.lY))
        camera.SetPosition(center, atOnce);
    camera.SetZoomLevel(values.zoomLevel, atOnce);
    // A negative tilt means none was given; 0 is a real tilt and is set.
    if (values.tilt >= 0.0f)
        camera.SetTilt(EngineTilt(values.tilt), atOnce);
    // The two centres travel in one settings value, so a single one outside the range keeps the
    // engine's own for both.
    if (IsRelative(values.screenCenterSettings.followCenter) && IsRelative(values.screenCenterSettings.freeCenter))
        camera.SetScreenCenterSettings(EngineScreenCenter(values.screenCenterSettings), atOnce);
    camera.SetRotation(Radians(values.rotation), atOnce);
    camera.SetMovementMode(EngineMovementMode(values.movementMode));
    camera.SetRotationMode(EngineRotationMode(values.rotationMode));
}

// The one implementation: the engine view it was made with (null when the engine could not make one) and the
// public camera over it, made on the main thread once the engine view exists.
class CMapView final : public HasUIThreadDispatch,
                       public MapView,
                       public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // The engine context outlives its views.
    explicit CMapView(::Context::CEngineContext& context) : m_context(context), m_engine(context.Dispatcher()) {}
    // Disconnected from the engine first, so that no report arrives while the bases go; the first base then drops
    // what is queued for the main thread.
    ~CMapView() override
    {
        // The camera and the indicator are released in the body, ahead of the remaining members
        // and the bases. By now DestroyEngineView has normally run, so neither may be used from
        // here on.
        disconnect_all();
        m_positionIndicator.reset();
        m_camera.reset();
    }

    // On the engine thread.
    bool Create(PAL::Graphics::IHostView* nativeView, const Camera::Values& values,
                const std::vector<Root::CString>& skins)
    {
        // A null result leaves the field null. The object stays usable then: Queue and Ask skip
        // their commands, and getters answer with their starting values.
        m_pEngineView = Views().CreateView(nativeView, skins);
        if (m_pEngineView == nullptr)
            return false;
        ApplyInitialCamera(m_pEngineView->Camera(), values);
        ClearToTheSkinsLand();
        m_warnings.Attach(*m_pEngineView, m_context.MapViews().NavigationSignals());
        return true;
    }

    // On the main thread, once the engine view exists.
    void SetupSdkView()
    {
        // The camera and the indicator are given the engine view by reference, so this may run
        // only after Create returned true; both creation paths test that first.
        m_camera = std::make_unique<CMapViewCamera>(*m_pEngineView, m_engine);
        m_positionIndicator = std::make_unique<CPositionIndicator>(*m_pEngineView, m_engine);
        m_model.Bind(&m_pEngineView->MapModel());
        // The signals are connected last, so a listener that reacts to a report finds the camera,
        // the indicator and the model already in place.
        m_pEngineView->MapDataStateChanged.connect(this, &CMapView::OnMapDataStateChanged);
        m_pEngineView->MapReady.connect(this, &CMapView::OnMapReady);
    }

    // Queued for the engine thread once the view is set up (its camera made): the view the debug interface's
    // camera commands move.
    void HandToDebug()
    {
        // Posted from the main thread, as the destruction handler is, so it runs ahead of the
        // ForgetMapView call in DestroyEngineView and the debug interface is not left with a
        // deleted view.
        m_engine.RunAsync(Library::CDispatchedHandler::Create(
            kHandlerName, [this] { Debug::DebugImp::Shared().SetMapView(this); }));
    }

    // On the main thread, before the engine view goes.
    void UnbindModel() { m_model.Bind(nullptr); }

    // On the engine thread: the field cleared before the view goes, so that no handler finds it.
    void DestroyEngineView()
    {
        // The debug interface and the warnings both hold on to this view or its engine view, so
        // they let go before either disappears.
        Debug::DebugImp::Shared().ForgetMapView(this);
        m_warnings.Detach();
        ::Map::ISDKMapView* view = std::exchange(m_pEngineView, nullptr);
        // Null when the engine could not make a view; the steps above run in that case too.
        if (view != nullptr)
            Views().DestroyView(view);
    }

    void Resize(int width, int height) override
    {
        // The arguments are captured by value here and in the other queued calls, because the
        // handler runs after this method has returned.
        Queue([=](::Map::ISDKMapView& view) { view.Resize(width, height); });
    }
    void Enable(bool enable) override
    {
        // Unlike Resize, this waits: on return the engine view has already been enabled or
        // disabled.
        Ask([=](::Map::ISDKMapView& view) { view.Enable(enable); });
    }
    void* GetNativeView() override
    {
        // Stays null when there is no engine view to ask.
        void* native = nullptr;
        Ask([&](::Map::ISDKMapView& view) { native = view.GetNativeView(); });
        return native;
    }
    void KeyboardEvent(int key, int character, int kind) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.KeyboardEvent(key, character, kind); });
    }
    void PointerPressed(int x, int y, int pointerId) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.PointerPressed(x, y, pointerId); });
    }
    void PointerMoved(int x, int y, int pointerId) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.PointerMoved(x, y, pointerId); });
    }
    void PointerReleased(int x, int y, int pointerId) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.PointerReleased(x, y, pointerId); });
    }
    void PointerCanceled() override
    {
        Queue([](::Map::ISDKMapView& view) { view.PointerCanceled(); });
    }
    // The map manager's language is engine state its readers use there: set where they read it.
    void SetLanguage(const std::string& language) override
    {
        // The handler goes to the dispatcher directly and holds the map manager and a finished
        // tag, not this view. It therefore takes effect even without an engine view, and the
        // language it sets belongs to the context's map manager rather than to one view.
        m_engine.RunAsync(Library::CDispatchedHandler::Create(
            kHandlerName, [maps = &m_context.Maps(), tag = Library::CLangTag(Root::CString(language.c_str()))]
            { maps->SetLangTag(tag); }));
    }
    void SetUnits(EUnits units) override
    {
        // The warnings are told in the same handler, after the view has its new units, so no other
        // handler can run between the two and find them disagreeing.
        Queue(
            [this, engineUnits = TypeLinkerTempl<EUnits, ::Map::ISDKMapView::EUnits>()(units)](::Map::ISDKMapView& view)
            {
                view.SetUnits(engineUnits);
                m_warnings.OnUnitsChanged();
            });
    }
    // Null until SetupSdkView has run, and for good when creation failed. Where creation is not
    // waited for, ViewCreated is the moment from which it can be relied on.
    Camera* GetCamera() override { return m_camera.get(); }
    // A member of this object, so never null, even while it is bound to no engine model.
    MapModel* GetMapModel() override { return &m_model; }
    PositionIndicator* GetPositionIndicator() override { return m_positionIndicator.get(); }
    void SingleTap(float x, float y) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.SingleTap(x, y); });
    }
    void DoubleTap(float x, float y) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.DoubleTap(x, y); });
    }
    void LongPress(float x, float y) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.LongPress(x, y); });
    }
    void EnableGestureDetector(bool enable) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.EnableGestureDetector(enable); });
    }
    void SetFpsLimit(float limit) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.SetFpsLimit(limit); });
    }
    float GetFpsLimit() override
    {
        // The answer when there is no engine view: a limit of 0 can mean that as well as the
        // engine's own value.
        float limit = 0.0f;
        Ask([&](::Map::ISDKMapView& view) { limit = view.GetFpsLimit(); });
        return limit;
    }
    void SetDebugViewVisible(bool visible) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.SetDebugViewVisible(visible); });
    }
    bool GetDebugViewVisible() override
    {
        bool visible = false;
        Ask([&](::Map::ISDKMapView& view) { visible = view.GetDebugViewVisible(); });
        return visible;
    }
    // Passed straight on in the caller's thread, whereas the two settings calls below reach the
    // warnings on the engine thread.
    void ToggleWarnings(EWarningsType type, bool enabled) override { m_warnings.Toggle(type, enabled); }
    void SetMapWarningSettings(MapWarningSettings settings) override
    {
        // The view argument is unused, but going through Queue keeps the call order and drops the
        // settings when there is no engine view. The handler owns its copy of the settings.
        Queue([this, settings = std::move(settings)](::Map::ISDKMapView&)
              { m_warnings.SetMapWarningSettings(settings); });
    }
    void SetRadarWarningSettings(RadarWarningSettings settings) override
    {
        Queue([this, settings = std::move(settings)](::Map::ISDKMapView&)
              { m_warnings.SetRadarWarningSettings(settings); });
    }
    void ToggleGeometryGroup(EGeometryGroup group, bool enable) override
    {
        // The group is converted before queuing, so the handler carries only the engine's value.
        Queue([engineGroup = TypeLinkerTempl<EGeometryGroup, ::Map::EGeometryGroup>()(group),
               enable](::Map::ISDKMapView& view) { view.ToggleGeometryGroup(engineGroup, enable); });
    }
    std::vector<std::string> EnumerateSkins() override
    {
        std::vector<std::string> skins;
        // The names are copied into public strings inside the handler, while the engine thread
        // still has hold of the skin manager's list.
        Ask([&](::Map::ISDKMapView& view) { skins = PublicNames(view.SkinManager()->EnumerateSkins()); });
        return skins;
    }
    std::vector<std::string> GetActiveSkin() override
    {
        std::vector<std::string> skins;
        Ask([&](::Map::ISDKMapView& view) { skins = PublicNames(view.SkinManager()->GetActiveSkin()); });
        return skins;
    }
    void SetActiveSkin(const std::vector<std::string>& skins) override
    {
        // The names are converted here because the caller's vector may be gone when the handler
        // runs.
        Queue([names = EngineNames(skins)](::Map::ISDKMapView& view)
              { view.SkinManager()->SetActiveSkin(names, false); });
    }
    std::vector<Position::GeoCoordinates> GeoCoordinatesFromScreenPoints(
        const std::vector<Point2<int>>& points) override;
    std::vector<Point2<int>> ScreenPointsFromGeoCoordinates(
        const std::vector<Position::GeoCoordinates>& coordinates) override;
    void SetCurrentScreenPoint(int x, int y) override
    {
        Queue([=](::Map::ISDKMapView& view) { view.SetCurrentScreenPoint(x, y); });
    }
    unsigned int ObjectsAtPoint(int x, int y) override;
    void SetPolygonModeFill() override
    {
        Queue([](::Map::ISDKMapView& view) { view.SetPolygonModeFill(); });
    }
    void SetPolygonModeLine() override
    {
        Queue([](::Map::ISDKMapView& view) { view.SetPolygonModeLine(); });
    }
    void SetPolygonModePoint() override
    {
        Queue([](::Map::ISDKMapView& view) { view.SetPolygonModePoint(); });
    }
    float GetMapLoadStatus() override
    {
        float status = 0.0f;
        Ask([&](::Map::ISDKMapView& view) { status = view.GetMapLoadStatus(); });
        return status;
    }
    void SaveScreenshot(const std::string& path) override
    {
        // The path can be captured by reference because the caller waits until the engine's
        // SaveScreenshot has returned.
        Ask([&](::Map::ISDKMapView& view) { view.SaveScreenshot(path); });
    }

private:
    ::Map::ISDKMapViewManager& Views() const { return m_context.MapViews(); }
    // The ground beyond the areas is the skin's land, as the host draws it; the renderer has one clear colour.
    void ClearToTheSkinsLand()
    {
        // Called from Create, on the engine thread, after the view has been made with its skins,
        // since the colour is looked up in the view's skin manager.
        const Library::ResPtr<Library::CColor> land(
            m_pEngineView->SkinManager()->Get(Root::CString("map/colors/background")));
        // A skin without this colour, or a renderer that does not exist yet, leaves the clear
        // colour as it was.
        if (land.Get() != nullptr && Renderer::CEngine::ms_pEngine != nullptr)
            Renderer::CEngine::ms_pEngine->m_dwClearColor = land->ColorRef();
    }
    // On the engine thread, after what was queued before; nothing without an engine view.
    void Queue(std::function<void(::Map::ISDKMapView&)>&& command)
    {
        // The handler holds this object by plain pointer. That holds up because
        // DestroyViewInstance waits for a handler queued behind the earlier ones before it deletes
        // the object.
        m_engine.RunAsync(Library::CDispatchedHandler::Create(kHandlerName,
                                                              [this, command = std::move(command)]
                                                              {
                                                                  // Tested when the handler runs, not when it is
                                                                  // queued. A Resize called right after
                                                                  // CreateViewInstance returned finds no engine view
                                                                  // yet at the call, but its handler runs behind
                                                                  // Create and reaches the new view.
                                                                  if (m_pEngineView != nullptr)
                                                                      command(*m_pEngineView);
                                                              }));
    }
    // The same while the caller waits.
    void Ask(const std::function<void(::Map::ISDKMapView&)>& query)
    {
        // Everything is captured by reference, which the wait allows. When the query is skipped,
        // the caller's result variable keeps the value it was initialised with, so each getter's
        // starting value is also its answer without a view.
        m_engine.RunSync(Library::CDispatchedHandler::Create(kHandlerName,
                                                             [&]
                                                             {
                                                                 if (m_pEngineView != nullptr)
                                                                     query(*m_pEngineView);
                                                             }));
    }

    // The engine view's reports, on the engine thread.
    void OnMapDataStateChanged(::Map::EGeometryGroup group, ::Map::EDataState state)
    {
        // The slot runs on the engine thread and only passes the two values on; listeners are
        // called on the main thread. A report still waiting there when the view is deleted is
        // dropped with it.
        Dispatch([this, group, state]
                 {
                     MapDataStateChanged.emit(TypeLinkerTempl<::Map::EGeometryGroup, EGeometryGroup>()(group),
                                              TypeLinkerTempl<::Map::EDataState, EDataState>()(state));
                 });
    }
    void OnMapReady()
    {
        Dispatch([this] { MapReady.emit(); });
    }

    ::Context::CEngineContext& m_context;
    Library::CDispatcher& m_engine;
    // Written and cleared on the engine thread.
    ::Map::ISDKMapView* m_pEngineView = nullptr;
    // Set and released on the main thread, and used there through GetCamera, so the pointer itself
    // needs no lock.
    std::unique_ptr<CMapViewCamera> m_camera;
    std::unique_ptr<CPositionIndicator> m_positionIndicator;
    // Bound to the engine's model from SetupSdkView until UnbindModel, both on the main thread.
    CMapModel m_model;
    // Attached at the end of Create and detached in DestroyEngineView, both on the engine thread.
    CInMapWarnings m_warnings;
};

std::vector<Position::GeoCoordinates> CMapView::GeoCoordinatesFromScreenPoints(const std::vector<Point2<int>>& points)
{
    // Holds one entry per point, in the same order, or nothing at all without an engine view;
    // check the size before matching the two lists by index.
    std::vector<Position::GeoCoordinates> coordinates;
    Ask(
        [&](::Map::ISDKMapView& view)
        {
            coordinates.reserve(points.size());
            for (const Point2<int>& point : points)
            {
                // Starts out invalid, so a point for which the engine writes no position still
                // gets an entry and the later ones keep their index.
                Library::LONGPOSITION position = Library::LONGPOSITION::Invalid;
                view.GeoCoordinatesFromPoint(position, point.x, point.y);
                coordinates.push_back(TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(position));
            }
        });
    return coordinates;
}

unsigned int CMapView::ObjectsAtPoint(int x, int y)
{
    // Only the id is made on the caller's thread. The pick runs on the engine thread, and its
    // objects arrive on the main thread through ObjectsAtPointResult with the same id, which is
    // how a caller with several picks under way tells them apart.
    Operations::OperationsManagerImpl& operations = Operations::OperationsManagerImpl::SharedOperationsManager();
    const Operations::OperationId id = operations.GenerateId();
    // A view without an engine view reports no objects, as a pick on nothing.
    m_engine.RunAsync(Library::CDispatchedHandler::Create(
        kHandlerName,
        [this, &operations, id, x, y]
        {
            // Registered before the result is dispatched, because the main-thread step emits only
            // for an operation it can still find.
            operations.AddOperation(nullptr, id);
            // Shared by pointer, so copying the handler on its way to the main thread does not
            // copy the list of objects.
            auto objects = std::make_shared<std::vector<std::shared_ptr<ViewObject>>>();
            if (m_pEngineView != nullptr)
                *objects = ConvertSelectedObjects(m_pEngineView->ObjectsAtPoint(x, y), m_pEngineView->MapModel(),
                                                  m_context.MapReader());
            // Nothing is emitted for an operation removed in the meantime, so a listener must not
            // count on one result per id.
            Dispatch(
                [this, &operations, id, objects]
                {
                    if (!operations.OperationExists(id))
                        return;
                    // Removed before the signal, so a listener that looks the id up finds the
                    // operation already finished.
                    operations.RemoveOperation(id);
                    ObjectsAtPointResult.emit(id, *objects);
                });
        }));
    return id;
}

std::vector<Point2<int>> CMapView::ScreenPointsFromGeoCoordinates(
    const std::vector<Position::GeoCoordinates>& coordinates)
{
    // Without an engine view the list is empty, not filled with kNoScreenPoint.
    std::vector<Point2<int>> points;
    Ask(
        [&](::Map::ISDKMapView& view)
        {
            points.reserve(coordinates.size());
            for (const Position::GeoCoordinates& coordinate : coordinates)
            {
                Point2<int> point{0, 0};
                const Library::LONGPOSITION position =
                    TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION>()(coordinate);
                // The condition is evaluated first, so the point is read after the engine has
                // filled it in. A coordinate the engine cannot place becomes kNoScreenPoint and
                // keeps its slot: three coordinates with the second one refused give the first
                // point, kNoScreenPoint and the third point.
                points.push_back(view.PointFromGeoCoordinates(point.x, point.y, position) ? point : kNoScreenPoint);
            }
        });
    return points;
}
}  // namespace

MapView* MapView::CreateViewInstance(void* nativeView, Camera::Values values, const std::vector<std::string>& skins)
{
    // The layers a view makes by their class are the application's too.
    static const bool linked = (::Map::LinkMapLayers(), true);
    (void)linked;
    ::Context::CEngineContext& context = ::Context::CEngineContext::Running();
    Library::CDispatcher& engine = context.Dispatcher();
    // The caller owns the object from here on, whether or not an engine view comes of it, and
    // gives it back through DestroyViewInstance.
    auto* view = new CMapView(context);
    // The pointer has come through void*, so it must have been an IHostView pointer when it was
    // passed in; the address of a derived object with another base in front would be misread.
    auto* target = static_cast<PAL::Graphics::IHostView*>(nativeView);
    if (CLowSystem::SysGetPlatformInfo() == kPlatformIos)
    {
        // On this path the view is complete on return and ViewCreated is not emitted. The returned
        // pointer is not null after a failure either; a null GetCamera is what shows it.
        bool created = false;
        engine.RunSync(Library::CDispatchedHandler::Create(
            kHandlerName, [&] { created = view->Create(target, values, EngineNames(skins)); }));
        if (created)
            view->SetupSdkView();
        view->HandToDebug();
        return view;
    }
    // Here the method returns before the engine view exists, so the handler owns the camera values
    // and converted names instead of referring to the parameters.
    engine.RunAsync(Library::CDispatchedHandler::Create(
        kHandlerName,
        [view, target, values = std::move(values), names = EngineNames(skins)]
        {
            const bool created = view->Create(target, values, names);
            // Back on the main thread the order matters: the camera and the rest are set up before
            // ViewCreated is emitted, so its listeners can use them at once. Sent through the
            // view's own Dispatch, this step is dropped if the view is deleted first.
            view->Dispatch(
                [view, created]
                {
                    if (created)
                        view->SetupSdkView();
                    view->HandToDebug();
                    view->ViewCreated.emit(view, created);
                });
        }));
    return view;
}

void MapView::DestroyViewInstance(MapView* view)
{
    // Null is accepted and does nothing.
    if (view == nullptr)
        return;
    // Deleted here once the engine view is gone, never on the engine thread.
    const std::unique_ptr<CMapView> owner(static_cast<CMapView*>(view));
    // The model lets go of the engine's model while that still exists. The wait that follows also
    // lets handlers queued earlier finish, including a pending Create, and the owner deletes the
    // object only when this method returns.
    owner->UnbindModel();
    ::Context::CEngineContext::Running().Dispatcher().RunSync(
        Library::CDispatchedHandler::Create(kHandlerName, [&owner] { owner->DestroyEngineView(); }));
}

void MapView::Deinitialize()
{
    ::Context::CEngineContext& context = ::Context::CEngineContext::Running();
    // Queued without waiting, so it runs after the handlers already posted and may still be
    // pending on return. The context is captured by reference and has to live until then.
    context.Dispatcher().RunAsync(
        Library::CDispatchedHandler::Create(kHandlerName, [&context] { context.MapViews().Deinitialize(); }));
}
}  // namespace Morva::Map
