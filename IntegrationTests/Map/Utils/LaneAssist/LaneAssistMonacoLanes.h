#pragma once

#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Lanes/LaneParts.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The lanes of real junctions: the "monaco-guidance" map's A8, whose three lanes part at exit 56 (lane 1 the
// rightmost), and the map's other junctions with lanes:
//
//   A8 west ===(lanes 3 2 1)===> exit 56 ===(lanes 3 2 1)===> exit 57 ===> A8 east
//                                    \\==(lane 1)==> exit road
//
// read as navigation reads the junctions ahead.
namespace MorvaTest
{
inline const Library::LONGPOSITION kA8West(734906, 4374413);   // where the extract's A8 begins
inline const Library::LONGPOSITION kAfter57(738446, 4374715);  // past junction 57, at the end of exit 57's ramp

// A junction of the map with lanes, by the route's ends: exit 56 of the A8 passed by, exit 58 of the A8 taken, and
// Avenue Princesse Grace into Rond-Point du Portier.
struct LaneAssistJunction
{
    const char* name;
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;
};
inline const LaneAssistJunction kLaneAssistJunctions[] = {
    {"exit-56", kA8West, kAfter57},
    {"exit-58", Library::LONGPOSITION(744933, 4376979), Library::LONGPOSITION(744511, 4375970)},
    {"portier", Library::LONGPOSITION(743398, 4374727), Library::LONGPOSITION(742996, 4374196)},
};
// The junction's name as a test's: "exit_56".
inline std::string TestNameOf(const LaneAssistJunction& junction)
{
    std::string name = junction.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class LaneAssistMonacoLanes : public PositionTest::MonacoOfflineRoutes
{
protected:
    using MonacoOfflineRoutes::MonacoOfflineRoutes;

    std::filesystem::path MapsFolder() const override { return GuidanceMapsFolder(); }

    // The route roads of the first junction ahead whose lanes the computation reads, driving in 10 m steps.
    std::vector<Navigation::CRouteRoadData> FirstLanes(const std::vector<Library::LONGPOSITION>& stops)
    {
        const std::shared_ptr<Routing::IRoute> route = CarRoute(stops);
        if (!route)
            return {};
        const std::shared_ptr<Position::ITrajectory> trajectory = TakeInTime(Trajectories().Create(
            Position::Trajectory::Policy::Whole, std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
        Navigation::LanesAnalyzerCompute compute(&Facade(), m_manager.get());
        Navigation::LanesAnalyzerCompute::LanesVector parts;
        for (double distance = 0; distance < trajectory->Length().value(); distance += 10)
        {
            std::shared_ptr<Position::ITrajectory> vehicle = trajectory->Clone();
            vehicle->SetPosition(units::length::meter_t(distance));
            const int32_t count = compute._ReadData(vehicle, parts);
            if (count <= 0)
                continue;
            std::vector<Navigation::CRouteRoadData> roads;
            compute.ComputeFromParts(CopyLaneParts({parts.begin(), parts.begin() + count}), roads);
            if (!roads.empty())
                return roads;
        }
        return {};
    }
};
}  // namespace MorvaTest
