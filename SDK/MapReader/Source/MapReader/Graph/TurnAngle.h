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

// The windows the turn prices look at: ComputeAngle strictly between 0 and 135 degrees, or strictly between 225
// and 360.
enum class ETurnWindow : uint8_t
{
    None,
    Below135,
    Above225,
};
// The window ComputeAngle(a, b, c) lies in, as that angle decides it, without its arc cosine unless the turn lies
// within a hair of 135 or 225 degrees.
ETurnWindow TurnWindowOf(Library::CPoint a, Library::CPoint b, Library::CPoint c);
// What east-west units count for at a latitude (1e-5 degree) when a search measures a turn from a road starting
// there: the cosine of the latitude, in float as the turn prices were set with.
float EastWestScale(int32_t latitude);
}  // namespace GraphGeometry
