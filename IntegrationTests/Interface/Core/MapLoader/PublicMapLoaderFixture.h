#pragma once

#include "Core/MapLoader/MapLoaderImpl.h"
#include "Core/Operations/OperationsManagerImpl.h"
#include "Support/Content/ContentFixture.h"
#include "Support/Interface/MainQueueFixture.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace InterfaceTest
{
using Morva::MapLoader::EMapLoadStatus;
using Morva::MapLoader::MapPackage;
using Morva::MapLoader::MapPackageOperations;
using Morva::MapLoader::MapPackages;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;

// What the map loader's signals told, in their order, and whether each came on the main thread.
struct CMapLoaderHeard : Morva::Sigslot::has_slots<>
{
    struct Answer
    {
        OperationId id = 0;
        MapPackages packages;
        OperationStatus status;
    };
    struct Progress
    {
        OperationId id = 0;
        std::string packageId;
        uint64_t total = 0;
        uint64_t downloaded = 0;
    };
    struct Outcome
    {
        std::string packageId;
        EMapLoadStatus status = EMapLoadStatus::Unknown;
    };
    struct Operations
    {
        OperationId id = 0;
        MapPackageOperations operations;
        OperationStatus status;
    };

    void Connect(Morva::MapLoader::MapLoaderSignals& signals);

    void Groups(const OperationId id, const std::vector<Morva::MapLoader::MapGroup>& answer, const OperationStatus&);
    void Listed(const OperationId id, const MapPackages& packages, const OperationStatus& status);
    void Progressed(const OperationId id, const Morva::MapLoader::MapPackageInstallProgress& sizes);
    void Installed(const OperationId id, const std::shared_ptr<MapPackage>& package, const OperationStatus& status);
    void Uninstalled(const OperationId id, const std::shared_ptr<MapPackage>& package, const OperationStatus& status);
    void Loaded(const std::shared_ptr<MapPackage>& package, const EMapLoadStatus status);
    void Unloaded(const std::shared_ptr<MapPackage>& package, const EMapLoadStatus status);
    void Updated(const OperationId id, const MapPackageOperations& answer, const OperationStatus& status);
    void Attached(const OperationId id, const MapPackageOperations& answer);

    std::vector<std::pair<OperationId, std::vector<Morva::MapLoader::MapGroup>>> groups;
    std::vector<Answer> lists;
    std::vector<Progress> progress;
    std::vector<Answer> installed;
    std::vector<Answer> uninstalled;
    std::vector<Outcome> loaded;
    std::vector<Outcome> unloaded;
    std::vector<Operations> updates;
    std::vector<Operations> attached;
    bool bOnMain = true;

private:
    void Heard() { bOnMain = bOnMain && Dispatch::IsMainThread(); }
};

// The engine with the online map loader over the build's content on the loopback server (ContentFixture), the main
// queue of the application, and the public map loader over both, whose signals are heard.
class PublicMapLoaderFixture : public MorvaTest::ContentFixture
{
protected:
    explicit PublicMapLoaderFixture(Context::EngineOptions options = {.modules = {}})
        : ContentFixture(std::move(options))
    {
    }

    void SetUp() override;
    void TearDown() override;

    // Ends the engine and the session as a process that ends does, then starts them and a new map loader.
    void RestartAll();
    // The packages of the group, as the loader answers them (the required ones kept by the loader).
    MapPackages Group(const std::string& groupId);
    static std::shared_ptr<MapPackage> Find(const MapPackages& packages, const std::string& id);
    // Runs the main queue until every operation has finished (installs and uninstalls alike).
    void WaitForEnds(const MapPackageOperations& operations, std::chrono::seconds timeout = std::chrono::seconds(60));
    // The end of the operation, which must have come.
    CMapLoaderHeard::Answer EndOf(OperationId id) const;
    bool RunMainQueueUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds timeout = std::chrono::seconds(30)) const
    {
        return Dispatch::RunMainQueueUntil(done, timeout);
    }
    // No ".partial" file in the maps folder.
    void ExpectNoPartialFiles() const;

    std::optional<ProvidedUIThreadDispatcher> m_ui;
    std::shared_ptr<Morva::MapLoader::MapLoaderImp> m_maps;
    CMapLoaderHeard m_heard;

private:
    void MakeMapLoader();
    void DropMapLoader();
};

// The downloaded bytes of the package's reports never go down, and the total is reached once, by the last one.
void ExpectGrowingToItsSizeOnce(const std::vector<CMapLoaderHeard::Progress>& progress, const std::string& packageId,
                                uint64_t size);
}  // namespace InterfaceTest
