/*
 * Lists a group of packages, installs the one of the run's map, checks the byte counts, loads the
 * map and prints what the framework then knows of it. List, Install and Load each go on from the
 * callback of their loader call, and a failure at any link ends the chain through End. They share
 * one InstallRun: List stores the requested package in it, and the later links compare against its
 * size and use its country. The package must not be installed yet when the step starts.
 */
#include "MorvaApiDemo/Common/InstallCases.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
// The catalogue's group of the run's map (Data/content/catalogue.json).
constexpr const char* kGroupId = "europe";

struct InstallRun
{
    StepRun step;
    Framework framework;
    MapLoaderApi maps;
    // Empty until List finds the package of the run's map in the group; read only after that
    // check.
    ListedPackage requested;
};
using Run = std::shared_ptr<InstallRun>;

void End(const Run& run, const std::string& failure)
{
    StopAndFinish(run->step, run->framework, failure);
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : ", ") + word;
    return joined.empty() ? "none" : joined;
}

std::string Described(const ListedPackage& package)
{
    // The regions are left out when there are none: the text then goes from the title straight to
    // the bytes.
    const std::string regions = package.regions > 0 ? "in " + std::to_string(package.regions) + " regions, " : "";
    return "package " + package.packageId + ": " + package.title + ", " + regions + std::to_string(package.bytes) +
           " bytes, " + package.status;
}

void ShowMaps(const Run& run)
{
    const std::string side = run->maps.drivingSide(run->requested.countryIso);
    if (side.empty())
        return End(run, "the framework knows no country \"" + run->requested.countryIso + "\"");
    run->step.Print("driving side in " + run->requested.countryIso + ": " + side);
    // Comes after the load, so that the map just loaded can be among those printed.
    run->step.Print("offline maps: " + LoadedMaps());
    End(run, {});
}

void Load(const Run& run)
{
    run->maps.load(TheMap().packageId,
                   [run](std::string outcome)
                   {
                       // Printed before it is judged, so that the output keeps the exact outcome
                       // when it is not "loaded".
                       run->step.Print(std::string("load of ") + TheMap().packageId + ": " + outcome);
                       if (outcome != "loaded")
                           return End(run, "the installed map did not load");
                       ShowMaps(run);
                   });
}

// Nothing when every installation's progress reached its size, the requested package's the size the list gave.
std::string Unfinished(const std::vector<InstalledPackage>& installed, const ListedPackage& requested)
{
    for (const InstalledPackage& package : installed)
    {
        // A total of 0 is refused by itself, since 0 of 0 bytes would otherwise count as complete.
        if (package.total == 0 || package.downloaded != package.total)
            return "the installation of " + package.packageId + " ended at " + std::to_string(package.downloaded) +
                   " of " + std::to_string(package.total) + " bytes";
        // Guards against an installation that is complete by its own count only: 500 of 500 bytes
        // still fails when the list gave 600. Required packages are not compared, as only the
        // requested one's listed size is kept.
        if (package.packageId == requested.packageId && package.total != requested.bytes)
            return "the installation of " + package.packageId + " counted " + std::to_string(package.total) +
                   " bytes, its package " + std::to_string(requested.bytes);
    }
    // The loop finds nothing wrong with an empty list, or with one of required packages alone, so
    // the presence of the requested package is checked separately.
    const bool requestedIn =
        std::any_of(installed.begin(), installed.end(),
                    [&](const InstalledPackage& package) { return package.packageId == requested.packageId; });
    return requestedIn ? std::string() : "no installation of " + requested.packageId + " was started";
}

void Install(const Run& run)
{
    run->maps.install(TheMap().packageId,
                      [run](std::vector<InstalledPackage> installed, std::string failure)
                      {
                          if (!failure.empty())
                              return End(run, failure);
                          // The required packages first, as the loader starts them, then the one asked for.
                          std::sort(installed.begin(), installed.end(),
                                    [](const InstalledPackage& left, const InstalledPackage& right)
                                    {
                                        // False sorts before true, so the requested package comes
                                        // last, and the others follow their ids: "mco", "b", "a"
                                        // becomes "a", "b", "mco". The printed order thus does not
                                        // depend on the order of delivery.
                                        return std::pair(left.packageId == TheMap().packageId, left.packageId) <
                                               std::pair(right.packageId == TheMap().packageId, right.packageId);
                                    });
                          // The counts are printed before they are checked, so a failed check
                          // still leaves them in the output.
                          for (const InstalledPackage& package : installed)
                              run->step.Print("installed " + package.packageId + ", " +
                                              std::to_string(package.downloaded) + " bytes");
                          if (const std::string unfinished = Unfinished(installed, run->requested); !unfinished.empty())
                              return End(run, unfinished);
                          Load(run);
                      });
}

void List(const Run& run)
{
    run->maps.list(kGroupId,
                   [run](std::vector<std::string> groups, std::vector<ListedPackage> packages, std::string failure)
                   {
                       if (!failure.empty())
                           return End(run, failure);
                       run->step.Print("map groups: " + Joined(groups));
                       for (const ListedPackage& package : packages)
                       {
                           run->step.Print(Described(package));
                           // Copied into the run, because the list belongs to this callback and
                           // the size and country are needed later.
                           if (package.packageId == TheMap().packageId)
                               run->requested = package;
                       }
                       // Catches two cases: the group does not have the package, so requested is
                       // still empty, or the package has another status, such as one left by an
                       // earlier run in the same folder.
                       if (run->requested.status != "not installed")
                           return End(run, std::string("the group ") + kGroupId + " offers no package " +
                                               TheMap().packageId + " to install");
                       Install(run);
                   });
}
}  // namespace

void RunInstallStep(const StepRun& step, const DemoServers& servers, const Framework& framework,
                    const MapLoaderApi& maps)
{
    const Run run = std::make_shared<InstallRun>(InstallRun{step, framework, maps, {}});
    StartWithTheServerAnswering(step, servers, framework, [run] { List(run); });
}
}  // namespace MorvaApiDemo
