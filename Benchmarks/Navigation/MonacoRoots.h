#pragma once

#include "DriveReplay/DriveRun.h"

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
}  // namespace NavigationBenchmark
