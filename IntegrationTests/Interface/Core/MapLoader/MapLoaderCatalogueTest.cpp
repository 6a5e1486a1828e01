// The public map loader over the build's content on the loopback content server: the catalogue's groups and
// packages, installing with progress (a country's summed over its regions), loading, unloading and uninstalling, each
// answered on the main thread; a country's values and the cache of streamed maps cleared.
#include "PublicMapLoaderFixture.h"

#include "Support/Content/ContentServer.h"

#include <algorithm>

namespace InterfaceTest
{
namespace
{
using MorvaTest::HttpReply;

// Takes the public map loader through its whole cycle against the local content server: list,
// install, load, unload, uninstall. A call returns an operation id or a map of ids to packages at
// once, and the outcome arrives later in m_heard when the test runs the main queue. So each test
// first waits for the expected number of answers and only then reads them. Packages obtained from
// a list are kept and their status() is read again after each step.
class MapLoaderCatalogueTest : public PublicMapLoaderFixture
{
protected:
    std::vector<std::string> RequiredIds() const;
};

// Sorted, so a comparison does not depend on the order of the packages; the expected lists must be
// in alphabetical order too. Duplicates are kept, so a package listed twice makes a comparison
// fail.
std::vector<std::string> IdsOf(const MapPackages& packages)
{
    std::vector<std::string> ids;
    for (const std::shared_ptr<MapPackage>& package : packages)
        ids.push_back(package->packageId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The operation ids are dropped and only the packages compared, since the ids differ from call to
// call. Two operations for one package would show as its id twice.
std::vector<std::string> IdsOf(const MapPackageOperations& operations)
{
    MapPackages packages;
    for (const auto& [id, package] : operations)
        packages.push_back(package);
    return IdsOf(packages);
}

// Reads m_maps anew at each call, so after a restart it shows what the loader holds then.
std::vector<std::string> MapLoaderCatalogueTest::RequiredIds() const
{
    MapPackages required;
    for (const auto& [id, package] : m_maps->RequiredPackages())
        required.push_back(package);
    return IdsOf(required);
}

TEST_F(MapLoaderCatalogueTest, TheCataloguesGroupsAndPackagesAnswerUnderTheirOwnIds)
{
    const OperationId first = m_maps->GetMapGroups();
    const OperationId second = m_maps->GetMapGroups();
    EXPECT_NE(first, second);
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_heard.groups.size() == 2; }));
    // The sum holds whichever answer comes first: ids 5 and 6 give 11 in both orders.
    EXPECT_EQ(m_heard.groups[0].first + m_heard.groups[1].first, first + second);
    const std::vector<Morva::MapLoader::MapGroup>& groups = m_heard.groups[0].second;
    ASSERT_FALSE(groups.empty());
    EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [](const Morva::MapLoader::MapGroup& group)
                            { return group.groupId == "europe" && group.title == "Europe"; }));

    const MapPackages europe = Group("europe");
    EXPECT_EQ(IdsOf(europe), (std::vector<std::string>{"and", "aut", "deu", "lie", "mco", "rus", "world"}));
    const std::shared_ptr<MapPackage> germany = Find(europe, "deu");
    ASSERT_TRUE(germany);
    EXPECT_EQ(germany->countryIso, "de");
    ASSERT_EQ(germany->subregions.size(), 2u);
    // A region carries two ids: this one has the subregion id deu01, while its operations and
    // reports go by the package id deu-west.
    EXPECT_EQ(germany->subregions[0]->subregionId, "deu01");
    EXPECT_EQ(germany->subregions[1]->subregionId, "deu02");
    EXPECT_GT(germany->subregions[0]->sizeOnDisk, 0u);
    EXPECT_TRUE(Find(europe, "world")->isGlobe);
    EXPECT_EQ(Find(europe, "mco")->status(), EMapLoadStatus::NotInstalled);
    EXPECT_EQ(RequiredIds(),
              std::vector<std::string>{"world"});
    EXPECT_TRUE(m_heard.bOnMain);
}

