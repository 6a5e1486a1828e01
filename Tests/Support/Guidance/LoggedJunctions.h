#pragma once

#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// A junction of a route as the drive log lists it when the route is followed (DriveReplay/JunctionLines.h).
struct LoggedJunction
{
    std::string route;  // "R1"
    int index = 0;      // over the whole route
    int part = 0;
    int type = 0;  // the route model's junction type and info
    int info = 0;
    int exit = 0;  // roundabout exit, 0 for none
    double latitude = 0.0;
    double longitude = 0.0;
    double along = 0.0;       // metres from the route's start
    std::optional<int> bend;  // degrees, positive to the right; none where the route is too short to tell
    std::optional<int> through;  // the same over a wide intersection of several nodes; none for any other junction
    double fromLatitude = 0.0;  // the route 5 m before the junction
    double fromLongitude = 0.0;
    std::string road;  // the route's road into it

    // "R1 #3 at=49.980640,11.582010": which junction a report names.
    std::string Name() const;
};

// Whether the junction says something to the driver: a turn, straight on, keep left or right, an exit, the motorway,
// a ferry, a roundabout's entry, a border; not the start, the end, a roundabout's exit (said with its entry) or a
// junction of no type.
bool IsManoeuvre(const LoggedJunction& junction);

// The value of "name=value" in a drive log's line, up to the next blank; empty without the field.
std::string LogField(const std::string& line, const std::string& name);

// The junction lines of a drive log, in the order logged; a line that does not read is left out.
std::vector<LoggedJunction> ReadLoggedJunctions(const std::string& log);
// The junctions of one route of them.
std::vector<LoggedJunction> JunctionsOf(const std::vector<LoggedJunction>& junctions, const std::string& route);
}  // namespace MorvaTest
