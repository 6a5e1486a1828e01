#pragma once

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <cstddef>

namespace Position::Trajectory
{
// Where a position falls on a road's polyline, every distance in metres: each segment is projected in a plane
// about the position whose longitude is scaled by the cosine of its latitude, so segments running east and north
// are judged alike, and the nearest projected point wins (the first of equal ones).
struct RoadProjection
{
    size_t segment = 0;  // the segment's start point
    double t = -1.0;     // along the segment: 0 at its start, 1 at its end
    Library::DOUBLEPOSITION point = Library::DOUBLEPOSITION::Invalid;
    double distance = -1.0;  // metres from the position to point; negative for fewer than two points
    double along = 0.0;      // metres along the polyline from its first point to point
};

// clampEnds false: beyond the polyline's first or last point t leaves [0, 1] and the point lies on the extended
// segment; inner ends are always clamped.
RoadProjection ProjectOntoRoad(const ITrajectory::IView& view, const Library::DOUBLEPOSITION& position, bool clampEnds);
}  // namespace Position::Trajectory
