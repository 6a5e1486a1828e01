/*
 * Computes the course to draw at a given time, either a settled one or a point on a single pending
 * or running turn. SetupAnimation places the turn around the moment it is wanted, GetCourse
 * evaluates it, and once the turn is over GetCourse settles on its target.
 */
#include "Position/Source/Position/Interpolation/CourseAnimator.h"

#include "Library/Source/Math/AngleDegrees.h"

#include <algorithm>
#include <cmath>

namespace Position::InterpolationState
{
namespace
{
// Into [0, 360); a course just below 0 would round to 360 as a float.
float Normalised(double& course)
{
    // fmod keeps the sign: -30 stays -30 and becomes 330 below, while 370 becomes 10.
    course = std::fmod(course, 360.0);
    if (course < 0.0)
        course += 360.0;
    const float degrees = static_cast<float>(course);
    if (degrees >= 360.0f)
    {
        course = 0.0;
        return 0.0f;
    }
    return degrees;
}

Library::Timestamp::Runtime_t Later(Library::Timestamp::Runtime_t a, Library::Timestamp::Runtime_t b)
{
    return a - b >= 0 ? a : b;
}
}  // namespace

// The curve runs over the signed difference instead of between the two courses, so a turn from 350
// to 10 covers 20 degrees through 0 and not 340 the other way.
CourseAnimator::Animator::Animator(double from, Runtime_t start, double to, Runtime_t end,
                                   const Library::CBaseInterpolator* curve)
    : m_from(from), m_start(start), m_to(to), m_end(end),
      m_turn(curve, 0.0, Library::AngleDegrees::Difference(static_cast<float>(from), static_cast<float>(to)).Get(),
             static_cast<double>(end - start), 0.0)
{
}

double CourseAnimator::Animator::AnimateCourse(Runtime_t t) const
{
    return m_from + m_turn.GetValue(static_cast<double>(t - m_start));
}

CourseAnimator::CourseAnimator(double course, int32_t span, const Library::CBaseInterpolator* curve)
    : m_course(course), m_span(span), m_pCurve(curve)
{
}

float CourseAnimator::GetCourse(Runtime_t t)
{
    if (m_animator)
    {
        if (m_animator->IsObsolete(t))
            m_course = m_animator->GetToCourse();
        else if (m_animator->IsInRange(t))
            m_course = m_animator->AnimateCourse(t);
        else
            m_course = m_animator->GetFromCourse();  // the turn has not started
    }
    return Normalised(m_course);
}

void CourseAnimator::SetupAnimation(Runtime_t a, double fromCourse, Runtime_t b, double toCourse, Runtime_t now)
{
    if (a - now < 0)
    {
        ResetCourse(fromCourse);
        return;
    }
    const Runtime_t start = Later(a - m_span / 2, now);
    const Runtime_t end = start + CalcDuration(a, b, now);
    m_animator = std::make_unique<Animator>(fromCourse, start, toCourse, end, m_pCurve);
}

void CourseAnimator::Reset(Runtime_t t)
{
    // Called for its side effect: it stores the course reached at t, which can only be worked out
    // while the turn still exists.
    GetCourse(t);
    m_animator.reset();
}

void CourseAnimator::ResetCourse(double course)
{
    m_course = course;
    m_animator.reset();
}

bool CourseAnimator::IsDead(Runtime_t t) const
{
    return !m_animator || m_animator->IsObsolete(t);
}

// With a span of 500, a 100 ms after now and b 1000 ms after a, the turn lasts 100 + 250 = 350 ms.
// When a and b both equal now it is 0, and GetCourse gives the target at once.
int32_t CourseAnimator::CalcDuration(Runtime_t a, Runtime_t b, Runtime_t now) const
{
    const int32_t half = m_span / 2;
    return std::min(a - now, half) + std::min(b - a, half);
}
}  // namespace Position::InterpolationState
