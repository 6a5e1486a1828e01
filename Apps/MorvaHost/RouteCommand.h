#pragma once

#include "MorvaHost/RouteArguments.h"

// The host's route command over the maps of the engine's maps storage folder:
//
//   MorvaHost route "Avenue de la Costa" "Boulevard Albert 1er" [car|pedestrian] [shortest|fastest] [--svg FILE]
//
// Both ends are found by the search module; the route is computed through the routing module, whose progress is
// printed as it comes; then its length, duration, junctions (type and streets), encoded polyline and JSON form are
// printed, and with --svg the picture of the route over the roads around it (RouteSvg.h) is written.
namespace MorvaHost
{
// False when no map loads, an end is not found or lies on no road, the computation fails or gives no route within
// its deadline, or the picture cannot be written; each is printed with its reason.
bool ComputeRoute(const RouteArguments& arguments);
}  // namespace MorvaHost
