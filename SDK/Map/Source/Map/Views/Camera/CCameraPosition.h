#pragma once

#include "Map/Source/Map/Views/Camera/AnimationProperties.h"
#include "Map/Source/Map/Views/Camera/CCameraPositionValues.h"
#include "Map/Source/Map/Views/Camera/CValueAnimator.h"

#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "PAL/System/Sigslot.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Map
{
// The values that place the camera of one map view, each animated over the engine's ticks (CLowTime::TimeGetTickApp,
// milliseconds): the geographic target, distance, rotation, tilt, screen centre and padding. Every change is an
// animation with an identifier (a duration of 0 applies at once), and every animation that got one is reported
// exactly once on m_sigAnimationCompleted: with true when it reached its end, with false when a new animation of the
// same value replaced it or it was cancelled. Once a frame Update advances the animations and passes the requested
// values through the limits of the distance (a range) and of rotation, tilt and screen centre (functions of the
// limited distance), so that the getters give what is drawn while the requested values are kept.
//
//   Map::CCameraPosition camera;
//   camera.SetPosition(monaco, 0, nullptr, false);            // the first position is taken at once
//   const Map::AnimationId id = camera.SetDistance(3000.0f, 500, &ease, false);
//   camera.Update();                                          // once a frame
//
// Rotation and tilt in radians with pi = 3.141592; the position in 1e-5 degree, normalised when read. A target of
// NaN or infinity (or the no-position marker) is refused: 0, and nothing changes. The view camera
// owns one and is its only writer. Engine thread only; a slot of the completion signal may start or cancel
// animations of this camera position (it is emitted again inside its own emission).
class CCameraPosition : public sigslot::has_slots<sigslot::multi_threaded_local>, public CCameraPositionValues
{
public:
    using Limiter = Library::ResPtr<Library::COneParameterFunctionObject>;

    CCameraPosition();
    ~CCameraPosition() override;
    CCameraPosition(const CCameraPosition&) = delete;
    CCameraPosition& operator=(const CCameraPosition&) = delete;

    void Update();

    // 0, with the target taken at once (clamped in latitude, wrapped in longitude) while the camera has no position.
    AnimationId SetPosition(const Library::DOUBLEPOSITION& target, uint32_t duration,
                            const Library::CBaseInterpolator* curve, bool keepEndTime);
    AnimationId SetDistance(float target, uint32_t duration, const Library::CBaseInterpolator* curve, bool keepEndTime);
    AnimationId SetRotation(float target, uint32_t duration, const Library::CBaseInterpolator* curve, bool keepEndTime);
    AnimationId SetTilt(float target, uint32_t duration, const Library::CBaseInterpolator* curve, bool keepEndTime);
    // Each coordinate of the target is first clamped to [0, 1].
    AnimationId SetScreenCenter(const Library::Point2& target, uint32_t duration,
                                const Library::CBaseInterpolator* curve, bool keepEndTime);
    AnimationId SetPadding(const Library::TMargin<float>& target, uint32_t duration,
                           const Library::CBaseInterpolator* curve, bool keepEndTime);

    // Longitude wrapped into [-18000000, 18000000) and latitude into [-9000000, 9000000); the no-position marker as
    // it is.
    Library::DOUBLEPOSITION GetPosition() const;
    float GetDistance() const { return m_fDistance; }
    // In [-pi, pi].
    float GetRotation() const;
    float GetTilt() const { return m_fTilt; }
    float GetStandardTilt() const { return m_fRequestedTilt; }
    const Library::Point2& GetScreenCenter() const { return m_ScreenCenter; }
    const Library::TMargin<float>& GetPadding() const { return m_Padding; }

    // Where the running animation of the value ends, or the value itself while none runs.
    Library::DOUBLEPOSITION GetWantedPosition() const;
    float GetWantedDistance() const;
    float GetWantedRotation() const;
    float GetWantedTilt() const;
    Library::Point2 GetWantedScreenCenter() const;
    Library::TMargin<float> GetWantedPadding() const;

    // The requested screen centre within the screen-centre limit at that distance.
    Library::Point2 GetScreenCenterToDistance(float distance) const;

    // An empty handle, or one whose resource cannot be had, means no limit. Rotation and tilt limits are degrees;
    // the screen-centre limit the largest offset of either coordinate from 0.5.
    void SetRotationLimits(const Limiter& limiter) { m_RotationLimiter = limiter; }
    void SetTiltLimits(const Limiter& limiter) { m_TiltLimiter = limiter; }
    void SetScreenCenterLimits(const Limiter& limiter) { m_ScreenCenterLimiter = limiter; }
    // (minimum, maximum); no limit unless the maximum is above the minimum.
    void SetDistanceLimits(const std::pair<float, float>& limits) { m_DistanceLimits = limits; }
    const std::pair<float, float>& GetDistanceLimits() const { return m_DistanceLimits; }

    const CCameraPositionValues& GetValues() const { return *this; }
    // Overwrites every value; animations, identifiers and windows stay, and nothing is reported.
    void SetCameraPositionValues(const CCameraPositionValues& values)
    {
        static_cast<CCameraPositionValues&>(*this) = values;
    }

    // The animation stops where the last frame left it and is reported with false; 0 and unknown ids do nothing.
    void CancelAnimation(AnimationId id);
    void CancelAllAnimations();
    AnimationId GenerateAnimationId() { return ++m_nLastAnimationId; }

    sigslot::signal<AnimationId, bool> m_sigAnimationCompleted;

private:
    enum EValue : size_t
    {
        VPosition,
        VDistance,
        VRotation,
        VTilt,
        VScreenCenter,
        VPadding,
        kValueCount
    };
    struct CWindow
    {
        uint32_t m_dwStart = 0;
        uint32_t m_dwEnd = 0;
    };

    bool IsRunning(EValue value) const;
    void Kill(EValue value);
    // The duration a new animation of the value gets: what is left of the running one when it keeps its end time.
    uint32_t EffectiveDuration(EValue value, uint32_t duration, bool keepEndTime, uint32_t now) const;
    // Starts the value's animator from where it is (at the target when nothing is left to animate), reports a
    // replaced animation and registers the new identifier.
    template <class T, class U>
    AnimationId Animate(EValue value, CValueAnimator<T, U>& animator, const T& from, const T& target, uint32_t duration,
                        const Library::CBaseInterpolator* curve, bool keepEndTime);
    // Reports the end of the value's animation, if it has an identifier, once.
    void Report(EValue value, bool completed);
    float LimitDistance(float requested) const;
    // The limiter's value, none when it is absent.
    static bool Evaluate(const Limiter& limiter, float distance, float& value);

    AnimationId m_nLastAnimationId = 0;
    std::array<CWindow, kValueCount> m_Windows{};
    CValueAnimator<Library::DOUBLEPOSITION, double> m_PositionAnimator;
    CValueAnimator<float, float> m_DistanceAnimator;
    CValueAnimator<float, float> m_RotationAnimator;
    CValueAnimator<float, float> m_TiltAnimator;
    CValueAnimator<Library::Point2, float> m_ScreenCenterAnimator;
    CValueAnimator<Library::TMargin<float>, float> m_PaddingAnimator;
    Limiter m_RotationLimiter;
    Limiter m_TiltLimiter;
    Limiter m_ScreenCenterLimiter;
    std::pair<float, float> m_DistanceLimits{0.0f, 0.0f};
    // The identifier of each value's running (or not yet reported) animation; 0 for none.
    std::array<AnimationId, kValueCount> m_AnimationIds{};
};
}  // namespace Map
