#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace MorvaTest::RoutingGraph
{
// The angle at b from the ray to a to the ray to c, degrees: 180 straight on, 90 a right turn, 0 straight back.
// Measured as the search's loader measures it, rounding included: from a, east-west units scaled by the float cosine
// of its latitude and cut to whole units, which moves an angle near the edge of a turn window by a few degrees.
double AngleAt(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& c);

// How far the heading from c to d turns from the heading from a to b, 0 (the same) to 180 degrees (the opposite),
// measured as AngleAt measures.
double HeadingChange(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& c,
                     const Library::LONGPOSITION& d);
}  // namespace MorvaTest::RoutingGraph
