#pragma once

#include "Library/Source/Math/Interpolators.h"
#include "Library/Source/Math/ValueAnimator.h"
#include "Library/Source/Time/Runtime.h"

#include <cstdint>
#include <memory>

namespace Position::InterpolationState
{
// Turns a drawn course toward a new target in the shorter direction, eased by a curve, instead of letting it
// jump. A turn lasts at most the span: at most half of it before the moment the target applies and at most half
// after it. Courses are degrees, read back in [0, 360).
//
//   CourseAnimator course(fix.course, /*span=*/500, &ease);
//   course.SetupAnimation(now, course.GetCourse(now), arrival, headingOfNextSegment, now);
//   Draw(course.GetCourse(Runtime_t::Now()));
//
// A plain object: its owner serialises the calls.
class CourseAnimator
{
public:
    using Runtime_t = Library::Timestamp::Runtime_t;

    // One turn from a course to another between two times.
    class Animator
    {
    public:
        Animator(double from, Runtime_t start, double to, Runtime_t end, const Library::CBaseInterpolator* curve);

        // Not normalised.
        double AnimateCourse(Runtime_t t) const;
        bool IsObsolete(Runtime_t t) const { return m_end - t <= 0; }
        bool IsInRange(Runtime_t t) const { return t - m_start >= 0 && m_end - t > 0; }
        double GetFromCourse() const { return m_from; }
        double GetToCourse() const { return m_to; }

    private:
        double m_from;
        Runtime_t m_start;
        double m_to;
        Runtime_t m_end;
        // The turn from the from course, in degrees over milliseconds since the start.
        Library::TValueAnimator<double, double> m_turn;
    };

    CourseAnimator(double course, int32_t span, const Library::CBaseInterpolator* curve);

    // Stores what it returns as the current course.
    float GetCourse(Runtime_t t);
    // The turn from fromCourse to toCourse around time a, toward the target reached at b. With a before now the
    // course is fromCourse at once; with b before a it is toCourse at once.
    void SetupAnimation(Runtime_t a, double fromCourse, Runtime_t b, double toCourse, Runtime_t now);
    // Keeps the course reached at t and drops the turn.
    void Reset(Runtime_t t);
    void ResetCourse(double course);
    bool IsDead(Runtime_t t) const;
    // Milliseconds of the turn SetupAnimation would set up.
    int32_t CalcDuration(Runtime_t a, Runtime_t b, Runtime_t now) const;

private:
    double m_course;
    std::unique_ptr<Animator> m_animator;
    int32_t m_span;                              // ms
    const Library::CBaseInterpolator* m_pCurve;  // not owned
};
}  // namespace Position::InterpolationState
