#pragma once

#include "Map/Source/Map/Views/Camera/AnimationProperties.h"
#include "Map/Source/Map/Views/Camera/CCameraPosition.h"
#include "Map/Source/Map/Views/Camera/CameraModes.h"

#include "Library/Source/Geo/Heading.h"

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class C3DMapViewSettings;

namespace Map
{
class Autozoom;
class AutozoomSettings;
class ICameraView;
struct AutozoomServices;

// The camera model of one map view: the animated camera values (CCameraPosition) with what a map needs on top of
// them: movement modes (free, or following the vehicle, with or without the autozoom), rotation modes (free, north
// up, by the device's heading or by the vehicle's), the screen centre of each movement mode, easing curves by
// name, batches (ordered steps of several values animated together and reported as one animation), and the signals
// the map layers and the camera facade hear.
//
//   Map::CViewCamera camera(&view, &autozoomServices);
//   camera.SetMovementMode(Map::CameraMovementMode::FollowPosition);
//   camera.Update(vehicle, vehicleHeading, attitude);       // the view, once a frame
//   const Map::AnimationId id = camera.SetDistance(3000.0f, {Map::AnimationProperties::Curve::Decelerate, 500});
//
// Every setter returns the identifier of the animation it starts (0 when it starts none); m_sigAnimationCompleted
// reports each single animation and each whole batch once, never the members of a batch. Engine thread only; the
// signals may be emitted inside the setters and inside Update.
class CViewCamera : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    using FunctionPtr = CCameraPosition::Limiter;

    // The view may be null (no distance limits, no visible area); without autozoom services SetAutoZoom installs
    // none. Both must outlive the camera.
    CViewCamera(const ICameraView* view, const AutozoomServices* autozoom);
    ~CViewCamera() override;
    CViewCamera(const CViewCamera&) = delete;
    CViewCamera& operator=(const CViewCamera&) = delete;

    // The vehicle position (the no-position marker when there is none), its heading and the device's heading.
    void Update(const Library::DOUBLEPOSITION& vehiclePosition, const Library::Heading& vehicleHeading,
                const Library::Heading& attitudeHeading);

    AnimationId SetPosition(const Library::DOUBLEPOSITION& position, const AnimationProperties& properties);
    AnimationId SetDistance(float distance, const AnimationProperties& properties);
    // Only in CameraRotationMode::Free; 0 otherwise.
    AnimationId SetRotation(float rotation, const AnimationProperties& properties);
    // Handed to the autozoom while it follows with a duration.
    AnimationId SetTilt(float tilt, const AnimationProperties& properties);
    // Both with the same curve and duration; the distance animation's identifier.
    AnimationId SetTiltWithZoom(float tilt, float distance, const AnimationProperties& properties);
    AnimationId SetPadding(const Library::TMargin<float>& padding, const AnimationProperties& properties);
    AnimationId SetScreenCenter(const Library::Point2& center, const AnimationProperties& properties);
    // Animates, with the properties given, to the centre of the current movement mode.
    AnimationId SetScreenCenterSettings(const ScreenCenterSettings& settings, const AnimationProperties& properties);
    ScreenCenterSettings GetScreenCenterSettings() const { return m_ScreenCenterSettings; }

    void SetMovementMode(CameraMovementMode mode);
    CameraMovementMode GetMovementMode() const { return m_eMovementMode; }
    void SetRotationMode(CameraRotationMode mode);
    CameraRotationMode GetRotationMode() const { return m_eRotationMode; }
    void SetRotationDuration(uint32_t duration) { m_dwRotationDuration = duration; }
    uint32_t GetRotationDuration() const { return m_dwRotationDuration; }
    void SetMovementDuration(uint32_t duration) { m_dwMovementDuration = duration; }
    uint32_t GetMovementDuration() const { return m_dwMovementDuration; }

    void SetRotationLimiter(const FunctionPtr& limiter) { m_Position.SetRotationLimits(limiter); }
    void SetTiltLimiter(const FunctionPtr& limiter) { m_Position.SetTiltLimits(limiter); }
    void SetScreenCenterLimiter(const FunctionPtr& limiter) { m_Position.SetScreenCenterLimits(limiter); }
    // A new autozoom for this camera (not started), replacing the previous one.
    void SetAutoZoom(const Library::ResPtr<AutozoomSettings>& settings,
                     const Library::ResPtr<C3DMapViewSettings>& viewSettings);
    Autozoom* GetAutozoom() const { return m_pAutozoom.get(); }

