/*
 * Turns the map loader's signals into answers for the page that asked. Start keeps a target per
 * operation id; the handler of the signal with that id takes the target out and sends the result
 * or a failure through it. The target map is shared by the thread that starts operations and the
 * one that receives the signals, so a mutex guards it.
 */
#include "Core/Debug/RemoteCommands/MapLoaderReplies.h"

#include "Core/Debug/RemoteCommands/CommandAnswers.h"

#include <utility>

namespace Morva::Debug
{
namespace
{
bool Succeeded(const Operations::OperationStatus& status)
{
    return status.kind == Operations::OperationStatus::Success;
}
}  // namespace

MapLoaderReplies::MapLoaderReplies(std::shared_ptr<RemotePackages> packages) : m_packages(std::move(packages)) {}

void MapLoaderReplies::Connect(MapLoader::MapLoaderSignals& loader)
{
    loader.OnMapGroupsLoaded.connect(this, &MapLoaderReplies::MapGroupsLoaded);
    loader.OnMapPackagesLoaded.connect(this, &MapLoaderReplies::MapPackagesLoaded);
    loader.OnInstallFinished.connect(this, &MapLoaderReplies::MapInstallFinished);
    loader.OnUninstallFinished.connect(this, &MapLoaderReplies::MapUninstallFinished);
}

void MapLoaderReplies::Keep(OperationId id, const AnswerTarget& target)
{
    m_targets[id] = target;
}

void MapLoaderReplies::Keep(const MapLoader::MapPackageOperations& operations, const AnswerTarget& target)
{
    for (const auto& [id, package] : operations)
        Keep(id, target);
}

AnswerTarget MapLoaderReplies::Take(OperationId id)
{
    // Start holds this mutex from before the request until its ids are kept, so a signal that
    // fires early on another thread waits here instead of missing its target.
    std::lock_guard lock(m_targetsMutex);
    const auto found = m_targets.find(id);
    if (found == m_targets.end())
        return {};
    AnswerTarget target = found->second;
    m_targets.erase(found);
    return target;
}

void MapLoaderReplies::MapGroupsLoaded(const OperationId id, const std::vector<MapLoader::MapGroup>& groups,
                                       const OperationStatus& status)
{
    Take(id).Send(Succeeded(status) ? GroupsLoadedAnswer(groups) : StateAnswer(false));
}

void MapLoaderReplies::MapPackagesLoaded(const OperationId id, const MapLoader::MapPackages& packages,
                                         const OperationStatus& status)
{
    // Taken before the status is looked at, so a failed operation's entry is erased too.
    const AnswerTarget target = Take(id);
    if (!Succeeded(status))
    {
        target.Send(StateAnswer(false));
        return;
    }
    // Replaced before the answer goes out, so a page that installs at once finds the ids it was
    // just sent.
    m_packages->Replace(packages);
    target.Send(PackagesLoadedAnswer(packages));
}

void MapLoaderReplies::MapInstallFinished(const OperationId id, const std::shared_ptr<MapLoader::MapPackage>& package,
                                          const OperationStatus& status)
{
    // The answer dereferences the package, so a success that comes with a null one is answered as
    // a failure.
    Take(id).Send(Succeeded(status) && package ? InstallFinishedAnswer(*package) : StateAnswer(false));
}

void MapLoaderReplies::MapUninstallFinished(const OperationId id, const std::shared_ptr<MapLoader::MapPackage>& package,
                                            const OperationStatus& status)
{
    Take(id).Send(Succeeded(status) && package ? UninstallFinishedAnswer(*package) : StateAnswer(false));
}
}  // namespace Morva::Debug
