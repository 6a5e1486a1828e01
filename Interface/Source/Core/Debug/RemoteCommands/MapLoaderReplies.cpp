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

void MapLoaderReplies::MapGroupsLoaded(const OperationId, const std::vector<MapLoader::MapGroup>& groups,
                                       const OperationStatus& status)
{
    SendAnswer(Succeeded(status) ? GroupsLoadedAnswer(groups) : StateAnswer(false));
}

void MapLoaderReplies::MapPackagesLoaded(const OperationId, const MapLoader::MapPackages& packages,
                                         const OperationStatus& status)
{
    if (!Succeeded(status))
    {
        SendAnswer(StateAnswer(false));
        return;
    }
    m_packages->Replace(packages);
    SendAnswer(PackagesLoadedAnswer(packages));
}

void MapLoaderReplies::MapInstallFinished(const OperationId, const std::shared_ptr<MapLoader::MapPackage>& package,
                                          const OperationStatus& status)
{
    SendAnswer(Succeeded(status) && package ? InstallFinishedAnswer(*package) : StateAnswer(false));
}

void MapLoaderReplies::MapUninstallFinished(const OperationId, const std::shared_ptr<MapLoader::MapPackage>& package,
                                            const OperationStatus& status)
{
    SendAnswer(Succeeded(status) && package ? UninstallFinishedAnswer(*package) : StateAnswer(false));
}
}  // namespace Morva::Debug
