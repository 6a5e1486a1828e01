/*
 * Turns install and uninstall requests into engine tasks, giving each task an operation id under
 * which its end, and for installs its progress, is signalled. The caller waits while the engine
 * side fills the map of ids and packages it gets back. An install registers all tasks of a record
 * before it starts the first one. Reports from a running task arrive on the engine side, where the
 * country sums are kept, and go on to the main side, where the signals are emitted. A request for
 * which the engine gives no tasks still gets an id and ends with an error signal.
 */
#include "Core/MapLoader/MapLoaderImpl.h"

#include "Core/Operations/OperationsManagerImpl.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace Morva::MapLoader
{
namespace
{
using Library::AsyncTaskStatus;
using Operations::OperationsManagerImpl;

bool Succeeded(const AsyncTaskStatus& status)
{
    return status.GetStatus() == AsyncTaskStatus::Success;
}
}  // namespace

MapPackageOperations MapLoaderImp::InstallMapPackage(const std::shared_ptr<MapPackage>& package)
{
    const MapPackageImplPtr requested = Own(package);
    // Held by value, so the loop below walks a map that no other thread changes.
    const std::unordered_map<std::string, MapPackageImplPtr> required = RequiredPackages();
    MapPackageOperations operations;
    // The lambda fills locals through references and the result is returned right after, so this
    // has to be the waiting call: a queued one would run after the locals are gone.
    OnEngineWaited(
        [&]
        {
            // The required packages missing first; the requested one once, even when it is one of them, so that
            // its install is not refused as already running.
            for (const auto& [id, candidate] : required)
            {
                if (id != requested->packageId && candidate->status() == EMapLoadStatus::NotInstalled)
                    InstallRecord(candidate->OnlineRecord(), candidate, operations);
            }
            InstallRecord(requested->OnlineRecord(), requested, operations);
        });
    return operations;
}

// Installs one record, which may give several tasks, such as one per region of a country. The
// tasks are added to the caller's map, so several calls can share one map, and a record that fails
// to start does not stop the others.
void MapLoaderImp::InstallRecord(const ::Online::MapPackage& record, const MapPackageImplPtr& package,
                                 MapPackageOperations& operations)
{
    const ::Online::InstallTasks tasks = Loader().InstallMapPackage(record);
    if (tasks.empty())
        return StartFailed(package, operations, "Map packages install error", /*install=*/true);
    const std::optional<Root::CString> country = PrepareCountrySplitProgressData(package);
    // Two passes on purpose: with every task registered and every region added to the country's
    // sum first, a task that reports at once finds its operation and a complete sum.
    Started started;
    for (const auto& [packageId, task] : tasks)
        started.emplace_back(Register(packageId, task, operations, country), task);
    Start(started);
}

// Opens the progress sum of a country when the package calls for one. The returned id is the
// country under which Register adds the regions; without a value, Register adds none.
std::optional<Root::CString> MapLoaderImp::PrepareCountrySplitProgressData(const MapPackageImplPtr& package)
{
    return m_countrySplit.Prepare(Root::CString(package->packageId.c_str()), ParentPackageId(package),
                                  !package->subregions.empty(), package->sizeOnDisk);
}

// Gives a task its id and enters it wherever later reports look it up: the caller's map, the
// registry and, for a country in regions, the sum, with the region's size on disk as its share.
// The task is not started here; the progress handler is set now so that no early report is lost.
MapLoaderImp::OperationId MapLoaderImp::Register(const Root::CString& packageId, const InstallTask& task,
                                                 MapPackageOperations& operations,
                                                 const std::optional<Root::CString>& country)
{
    const OperationId id = Registry().GenerateId();
    const MapPackageImplPtr package = PackageForId(packageId);
    operations.emplace(id, package);
    Registry().AddOperation(task, id);
    if (country)
        m_countrySplit.AddRegion(*country, packageId, package->sizeOnDisk);
    task->SetProgressHandler(ProgressReporter(id));
    return id;
}

void MapLoaderImp::Start(const Started& started)
{
    for (const auto& [id, task] : started)
        task->RunWithCompletion(CompletionReporter(id), Library::ECallbackContext::Dispatcher);
}

// Ends a request that has no task in the same way as one that has: the id is in the caller's map
// and in the registry (with a null task) before the error is passed to Finished. The flag picks
// the signal, install or uninstall.
void MapLoaderImp::StartFailed(const MapPackageImplPtr& package, MapPackageOperations& operations,
                               const char* message, bool install)
{
    const OperationId id = Registry().GenerateId();
    operations.emplace(id, PackageForId(Root::CString(package->packageId.c_str())));
    Registry().AddOperation(nullptr, id);
    Finished(id, AsyncTaskStatus(AsyncTaskStatus::Error, message),
             [id, package, install](MapLoaderImp& loader, const OperationStatus& status)
             { (install ? loader.OnInstallFinished : loader.OnUninstallFinished).emit(id, package, status); });
}

std::function<void(const ::Online::InstallProgress&)> MapLoaderImp::ProgressReporter(OperationId id)
{
    return OnEngineQueued<const ::Online::InstallProgress&>(
        [id](MapLoaderImp& loader, const ::Online::InstallProgress& progress)
        { loader.ReportMapInstallProgress(id, progress); });
}

std::function<void(const ::Online::InstallResult&, const AsyncTaskStatus&)>
MapLoaderImp::CompletionReporter(OperationId id)
{
    return OnEngineQueued<const ::Online::InstallResult&, const AsyncTaskStatus&>(
        [id](MapLoaderImp& loader, const ::Online::InstallResult& result, const AsyncTaskStatus& status)
        { loader.ReportMapInstallCompleted(id, result, status); });
}

// Signals the progress of the package itself and then, if it has a parent, the summed progress of
// the country under the same operation id. Listeners therefore tell the two apart by the package
// in the report, not by the id.
void MapLoaderImp::ReportMapInstallProgress(OperationId id, const ::Online::InstallProgress& progress)
{
    // A report with both sizes zero says nothing yet and is dropped; one with a total of 500 and 0
    // downloaded passes and shows the start.
    if (progress.mTotalSize == 0 && progress.mDownloadedSize == 0)
        return;
    const MapPackageImplPtr package = PackageForId(progress.mPackageId);
    const MapPackageInstallProgress region{{progress.mTotalSize, progress.mDownloadedSize}, package};
    OnMain([id, region](MapLoaderImp& loader) { loader.OnInstallProgress.emit(id, region); });
    const Root::CString parentId = ParentPackageId(package);
    if (parentId.IsEmpty())
        return;
    // No sum means that the region or its country was not prepared; the region's own progress has
    // already been sent by then, so just the country's report is left out.
    const std::optional<::Online::InstallProgress> sum = m_countrySplit.Report(progress, parentId);
    if (!sum)
    {
        MORVA_LOG(Warn) << "Unable to find corresponding parent map package (id=" << parentId
                        << ") to calculate download progress for map package with id=" << progress.mPackageId;
        return;
    }
    const MapPackageInstallProgress country{{sum->mTotalSize, sum->mDownloadedSize}, PackageForId(parentId)};
    OnMain([id, country](MapLoaderImp& loader) { loader.OnInstallProgress.emit(id, country); });
}

void MapLoaderImp::ReportMapInstallCompleted(OperationId id, const ::Online::InstallResult& result,
                                             const AsyncTaskStatus& status)
{
    // Looked up again after the install, so the package carries the catalogue record as it is now.
    const MapPackageImplPtr package = PackageForId(result.mPackageId);
    // Done before the main side is told, and also for an operation that is no longer registered,
    // so that the country's sum does not keep waiting for this region.
    CleanupCountrySplitInstallProgress(package, !Succeeded(status));
    OnMain(
        [id, package, status](MapLoaderImp& loader)
        {
            {
                // An entry is replaced, never added, and this happens whether or not the operation
                // still exists. The inner block ends the lock before the signal, so listeners do
                // not run under it.
                std::lock_guard lock(loader.m_requiredMutex);
                if (const auto required = loader.m_required.find(package->packageId);
                    required != loader.m_required.end())
                    required->second = package;
            }
            // An operation removed in the meantime gets no finish signal. Otherwise it stays
            // registered while the listeners run and is removed after them.
            if (!Registry().OperationExists(id))
                return;
            loader.OnInstallFinished.emit(id, package, OperationsManagerImpl::AsyncStatusToOperationStatus(status));
            Registry().RemoveOperation(id);
        });
}

void MapLoaderImp::CleanupCountrySplitInstallProgress(const MapPackageImplPtr& package, bool failed)
{
    const Root::CString parentId = ParentPackageId(package);
    if (parentId.IsEmpty())
        return;
    // A false result is just logged: the finish signal of the region does not depend on the sum.
    if (!m_countrySplit.Complete(Root::CString(package->packageId.c_str()), parentId, failed))
        MORVA_LOG(Warn) << "Country split map download progress data are corrupted, map package id = "
                        << package->packageId;
}

// Works like the install but without country sums or progress handlers, so each task can be
// started as soon as it is registered. The completion is queued to the engine side and ends in
// Uninstalled.
MapPackageOperations MapLoaderImp::UninstallMapPackage(const std::shared_ptr<MapPackage>& package)
{
    const MapPackageImplPtr own = Own(package);
    MapPackageOperations operations;
    OnEngineWaited(
        [&]
        {
            const ::Online::UninstallTasks tasks = Loader().UninstallMapPackage(own->OnlineRecord());
            if (tasks.empty())
                return StartFailed(own, operations, "Map packages uninstall error", /*install=*/false);
            for (const auto& [packageId, task] : tasks)
            {
                const OperationId id = Registry().GenerateId();
                // Looked up now: the installed packages forget it once its files are gone.
                const MapPackageImplPtr removed = PackageForId(packageId);
                operations.emplace(id, removed);
                Registry().AddOperation(task, id);
                // The result's own package id is ignored: the handler carries the package looked
                // up above, which the finish signal then names.
                task->RunWithCompletion(
                    OnEngineQueued<const ::Online::InstallResult&, const AsyncTaskStatus&>(
                        [id, removed](MapLoaderImp& loader, const ::Online::InstallResult&,
                                      const AsyncTaskStatus& status) { loader.Uninstalled(id, removed, status); }),
                    Library::ECallbackContext::Dispatcher);
            }
        });
    return operations;
}

void MapLoaderImp::Uninstalled(OperationId id, const MapPackageImplPtr& package, const AsyncTaskStatus& status)
{
    Finished(id, status,
             [id, package](MapLoaderImp& loader, const OperationStatus& converted)
             { loader.OnUninstallFinished.emit(id, package, converted); });
}
}  // namespace Morva::MapLoader
