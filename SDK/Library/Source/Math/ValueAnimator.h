#pragma once

#include "Library/Source/Math/Interpolators.h"

namespace Library
{
// A value eased from one end to the other over a duration that begins at a start time:
//
//   TValueAnimator<double, double> turn(&ease, 0.0, 20.0, /*duration=*/250.0, /*start=*/0.0);
//   turn.GetValue(125.0);   // 10 with the accelerate-decelerate curve
//
// Without a curve the progress is linear. At or before the start the value is the from value, from the end on
// the to value; a duration of 0 or less starts at the to value.
template <class TValue, class TTime> class TValueAnimator
{
public:
    TValueAnimator(const CBaseInterpolator* curve, TValue from, TValue to, TTime duration, TTime start)
        : m_pCurve(curve), m_from(duration > TTime{} ? from : to), m_to(to), m_duration(duration), m_start(start)
    {
    }

    TValue GetValue(TTime t) const
    {
        const TTime elapsed = t - m_start;
        const float progress = elapsed >= m_duration ? 1.0f
                               : elapsed <= TTime{}  ? 0.0f
                                                     : static_cast<float>(elapsed / m_duration);
        const TValue eased = static_cast<TValue>(m_pCurve ? m_pCurve->GetInterpolation(progress) : progress);
        return eased * m_to + (TValue{1} - eased) * m_from;
    }

private:
    const CBaseInterpolator* m_pCurve;  // not owned
    TValue m_from;
    TValue m_to;
    TTime m_duration;
    TTime m_start;
};
}  // namespace Library
