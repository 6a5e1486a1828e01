#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <vector>

// Directions and positions on the small scale of a junction or a town, where the map's degrees are taken as a plane
// whose east axis is shortened by the cosine of the latitude.
namespace MapBuilder
{
// Degrees clockwise from north, in [0, 360); 0 for two equal points.
double BearingOf(const GeoPoint& from, const GeoPoint& to);

// The turn from one bearing to another, in (-180, 180]: positive to the right.
double TurnOf(double fromBearing, double toBearing);

// The point halfway along the line by length; the only point of a line of one.
GeoPoint HalfwayAlong(const std::vector<GeoPoint>& line);

// Whether the point lies inside the closed ring (even-odd rule; a point on an edge may count either way).
bool InsideRing(const GeoPoint& point, const std::vector<GeoPoint>& ring);
}  // namespace MapBuilder
