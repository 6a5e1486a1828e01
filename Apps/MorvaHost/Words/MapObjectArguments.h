#pragma once

#include <string>
#include <utility>
#include <vector>

// The application's objects the host's map command draws over the map, as its options give them:
//
//   --marker "LAT, LON[, TEXT]"   a marker at the point, labelled with the text when there is one
//   --circle "LAT, LON, METRES"   a circle of the radius around the point
//   --polyline FILE               a line through the points of the file, one "LAT, LON" a line ('#' starts a
//                                 comment line; blank lines are skipped), at least two
//   --objects FILE.json           a list of such objects:
//       [{"type": "marker", "lat": 43.7384, "lon": 7.4246, "text": "Harbour"},
//        {"type": "circle", "lat": 43.7397, "lon": 7.4271, "metres": 120},
//        {"type": "polyline", "points": [[43.7311, 7.4197], [43.7350, 7.4210]]}]
//
// Each reader adds what it read to the list and gives why it cannot (empty when it can).
namespace MorvaHost
{
struct HostMarker
{
    double latitude = 0;
    double longitude = 0;
    std::string text;
};

struct HostCircle
{
    double latitude = 0;
    double longitude = 0;
    double metres = 0;
};

struct HostPolyline
{
    std::vector<std::pair<double, double>> points;  // latitude, longitude
};

struct MapObjectList
{
    std::vector<HostMarker> markers;
    std::vector<HostCircle> circles;
    std::vector<HostPolyline> polylines;

    bool Empty() const { return markers.empty() && circles.empty() && polylines.empty(); }
};

std::string ReadMarkerWord(const std::string& word, MapObjectList& objects);
// The radius above 0 and at most 1000 km.
std::string ReadCircleWord(const std::string& word, MapObjectList& objects);
std::string ReadPolylineFile(const std::string& file, MapObjectList& objects);
std::string ReadObjectsFile(const std::string& file, MapObjectList& objects);
// The same for the text of a file of that name: all or nothing, the list left as it was on a refusal.
std::string ReadPolylineText(const std::string& text, const std::string& file, MapObjectList& objects);
std::string ReadObjectsText(const std::string& text, const std::string& file, MapObjectList& objects);
}  // namespace MorvaHost
