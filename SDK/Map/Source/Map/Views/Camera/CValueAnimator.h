#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Math/Interpolators.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/TMargin.h"

#include <cstdint>

namespace Map
{
// One camera value moving from a start value to an end value over a duration of engine ticks (milliseconds), eased
// by a curve (none: linear), its progress computed in U. A started animator runs until a step reaches its end or it
// is killed; either way its values stay. Unlike Library::TValueAnimator (a scalar over any time), it works on the
// camera's vectors and positions and knows whether it runs.
//
//   Map::CValueAnimator<float, float> distance;
//   distance.Start(&ease, 100.0f, 300.0f, /*duration=*/500, /*start=*/now);
//   const float value = distance.Step(now + 250);   // 200 with a linear curve; Running() still
template <class T, class U> class CValueAnimator
{
public:
    void Start(const Library::CBaseInterpolator* curve, const T& from, const T& to, uint32_t duration, uint32_t start)
    {
        m_pCurve = curve;
        m_from = from;
        m_to = to;
        m_dwDuration = duration;
        m_dwStart = start;
        m_bRunning = true;
    }
    void Kill() { m_bRunning = false; }
    bool Running() const { return m_bRunning; }

    // The value at the tick; a step at or past the end makes the animator stop.
    T Step(uint32_t now)
    {
        U progress = 0;
        if (m_dwStart >= now)
            progress = 0;
        else if (m_dwStart + m_dwDuration <= now)
        {
            Kill();
            progress = 1;
        }
        else
            progress = static_cast<U>(now - m_dwStart) / static_cast<U>(m_dwDuration);
        return ValueAt(progress);
    }
    // Where the animation ends: its end value itself, whatever its curve gives at 1 after rounding.
    T End() const { return m_to; }

private:
    T ValueAt(U progress) const
    {
        if (progress >= 1)
            return m_to;
        if (m_pCurve != nullptr)
            progress = static_cast<U>(m_pCurve->GetInterpolation(static_cast<float>(progress)));
        return Mix(m_from, m_to, progress);
    }

    static float Mix(float from, float to, float t) { return from * (1.0f - t) + to * t; }
    static Library::Point2 Mix(const Library::Point2& from, const Library::Point2& to, float t)
    {
        return Library::Point2(Mix(from.x, to.x, t), Mix(from.y, to.y, t));
    }
    static Library::TMargin<float> Mix(const Library::TMargin<float>& from, const Library::TMargin<float>& to, float t)
    {
        return {Mix(from.left, to.left, t), Mix(from.top, to.top, t), Mix(from.right, to.right, t),
                Mix(from.bottom, to.bottom, t)};
    }
    static Library::DOUBLEPOSITION Mix(const Library::DOUBLEPOSITION& from, const Library::DOUBLEPOSITION& to, double t)
    {
        return Library::DOUBLEPOSITION(from.lX * (1.0 - t) + to.lX * t, from.lY * (1.0 - t) + to.lY * t);
    }

    const Library::CBaseInterpolator* m_pCurve = nullptr;
    T m_from{};
    T m_to{};
    uint32_t m_dwDuration = 0;
    uint32_t m_dwStart = 0;
    bool m_bRunning = false;
};
}  // namespace Map
