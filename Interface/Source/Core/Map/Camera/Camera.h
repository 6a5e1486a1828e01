#pragma once

// The camera of a public map view, in public units: positions in degrees, rotation in degrees, tilt in degrees from
// straight down (0) towards the horizon (90), zoom levels, paddings and screen points in pixels.
// Called on the application's main thread: getters wait for the engine, everything else is queued to it. An animated
// setter returns its animation id at once (the first is 1, then one more per call); AnimationCompleted then reports
// it exactly once on the main thread, finished false when the engine refused or cancelled it or a newer animation of
// the same value replaced it. Every signal is emitted on the main thread.
//
//   Morva::Map::Camera& camera = *view->GetCamera();
//   camera.AnimationCompleted.connect(&listener, &CListener::OnAnimationCompleted);
//   const unsigned id = camera.SetZoomLevel(16.0f, {Morva::Map::AnimationProperties::AnimationCurve::Linear, 500});

#include "Core/Map/Camera/AnimationProperties.h"
#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Private/MorvaSigslot.h"
#include "Core/Values/Point2.h"
#include "Core/Values/Rectangle.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Morva::Map
{
class Camera
{
public:
    // A number outside a table is 0.
    enum class MovementMode : std::int32_t
    {
        Free = 0,
        FollowPosition = 1,
        FollowPositionWithAutozoom = 2,
    };
    enum class RotationMode : std::int32_t
    {
        Free = 0,
        NorthUp = 1,
        Attitude = 2,  // 360 - the compass heading
        Vehicle = 3,   // -the vehicle's heading
    };

    // The camera a new view starts with. An invalid centre keeps the engine's position, a negative tilt its tilt,
    // screen centres outside 0 to 1 its screen centre.
    struct Values
    {
        Position::GeoCoordinates center;
        float zoomLevel = 15.0f;
        float rotation = 0.0f;
        float tilt = -1.0f;
        ScreenCenterSettings screenCenterSettings{{-1.0f, -1.0f}, {-1.0f, -1.0f}, {}, {}};
        RotationMode rotationMode = RotationMode::Free;
        MovementMode movementMode = MovementMode::Free;
    };

    Camera() = default;
    virtual ~Camera() = default;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    virtual unsigned int SetScreenCenterSettings(const ScreenCenterSettings& settings,
                                                 const AnimationProperties& properties) = 0;
    virtual unsigned int SetPosition(const Position::GeoCoordinates& position,
                                     const AnimationProperties& properties) = 0;
    virtual unsigned int SetZoomLevel(float zoomLevel, const AnimationProperties& properties) = 0;
    virtual unsigned int SetRotation(float degrees, const AnimationProperties& properties) = 0;
    // Limited to 0 ... 90 (and by the engine to what its distance allows).
    virtual unsigned int SetTilt(float degrees, const AnimationProperties& properties) = 0;
    virtual unsigned int SetPadding(float left, float top, float right, float bottom,
                                    const AnimationProperties& properties) = 0;
    virtual unsigned int SetMapRectangle(const Position::GeoBoundingBox& box,
                                         const AnimationProperties& properties) = 0;
    // The margin as shares of the view: left and right of its width, top and bottom of its height, each pair
    // together under 1 (else the box fills the view, with an error logged).
    virtual unsigned int SetMapRectangleWithMargin(const Position::GeoBoundingBox& box, const Rectangle<double>& margin,
                                                   const AnimationProperties& properties) = 0;
    virtual Position::GeoCoordinates GetPosition() const = 0;
    virtual float GetZoomLevel() const = 0;
    // Minimum, then maximum.
    virtual std::pair<float, float> GetMinMaxZoomLevel() const = 0;
    virtual float GetRotation() const = 0;
    virtual float GetTilt() const = 0;
    virtual void GetScreenCenter(float& x, float& y) const = 0;
    virtual void GetPadding(float& left, float& top, float& right, float& bottom) const = 0;
    virtual ScreenCenterSettings GetScreenCenterSettings() const = 0;
    virtual Position::GeoBoundingBox GetMapRectangle() const = 0;
    // In the engine's own units.
    virtual void MoveCamera(float amount) = 0;
    virtual void MoveRight(float amount) = 0;
    virtual void MoveUp(float amount) = 0;
    virtual void RotateX(float delta) = 0;
    virtual void RotateY(float delta) = 0;
    virtual unsigned int ZoomBy(float factor, const Point2<float>& focus, const AnimationProperties& properties) = 0;
    virtual unsigned int RotateBy(float degrees, const Point2<float>& focus,
                                  const AnimationProperties& properties) = 0;
    virtual unsigned int TiltBy(float degrees, const AnimationProperties& properties) = 0;
    virtual unsigned int DragBy(float dx, float dy, const AnimationProperties& properties) = 0;
    virtual unsigned int Drag(const Point2<float>& from, const Point2<float>& to,
                              const AnimationProperties& properties) = 0;
    virtual void SetRotationMode(RotationMode mode) = 0;
    virtual void SetMovementMode(MovementMode mode) = 0;
    virtual MovementMode GetMovementMode() const = 0;
    virtual RotationMode GetRotationMode() const = 0;
    // One id for the whole batch.
    virtual unsigned int Animate(const std::vector<BatchAnimation>& batches) = 0;
    // The animations of the id end with finished false; an id that ended or never existed changes nothing.
    virtual void CancelAnimation(unsigned int id) = 0;
    virtual void CancelAllAnimations() = 0;

    Sigslot::signal<MovementMode> MovementModeChanged;
    Sigslot::signal<RotationMode> RotationModeChanged;
    // Position, zoom level, rotation and tilt in degrees.
    Sigslot::signal<const Position::GeoCoordinates&, const float&, const float&, const float&> PositionChanged;
    Sigslot::signal<unsigned int, bool> AnimationCompleted;
    Sigslot::signal<> PositionChangeCompleted;
};
}  // namespace Morva::Map
