/*
 * Runs one map package command in a content session opened for the given server. The package to
 * act on is looked up in the session's catalogue, and calls on the session's loader are made
 * inside OnEngine, with their results carried out in captured locals. Installing and updating hand
 * the started tasks to a CInstallRun and wait for it, while uninstalling awaits its tasks one by
 * one. A refusal by the loader shows as an empty task list or a null request; it is printed and
 * makes the command return false. An id the catalogue lacks throws instead.
 */
#include "MorvaHost/MapsCommand.h"

#include "MorvaHost/ContentSession.h"
#include "MorvaHost/InstallRun.h"
#include "MorvaHost/MapLoadReports.h"

#include "Library/Source/Http/HttpRequest/UrlForLog.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageState.h"

#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
using EAction = MapsArguments::EAction;

// The switch has no default and the return after it serves values outside the enumerators, so a
// new state needs its own case or prints as unknown.
const char* StateName(Online::EMapPackageState state)
{
    switch (state)
    {
    case Online::EMapPackageState::Unknown:
        return "unknown";
    case Online::EMapPackageState::Loaded:
        return "loaded";
    case Online::EMapPackageState::Unloaded:
        return "installed, not loaded";
    case Online::EMapPackageState::NotInstalled:
        return "not installed";
    case Online::EMapPackageState::UpdateAvailable:
        return "update available";
    case Online::EMapPackageState::Installing:
        return "installing";
    case Online::EMapPackageState::Uninstalling:
        return "uninstalling";
    }
    return "unknown";
}

