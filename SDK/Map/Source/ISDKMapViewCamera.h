#pragma once

#include "Map/Source/Map/Views/Camera/AnimationProperties.h"
#include "Map/Source/Map/Views/Camera/CameraModes.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/TMargin.h"
#include "PAL/System/Sigslot.h"

#include <utility>
#include <vector>

namespace Map
{
// The five camera signals in the form the public interface hears them.
class ISDKCameraSignals
{
public:
    virtual ~ISDKCameraSignals() = default;

    sigslot::signal<CameraMovementMode> m_sigMovementModeChanged;
    sigslot::signal<CameraRotationMode> m_sigRotationModeChanged;
    // The normalised position, the zoom level, the rotation and the limited tilt (radians).
    sigslot::signal<const Library::DOUBLEPOSITION&, const float&, const float&, const float&> m_sigPositionChanged;
    sigslot::signal<AnimationId, bool> m_sigAnimationCompleted;
    sigslot::signal<> m_sigPositionChangeCompleted;
};

// The camera of one engine map view as the public interface sees it: engine units (1e-5 degree, radians,
// milliseconds), zoom levels where the interface speaks of zoom. Every operation runs on the engine's dispatcher.
class ISDKMapViewCamera : public ISDKCameraSignals
{
public:
    virtual AnimationId SetScreenCenterSettings(const ScreenCenterSettings& settings,
                                                const AnimationProperties& properties) = 0;
    virtual AnimationId SetPosition(const Library::DOUBLEPOSITION& position, const AnimationProperties& properties) = 0;
    virtual AnimationId SetZoomLevel(float zoom, const AnimationProperties& properties) = 0;
    virtual AnimationId SetRotation(float rotation, const AnimationProperties& properties) = 0;
    virtual AnimationId SetTilt(float tilt, const AnimationProperties& properties) = 0;
    virtual AnimationId SetPadding(float left, float top, float right, float bottom,
                                   const AnimationProperties& properties) = 0;
    virtual AnimationId SetMapRectangle(const Library::LONGRECT& rect, const Library::TMargin<float>& margin,
                                        const AnimationProperties& properties) = 0;
    virtual AnimationId DragBy(float dx, float dy, const AnimationProperties& properties) = 0;
    virtual AnimationId Drag(const Library::Point2& from, const Library::Point2& to,
                             const AnimationProperties& properties) = 0;
    virtual AnimationId ZoomBy(float factor, const Library::Point2& focus, const AnimationProperties& properties) = 0;
    virtual AnimationId RotateBy(float angle, const Library::Point2& focus, const AnimationProperties& properties) = 0;
    virtual AnimationId TiltBy(float angle, const AnimationProperties& properties) = 0;
    virtual Library::DOUBLEPOSITION GetPosition() const = 0;
    virtual float GetZoomLevel() const = 0;
    virtual std::pair<float, float> GetMinMaxZoomLevel() const = 0;
    virtual float GetRotation() const = 0;
    virtual float GetTilt() const = 0;
    virtual void GetScreenCenter(float& x, float& y) const = 0;
    virtual void GetPadding(float& left, float& top, float& right, float& bottom) const = 0;
    virtual ScreenCenterSettings GetScreenCenterSettings() const = 0;
    virtual Library::LONGRECT GetMapRectangle() const = 0;
    virtual void SetMovementMode(CameraMovementMode mode) = 0;
    virtual void SetRotationMode(CameraRotationMode mode) = 0;
    virtual CameraMovementMode GetMovementMode() const = 0;
    virtual CameraRotationMode GetRotationMode() const = 0;
    virtual void MoveForward(float amount) = 0;
    virtual void MoveRight(float amount) = 0;
    virtual void MoveUp(float amount) = 0;
    virtual void RotateX(float delta) = 0;
    virtual void RotateY(float delta) = 0;
    // Zoom values of the steps are zoom levels, clamped to the view's range.
    virtual AnimationId Animate(const std::vector<BatchAnimation>& steps) = 0;
    virtual void CancelAnimation(AnimationId id) = 0;
    virtual void CancelAllAnimations() = 0;
};
}  // namespace Map
