#pragma once

// What the demo's value step converts, the same in both flavours: a departure time, a route's colour, no colour
// and a marker's picture, as the public interface's values; and the text of what each flavour reads of them from its
// own classes, so that the same values print the same.

#include "Core/Values/Color.h"
#include "Core/Values/Image.h"
#include "Core/Values/TimePoint.h"

#include <memory>
#include <string>

namespace MorvaApiDemo
{
// 2026-03-29 01:30:00.25 UTC, the night Paris moves to summer time.
Morva::TimePoint DepartureTime();
Morva::Color RouteColor();
// A 20 × 20 picture: a red disc that fades out toward its edge, premultiplied.
std::shared_ptr<Morva::Map::Image> MarkerPicture();

// A time of the UTC calendar: year, month 1 to 12, day of the month, hour, minute, second.
struct UtcTime
{
    long year, month, day, hour, minute, second;
};
// "2026-03-29 01:30:00 UTC".
std::string DescribeTime(const UtcTime& time);
// "red 200, green 10, blue 21, alpha 255", or "none" for no colour.
std::string DescribeColor(const Morva::Color& color);
// "20 x 20 pixels, format 1, 1600 bytes, checksum 0x1234abcd" (FNV-1a of the pixel bytes).
std::string DescribeImage(const Morva::Map::Image& image);
}  // namespace MorvaApiDemo