// Adds up the package's own files in 64 bits, starting from uint64_t(0) so the sum cannot narrow
// to int. Regions below it are not counted: files of 3145728 and 2097152 bytes give 5.00.
double Megabytes(const Online::MapPackage& package)
{
    const uint64_t bytes =
        std::accumulate(package.mFiles.begin(), package.mFiles.end(), uint64_t(0),
                        [](uint64_t sum, const Online::DownloadableFile& file) { return sum + file.mFileSize; });
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Gives a reference and not a copy, so callers keep the catalogue in a local for as long as they
// use the record.
const Online::MapPackage& PackageOf(const Online::MapPackages& catalogue, const std::string& id)
{
    const Online::MapPackage* package = Online::FindMapPackage(catalogue, id.c_str());
    if (package == nullptr)
        throw std::runtime_error("the catalogue has no package \"" + id + "\"");
    return *package;
}

// Prints the package, then calls itself for its regions. Regions get the same four-space indent at
// whatever depth they lie.
void PrintPackage(const CContentSession& session, const Online::MapPackage& package, const char* indent)
{
    Online::EMapPackageState state = Online::EMapPackageState::Unknown;
    // The state is fetched inside OnEngine and printed after it, which keeps the output off the
    // engine's work.
    session.Engine().OnEngine([&] { state = Online::MapPackageState(session.Loader(), session.Maps(), package); });
    std::printf("%s%-10s %-34s %6.2f MB  %s%s\n", indent, package.mId.GetBuffer(), package.mTitle.GetBuffer(),
                Megabytes(package), StateName(state), package.mRequired ? ", required" : "");
    for (const Online::MapPackage& region : package.mSubPackages)
        PrintPackage(session, region, "    ");
}

bool List(const CContentSession& session)
{
    for (const Online::MapGroup& group : session.Groups())
    {
        std::printf("group %s: %s\n", group.mId.GetBuffer(), group.mTitle.GetBuffer());
        for (const Online::MapPackage& package : session.GroupPackages(group.mId.GetBuffer()))
            PrintPackage(session, package, "  ");
    }
    return true;
}

// Installs the records in order, the first ones required by the catalogue; false when the engine starts nothing for
// one or an installation fails.
bool Install(const CContentSession& session, const Online::MapPackages& catalogue,
             const std::vector<const Online::MapPackage*>& records, const std::string& label)
{
    // One run covers the whole list, so the required packages and the requested one share the
    // label and the wait.
    CInstallRun run(session, catalogue, label);
    bool bStarted = true;
    session.Engine().OnEngine(
        [&]
        {
            for (const Online::MapPackage* record : records)
            {
                const Online::InstallTasks tasks = session.Loader().InstallMapPackage(*record);
                // An empty list means the loader started nothing for this record. The loop still
                // goes on to the others, and bStarted remembers the refusal for the result.
                if (tasks.empty())
                {
                    std::printf("%s not installed: it is installed and current, being installed or removed\n",
                                record->mId.GetBuffer());
                    bStarted = false;
                }
                run.Start(tasks);
            }
        });
    // Wait stands first: with bStarted in front, a refused record would skip the wait for the
    // installations that did start.
    return run.Wait() && bStarted;
}

// Puts the missing required packages in front of the requested one and installs them as one list.
// The records are pointers into the local catalogue, which therefore has to live until Install
// returns.
bool InstallPackage(const CContentSession& session, const std::string& id)
{
    const Online::MapPackages catalogue = session.Catalogue();
    const Online::MapPackage& package = PackageOf(catalogue, id);
    std::vector<const Online::MapPackage*> records;
    session.Engine().OnEngine(
        [&]
        {
            for (const auto& [requiredId, record] : catalogue)
            {
                // The requested package is left out here because it is appended below; if it is
                // itself required it would otherwise be installed twice.
                if (record.mRequired && requiredId != package.mId &&
                    session.Loader().MapPackagesStatus(record) == Online::EPackageInstallationStatus::NotInstalled)
                    records.push_back(&record);
            }
        });
    records.push_back(&package);
    return Install(session, catalogue, records, id);
}

// With ids given, those packages are updated; without ids, the ones the session reports as having
// an update. All of them go to the loader in a single request, whose answer holds the install
// tasks to follow.
bool Update(const CContentSession& session, const std::vector<std::string>& ids)
{
    const Online::MapPackages catalogue = session.Catalogue();
    std::vector<Online::MapPackage> packages;
    // The records are copied, and an unknown id throws here, before the loader has been asked for
    // anything.
    for (const std::string& id : ids)
        packages.push_back(PackageOf(catalogue, id));
    if (ids.empty())
        packages = session.Updates();
    if (packages.empty())
    {
        std::printf("no package has an update\n");
        return true;
    }
    Library::CAsyncTaskPtr<const Online::InstallTasks&> request;
    session.Engine().OnEngine([&] { request = session.Loader().UpdateMapPackages(packages); });
    // A null request is a refusal of the whole update, so there is nothing to await.
    if (!request)
    {
        std::printf("the update was refused: a package is installed and current, being installed or removed, or its "
                    "map could not be unloaded\n");
        return false;
    }
    // This waits for the answer that carries the tasks; the installations themselves are waited
    // for by the run below.
    const auto answer = session.Await(request, kAnswerGuard);
    if (!answer.second.IsSuccess())
    {
        std::printf("the update failed: %s\n", StatusText(answer.second).c_str());
        return false;
    }
    CInstallRun run(session, catalogue, "update");
    session.Engine().OnEngine([&] { run.Start(answer.first); });
    return run.Wait();
}

// Removing a country can give several tasks, one per region id. They are awaited in turn, and a
// failed one does not stop the others from being awaited and reported.
bool Uninstall(const CContentSession& session, const std::string& id)
{
    const Online::MapPackages catalogue = session.Catalogue();
    const Online::MapPackage& package = PackageOf(catalogue, id);
    Online::UninstallTasks tasks;
    session.Engine().OnEngine([&] { tasks = session.Loader().UninstallMapPackage(package); });
    if (tasks.empty())
    {
        std::printf("%s not uninstalled: it is not installed, being installed or removed, or its map could not be "
                    "unloaded\n",
                    id.c_str());
        return false;
    }
    bool bRemoved = true;
    for (const auto& [regionId, task] : tasks)
    {
        const auto [result, status] = session.Await(task, kAnswerGuard);
        if (status.IsSuccess())
            std::printf("uninstalled %s\n", regionId.GetBuffer());
        else
            std::printf("%s not uninstalled: %s\n", regionId.GetBuffer(), StatusText(status).c_str());
        // One failure keeps the result false, whatever the later regions report.
        bRemoved = bRemoved && status.IsSuccess();
    }
    return bRemoved;
}
}  // namespace

// Opens the session, prints the server in its log form and dispatches on the action. Exceptions
// such as an unknown package id are not caught here and reach the caller.
bool RunMapsCommand(const MapsArguments& arguments)
{
    // For load the session is told not to load the maps itself, since loading them is the
    // command's own work.
    const bool bLoadMaps = arguments.action != EAction::Load;
    const CContentSession session(arguments.server, bLoadMaps);
    std::printf("maps at %s\n", Library::UrlForLog(arguments.server.c_str()).GetBuffer());
    switch (arguments.action)
    {
    case EAction::List:
        return List(session);
    case EAction::Install:
        // front() relies on ReadMapsWords having accepted exactly one id for install, and likewise
        // for uninstall below.
        return InstallPackage(session, arguments.packageIds.front());
    case EAction::Update:
        return Update(session, arguments.packageIds);
    case EAction::Uninstall:
        return Uninstall(session, arguments.packageIds.front());
    case EAction::Load:
    case EAction::Unload:
        return LoadOrUnload(session, arguments.packageIds, arguments.action == EAction::Load);
    }
    return false;
}
}  // namespace MorvaHost
