#include "Core/Map/Camera/CMapViewCamera.h"

#include "Core/Map/Camera/CameraConversions.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include "Map/Source/ISDKMapViewCamera.h"
#include "Map/Source/MapView/ISDKMapView.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <utility>

namespace Morva::Map
{
namespace
{
constexpr const char* kHandlerName = "MapViewCamera";

Library::Point2 EnginePoint(const Point2<float>& point)
{
    return {point.x, point.y};
}
}  // namespace

CMapViewCamera::CMapViewCamera(::Map::ISDKMapView& view, Library::CDispatcher& engine) : m_view(view), m_engine(engine)
{
    ::Map::ISDKMapViewCamera& camera = m_view.Camera();
    camera.m_sigAnimationCompleted.connect(this, &CMapViewCamera::OnAnimationCompleted);
    camera.m_sigPositionChanged.connect(this, &CMapViewCamera::OnPositionChanged);
    camera.m_sigMovementModeChanged.connect(this, &CMapViewCamera::OnMovementModeChanged);
    camera.m_sigRotationModeChanged.connect(this, &CMapViewCamera::OnRotationModeChanged);
    camera.m_sigPositionChangeCompleted.connect(this, &CMapViewCamera::OnPositionChangeCompleted);
}

// Disconnected from the engine first, so that no signal arrives while the bases go; the last base then drops what is
// queued for the main thread. Animations still running in the engine go on unreported.
CMapViewCamera::~CMapViewCamera()
{
    disconnect_all();
}

unsigned int CMapViewCamera::GenerateAnimationId()
{
    return ++m_lastAnimationId;
}

unsigned int CMapViewCamera::RunAnimations(EngineStart&& start)
{
    const unsigned int id = GenerateAnimationId();
    m_engine.RunAsync(Library::CDispatchedHandler::Create(kHandlerName,
                                                          [this, id, start = std::move(start)]
                                                          {
                                                              const ::Map::AnimationId engineId = start(m_view.Camera());
                                                              if (engineId == 0)
                                                                  ReportCompleted(id, false);
                                                              else
                                                                  m_animations[engineId] = id;
                                                          }));
    return id;
}

void CMapViewCamera::Queue(std::function<void(::Map::ISDKMapViewCamera&)>&& command) const
{
    m_engine.RunAsync(Library::CDispatchedHandler::Create(
        kHandlerName, [&view = m_view, command = std::move(command)] { command(view.Camera()); }));
}

void CMapViewCamera::Ask(const std::function<void(const ::Map::ISDKMapViewCamera&)>& query) const
{
    m_engine.RunSync(Library::CDispatchedHandler::Create(kHandlerName, [&] { query(m_view.Camera()); }));
}

void CMapViewCamera::ReportCompleted(unsigned int id, bool finished)
{
    Dispatch([this, id, finished] { AnimationCompleted.emit(id, finished); });
}

unsigned int CMapViewCamera::SetScreenCenterSettings(const ScreenCenterSettings& settings,
                                                     const AnimationProperties& properties)
{
    return RunAnimations([settings = EngineScreenCenter(settings), animation = EngineAnimation(properties)](
                             ::Map::ISDKMapViewCamera& camera)
                         { return camera.SetScreenCenterSettings(settings, animation); });
}

unsigned int CMapViewCamera::SetPosition(const Position::GeoCoordinates& position,
                                         const AnimationProperties& properties)
{
    return RunAnimations([target = EnginePosition(position), animation = EngineAnimation(properties)](
                             ::Map::ISDKMapViewCamera& camera) { return camera.SetPosition(target, animation); });
}

unsigned int CMapViewCamera::SetZoomLevel(float zoomLevel, const AnimationProperties& properties)
{
    return RunAnimations([zoomLevel, animation = EngineAnimation(properties)](::Map::ISDKMapViewCamera& camera)
                         { return camera.SetZoomLevel(zoomLevel, animation); });
}

unsigned int CMapViewCamera::SetRotation(float degrees, const AnimationProperties& properties)
{
    return RunAnimations([radians = Radians(degrees), animation = EngineAnimation(properties)](
                             ::Map::ISDKMapViewCamera& camera) { return camera.SetRotation(radians, animation); });
}

unsigned int CMapViewCamera::SetTilt(float degrees, const AnimationProperties& properties)
{
    return RunAnimations([tilt = EngineTilt(degrees), animation = EngineAnimation(properties)](
                             ::Map::ISDKMapViewCamera& camera) { return camera.SetTilt(tilt, animation); });
}

unsigned int CMapViewCamera::SetPadding(float left, float top, float right, float bottom,
                                        const AnimationProperties& properties)
{
    return RunAnimations([=, animation = EngineAnimation(properties)](::Map::ISDKMapViewCamera& camera)
                         { return camera.SetPadding(left, top, right, bottom, animation); });
}

unsigned int CMapViewCamera::SetMapRectangle(const Position::GeoBoundingBox& box,
                                             const AnimationProperties& properties)
{
    return SetMapRectangleWithMargin(box, {}, properties);
}

unsigned int CMapViewCamera::SetMapRectangleWithMargin(const Position::GeoBoundingBox& box,
                                                       const Rectangle<double>& margin,
                                                       const AnimationProperties& properties)
{
    const Library::TMargin<float> engineMargin{static_cast<float>(margin.left), static_cast<float>(margin.top),
                                               static_cast<float>(margin.right), static_cast<float>(margin.bottom)};
    return RunAnimations(
        [rect = TypeLinkerTempl<Position::GeoBoundingBox, Library::LONGRECT>()(box), engineMargin,
         animation = EngineAnimation(properties)](::Map::ISDKMapViewCamera& camera)
        { return camera.SetMapRectangle(rect, engineMargin, animation); });
}

Position::GeoCoordinates CMapViewCamera::GetPosition() const
{
    Library::DOUBLEPOSITION position;
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { position = camera.GetPosition(); });
    return PublicPosition(position);
}

