#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <string>
#include <vector>

// The host's picture of a route: the roads of the map around it, drawn by class (minor roads thin and pale, main
// roads wide and warm), the route on top of them, its start and end marked, the names of its streets along it, a
// scale bar and a legend. Every path keeps the positions of the map (longitude and latitude in 1e-5 degree, as
// integers) and one transform on the drawing maps them to the page, so the route's path holds exactly the route's
// points; stroke widths are in those units, as every SVG reader draws them (north-south strokes come out thinner by
// the cosine of the latitude).
//
//   const std::string svg = MorvaHost::DrawRouteSvg(MorvaHost::RoadsIn(reader, MorvaHost::PictureBox(route)), route,
//   streets);
namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace MorvaHost
{
struct PictureRoad
{
    // The road classes, 0 the most important; then ferries and railways.
    enum EKind : uint8_t
    {
        Class0,
        Class1,
        Class2,
        Class3,
        Class4,
        Ferry,
        Railway,
    };
    EKind kind = Class4;
    std::vector<Library::LONGPOSITION> points;
    std::string name;  // the street name, when asked for and the road has one
};

// One stretch of the route on one street, in driving order.
struct RouteStreet
{
    std::string name;
    std::vector<Library::LONGPOSITION> points;
};

// What a picture shows over the route, each item with the id of its SVG element and its legend's text: other routes
// (dashed), points marked and boxes outlined, in the order given, over the route and under its ends; the bends of
// dangerous turns along the route; and the speed cameras and level crossings on it, each kind with a sign of its own
// and one legend row, over the rest.
struct PictureOverlay
{
    struct Bend
    {
        std::string id;
        std::string title;  // what a reader shows on pointing at it
        std::vector<Library::LONGPOSITION> points;
    };
    struct Warning
    {
        enum EKind : uint8_t
        {
            Camera,
            Crossing,
        };
        EKind kind = Camera;
        std::string id;
        std::string title;  // what a reader shows on pointing at it
        Library::LONGPOSITION position;
    };
    struct Path
    {
        std::string id;
        std::string legend;
        const char* colour;
        std::vector<Library::LONGPOSITION> points;
    };
    struct Mark
    {
        std::string id;
        std::string legend;
        const char* colour;
        Library::LONGPOSITION position;
    };
    struct Box
    {
        std::string id;
        std::string legend;
        const char* colour;
        Library::LONGRECT rect;
    };
    std::vector<Path> paths;
    std::vector<Mark> marks;
    std::vector<Box> boxes;
    std::vector<Bend> bends;
    std::vector<Warning> warnings;

    // Every point of the paths, marks, boxes, bends and warnings.
    std::vector<Library::LONGPOSITION> Points() const;
};

// The box the picture shows: the route's points with a margin of a fifth of its size, at least 300 m a side.
Library::LONGRECT PictureBox(const std::vector<Library::LONGPOSITION>& route);

// The level-0 roads, ferries and railways of the maps the reader reads that meet the box, with their street names
// when named; a failed map read throws.
std::vector<PictureRoad> RoadsIn(MapReader::ISDKMapReader& reader, const Library::LONGRECT& box, bool named = false);

// A standalone SVG document, 1000 pixels on its longer side, of the box that holds the route and the overlay; a
// route without points throws. The route is the path with id "route", the start and end the circles with ids
// "start" and "end", the legend the group "legend" and the scale bar the group "scale"; the title and the legend
// call the path what it stands for ("route" unless told, such as a recorded "trip").
std::string DrawRouteSvg(const std::vector<PictureRoad>& roads, const std::vector<Library::LONGPOSITION>& route,
                         const std::vector<RouteStreet>& streets = {}, const PictureOverlay& overlay = {},
                         const char* what = "route");
}  // namespace MorvaHost
