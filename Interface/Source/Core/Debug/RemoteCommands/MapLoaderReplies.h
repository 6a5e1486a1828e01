#pragma once

#include "Core/Debug/RemoteCommands/RemotePackages.h"
#include "Core/MapLoader/MapLoader.h"
#include "Core/Private/MorvaSigslot.h"

#include <memory>
#include <vector>

namespace Morva::Debug
{
// The map loader's answers, sent to the page: every emission of its groups, packages, install and uninstall signals,
// also of the application's own requests. A package list replaces the list the commands look ids up in; a failed
// operation is sent as "handlers.failure();" alone. Connected, called and destroyed on the main thread, where the map
// loader's signals are.
//
//   auto replies = std::make_shared<MapLoaderReplies>(packages);
//   replies->Connect(*Morva::MapLoader::MapLoader::SharedMapLoader());   // on the main thread
class MapLoaderReplies final : public Sigslot::has_slots<>
{
public:
    using OperationId = Operations::OperationId;
    using OperationStatus = Operations::OperationStatus;

    explicit MapLoaderReplies(std::shared_ptr<RemotePackages> packages);

    void Connect(MapLoader::MapLoaderSignals& loader);

    void MapGroupsLoaded(const OperationId id, const std::vector<MapLoader::MapGroup>& groups,
                         const OperationStatus& status);
    void MapPackagesLoaded(const OperationId id, const MapLoader::MapPackages& packages, const OperationStatus& status);
    void MapInstallFinished(const OperationId id, const std::shared_ptr<MapLoader::MapPackage>& package,
                            const OperationStatus& status);
    void MapUninstallFinished(const OperationId id, const std::shared_ptr<MapLoader::MapPackage>& package,
                              const OperationStatus& status);

private:
    const std::shared_ptr<RemotePackages> m_packages;
};
}  // namespace Morva::Debug