TEST_F(MapLoaderCatalogueTest, AnHtmlPageForAListIsAFailedAnswerAndTheRequiredPackagesStay)
{
    // This good list brings in the required packages and is the first entry of m_heard.lists,
    // which is why the wait below is for two.
    Group("europe");
    m_content.SetChange("/c/api/list",
                        [](HttpReply)
                        {
                            // The status stays 200, so the failure has to be found from the page
                            // itself or its content type, not from the HTTP code.
                            return HttpReply::Answer(200, "<!DOCTYPE html><html><body>Maintenance</body></html>",
                                                     {{"Content-Type", "text/html"}});
                        });
    const OperationId id = m_maps->GetMapPackagesForGroup("europe");
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_heard.lists.size() == 2; }));
    EXPECT_EQ(m_heard.lists.back().id, id);
    EXPECT_TRUE(m_heard.lists.back().packages.empty());
    EXPECT_EQ(m_heard.lists.back().status.kind, OperationStatus::HttpResponseError);
    EXPECT_EQ(m_maps->RequiredPackages().size(), 1u);
}

// The required packages outlive the process: after a restart, before any list, an install takes the world map
// first; a list of another group keeps them.
TEST_F(MapLoaderCatalogueTest, TheRequiredPackagesOutliveARestart)
{
    // Taken before the restart, so that the install below needs no new list, which could bring the
    // required packages in again and hide whether they were kept.
    const std::shared_ptr<MapPackage> monaco = Find(Group("europe"), "mco");
    ASSERT_TRUE(monaco);
    RestartAll();
    EXPECT_EQ(RequiredIds(),
              std::vector<std::string>{"world"});
    const MapPackageOperations installs = m_maps->InstallMapPackage(monaco);
    EXPECT_EQ(IdsOf(installs), (std::vector<std::string>{"mco", "world"}));
    WaitForEnds(installs);
    // Waits for a list of a group other than the one the required package was first heard with.
    Group("asia");
    EXPECT_EQ(m_maps->RequiredPackages().count("world"), 1u);
}

// A list cancelled while the server keeps silent, or right after the call returned, is answered once, Cancelled
// without records, and leaves the registry.
TEST_F(MapLoaderCatalogueTest, AListCancelledIsAnsweredCancelledOnce)
{
    Morva::Operations::OperationsManagerImpl& registry =
        Morva::Operations::OperationsManagerImpl::SharedOperationsManager();
    // Without a reply the operation stays open, so the cancellation is what ends it.
    m_content.SetChange("/c/api/list", [](HttpReply) { return HttpReply::Act(HttpReply::EAction::Silence); });
    const OperationId packages = m_maps->GetMapPackagesForGroup("europe");
    // The empty engine task puts a step of the engine between the call and the check, so this
    // cancellation meets a request under way, unlike the one for the groups below.
    OnEngine([] {});
    EXPECT_TRUE(registry.OperationExists(packages));
    registry.CancelOperation(packages);
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.lists.empty(); }));
    const OperationId groups = m_maps->GetMapGroups();
    registry.CancelOperation(groups);
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.groups.empty(); }));
    OnEngine([] {});
    // The condition is never true, so the main queue runs for the full 200 ms. A second answer to
    // either operation would arrive here and break the size checks that follow.
    RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(200));
    ASSERT_EQ(m_heard.lists.size(), 1u);
    EXPECT_EQ(m_heard.lists[0].id, packages);
    EXPECT_EQ(m_heard.lists[0].status.kind, OperationStatus::Cancelled);
    EXPECT_TRUE(m_heard.lists[0].packages.empty());
    ASSERT_EQ(m_heard.groups.size(), 1u);
    EXPECT_EQ(m_heard.groups[0].first, groups);
    EXPECT_TRUE(m_heard.groups[0].second.empty());
    EXPECT_FALSE(registry.OperationExists(packages));
    EXPECT_FALSE(registry.OperationExists(groups));
}

