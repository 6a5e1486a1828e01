#pragma once

#include "Library/Source/Math/AngleDegrees.h"
#include "Library/Source/Screen/CPoint.h"

#include <cstdint>

namespace GraphGeometry
{
// The angle at b from the ray b->a to the ray b->c, 0 to below 360 degrees, counter-clockwise in a y-up plane:
// with a behind b, 180 is straight on, 90 a right turn and 270 a left turn. 0 for a zero-length ray; products in
// 64-bit integers, so coordinates of whole maps do not overflow.
Library::AngleDegrees ComputeAngle(Library::CPoint a, Library::CPoint b, Library::CPoint c);
// What east-west units count for at a latitude (1e-5 degree) when a search measures a turn from a road starting
// there: the cosine of the latitude, in float as the turn prices were set with.
float EastWestScale(int32_t latitude);
}  // namespace GraphGeometry
