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

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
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

// A trajectory of the whole route, matched to its end.
inline std::shared_ptr<Position::ITrajectory> TrajectoryAlong(DriveReplay::CDriveRun& run,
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
    // Matched whole before any measure: reading on is what matches further.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!trajectory->IsComplete() && std::chrono::steady_clock::now() < deadline)
    {
        const std::unique_ptr<Position::ITrajectory> reader = trajectory->Clone();
        while (reader->NextRoad())
            ;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return trajectory;
}

// The same along the drive's route through the stops.
inline std::shared_ptr<Position::ITrajectory> TrajectoryOf(DriveReplay::CDriveRun& run,
                                                           const std::vector<Library::LONGPOSITION>& stops)
{
    return TrajectoryAlong(run, RequireRoute(run, stops));
}

// A walk of its own from the trajectory's start.
inline std::shared_ptr<Position::ITrajectory> Walked(const Position::ITrajectory& trajectory)
{
    std::shared_ptr<Position::ITrajectory> walk = trajectory.Clone();
    walk->SetPosition(units::length::meter_t(0));
    return walk;
}
}  // namespace NavigationBenchmark
