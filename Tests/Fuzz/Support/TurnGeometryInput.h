#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MorvaFuzz
{
// The input of the turn geometry target:
//   byte 0       the vehicle's speed in steps of 0.25 m/s (0 to 63.75 m/s)
//   byte 1       bit 0: the points are absolute (int32 longitude, latitude, little-endian), else steps from the
//                previous point (int16 pairs, little-endian) from a start in Monaco; bits 1 to 7: the point of the
//                vehicle, modulo the number of points
//   then         the points, 8 or 4 bytes each; a trailing part of a point is ignored
struct TurnGeometryInput
{
    double speed = 0.0;  // m/s
    size_t vehicle = 0;
    std::vector<Library::LONGPOSITION> points;
};

TurnGeometryInput ReadTurnGeometry(const uint8_t* data, size_t size);
// Steps from the first point; the first point stands for itself only as the start of steps from Monaco's start.
std::vector<unsigned char> TurnGeometryBytes(double speed, size_t vehicle, const std::vector<Library::LONGPOSITION>& steps);

inline constexpr Library::LONGPOSITION kTurnGeometryStart{742790, 4373960};
}  // namespace MorvaFuzz
