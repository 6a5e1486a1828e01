#pragma once

#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"

#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IRoadSimple;
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Navigation
{
// Where the camera searches read the cameras, and the pool they match on.
struct CameraSearch
{
    MapReader::ISDKMapReader& reader;
    Library::IExecutor& pool;
};

// The speed cameras ahead of the vehicle: each camera the map has in a square around the trajectory is matched to the
// nearest segment of the trajectory within 40 m (a one-way camera only to a segment within 45 degrees of its heading,
// none behind a segment's start), its distance measured along the trajectory. The searches move the trajectory they
// are given, which nothing else may use meanwhile.
//
//   RadarTask::GetRadarInfo(search, trajectory).Then("Warn", warn, dispatcher);
namespace RadarTask
{
// m_radarWarnDistanceInCity (300 m) on an urban road, else m_radarWarnDistance (1000 m); also without a road.
double GetMinCameraDistance(const std::shared_ptr<MapReader::IRoadSimple>& road);
// The square of half side distance metres around position, clamped to the earth; near a pole, where a degree of
// longitude measures almost nothing, it spans every longitude.
void GetWarningArea(const Library::LONGPOSITION& position, double distance, Library::LONGRECT& rect);
// The nearest camera ahead within the warning distance, its distance from the vehicle; the empty record for none.
Library::CFuture<CRadarInfo> GetRadarInfo(const CameraSearch& search,
                                          const std::shared_ptr<Position::ITrajectory>& trajectory);
// The cameras from the first with info's camera id to the first section end at or after it, both included, distances
// from the trajectory's start, within 10 km; empty for none.
Library::CFuture<std::vector<CRadarInfo>> FindRadarPairs(const CameraSearch& search,
                                                         const std::shared_ptr<Position::ITrajectory>& trajectory,
                                                         const CRadarInfo& info);
}  // namespace RadarTask

namespace RadarOnRoute
{
// The cameras along the trajectory from its position, distances from its start, ascending.
Library::CFuture<std::vector<CRadarInfo>> GetCamerasOnTrajectory(const CameraSearch& search,
                                                                 std::shared_ptr<Position::ITrajectory> trajectory,
                                                                 double maxDistance);
// The cameras that match the trajectory walked from its position over maxLength metres, in the order given.
std::vector<CRadarInfo> GetCamerasOnTrajecoryFromRectStart(const std::vector<MapReader::CSpeedCamera>& cameras,
                                                           const std::shared_ptr<Position::ITrajectory>& trajectory,
                                                           double maxLength);
// Every camera along the route, on a trajectory of its own; empty when none can be made.
Library::CFuture<std::vector<CRadarInfo>> GetCamerasOnRoute(const CameraSearch& search,
                                                            Position::Trajectory::CTrajectoryFactory& trajectories,
                                                            const std::shared_ptr<Routing::IRoute>& route);
}  // namespace RadarOnRoute
}  // namespace Navigation
