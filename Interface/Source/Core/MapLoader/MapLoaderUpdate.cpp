/*
 * Asks the online loader for updates of packages and takes up installations that are still
 * pending. Both calls return an operation id at once and work on the engine thread; the answer
 * comes as a signal that maps new operation ids to packages. Each install found this way has its
 * own id and then reports through the same handlers as an ordinary install. The answer is handed
 * on before the installs are started or attached, so listeners can learn the ids before the first
 * report.
 */
#include "Core/MapLoader/MapLoaderImpl.h"

#include "Core/Operations/OperationsManagerImpl.h"

#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"

#include <utility>

namespace Morva::MapLoader
{
namespace
{
using Library::AsyncTaskStatus;
using Operations::OperationsManagerImpl;

// Shared by the three ways an update request ends: no request, a failed answer, or success. The
// first two pass an empty map.
void EmitUpdateFinished(Operations::OperationId id, MapPackageOperations updates, MapLoaderImp& loader,
                        const Operations::OperationStatus& status)
{
    loader.OnUpdateRequestFinished.emit(id, updates, status);
}
}  // namespace

MapLoaderImp::OperationId MapLoaderImp::UpdateMapPackages(const MapPackages& packages)
{
    std::vector<::Online::MapPackage> records;
    // The records are copied on the calling thread and moved into the engine call, which therefore
    // does not depend on the caller's packages.
    for (const std::shared_ptr<MapPackage>& package : packages)
        records.push_back(Own(package)->OnlineRecord());
    const OperationId id = Registry().GenerateId();
    OnEngine(
        [this, id, records = std::move(records)]
        {
            const Library::CAsyncTaskPtr<const ::Online::InstallTasks&> request = Loader().UpdateMapPackages(records);
            // The id has already been promised to the caller, so a request that could not be made
            // is registered without a task and finished with an error instead of being dropped
            // silently.
            if (!request)
            {
                Registry().AddOperation(nullptr, id);
                Finished(id, AsyncTaskStatus(AsyncTaskStatus::Error, "Map packages update error"),
                         [id](MapLoaderImp& loader, const OperationStatus& status)
                         { EmitUpdateFinished(id, {}, loader, status); });
                return;
            }
            // Registered before it runs, so that an answer that comes quickly finds its operation.
            Registry().AddOperation(request, id);
            request->RunWithCompletion(
                OnEngineQueued<const ::Online::InstallTasks&, const AsyncTaskStatus&>(
                    [id](MapLoaderImp& loader, const ::Online::InstallTasks& tasks, const AsyncTaskStatus& status)
                    { loader.UpdateAnswered(id, tasks, status); }),
                Library::ECallbackContext::Dispatcher);
        });
    return id;
}

void MapLoaderImp::UpdateAnswered(OperationId id, const ::Online::InstallTasks& tasks, const AsyncTaskStatus& status)
{
    // A failed answer starts nothing, whatever tasks it carries.
    if (status.GetStatus() != AsyncTaskStatus::Success)
    {
        Finished(id, status,
                 [id](MapLoaderImp& loader, const OperationStatus& converted)
                 { EmitUpdateFinished(id, {}, loader, converted); });
        return;
    }
    MapPackageOperations updates;
    Started started;
    // The tasks may belong to different countries, so the progress sum is prepared per task, not
    // once for all as in InstallRecord. Nothing runs yet: starting waits until the answer with
    // these ids has been handed on.
    for (const auto& [packageId, task] : tasks)
    {
        const std::optional<Root::CString> country = PrepareCountrySplitProgressData(PackageForId(packageId));
        started.emplace_back(Register(packageId, task, updates, country), task);
    }
    // Decided before the answer goes, whose delivery unregisters the request: a forgotten request starts nothing.
    const bool wanted = Registry().OperationExists(id);
    Finished(id, AsyncTaskStatus(AsyncTaskStatus::Success),
             [id, updates](MapLoaderImp& loader, const OperationStatus& converted)
             { EmitUpdateFinished(id, updates, loader, converted); });
    if (wanted)
        Start(started);
}

MapLoaderImp::OperationId MapLoaderImp::AttachRunningMapPackageInstallations()
{
    const OperationId id = Registry().GenerateId();
    // Has to come before the engine call: AttachInstallations gives up when it does not find this
    // id in the registry.
    Registry().AddOperation(nullptr, id);
    OnEngine([this, id] { AttachInstallations(id); });
    return id;
}

void MapLoaderImp::AttachInstallations(OperationId id)
{
    MapPackageOperations attached;
    Started running;
    for (const InstallTask& task : Loader().LoadPendingInstallationTasks())
    {
        // Only this task type tells which package it installs; a task of another type is passed
        // over and gets no id.
        const auto installation = std::dynamic_pointer_cast<::Online::CAsyncInstallTask>(task);
        if (!installation)
            continue;
        const MapPackageImplPtr package = PackageForId(installation->InstallPackageId());
        // A country's sum goes on from the regions that still install.
        PrepareCountrySplitProgressData(package);
        const OperationId installId = Registry().GenerateId();
        Registry().AddOperation(task, installId);
        attached.emplace(installId, package);
        running.emplace_back(installId, task);
    }
    if (!Registry().OperationExists(id))
        return;
    // The converted status is ignored because this signal carries none; finding no pending
    // installs is also an answer, with an empty map.
    Finished(id, AsyncTaskStatus(AsyncTaskStatus::Success),
             [id, attached](MapLoaderImp& loader, const OperationStatus&)
             { loader.OnRunningInstallationsAttached.emit(id, attached); });
    // These tasks are attached with both handlers in one call, not run with RunWithCompletion as
    // new ones are.
    for (const auto& [installId, task] : running)
        Loader().AttachPackageInstallationTask(task, CompletionReporter(installId), ProgressReporter(installId));
}
}  // namespace Morva::MapLoader
