/*
 * Keeps the requested camera values apart from the limited ones that are drawn. The setters refuse
 * unusable targets, start one animator per value through Animate and hand out an identifier;
 * Update steps the animators into the requested fields, reports those that ended, and derives the
 * drawn values. The distance is limited first, since the other limits are functions of it. Because
 * a completion slot may call back into this object, identifiers are taken out before they are
 * emitted.
 */
#include "Map/Source/Map/Views/Camera/CCameraPosition.h"
#include "Map/Source/Map/Utils/Math/WrapPeriod.h"

#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <cmath>

namespace Map
{
namespace
{
constexpr float kPi = 3.141592f;
constexpr float kTwoPi = 6.283184f;
constexpr float kHalfPi = 1.570796f;
constexpr double kHalfTurn = 18000000.0;
constexpr double kFullTurn = 36000000.0;
// In units of 1e-5 degree: 89.99995 degrees, just short of the pole.
constexpr double kMaxLatitude = 8999995.0;

// Into [-half, half) by whole periods.
Library::DOUBLEPOSITION Normalised(const Library::DOUBLEPOSITION& target)
{
    // Longitude goes round while latitude stops at its bound: 19000000 becomes -17000000, but a
    // latitude of 9100000 becomes 8999995.
    return Library::DOUBLEPOSITION(WrapPeriod(target.lX, kHalfTurn),
                                   std::clamp(target.lY, -kMaxLatitude, kMaxLatitude));
}

// NaN would pass through unchanged, as both comparisons are false for it, so the caller must have
// refused it before.
float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : std::min(value, 1.0f);
}

// NaN and infinity cannot be made usable: a target of them is refused, so that no value is ever kept.
bool Finite(float value)
{
    return std::isfinite(value);
}

bool Finite(const Library::DOUBLEPOSITION& position)
{
    return std::isfinite(position.lX) && std::isfinite(position.lY);
}

bool Finite(const Library::Point2& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool Finite(const Library::TMargin<float>& margin)
{
    return std::isfinite(margin.left) && std::isfinite(margin.top) && std::isfinite(margin.right) &&
           std::isfinite(margin.bottom);
}
}  // namespace

CCameraPosition::CCameraPosition()
{
    // Only the requested distance is set here; Update derives the drawn distance from it.
    m_fRequestedDistance = 100.0f;
}

CCameraPosition::~CCameraPosition()
{
    disconnect_all();
}

bool CCameraPosition::IsRunning(EValue value) const
{
    switch (value)
    {
    case VPosition:
        return m_PositionAnimator.Running();
    case VDistance:
        return m_DistanceAnimator.Running();
    case VRotation:
        return m_RotationAnimator.Running();
    case VTilt:
        return m_TiltAnimator.Running();
    case VScreenCenter:
        return m_ScreenCenterAnimator.Running();
    // Stands for VPadding. A further value needs its own case here and in Kill, or it would act on
    // the padding's animator.
    default:
        return m_PaddingAnimator.Running();
    }
}

// Stops the animator without touching the field or the identifier. The caller has to report the
// cancelled animation itself.
void CCameraPosition::Kill(EValue value)
{
    switch (value)
    {
    case VPosition:
        m_PositionAnimator.Kill();
        break;
    case VDistance:
        m_DistanceAnimator.Kill();
        break;
    case VRotation:
        m_RotationAnimator.Kill();
        break;
    case VTilt:
        m_TiltAnimator.Kill();
        break;
    case VScreenCenter:
        m_ScreenCenterAnimator.Kill();
        break;
    default:
        m_PaddingAnimator.Kill();
        break;
    }
}

void CCameraPosition::Report(EValue value, bool completed)
{
    // An identifier of 0 means there is nothing to report, which keeps a second call for the same
    // animation silent.
    const AnimationId id = m_AnimationIds[value];
    if (id == 0)
        return;
    // Taken out first: a slot may start the next animation of this value at once.
    m_AnimationIds[value] = 0;
    m_sigAnimationCompleted.emit(id, completed);
}

void CCameraPosition::Update()
{
    // Read once, so that all values advance to the same moment within a frame.
    const uint32_t now = CLowTime::TimeGetTickApp();
    const auto step = [&](EValue value, auto& animator, auto& field)
    {
        if (!animator.Running())
            return;
        // The field takes the end value before the report, so a slot finds it there. The limits
        // further down have not run yet at that point, so GetDistance still gives the distance
        // drawn before.
        field = animator.Step(now);
        if (!animator.Running())
            Report(value, true);
    };
    step(VPosition, m_PositionAnimator, m_Position);
    step(VDistance, m_DistanceAnimator, m_fRequestedDistance);
    step(VRotation, m_RotationAnimator, m_fRequestedRotation);
    step(VTilt, m_TiltAnimator, m_fRequestedTilt);
    step(VScreenCenter, m_ScreenCenterAnimator, m_RequestedScreenCenter);
    step(VPadding, m_PaddingAnimator, m_Padding);

    // Must come before the rotation, tilt and screen centre, whose limiters are evaluated at this
    // distance.
    m_fDistance = LimitDistance(m_fRequestedDistance);

    m_fRotation = m_fRequestedRotation;
    float limit = 0.0f;
    // A limit of 180 degrees or more allows every rotation. Below that it bounds both sides: 45
    // gives -0.785 to 0.785, and a negative limit counts as 0 and holds the rotation at 0.
    if (Evaluate(m_RotationLimiter, m_fDistance, limit) && limit < 180.0f)
    {
        const float bound = limit < 0.0f ? 0.0f : limit * kPi / 180.0f;
        m_fRotation = std::clamp(m_fRequestedRotation, -bound, bound);
    }

    m_fTilt = m_fRequestedTilt;
    if (Evaluate(m_TiltLimiter, m_fDistance, limit))
    {
        // The limit counts degrees up from looking straight down, while tilt is 0 at the horizon
        // and -pi/2 straight down. A limit of 30 gives -60 degrees, an upper bound of -1.047: a
        // requested -0.5 becomes -1.047, and -2 becomes -1.571. Limits above 90 stop at 0, and
        // negative ones at straight down. Without a limiter the tilt is not bounded at all.
        const float fromDown = limit - 90.0f;
        const float upper = fromDown < -90.0f ? -kHalfPi : std::min(0.0f, fromDown) * kPi / 180.0f;
        m_fTilt = m_fRequestedTilt > upper ? upper : std::max(m_fRequestedTilt, -kHalfPi);
    }

    m_ScreenCenter = GetScreenCenterToDistance(m_fDistance);
}

bool CCameraPosition::Evaluate(const Limiter& limiter, float distance, float& value)
{
    const Library::COneParameterFunctionObject* function = limiter.Get();
    // The output is left as it was when there is no function, so a caller may use it only after
    // true; Update shares one variable between two limiters.
    if (function == nullptr)
        return false;
    value = function->GetValue(distance);
    return true;
}

float CCameraPosition::LimitDistance(float requested) const
{
    const auto [minimum, maximum] = m_DistanceLimits;
    // Written as a negation so that the default pair of zeros, a reversed pair and NaN all mean no
    // limit.
    if (!(maximum > minimum))
        return requested;
    return requested < minimum ? minimum : std::min(requested, maximum);
}

Library::Point2 CCameraPosition::GetScreenCenterToDistance(float distance) const
{
    float offset = 0.0f;
    if (!Evaluate(m_ScreenCenterLimiter, distance, offset))
        return m_RequestedScreenCenter;
    // An offset of 0.2 allows 0.3 to 0.7 on each axis, so a requested 0.9 becomes 0.7. The
    // requested centre itself is kept and returns when the limit widens.
    const auto limit = [offset](float coordinate)
    {
        if (coordinate < 0.5f - offset)
            return 0.5f - offset;
        return coordinate > 0.5f + offset ? 0.5f + offset : coordinate;
    };
    return Library::Point2(limit(m_RequestedScreenCenter.x), limit(m_RequestedScreenCenter.y));
}

uint32_t CCameraPosition::EffectiveDuration(EValue value, uint32_t duration, bool keepEndTime, uint32_t now) const
{
    const CWindow& window = m_Windows[value];
    // With a window from 1000 to 1500 and a call at 1200, the new animation gets the remaining 300
    // ms whatever duration was passed. If the window is already over but no frame has ended the
    // animation yet, the passed duration is used.
    if (keepEndTime && IsRunning(value) && window.m_dwStart <= now && now < window.m_dwEnd)
        return window.m_dwEnd - now;
    return duration;
}

template <class T, class U>
AnimationId CCameraPosition::Animate(EValue value, CValueAnimator<T, U>& animator, const T& from, const T& target,
                                     uint32_t duration, const Library::CBaseInterpolator* curve, bool keepEndTime)
{
    // Both this flag and the effective duration depend on the animation being replaced, so they
    // must be read before Start and the new window overwrite it.
    const bool wasRunning = animator.Running();
    const uint32_t now = CLowTime::TimeGetTickApp();
    const uint32_t effective = EffectiveDuration(value, duration, keepEndTime, now);
    animator.Start(curve, effective == 0 ? target : from, target, effective, now);
    m_Windows[value] = CWindow{now, now + effective};
    // Has to come before the new identifier is stored, or Report would take out that one instead
    // of the replaced one.
    if (wasRunning)
        Report(value, false);
    const AnimationId id = GenerateAnimationId();
    m_AnimationIds[value] = id;
    return id;
}

AnimationId CCameraPosition::SetPosition(const Library::DOUBLEPOSITION& target, uint32_t duration,
                                         const Library::CBaseInterpolator* curve, bool keepEndTime)
{
    if (!Finite(target) || IsNoPosition(target))
        return 0;
    const Library::DOUBLEPOSITION current = GetPosition();
    const Library::DOUBLEPOSITION normalised = Normalised(target);
    // There is no starting point to animate from yet, so no identifier is made and nothing will be
    // reported.
    if (IsNoPosition(current))
    {
        m_Position = normalised;
        return 0;
    }
    // From the current longitude or its twin a turn away, whichever is nearer to the target: the short way round.
    const double twin = current.lX + (normalised.lX >= 0.0 ? kFullTurn : -kFullTurn);
    // From 17900000 to -17900000 the twin is -18100000, only 200000 from the target instead of
    // 35800000, so the camera crosses the date line. The start may thus lie outside the normal
    // range, and so may m_Position during the animation; GetPosition wraps it.
    const double fromX = std::fabs(twin - normalised.lX) < std::fabs(current.lX - normalised.lX) ? twin : current.lX;
    const AnimationId id = Animate(VPosition, m_PositionAnimator, Library::DOUBLEPOSITION(fromX, current.lY),
                                   normalised, duration, curve, keepEndTime);
    if (duration == 0)
        m_Position = normalised;
    return id;
}

AnimationId CCameraPosition::SetDistance(float target, uint32_t duration, const Library::CBaseInterpolator* curve,
                                         bool keepEndTime)
{
    if (!Finite(target))
        return 0;
    // Starts from the limited distance, the one on screen. If 20000 was requested under a maximum
    // of 10000, a new zoom-in begins at 10000 and shows at once.
    const AnimationId id = Animate(VDistance, m_DistanceAnimator, m_fDistance, target, duration, curve, keepEndTime);
    // Lets GetDistance answer correctly before the next Update; the requested distance is left for
    // Update to take from the animator.
    if (duration == 0)
        m_fDistance = LimitDistance(target);
    return id;
}

AnimationId CCameraPosition::SetRotation(float target, uint32_t duration, const Library::CBaseInterpolator* curve,
                                         bool keepEndTime)
{
    if (!Finite(target))
        return 0;
    // The start is wrapped but the target is not, so the caller chooses the way round: from 3.0, a
    // target of 3.4 turns by 0.4, while the same direction given as -2.883 turns back by nearly a
    // whole turn.
    const AnimationId id = Animate(VRotation, m_RotationAnimator, GetRotation(), target, duration, curve, keepEndTime);
    if (duration == 0)
        m_fRotation = target;
    return id;
}

AnimationId CCameraPosition::SetTilt(float target, uint32_t duration, const Library::CBaseInterpolator* curve,
                                     bool keepEndTime)
{
    if (!Finite(target))
        return 0;
    const AnimationId id = Animate(VTilt, m_TiltAnimator, m_fTilt, target, duration, curve, keepEndTime);
    if (duration == 0)
        m_fTilt = target;
    return id;
}

AnimationId CCameraPosition::SetScreenCenter(const Library::Point2& requested, uint32_t duration,
                                             const Library::CBaseInterpolator* curve, bool keepEndTime)
{
    if (!Finite(requested))
        return 0;
    // Clamped only after the check for NaN, which the clamp would let through.
    const Library::Point2 target(Clamp01(requested.x), Clamp01(requested.y));
    const AnimationId id =
        Animate(VScreenCenter, m_ScreenCenterAnimator, m_ScreenCenter, target, duration, curve, keepEndTime);
    if (duration == 0)
        m_ScreenCenter = target;
    return id;
}

AnimationId CCameraPosition::SetPadding(const Library::TMargin<float>& target, uint32_t duration,
                                        const Library::CBaseInterpolator* curve, bool keepEndTime)
{
    if (!Finite(target))
        return 0;
    // Padding has no limiter, so m_Padding is both the requested and the drawn value.
    const AnimationId id = Animate(VPadding, m_PaddingAnimator, m_Padding, target, duration, curve, keepEndTime);
    if (duration == 0)
        m_Padding = target;
    return id;
}

Library::DOUBLEPOSITION CCameraPosition::GetPosition() const
{
    // The marker has to be returned before the wrap and clamp, which could turn it into an
    // ordinary position.
    if (IsNoPosition(m_Position))
        return m_Position;
    return Library::DOUBLEPOSITION(WrapPeriod(m_Position.lX, kHalfTurn),
                                   std::clamp(m_Position.lY, -kMaxLatitude, kMaxLatitude));
}

float CCameraPosition::GetRotation() const
{
    // Gives the nearest equivalent to 0: 4.0 reads as -2.283.
    return std::remainder(m_fRotation, kTwoPi);
}

Library::DOUBLEPOSITION CCameraPosition::GetWantedPosition() const
{
    return m_PositionAnimator.Running() ? m_PositionAnimator.End() : m_Position;
}

float CCameraPosition::GetWantedDistance() const
{
    // Not limited: the result may lie outside the distance limits, unlike GetDistance after an
    // Update.
    return m_DistanceAnimator.Running() ? m_DistanceAnimator.End() : m_fRequestedDistance;
}

float CCameraPosition::GetWantedRotation() const
{
    return m_RotationAnimator.Running() ? m_RotationAnimator.End() : GetRotation();
}

float CCameraPosition::GetWantedTilt() const
{
    return m_TiltAnimator.Running() ? m_TiltAnimator.End() : m_fTilt;
}

Library::Point2 CCameraPosition::GetWantedScreenCenter() const
{
    return m_ScreenCenterAnimator.Running() ? m_ScreenCenterAnimator.End() : m_RequestedScreenCenter;
}

Library::TMargin<float> CCameraPosition::GetWantedPadding() const
{
    return m_PaddingAnimator.Running() ? m_PaddingAnimator.End() : m_Padding;
}

void CCameraPosition::CancelAnimation(AnimationId id)
{
    // Idle values carry the identifier 0, so without this test a 0 would match the first idle
    // value.
    if (id == 0)
        return;
    for (size_t value = 0; value < kValueCount; ++value)
    {
        // Identifiers come from one counter, so the first match is the one wanted. Nothing is read
        // after the report, as a slot may have changed the identifiers.
        if (m_AnimationIds[value] == id)
        {
            Kill(static_cast<EValue>(value));
            Report(static_cast<EValue>(value), false);
            return;
        }
    }
}

void CCameraPosition::CancelAllAnimations()
{
    // The identifiers as they stand now: a slot that hears one of them may start new animations before the rest
    // are reported, and those are not cancelled.
    const std::array<AnimationId, kValueCount> cancelled = m_AnimationIds;
    // All animators are stopped before the first emission, so no slot sees one of the cancelled
    // animations still running.
    for (size_t value = 0; value < kValueCount; ++value)
        if (cancelled[value] != 0)
            Kill(static_cast<EValue>(value));
    for (size_t value = 0; value < kValueCount; ++value)
    {
        if (cancelled[value] == 0)
            continue;
        // A slot may have started a new animation of this value meanwhile. If 7 was cancelled and
        // the field now holds 8, 8 stays and 7 is still reported from the copy; Report would emit
        // 8 here.
        if (m_AnimationIds[value] == cancelled[value])
            m_AnimationIds[value] = 0;
        m_sigAnimationCompleted.emit(cancelled[value], false);
    }
}
}  // namespace Map
