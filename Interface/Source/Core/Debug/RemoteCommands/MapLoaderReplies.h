#pragma once

#include "Core/Debug/RemoteCommands/CommandAnswers.h"
#include "Core/Debug/RemoteCommands/RemotePackages.h"
#include "Core/MapLoader/MapLoader.h"
#include "Core/Private/MorvaSigslot.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Morva::Debug
{
// The map loader's answers, sent to the page: every emission of its groups, packages, install and uninstall signals,
// also of the application's own requests. The answer of an operation a page's command started goes to that page,
// any other to the page connected last. A package list replaces the list the commands look ids up in; a failed
// operation is sent as "handlers.failure();" alone. Connected, called and destroyed on the main thread, where the map
// loader's signals are; the commands start their operations through Start on the engine thread.
//
//   auto replies = std::make_shared<MapLoaderReplies>(packages);
//   replies->Connect(*Morva::MapLoader::MapLoader::SharedMapLoader());   // on the main thread
//   replies->Start([&] { return loader.GetMapGroups(); });               // while a page's command runs
class MapLoaderReplies final : public Sigslot::has_slots<>
{
public:
    using OperationId = Operations::OperationId;
    using OperationStatus = Operations::OperationStatus;

    explicit MapLoaderReplies(std::shared_ptr<RemotePackages> packages);

    void Connect(MapLoader::MapLoaderSignals& loader);

    // Runs the request, which gives an operation id or a map of them, and sends the answers of those operations to
    // the page whose command runs; no answer of them is sent before the ids are kept.
    template <class Request> void Start(Request&& request)
    {
        std::lock_guard lock(m_targetsMutex);
        Keep(request(), AnswerTarget::OfCommand());
    }

    void MapGroupsLoaded(const OperationId id, const std::vector<MapLoader::MapGroup>& groups,
                         const OperationStatus& status);
    void MapPackagesLoaded(const OperationId id, const MapLoader::MapPackages& packages, const OperationStatus& status);
    void MapInstallFinished(const OperationId id, const std::shared_ptr<MapLoader::MapPackage>& package,
                            const OperationStatus& status);
    void MapUninstallFinished(const OperationId id, const std::shared_ptr<MapLoader::MapPackage>& package,
                              const OperationStatus& status);

private:
    // Under the targets' mutex.
    void Keep(OperationId id, const AnswerTarget& target);
    void Keep(const MapLoader::MapPackageOperations& operations, const AnswerTarget& target);
    // The target kept for the operation, forgotten; no target for one no page started.
    AnswerTarget Take(OperationId id);

    const std::shared_ptr<RemotePackages> m_packages;
    std::mutex m_targetsMutex;
    std::unordered_map<OperationId, AnswerTarget> m_targets;
};
}  // namespace Morva::Debug