float CMapViewCamera::GetZoomLevel() const
{
    float zoomLevel = 0.0f;
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { zoomLevel = camera.GetZoomLevel(); });
    return zoomLevel;
}

std::pair<float, float> CMapViewCamera::GetMinMaxZoomLevel() const
{
    std::pair<float, float> range;
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { range = camera.GetMinMaxZoomLevel(); });
    return range;
}

float CMapViewCamera::GetRotation() const
{
    float radians = 0.0f;
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { radians = camera.GetRotation(); });
    return Degrees(radians);
}

float CMapViewCamera::GetTilt() const
{
    float radians = 0.0f;
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { radians = camera.GetTilt(); });
    return PublicTilt(radians);
}

void CMapViewCamera::GetScreenCenter(float& x, float& y) const
{
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { camera.GetScreenCenter(x, y); });
}

void CMapViewCamera::GetPadding(float& left, float& top, float& right, float& bottom) const
{
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { camera.GetPadding(left, top, right, bottom); });
}

ScreenCenterSettings CMapViewCamera::GetScreenCenterSettings() const
{
    ::Map::ScreenCenterSettings settings;
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { settings = camera.GetScreenCenterSettings(); });
    return PublicScreenCenter(settings);
}

Position::GeoBoundingBox CMapViewCamera::GetMapRectangle() const
{
    Library::LONGRECT rect;
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { rect = camera.GetMapRectangle(); });
    return TypeLinkerTempl<Library::LONGRECT, Position::GeoBoundingBox>()(rect);
}

void CMapViewCamera::MoveCamera(float amount)
{
    Queue([amount](::Map::ISDKMapViewCamera& camera) { camera.MoveForward(amount); });
}

void CMapViewCamera::MoveRight(float amount)
{
    Queue([amount](::Map::ISDKMapViewCamera& camera) { camera.MoveRight(amount); });
}

void CMapViewCamera::MoveUp(float amount)
{
    Queue([amount](::Map::ISDKMapViewCamera& camera) { camera.MoveUp(amount); });
}

void CMapViewCamera::RotateX(float delta)
{
    Queue([delta](::Map::ISDKMapViewCamera& camera) { camera.RotateX(delta); });
}

void CMapViewCamera::RotateY(float delta)
{
    Queue([delta](::Map::ISDKMapViewCamera& camera) { camera.RotateY(delta); });
}

unsigned int CMapViewCamera::ZoomBy(float factor, const Point2<float>& focus, const AnimationProperties& properties)
{
    return RunAnimations([factor, focus = EnginePoint(focus), animation = EngineAnimation(properties)](
                             ::Map::ISDKMapViewCamera& camera) { return camera.ZoomBy(factor, focus, animation); });
}

