#pragma once

// The demo's install step, the same in both flavours: the framework started against the answering loopback services
// (Tools/MorvaServices, which serve the build's map content as the content server's catalogue), the catalogue's map
// groups and the packages of its group "europe" listed with their status, the run's map (DemoMaps.h, Monaco unless
// chosen) installed (with the catalogue's required packages the device lacks) with its progress, its map loaded, the
// driving side the map gives its country, the maps the engine has loaded, and the stop. The map stays installed in
// the application's writable folder, where every later start of the run finds it. Each flavour gives the calls of its
// own interface (MapLoaderApi).

#include "MorvaApiDemo/Common/DemoMaps.h"
#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/Installations.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
// A package as a flavour's list shows it, in words both flavours share.
struct ListedPackage
{
    std::string packageId;
    std::string title;
    // ISO 3166 ("mc"); empty for the world overview.
    std::string countryIso;
    // The sizes of its files.
    std::uint64_t bytes = 0;
    // Of a country offered in regions.
    std::size_t regions = 0;
    // "not installed", "loaded", "installed, not loaded", "installing", "uninstalling", "update available"
    std::string status;
};

// A flavour's calls; each answers once, on the main thread, with an empty failure when it went as it should.
struct MapLoaderApi
{
    // The ids of the catalogue's groups, and the packages of the group of the id among them.
    std::function<void(
        const std::string& groupId,
        std::function<void(std::vector<std::string> groups, std::vector<ListedPackage> packages, std::string failure)>)>
        list;
    // Of a package the last list gave: every installation it started, once all have ended.
    std::function<void(const std::string& packageId,
                       std::function<void(std::vector<InstalledPackage> installed, std::string failure)>)>
        install;
    // The package's maps loaded: the load's outcome, as a package's status reads it.
    std::function<void(const std::string& packageId, std::function<void(std::string outcome)>)> load;
    // "left", "right" or "unknown", of the loaded maps; empty for a code the framework does not know.
    std::function<std::string(const std::string& countryIso)> drivingSide;
};

// The step.
void RunInstallStep(const StepRun& step, const DemoServers& servers, const Framework& framework,
                    const MapLoaderApi& maps);
}  // namespace MorvaApiDemo
