#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Time/Runtime.h"

#include <units.h>

#include <cstdint>
#include <vector>

// Small measures that map matching takes of its input.
namespace Position::MapMatching::Utils
{
// Every radius becomes min(max(radius x factor, 16 m), 256 m), in place. A radius that is not a number (an unknown
// accuracy) becomes 16 m: a search radius must be a number for the search to end.
void ExpandRadius(std::vector<units::length::meter_t>& radii, double factor);

// Great-circle metres between two positions in 1e-5 degree.
double HaversineDistance(const Library::DOUBLEPOSITION& a, const Library::DOUBLEPOSITION& b);

// The median of the intervals between consecutive stamps (milliseconds, the upper middle one for an even count);
// 0 for fewer than two stamps.
int32_t GetMedianSampleTime(const std::vector<Library::Timestamp::Runtime_t>& timeStamps);
}  // namespace Position::MapMatching::Utils