unsigned int CMapViewCamera::RotateBy(float degrees, const Point2<float>& focus,
                                      const AnimationProperties& properties)
{
    return RunAnimations(
        [radians = Radians(degrees), focus = EnginePoint(focus), animation = EngineAnimation(properties)](
            ::Map::ISDKMapViewCamera& camera) { return camera.RotateBy(radians, focus, animation); });
}

unsigned int CMapViewCamera::TiltBy(float degrees, const AnimationProperties& properties)
{
    return RunAnimations([radians = Radians(degrees), animation = EngineAnimation(properties)](
                             ::Map::ISDKMapViewCamera& camera) { return camera.TiltBy(radians, animation); });
}

unsigned int CMapViewCamera::DragBy(float dx, float dy, const AnimationProperties& properties)
{
    return RunAnimations([dx, dy, animation = EngineAnimation(properties)](::Map::ISDKMapViewCamera& camera)
                         { return camera.DragBy(dx, dy, animation); });
}

unsigned int CMapViewCamera::Drag(const Point2<float>& from, const Point2<float>& to,
                                  const AnimationProperties& properties)
{
    return RunAnimations([from = EnginePoint(from), to = EnginePoint(to), animation = EngineAnimation(properties)](
                             ::Map::ISDKMapViewCamera& camera) { return camera.Drag(from, to, animation); });
}

void CMapViewCamera::SetRotationMode(RotationMode mode)
{
    Queue([mode = EngineRotationMode(mode)](::Map::ISDKMapViewCamera& camera) { camera.SetRotationMode(mode); });
}

void CMapViewCamera::SetMovementMode(MovementMode mode)
{
    Queue([mode = EngineMovementMode(mode)](::Map::ISDKMapViewCamera& camera) { camera.SetMovementMode(mode); });
}

Camera::MovementMode CMapViewCamera::GetMovementMode() const
{
    ::Map::CameraMovementMode mode{};
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { mode = camera.GetMovementMode(); });
    return PublicMovementMode(mode);
}

Camera::RotationMode CMapViewCamera::GetRotationMode() const
{
    ::Map::CameraRotationMode mode{};
    Ask([&](const ::Map::ISDKMapViewCamera& camera) { mode = camera.GetRotationMode(); });
    return PublicRotationMode(mode);
}

unsigned int CMapViewCamera::Animate(const std::vector<BatchAnimation>& batches)
{
    return RunAnimations([steps = EngineBatches(batches)](::Map::ISDKMapViewCamera& camera)
                         { return camera.Animate(steps); });
}

void CMapViewCamera::CancelAnimation(unsigned int id)
{
    Queue(
        [this, id](::Map::ISDKMapViewCamera& camera)
        {
            std::vector<::Map::AnimationId> engineIds;
            for (const auto& [engineId, publicId] : m_animations)
                if (publicId == id)
                    engineIds.push_back(engineId);
            // The engine reports each end, which forgets the entry.
            for (const ::Map::AnimationId engineId : engineIds)
                camera.CancelAnimation(engineId);
        });
}

void CMapViewCamera::CancelAllAnimations()
{
    Queue([](::Map::ISDKMapViewCamera& camera) { camera.CancelAllAnimations(); });
}

void CMapViewCamera::OnAnimationCompleted(::Map::AnimationId engineId, bool finished)
{
    const auto entry = m_animations.find(engineId);
    if (entry == m_animations.end())
        return;
    ReportCompleted(entry->second, finished);
    m_animations.erase(entry);
}

void CMapViewCamera::OnPositionChanged(const Library::DOUBLEPOSITION& position, const float& zoomLevel,
                                       const float& rotation, const float& tilt)
{
    Dispatch([this, where = PublicPosition(position), zoomLevel, degrees = Degrees(rotation),
              publicTilt = PublicTilt(tilt)] { PositionChanged.emit(where, zoomLevel, degrees, publicTilt); });
}

void CMapViewCamera::OnMovementModeChanged(::Map::CameraMovementMode mode)
{
    Dispatch([this, mode = PublicMovementMode(mode)] { MovementModeChanged.emit(mode); });
}

void CMapViewCamera::OnRotationModeChanged(::Map::CameraRotationMode mode)
{
    Dispatch([this, mode = PublicRotationMode(mode)] { RotationModeChanged.emit(mode); });
}

void CMapViewCamera::OnPositionChangeCompleted()
{
    Dispatch([this] { PositionChangeCompleted.emit(); });
}
}  // namespace Morva::Map
