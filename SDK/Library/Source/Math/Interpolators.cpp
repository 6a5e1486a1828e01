/*
 * Each curve is a closed formula of t and the constructor's parameters, with no state kept between
 * calls.
 */
#include "Library/Source/Math/Interpolators.h"

#include "Library/Source/Math/MathConstants.h"

#include <cmath>

namespace Library
{
using MathConstants::kPiF;
using MathConstants::kTwoPiF;

float LinearInterpolator::GetInterpolation(float t) const
{
    return t;
}

float AccelerateDecelerateInterpolator::GetInterpolation(float t) const
{
    // The angle runs from pi to two pi, so the cosine climbs from -1 to 1 and the result from 0
    // through 0.5 to 1.
    return std::cos((t + 1.0f) * kPiF) * 0.5f + 0.5f;
}

float OvershootInterpolator::GetInterpolation(float t) const
{
    const float s = t - 1.0f;
    return s * m_fTension * s + (m_fTension + 1.0f) * s * s * s + 1.0f;
}

float CycleInterpolator::GetInterpolation(float t) const
{
    return std::sin(t * (m_fCycles * kTwoPiF));
}

float AccelerateInterpolator::GetInterpolation(float t) const
{
    // The exponent is twice the factor: factor 1 gives t squared, so 0.5 becomes 0.25.
    return std::pow(t, m_fFactor + m_fFactor);
}

float DecelerateInterpolator::GetInterpolation(float t) const
{
    return 1.0f - std::pow(1.0f - t, m_fFactor + m_fFactor);
}

float AnticipateInterpolator::GetInterpolation(float t) const
{
    // With tension 2, t = 0.5 gives 0.375 - 0.5 = -0.125.
    return std::pow(t, 3.0f) * (1.0f + m_fTension) - t * t * m_fTension;
}

float AnticipateOvershootInterpolator::GetInterpolation(float t) const
{
    const float a = m_fTension * m_fExtraTension;
    const float u = t + t;
    if (t < 0.5f)
        return (std::pow(u, 3.0f) * (1.0f + a) - u * u * a) * 0.5f;
    // v runs from -1 to 0, and both halves meet at 0.5.
    const float v = u - 2.0f;
    return (v * v * a + std::pow(v, 3.0f) * (1.0f + a)) * 0.5f + 1.0f;
}

float BounceInterpolator::GetInterpolation(float t) const
{
    // Four parabolas of the same width, each touching the next; the thresholds apply to t itself.
    const auto arc = [s = t * 1.1226f](float centre, float base) { return 8.0f * (s - centre) * (s - centre) + base; };
    // This arc climbs from 0 to about 1; the later ones dip to 0.7, 0.9 and 0.95.
    if (t < 0.31489f)
        return arc(0.0f, 0.0f);
    if (t < 0.6599f)
        return arc(0.54719f, 0.7f);
    if (t < 0.85908f)
        return arc(0.8526f, 0.9f);
    return arc(1.0435f, 0.95f);
}
}  // namespace Library
