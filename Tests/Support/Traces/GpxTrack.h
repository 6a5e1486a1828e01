#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Time/MorvaUtc.h"

#include <string>
#include <string_view>
#include <vector>

namespace MorvaTest::Traces
{
// One point of a recorded track: where and when (UTC) it was taken, how fast and which way the vehicle went.
struct GpxPoint
{
    Library::DOUBLEPOSITION position;
    Library::Timestamp::MorvaUtc_t utc;
    double speed = 0.0;  // metres per second
    Library::Heading course;
};

// The points as one track of a GPX 1.0 document, each a 3D fix of 7 satellites with the given horizontal dilution
// of precision. GPX 1.0, because 1.1 has no speed and course; the fix kind, because converters to NMEA mark a point
// without one void. The name is plain text, without markup characters.
std::string GpxTrack(std::string_view name, const std::vector<GpxPoint>& points, double hdop);
}  // namespace MorvaTest::Traces
