#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace Library
{
// A line through two positions, first then second. The default is LONGLINE::Invalid (all four coordinates
// INT32_MIN).
struct LONGLINE
{
    LONGPOSITION m_ptFirst;
    LONGPOSITION m_ptSecond;

    constexpr LONGLINE() = default;
    constexpr LONGLINE(const LONGPOSITION& first, const LONGPOSITION& second) : m_ptFirst(first), m_ptSecond(second) {}

    // Crossing of this line with the line a-b, rounded to the nearest unit; with segments, only a crossing
    // inside both segments counts. An invalid position when there is none (parallel lines, coinciding a and
    // b, an invalid coordinate).
    LONGPOSITION GetIntersectionPoint(const LONGPOSITION& a, const LONGPOSITION& b, bool segments) const;

    static const LONGLINE Invalid;
};

inline constexpr LONGLINE LONGLINE::Invalid{};
}  // namespace Library
