#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace DriveReplay
{
// The junctions of a route as the drive log gives them, one text each in route order, so that a check of the log
// knows every manoeuvre the guidance had to announce and the shape of the route there:
//
//   "003 part=0 type=11/0 exit=0 at=49.980640,11.582010 along=412.6 bend=87 from=49.980660,11.581950 road=[RoadId...]"
//
// the index over the whole route (three digits, so that the lines of one moment keep their order), the route part,
// the junction's type and info, its roundabout exit, where it is and how far along the route; bend: the route's
// turn there in whole degrees, from its heading 25 m before to its heading 25 m after (positive to the right,
// negative to the left, as a driver turns the wheel); through, for a junction that stands for an intersection of
// several nodes (info 99) only: the same to its heading from 35 m to 60 m after, past a wide intersection; from: the route 5 m before the junction, which tells the road
// it comes in on; road: the route's road into the junction.
std::vector<std::string> JunctionLines(const std::shared_ptr<Routing::IRoute>& route);
}  // namespace DriveReplay
