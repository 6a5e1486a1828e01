#pragma once

#include "MorvaHost/RouteArguments.h"
#include "MorvaHost/Words/MapObjectArguments.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The words of the host's map command after its name:
//
//   map OUT.png [--center "LAT, LON"] [--zoom Z] [--rotate DEG] [--tilt DEG] [--size WxH] [--skin NAME]
//       [--layers NAME,...] [--route "FROM" "TO" [--alternatives] [--trace TRACE.nmea --at SECONDS]]
//       [--marker "LAT, LON[, TEXT]" ...] [--circle "LAT, LON, METRES" ...] [--polyline FILE ...]
//       [--objects FILE.json ...] [--traffic FILE] [--gesture KIND:ARGS ...] [--frames N] [--views N] [--gui]
//
// The centre of the first map, zoom level 16, north up, straight down, 1024x768, the skin set "default" and every
// layer unless given; the first word after them starts the host's folders. With --route the fastest car route
// between the two ends (each as the route command reads it) is drawn over the map, with --alternatives its
// alternatives too; with --trace the NMEA log (a file of the data or resources folder) is driven along the route at
// its recorded pace up to SECONDS after its first fix, and the map shows the navigated state then: the vehicle, the
// passed part of the route cut away and the junction arrows, the next one's bright; centred on the vehicle unless
// --center is given. Markers, circles and polylines (MapObjectArguments.h) are drawn over the map, each option as
// often as wanted. --traffic decodes a traffic file as the online traffic service receives it (TMC, OpenLR or
// geo-coordinate records) and draws its events beside their roads. --views 2 makes a second view beside the first, half
// its width and height, with the same camera, drawn at the same time and written as OUT-view2.png. The tilt counts from
// straight down (0) to level (90). Gestures, each one word, in the order given:
//
//   drag:DX,DY    one finger from the middle of the view, DX pixels right and DY down
//   pinch:FACTOR  two fingers spread to FACTOR times their distance (below 1: closer), the camera FACTOR times nearer
//   rotate:DEG    two fingers turned DEG degrees about the middle, the map with them
//   tilt:DEG      two fingers side by side moved up, DEG degrees toward the horizon (negative: back down)
//   tap:X,Y       one finger down and up at the pixel, and what lies under it printed
namespace MorvaHost
{
struct MapGesture
{
    enum EKind
    {
        Drag,
        Pinch,
        Rotate,
        Tilt,
        Tap,
    };
    EKind kind = Drag;
    double x = 0;  // drag's DX, tap's X, or the factor or angle of the others
    double y = 0;  // drag's DY and tap's Y
};

struct MapArguments
{
    std::string picture;  // the PNG written; with --frames, OUT-0001.png and on beside it
    std::optional<double> latitude;
    std::optional<double> longitude;
    double zoom = 16;
    double rotation = 0;  // degrees, clockwise from north up
    double tilt = 0;      // degrees from straight down
    int width = 1024;
    int height = 768;
    std::string skin = "default";
    std::optional<std::vector<std::string>> layers;  // the kinds' names ("Roads"); every layer when none
    std::optional<RouteArguments> route;
    bool alternatives = false;
    std::optional<std::string> trace;  // the NMEA log driven along the route
    std::optional<double> at;          // seconds of the drive from the log's first fix
    MapObjectList objects;
    std::optional<std::string> traffic;  // the traffic file decoded and drawn
    std::vector<MapGesture> gestures;
    int frames = 1;  // more than 1 only with gestures: they spread over the frames, each one written
    int views = 1;   // 2: a second view of half the size, without --frames
    bool gui = false;
};

struct MapWords
{
    MapArguments arguments;
    size_t used = 0;
    std::string error;
};

MapWords ReadMapWords(const std::vector<std::string>& words);
// The file of a frame: OUT-0001.png for frame 1 of OUT.png.
std::string FramePicture(const std::string& picture, int frame);
// The file of a further view: OUT-view2.png for view 2 of OUT.png.
std::string ViewPicture(const std::string& picture, int view);
extern const char* const kMapUsage;
}  // namespace MorvaHost
