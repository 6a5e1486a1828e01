#pragma once

// What the map step shows, the same for every flavour that draws it: the route step's route on the run's map
// (RouteCases.h: on Monaco from Boulevard Albert 1er to Avenue de la Costa) on a view of 1024 × 768 pixels, a red pin
// on its start with the street's name; then what the step's fingers do once the picture is written (a pan, a pinch
// spreading two fingers, a tap on the pin), and the text of the step's lines.

#include "MorvaApiDemo/Common/RouteCases.h"

#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
inline constexpr int kMapWidth = 1024;
inline constexpr int kMapHeight = 768;
// Of the route's box, on each side: the pin's text on the start stays in view.
inline constexpr double kBoxMargin = 0.15;
// The pin's text, in points.
inline constexpr float kPinTextSize = 14.0f;

// The fingers, in points of the view (pixels: the screen's scale is 1): a one-finger drag held still before it
// lifts (so that it does not fling), two fingers spread to twice their distance about a point, and a tap.
inline constexpr double kPanFrom[2] = {462.0, 459.0};
inline constexpr double kPanTo[2] = {562.0, 309.0};
inline constexpr double kPinchAt[2] = {500.0, 450.0};
inline constexpr double kPinchScale = 2.0;

// What a tap found, in the engine's order, told apart as the demo knows them.
struct TappedThing
{
    enum class Kind
    {
        Pin,
        Route,
        OtherMapObject,
        Poi,
        City,
        SpeedCamera,
        Map,
    };
    Kind kind;
    Morva::Position::GeoCoordinates at;
};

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
// "pan by 100, -150 points: the centre moved 232 m, 180.3 points of 1.29 m; centre 43.73650, 7.42300, zoom 17.11":
// what lay under the view's centre before and after the drag, and the metres of a point there (along 100 points
// to the right) before it.
std::string DescribePan(const Morva::Position::GeoCoordinates& before, const Morva::Position::GeoCoordinates& after,
                        double metresPerPoint, float zoom);
// "pinch x2 about 500, 450: zoom 17.11 to 18.11, the place under the fingers 0 px away": where the place under the
// fingers' centre before the pinch lies after it.
std::string DescribePinch(float zoomBefore, float zoomAfter, double pointsAway);
// "tap at 412, 300: the pin on Boulevard Albert 1er; the route; the map at 43.73286, 7.42217".
std::string DescribeTap(double x, double y, const std::vector<TappedThing>& things);
}  // namespace MorvaApiDemo