TEST_F(MapLoaderCatalogueTest, AnInstalledPackageLoadsUnloadsAndUninstalls)
{
    const MapPackages europe = Group("europe");
    const std::shared_ptr<MapPackage> monaco = Find(europe, "mco");
    ASSERT_TRUE(monaco);
    // The required world map, not installed yet, comes first.
    const MapPackageOperations installs = m_maps->InstallMapPackage(monaco);
    EXPECT_EQ(IdsOf(installs), (std::vector<std::string>{"mco", "world"}));
    WaitForEnds(installs);
    // The ends may come in any order, so each is looked up by its operation id.
    for (const auto& [id, package] : installs)
        EXPECT_EQ(EndOf(id).status.kind, OperationStatus::Success) << package->packageId << EndOf(id).status.message;
    ExpectGrowingToItsSizeOnce(m_heard.progress, "mco", monaco->sizeOnDisk);
    ExpectNoPartialFiles();
    // Installing does not load: the package is on disk, but its map is not in use until
    // LoadMapPackages.
    EXPECT_EQ(monaco->status(), EMapLoadStatus::Unloaded);

    MapPackages installed;
    EXPECT_TRUE(m_maps->GetInstalledMapPackages(installed));
    // The world map was installed as well, yet it is not among the packages listed here.
    EXPECT_EQ(IdsOf(installed), std::vector<std::string>{"mco"});
    EXPECT_FALSE(m_maps->IsAnyMapLoaded());

    m_maps->LoadMapPackages({monaco});
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.loaded.empty(); }));
    EXPECT_EQ(m_heard.loaded.front().packageId, "mco");
    EXPECT_EQ(m_heard.loaded.front().status, EMapLoadStatus::Loaded);
    EXPECT_EQ(monaco->status(), EMapLoadStatus::Loaded);
    EXPECT_TRUE(m_maps->IsAnyMapLoaded());
    Morva::MapLoader::MapInfo info;
    // The code is accepted in upper case here and in lower case below. The result says whether the
    // country is known, not whether its values are: de, whose map is not installed, gives true
    // with an Unknown side, and zz gives false.
    EXPECT_TRUE(m_maps->GetMapInfo("MC", info));
    EXPECT_EQ(info.drivingSide, Morva::MapLoader::EDrivingSide::Right);
    EXPECT_FALSE(info.speedInMph);
    EXPECT_TRUE(m_maps->GetMapInfo("de", info));
    EXPECT_EQ(info.drivingSide, Morva::MapLoader::EDrivingSide::Unknown);
    EXPECT_FALSE(m_maps->GetMapInfo("zz", info));

    // Installed and current: an operation that fails at once.
    const MapPackageOperations again = m_maps->InstallMapPackage(monaco);
    // Must hold before begin() is dereferenced below, as an empty map has no first operation.
    ASSERT_EQ(IdsOf(again), std::vector<std::string>{"mco"});
    WaitForEnds(again);
    EXPECT_EQ(EndOf(again.begin()->first).status.kind, OperationStatus::Error);
    EXPECT_EQ(EndOf(again.begin()->first).status.message, "Map packages install error");

    m_maps->UnloadMapPackages({monaco});
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.unloaded.empty(); }));
    EXPECT_EQ(m_heard.unloaded.front().packageId, "mco");
    EXPECT_EQ(m_heard.unloaded.front().status, EMapLoadStatus::Unloaded);

    const MapPackageOperations removals = m_maps->UninstallMapPackage(monaco);
    ASSERT_EQ(IdsOf(removals), std::vector<std::string>{"mco"});
    WaitForEnds(removals);
    EXPECT_EQ(EndOf(removals.begin()->first).status.kind, OperationStatus::Success);
    ASSERT_EQ(EndOf(removals.begin()->first).packages.size(), 1u);
    EXPECT_EQ(EndOf(removals.begin()->first).packages.front()->packageId, "mco") << "the package removed, by its id";
    EXPECT_EQ(monaco->status(), EMapLoadStatus::NotInstalled);
    // Removing a package that is no longer installed still returns an operation, and the error
    // comes as its end rather than from the call.
    const MapPackageOperations none = m_maps->UninstallMapPackage(monaco);
    WaitForEnds(none);
    EXPECT_EQ(EndOf(none.begin()->first).status.message, "Map packages uninstall error");
    EXPECT_TRUE(m_heard.bOnMain);
}

