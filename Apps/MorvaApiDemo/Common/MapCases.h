#pragma once

// What the map step shows, the same for every flavour that draws it: the route step's route from Boulevard Albert 1er
// to Avenue de la Costa (RouteCases.h), a red pin on its start with the street's name, and the text of the step's
// lines.

#include "MorvaApiDemo/Common/RouteCases.h"

#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/Image.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MorvaApiDemo
{
// The pin's text, in points.
inline constexpr float kPinTextSize = 14.0f;

// A 15 × 15 picture: a red disc with a white rim, premultiplied, centred on its point.
std::shared_ptr<Morva::Map::Image> PinPicture();

// The box grown by a share of its height and width on every side, so that what lies on its edges is in view.
Morva::Position::GeoBoundingBox Widened(const Morva::Position::GeoBoundingBox& box, double share);
// Where the end is, as the public interface's coordinates.
Morva::Position::GeoCoordinates Coordinates(const RouteEnd& end);
// "route: 1170 m, 116 s".
std::string DescribeRoute(std::int32_t metres, std::int32_t seconds);
// "route box 43.73286, 7.42081 to 43.74011, 7.42729": north-west, then south-east corner.
std::string DescribeBox(const Morva::Position::GeoBoundingBox& box);
}  // namespace MorvaApiDemo
