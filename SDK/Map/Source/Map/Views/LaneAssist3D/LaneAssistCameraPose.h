#pragma once

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"
#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstddef>
#include <optional>
#include <vector>

// Where the lane-assist camera looks from: its rotation and the point it looks at, in the local frame around the
// anchor position the picture was generated at (1e-5 degree, x = longitude difference times the anchor's
// correction, y = latitude difference).
//
//   size_t road = chosenRoad;
//   if (const auto pose = Map::RouteRoadCameraPose(roads, road, anchor, correctionX, tiltDegrees))
//       camera.SetRotationRad(pose->rotation), camera.LookTo(pose->target, distance);
namespace Map
{
struct LaneAssistCameraPose
{
    Library::Point3 rotation;  // radians: pitch from the tilt, yaw, no roll
    Library::Point3d target;   // height 0
};

// Both differences narrowed to single precision before the longitude one is scaled.
Library::Point2 LaneAssistLocal(const Library::DOUBLEPOSITION& position, const Library::DOUBLEPOSITION& anchor,
                                float correctionX);

// Looking at the first point of the chosen road, turned towards the first point of the next road (the chosen road's
// last point when the next has none; north when no road follows). An index past the last road becomes the last
// road's. None, the camera left where it is, without roads or when the chosen road has no points.
std::optional<LaneAssistCameraPose> RouteRoadCameraPose(const std::vector<Navigation::CRouteRoadData>& roads,
                                                        size_t& roadIndex, const Library::DOUBLEPOSITION& anchor,
                                                        float correctionX, float tiltDegrees);

// Looking at the vehicle along its course; none for a location without a position.
std::optional<LaneAssistCameraPose> VehicleCameraPose(const Position::CLocation& location,
                                                      const Library::DOUBLEPOSITION& anchor, float correctionX,
                                                      float tiltDegrees);
}  // namespace Map