TEST_F(MapLoaderCatalogueTest, ACountryInRegionsInstallsItsRegionsWithTheirSumAsItsProgressAndLoadsAsOne)
{
    const MapPackages europe = Group("europe");
    const std::shared_ptr<MapPackage> germany = Find(europe, "deu");
    ASSERT_TRUE(germany);
    const MapPackageOperations installs = m_maps->InstallMapPackage(germany);
    // The country has no operation of its own: its two regions and the required world map have one
    // each, and deu appears only in the progress reports.
    EXPECT_EQ(IdsOf(installs), (std::vector<std::string>{"deu-east", "deu-west", "world"}));
    WaitForEnds(installs);
    for (const auto& [id, package] : installs)
        EXPECT_EQ(EndOf(id).status.kind, OperationStatus::Success) << package->packageId;
    // For regions of 30 and 20 bytes the country's progress has to grow to 50.
    const uint64_t size = germany->subregions[0]->sizeOnDisk + germany->subregions[1]->sizeOnDisk;
    ExpectGrowingToItsSizeOnce(m_heard.progress, "deu", size);
    for (const std::shared_ptr<MapPackage>& region : germany->subregions)
        ExpectGrowingToItsSizeOnce(m_heard.progress, region->packageId, region->sizeOnDisk);
    // Each of the country's reports follows one of a region, under the region's operation.
    for (size_t i = 0; i < m_heard.progress.size(); ++i)
    {
        if (m_heard.progress[i].packageId != "deu")
            continue;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(m_heard.progress[i - 1].id, m_heard.progress[i].id);
        // If operation 7 installs deu-west, a deu report under 7 must directly follow a deu-west
        // report under 7. The at() call throws for an id that is not one of these installs.
        EXPECT_EQ(installs.at(m_heard.progress[i].id)->packageId, m_heard.progress[i - 1].packageId);
    }

    MapPackages installed;
    EXPECT_TRUE(m_maps->GetInstalledMapPackages(installed));
    // The regions installed are listed as one country with both below it, not as two packages.
    ASSERT_EQ(IdsOf(installed), std::vector<std::string>{"deu"});
    EXPECT_EQ(IdsOf(installed.front()->subregions), (std::vector<std::string>{"deu-east", "deu-west"}));
    EXPECT_EQ(germany->status(), EMapLoadStatus::Unloaded);

    m_maps->LoadMapPackages({germany});
    // The regions, then the country once (the map manager may load the world map beside them).
    const auto reported = [this]
    {
        std::vector<std::string> ids;
        for (const CMapLoaderHeard::Outcome& outcome : m_heard.loaded)
        {
            if (outcome.packageId != "world")
                ids.push_back(outcome.packageId + (outcome.status == EMapLoadStatus::Loaded ? "" : " not loaded"));
        }
        return ids;
    };
    ASSERT_TRUE(RunMainQueueUntil([&] { return reported().size() == 3; }));
    // The regions come in the order of the country's subregions, not alphabetically, so the list
    // is compared unsorted.
    EXPECT_EQ(reported(), (std::vector<std::string>{"deu-west", "deu-east", "deu"}));
    EXPECT_EQ(germany->status(), EMapLoadStatus::Loaded);
    // The country's values are those of its regions' maps.
    Morva::MapLoader::MapInfo info;
    EXPECT_TRUE(m_maps->GetMapInfo("DE", info));
    EXPECT_EQ(info.drivingSide, Morva::MapLoader::EDrivingSide::Right);

    // One region unloaded: the other stays loaded, so the country is not reported.
    m_maps->UnloadMapPackages({germany->subregions[0]});
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.unloaded.empty(); }));
    OnEngine([] {});
    // Delivers what is already queued without waiting longer, so a report for the country would be
    // counted by the size check below.
    RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0));
    ASSERT_EQ(m_heard.unloaded.size(), 1u);
    EXPECT_EQ(m_heard.unloaded.front().packageId, "deu-west");
    // One region out of use is enough for the country to read Unloaded, even though deu-east is
    // still loaded.
    EXPECT_EQ(germany->status(), EMapLoadStatus::Unloaded);

    // Clearing the streamed maps' cache touches no offline map: the region unloaded stays so, the other loaded.
    m_heard.loaded.clear();
    m_maps->ClearOnlineMapsCache();
    OnEngine([] {});
    RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0));
    EXPECT_TRUE(m_heard.loaded.empty());
    ASSERT_EQ(m_heard.unloaded.size(), 1u);
    EXPECT_EQ(germany->subregions[0]->status(), EMapLoadStatus::Unloaded);
    EXPECT_EQ(germany->subregions[1]->status(), EMapLoadStatus::Loaded);
}
}  // namespace
}  // namespace InterfaceTest
