/*
 * Walks the trajectory's cursor forward and copies each point into a vertex marked as tunnel or
 * open road, until the length gathered reaches a distance budget outside a tunnel or the points
 * run out.
 */
#include "Position/Source/Position/Interpolation/VehicleInterpolator/Internal/PathAhead.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace Position::Details
{
namespace
{
// Metres a second at 300 km/h.
constexpr double kFastestSpeed = 83.33333333333333;

bool IsTunnel(const ITrajectory::Road& road)
{
    return road && road->GetAttribute().GetAttribute(MapReader::Brunnel) > 0;
}
}  // namespace

TrajectoryPath BuildPathAhead(ITrajectory* trajectory, int32_t predictionTime)
{
    TrajectoryPath path;
    if (trajectory == nullptr)
        return path;
    // A prediction time of 30000 ms gives 30 * 83.33, about 2500 m.
    const double budget = predictionTime / 1000.0 * kFastestSpeed;
    bool previousInTunnel = IsTunnel(trajectory->CurrentRoad());
    double length = path.AddVertex({trajectory->CurrentPosition(), -1.0, previousInTunnel});
    while (trajectory->NextPoint())
    {
        // The cursor has already moved on here, so after this break it stands one point past the
        // last vertex.
        if (length >= budget && !previousInTunnel)
            break;
        const bool inTunnel = IsTunnel(trajectory->CurrentRoad());
        if (previousInTunnel && !inTunnel)
            length = 0.0;
        length += path.AddVertex({trajectory->CurrentPosition(), -1.0, inTunnel});
        previousInTunnel = inTunnel;
    }
    return path;
}
}  // namespace Position::Details