    // To the wanted tilt plus the change, within [-pi/2, 0], at once.
    void RotateX(float delta);
    // To the wanted rotation plus the change, at once (free rotation mode only).
    void RotateY(float delta);

    AnimationId Animate(const std::vector<BatchAnimation>& steps);
    // A batch's running step (each member), or a single animation.
    void CancelAnimation(AnimationId id);
    void CancelAllAnimations();

    Library::DOUBLEPOSITION GetPosition() const { return m_Position.GetPosition(); }
    float GetDistance() const { return m_Position.GetDistance(); }
    float GetRotation() const { return m_Position.GetRotation(); }
    float GetTilt() const { return m_Position.GetTilt(); }
    float GetStandardTilt() const { return m_Position.GetStandardTilt(); }
    Library::TMargin<float> GetPadding() const { return m_Position.GetPadding(); }
    Library::Point2 GetCenter() const { return m_Position.GetScreenCenter(); }
    Library::Point2 GetCenterToDistance(float distance) const { return m_Position.GetScreenCenterToDistance(distance); }
    Library::DOUBLEPOSITION GetWantedPosition() const { return m_Position.GetWantedPosition(); }
    float GetWantedDistance() const { return m_Position.GetWantedDistance(); }
    float GetWantedRotation() const { return m_Position.GetWantedRotation(); }
    float GetWantedTilt() const { return m_Position.GetWantedTilt(); }
    Library::Point2 GetWantedScreenCenter() const { return m_Position.GetWantedScreenCenter(); }
    Library::TMargin<float> GetWantedPadding() const { return m_Position.GetWantedPadding(); }
    const CCameraPositionValues& GetValues() const { return m_Position; }
    void SetValues(const CCameraPositionValues& values) { m_Position.SetCameraPositionValues(values); }
    // The renderer's frame number at the last Update; 0xFFFFFFFF before the first.
    uint32_t GetUpdateFrame() const { return m_dwUpdateFrame; }
    // Empty for a curve without an easing object (the animation runs linearly).
    std::shared_ptr<Library::CBaseInterpolator> InterpolatorForCurve(AnimationProperties::Curve curve);

    // The camera position's completions: batch members are counted off, the rest passed on.
    void OnAnimationCompleted(AnimationId id, bool completed);

    sigslot::signal<CameraMovementMode> m_sigMovementModeChanged;
    sigslot::signal<CameraRotationMode> m_sigRotationModeChanged;
    // In every frame whose camera values changed.
    sigslot::signal<const CCameraPosition&> m_sigPositionChanged;
    sigslot::signal<AnimationId, bool> m_sigAnimationCompleted;
    // In the first frame without a change after frames with changes.
    sigslot::signal<> m_sigPositionChangeCompleted;

private:
    // Turns the short way round to the rotation unless the running animation goes there already.
    void UpdateRotation(float target);
    AnimationId ProcessBatchAnimation();
    // The id of the batch whose running step holds the animation; 0 for none.
    AnimationId BatchOf(AnimationId id) const;

    const ICameraView* m_pView;
    const AutozoomServices* m_pAutozoomServices;
    CCameraPosition m_Position;
    CCameraPositionValues m_LastReported;
    std::unordered_map<AnimationProperties::Curve, std::shared_ptr<Library::CBaseInterpolator>> m_Interpolators;
    CameraRotationMode m_eRotationMode = CameraRotationMode::Free;
    CameraMovementMode m_eMovementMode = CameraMovementMode::Free;
    uint32_t m_dwRotationDuration = 500;
    uint32_t m_dwMovementDuration = 500;
    AnimationId m_nCurrentBatch = 0;
    std::unordered_map<AnimationId, std::unordered_set<AnimationId>> m_BatchGroups;
    std::list<BatchAnimation> m_BatchQueue;
    ScreenCenterSettings m_ScreenCenterSettings;
    uint32_t m_dwUpdateFrame = 0xFFFFFFFFu;
    bool m_bChanged = false;
    std::unique_ptr<Autozoom> m_pAutozoom;
};
}  // namespace Map
