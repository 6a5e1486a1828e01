#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cmath>
#include <cstdint>
#include <limits>

// A position of a drawn path with its distance along the whole path, in metres from its first point.
//
//   const CPathPoint half = CPathPoint::Interpolate(a, CPathPoint::Difference(a, b), 1, 2);
struct CPathPoint
{
    // The distance of a point not yet set; 0.0 is an ordinary distance.
    static constexpr double kUnsetDistance = std::numeric_limits<double>::min();
    static const CPathPoint Invalid;

    Library::LONGPOSITION position;
    double distance = kUnsetDistance;

    // Equal within the smallest normal double, or within the double epsilon relative to their sum.
    static bool DistancesEqual(double a, double b)
    {
        const double difference = std::fabs(a - b);
        return difference < std::numeric_limits<double>::min() ||
               difference < std::fabs(a + b) * std::numeric_limits<double>::epsilon();
    }

    bool IsSet() const { return position.IsValid() && distance != kUnsetDistance; }
    bool operator==(const CPathPoint& o) const
    {
        return position == o.position && DistancesEqual(distance, o.distance);
    }

    // to minus from, per coordinate and in distance: the delta that Interpolate scales.
    static CPathPoint Difference(const CPathPoint& from, const CPathPoint& to)
    {
        return {Library::LONGPOSITION(to.position.lX - from.position.lX, to.position.lY - from.position.lY),
                to.distance - from.distance};
    }

    // base + delta * n / d, the coordinates in 64-bit integers and the distance delta in whole metres, each
    // truncated towards zero; d must not be 0.
    static CPathPoint Interpolate(const CPathPoint& base, const CPathPoint& delta, int n, int d)
    {
        const auto scale = [n, d](int64_t value) { return value * n / d; };
        return {Library::LONGPOSITION(base.position.lX + static_cast<int32_t>(scale(delta.position.lX)),
                                      base.position.lY + static_cast<int32_t>(scale(delta.position.lY))),
                base.distance + static_cast<double>(scale(static_cast<int64_t>(std::trunc(delta.distance))))};
    }
};

inline constexpr CPathPoint CPathPoint::Invalid{};
