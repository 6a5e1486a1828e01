#pragma once

#include "Map/Source/ISDKMapViewCamera.h"

class C3DMapView;

namespace Map
{
class CCameraPosition;
}  // namespace Map

// The camera facade of one map view: every operation forwarded to the view's camera model or to the view's gestures
// and camera moves, zoom levels turned into camera distances, and the camera model's signals relayed (its position
// signal as position, zoom level, rotation and tilt). The map facade binds it to its view once, right after making
// the view, and hands it out as the view's camera.
//
//   CSDKCamera camera;
//   camera.SetView(view.get());
//   camera.m_sigPositionChanged.connect(&listener, &CListener::OnCamera);
//   camera.SetZoomLevel(16.0f, Map::AnimationProperties(Map::AnimationProperties::Curve::Decelerate, 300));
//
// Dispatcher thread only; the signals are emitted inside the camera model's frame update and setters.
class CSDKCamera : public Map::ISDKMapViewCamera, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CSDKCamera() = default;
    ~CSDKCamera() override;
    CSDKCamera(const CSDKCamera&) = delete;
    CSDKCamera& operator=(const CSDKCamera&) = delete;

    void SetView(C3DMapView* view);

    Map::AnimationId SetScreenCenterSettings(const Map::ScreenCenterSettings& settings,
                                             const Map::AnimationProperties& properties) override;
    Map::AnimationId SetPosition(const Library::DOUBLEPOSITION& position,
                                 const Map::AnimationProperties& properties) override;
    // Not clamped to the range: the camera's distance limits bound what is drawn.
    Map::AnimationId SetZoomLevel(float zoom, const Map::AnimationProperties& properties) override;
    Map::AnimationId SetRotation(float rotation, const Map::AnimationProperties& properties) override;
    Map::AnimationId SetTilt(float tilt, const Map::AnimationProperties& properties) override;
    Map::AnimationId SetPadding(float left, float top, float right, float bottom,
                                const Map::AnimationProperties& properties) override;
    Map::AnimationId SetMapRectangle(const Library::LONGRECT& rect, const Library::TMargin<float>& margin,
                                     const Map::AnimationProperties& properties) override;
    Map::AnimationId DragBy(float dx, float dy, const Map::AnimationProperties& properties) override;
    Map::AnimationId Drag(const Library::Point2& from, const Library::Point2& to,
                          const Map::AnimationProperties& properties) override;
    // The focus relative to the viewport.
    Map::AnimationId ZoomBy(float factor, const Library::Point2& focus,
                            const Map::AnimationProperties& properties) override;
    Map::AnimationId RotateBy(float angle, const Library::Point2& focus,
                              const Map::AnimationProperties& properties) override;
    Map::AnimationId TiltBy(float angle, const Map::AnimationProperties& properties) override;
    Library::DOUBLEPOSITION GetPosition() const override;
    float GetZoomLevel() const override;
    std::pair<float, float> GetMinMaxZoomLevel() const override;
    float GetRotation() const override;
    float GetTilt() const override;
    void GetScreenCenter(float& x, float& y) const override;
    void GetPadding(float& left, float& top, float& right, float& bottom) const override;
    Map::ScreenCenterSettings GetScreenCenterSettings() const override;
    Library::LONGRECT GetMapRectangle() const override;
    void SetMovementMode(Map::CameraMovementMode mode) override;
    void SetRotationMode(Map::CameraRotationMode mode) override;
    Map::CameraMovementMode GetMovementMode() const override;
    Map::CameraRotationMode GetRotationMode() const override;
    void MoveForward(float amount) override;
    void MoveRight(float amount) override;
    void MoveUp(float amount) override;
    void RotateX(float delta) override;
    void RotateY(float delta) override;
    Map::AnimationId Animate(const std::vector<Map::BatchAnimation>& steps) override;
    void CancelAnimation(Map::AnimationId id) override;
    void CancelAllAnimations() override;

    // The relays of the camera model's signals.
    void OnMovementModeChanged(Map::CameraMovementMode mode) { m_sigMovementModeChanged.emit(mode); }
    void OnRotationModeChanged(Map::CameraRotationMode mode) { m_sigRotationModeChanged.emit(mode); }
    void OnPositionChanged(const Map::CCameraPosition& position);
    void OnAnimationCompleted(Map::AnimationId id, bool completed) { m_sigAnimationCompleted.emit(id, completed); }
    void OnPositionChangeCompleted() { m_sigPositionChangeCompleted.emit(); }

private:
    C3DMapView* m_pView = nullptr;
};
