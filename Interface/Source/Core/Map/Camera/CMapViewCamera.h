#pragma once

#include "Core/Map/Camera/Camera.h"
#include "Core/Private/HasUIThreadDispatch.h"

#include "Map/Source/Map/Views/Camera/AnimationProperties.h"
#include "Map/Source/Map/Views/Camera/CameraModes.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "PAL/System/Sigslot.h"

#include <functional>
#include <unordered_map>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Map
{
class ISDKMapView;
class ISDKMapViewCamera;
}  // namespace Map

namespace Morva::Map
{
// The public camera over the engine camera of one engine view, which it is handed with the engine thread it runs on
// (both outlive it). Each animated call takes the next public id on the caller's thread and starts the engine
// animation on the engine thread, where the engine's id is mapped to the public one until the engine reports its
// end; an engine animation the public camera did not start (gestures, autozoom) is not reported. Made by the map view
// on the main thread.
//
//   auto camera = std::make_unique<Morva::Map::CMapViewCamera>(engineView, engine.Dispatcher());
//   camera->SetTilt(60.0f, {});
class CMapViewCamera final : public Camera,
                             public sigslot::has_slots<sigslot::multi_threaded_local>,
                             public HasUIThreadDispatch
{
public:
    CMapViewCamera(::Map::ISDKMapView& view, Library::CDispatcher& engine);
    ~CMapViewCamera() override;

    unsigned int SetScreenCenterSettings(const ScreenCenterSettings& settings,
                                         const AnimationProperties& properties) override;
    unsigned int SetPosition(const Position::GeoCoordinates& position, const AnimationProperties& properties) override;
    unsigned int SetZoomLevel(float zoomLevel, const AnimationProperties& properties) override;
    unsigned int SetRotation(float degrees, const AnimationProperties& properties) override;
    unsigned int SetTilt(float degrees, const AnimationProperties& properties) override;
    unsigned int SetPadding(float left, float top, float right, float bottom,
                            const AnimationProperties& properties) override;
    unsigned int SetMapRectangle(const Position::GeoBoundingBox& box, const AnimationProperties& properties) override;
    unsigned int SetMapRectangleWithMargin(const Position::GeoBoundingBox& box, const Rectangle<double>& margin,
                                           const AnimationProperties& properties) override;
    Position::GeoCoordinates GetPosition() const override;
    float GetZoomLevel() const override;
    std::pair<float, float> GetMinMaxZoomLevel() const override;
    float GetRotation() const override;
    float GetTilt() const override;
    void GetScreenCenter(float& x, float& y) const override;
    void GetPadding(float& left, float& top, float& right, float& bottom) const override;
    ScreenCenterSettings GetScreenCenterSettings() const override;
    Position::GeoBoundingBox GetMapRectangle() const override;
    void MoveCamera(float amount) override;
    void MoveRight(float amount) override;
    void MoveUp(float amount) override;
    void RotateX(float delta) override;
    void RotateY(float delta) override;
    unsigned int ZoomBy(float factor, const Point2<float>& focus, const AnimationProperties& properties) override;
    unsigned int RotateBy(float degrees, const Point2<float>& focus, const AnimationProperties& properties) override;
    unsigned int TiltBy(float degrees, const AnimationProperties& properties) override;
    unsigned int DragBy(float dx, float dy, const AnimationProperties& properties) override;
    unsigned int Drag(const Point2<float>& from, const Point2<float>& to,
                      const AnimationProperties& properties) override;
    void SetRotationMode(RotationMode mode) override;
    void SetMovementMode(MovementMode mode) override;
    MovementMode GetMovementMode() const override;
    RotationMode GetRotationMode() const override;
    unsigned int Animate(const std::vector<BatchAnimation>& batches) override;
    void CancelAnimation(unsigned int id) override;
    void CancelAllAnimations() override;

private:
    using EngineStart = std::function<::Map::AnimationId(::Map::ISDKMapViewCamera&)>;

    unsigned int GenerateAnimationId();
    // Returns the new public id at once; the start runs on the engine thread.
    unsigned int RunAnimations(EngineStart&& start);
    void Queue(std::function<void(::Map::ISDKMapViewCamera&)>&& command) const;
    void Ask(const std::function<void(const ::Map::ISDKMapViewCamera&)>& query) const;
    void ReportCompleted(unsigned int id, bool finished);

    // The engine camera's signals, on the engine thread.
    void OnAnimationCompleted(::Map::AnimationId engineId, bool finished);
    void OnPositionChanged(const Library::DOUBLEPOSITION& position, const float& zoomLevel, const float& rotation,
                           const float& tilt);
    void OnMovementModeChanged(::Map::CameraMovementMode mode);
    void OnRotationModeChanged(::Map::CameraRotationMode mode);
    void OnPositionChangeCompleted();

    ::Map::ISDKMapView& m_view;
    Library::CDispatcher& m_engine;
    // On the caller's thread, which is one.
    unsigned int m_lastAnimationId = 0;
    // Engine animation id to public id; on the engine thread only.
    std::unordered_map<::Map::AnimationId, unsigned int> m_animations;
};
}  // namespace Morva::Map
