#pragma once

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"

#include <memory>

namespace OpenLR
{
class CAbstractOpenLRLine;

// The geometry the decoder shares. Positions in 1e-5 degree, distances in metres, bearings in degrees clockwise
// from north.
class CGeometryUtils
{
public:
    enum class CBearingDirection
    {
        InDirection = 0,
        AgainstDirection = 1,
    };

    // Great-circle distance.
    static double Distance(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b);
    // In [0, 360); the invalid heading for an invalid point.
    static double Bearing(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to);
    // The bearing of the line near the point offset metres along it, taken over bearingDistance metres; the largest
    // double without a line.
    static double CalculateLineBearing(const std::shared_ptr<CAbstractOpenLRLine>& line, CBearingDirection direction,
                                       double bearingDistance, double offset);
    static Library::LONGPOSITION CalculateDestinationPoint(const Library::LONGPOSITION& from,
                                                           const Library::Heading& heading, double metres);
};
}  // namespace OpenLR
