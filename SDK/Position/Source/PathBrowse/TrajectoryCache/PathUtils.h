#pragma once

#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <memory>
#include <vector>

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

namespace Routing
{
class IRoute;
}  // namespace Routing

// What the route appenders and the online route matcher read of a route and of the roads they match along it.
//
//   const std::vector<MapReader::CObjectId> roads = Position::Utils::GetRoadIds(route);
//   const std::vector<Library::LONGPOSITION> line = Position::Utils::GetGeometry(route);
namespace Position::Utils
{
// The points of every element of every part, in the direction of travel, without consecutive repeats: where one
// element ends the next begins, and that point is listed once. An element whose start is neither end of its
// geometry adds nothing.
std::vector<Library::LONGPOSITION> GetGeometry(const std::shared_ptr<Routing::IRoute>& route);

// The road of every element of every part, in route order, one per element: a road the route runs on twice (a
// waypoint inside it) is listed twice.
std::vector<MapReader::CObjectId> GetRoadIds(const std::shared_ptr<Routing::IRoute>& route);

// False when road links previous and next (one of its ends is an end of previous, the other an end of next, in
// either order); true otherwise, so also when a road is missing or has no points.
bool SideRoad(const std::shared_ptr<MapReader::IRoadSimple>& road,
              const std::shared_ptr<MapReader::IRoadSimple>& previous,
              const std::shared_ptr<MapReader::IRoadSimple>& next);

// Gives every Undefined road of a sequence in travel order a direction from where it meets the road after it:
// Backward when its first point is an end of that road, else Forward. A run of passages of one road takes the
// direction of its last passage. The last road always takes its direction from the last road before it of another
// id: Backward when its last point is an end of that road, else Forward, whatever it had. A sequence of one road
// throughout is left as it is.
void ResolveOrientation(std::vector<std::shared_ptr<Position::MatchedInfo>>& infos);
}  // namespace Position::Utils
