#pragma once

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveRun.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace NavigationBenchmark
{
// Fresh file roots with the built Monaco in the maps storage folder, for one benchmark run.
class MonacoRoots
{
public:
    MonacoRoots()
    {
        if (!Library::Filesystem::FileInitialize("res", "app"))
            throw std::runtime_error("the file layer did not start");
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
    }
    ~MonacoRoots() { Library::Filesystem::FileInitialize("", ""); }
    MonacoRoots(const MonacoRoots&) = delete;
    MonacoRoots& operator=(const MonacoRoots&) = delete;

private:
    MorvaTest::ScopedMorvaRoots m_roots;
};

// The drive's route through the stops; throws with the drive's log when there is none.
inline std::shared_ptr<Routing::IRoute> RequireRoute(DriveReplay::CDriveRun& run,
                                                     const std::vector<Library::LONGPOSITION>& stops)
{
    std::shared_ptr<Routing::IRoute> route = run.ComputeRoute(stops);
    if (!route)
        throw std::runtime_error("no route: " + run.Log().Text());
    return route;
}

// The trajectory of the whole route; throws when there is none.
inline std::shared_ptr<Position::ITrajectory> RequireTrajectory(DriveReplay::CDriveRun& run,
                                                                const std::shared_ptr<Routing::IRoute>& route)
{
    std::shared_ptr<Position::ITrajectory> trajectory =
        run.Engine()
            .Position()
            .Trajectories()
            .Create(Position::Trajectory::Policy::Whole, std::make_shared<Routing::CRouteTrace>(route, 0, 0))
            .GetValue();
    if (!trajectory)
        throw std::runtime_error("no trajectory along the route");
    return trajectory;
}

// The trajectory of the whole drive's route through the stops; throws when there is no route or no trajectory.
inline std::shared_ptr<Position::ITrajectory> RequireTrajectory(DriveReplay::CDriveRun& run,
                                                                const std::vector<Library::LONGPOSITION>& stops)
{
    return RequireTrajectory(run, RequireRoute(run, stops));
}
}  // namespace NavigationBenchmark
