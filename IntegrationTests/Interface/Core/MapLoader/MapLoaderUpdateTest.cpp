// The public map loader's updates and re-attached installations over the build's content on the loopback content
// server, and the faults of an update: each ends with a clear status on the main thread, the installed Monaco
// untouched and loaded, no partial file left, nothing hanging.
#include "PublicMapLoaderFixture.h"

#include "Support/Content/ContentFaults.h"
#include "Support/Content/ContentServer.h"
#include "Support/Environment/BuildPaths.h"

#include "MapReader/Source/MapReader/MMFMap.h"

#include <fstream>
#include <iterator>

namespace InterfaceTest
{
namespace
{
using MorvaTest::HttpReply;

std::string FileBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string, with no failure of its own, so the
    // comparisons below show a missing counterpart as a difference from any file with content.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Monaco and the world map installed through the public map loader and Monaco loaded; the server then offers the
// newer Monaco (the build's with the guidance tags).
class MapLoaderUpdateTest : public PublicMapLoaderFixture
{
protected:
    void SetUp() override
    {
        PublicMapLoaderFixture::SetUp();
        m_monaco = Find(Group("europe"), "mco");
        ASSERT_TRUE(m_monaco);
        // The answer holds an operation for each package being installed, so one call for Monaco
        // brings the world map as well; each must succeed before Monaco is loaded.
        const MapPackageOperations installs = m_maps->InstallMapPackage(m_monaco);
        WaitForEnds(installs);
        for (const auto& [id, package] : installs)
            ASSERT_EQ(EndOf(id).status.kind, OperationStatus::Success) << package->packageId;
        m_maps->LoadMapPackages({m_monaco});
        ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.loaded.empty(); }));
        // Only the server's content changes here; what was installed stays on disk. m_monaco goes
        // on describing the older package, and the list asked for next gives m_newer.
        m_content.Serve(MorvaTest::ContentServer::BuildContent({MorvaTest::GuidanceMapsFolder()}));
        m_newer = Find(Group("europe"), "mco");
        ASSERT_TRUE(m_newer);
        // The first installation also reported bytes of "mco" up to its whole size; left in, those
        // reports would break the check that the update reaches its size once.
        m_heard.progress.clear();
    }

    // The update's answer; its installations ended.
    CMapLoaderHeard::Operations Update(const MapPackages& packages)
    {
        // Earlier answers stay in the list, so the wait is for it to grow past its present length;
        // the id then shows that the new answer belongs to this call.
        const size_t before = m_heard.updates.size();
        const OperationId id = m_maps->UpdateMapPackages(packages);
        if (!RunMainQueueUntil([&] { return m_heard.updates.size() > before; }, std::chrono::seconds(60)))
        {
            ADD_FAILURE() << "the update was not answered";
            return {};
        }
        EXPECT_EQ(m_heard.updates.back().id, id);
        const CMapLoaderHeard::Operations answer = m_heard.updates.back();
        // The answer only tells which installations were started; each ends later with its own
        // signal. A refused update has none, so there is no end to wait for.
        WaitForEnds(answer.operations);
        return answer;
    }
    // The status the update of Monaco ended with: its request's, or its installation's.
    OperationStatus UpdateMonaco()
    {
        const CMapLoaderHeard::Operations answer = Update({m_newer});
        if (answer.status.kind != OperationStatus::Success)
        {
            EXPECT_TRUE(answer.operations.empty());
            return answer.status;
        }
        EXPECT_EQ(answer.operations.size(), 1u);
        // The expectation above does not stop the function, so an empty answer is caught here
        // before begin() is dereferenced.
        return answer.operations.empty() ? OperationStatus() : EndOf(answer.operations.begin()->first).status;
    }
    void ExpectTheOlderMonacoLoadedAndNothingLeft()
    {
        const std::filesystem::path maps = m_roots.Writable("maps");
        // The walk is over the installed folder, so a file the update left behind has no
        // counterpart in the build's content and fails the comparison unless it is empty.
        for (const auto& entry : std::filesystem::directory_iterator(maps / "mco.osm.2016.03"))
        {
            SCOPED_TRACE(entry.path().filename().string());
            EXPECT_TRUE(FileBytes(entry.path()) ==
                        FileBytes(MorvaTest::ContentFolder() / "maps/mco.osm.2016.03" / entry.path().filename()));
        }
        ExpectNoPartialFiles();
        const auto map = m_manager->GetMap(Library::CIso("mco"));
        EXPECT_TRUE(map && !map->IsOnline());
        // The newer package must still be on offer after the failed or cancelled work, not taken
        // for installed.
        EXPECT_EQ(m_newer->status(), EMapLoadStatus::UpdateAvailable);
    }

    std::shared_ptr<MapPackage> m_monaco;
    std::shared_ptr<MapPackage> m_newer;
};

TEST_F(MapLoaderUpdateTest, TheCheckFindsTheNewerMonacoAndItsUpdateReplacesTheLoadedMap)
{
    const OperationId check = m_maps->CheckForMapDataUpdate();
    const size_t before = m_heard.lists.size();
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_heard.lists.size() > before; }));
    EXPECT_EQ(m_heard.lists.back().id, check);
    EXPECT_EQ(m_heard.lists.back().status.kind, OperationStatus::Success) << m_heard.lists.back().status.message;
    // The world map is installed as well, but the server has nothing newer of it, so Monaco alone
    // is listed.
    ASSERT_EQ(m_heard.lists.back().packages.size(), 1u);
    const std::shared_ptr<MapPackage> newer = m_heard.lists.back().packages.front();
    EXPECT_EQ(newer->packageId, "mco");

    const CMapLoaderHeard::Operations answer = Update({newer});
    EXPECT_EQ(answer.status.kind, OperationStatus::Success);
    ASSERT_EQ(answer.operations.size(), 1u);
    const OperationId install = answer.operations.begin()->first;
    EXPECT_EQ(EndOf(install).status.kind, OperationStatus::Success) << EndOf(install).status.message;
    ExpectGrowingToItsSizeOnce(m_heard.progress, "mco", newer->sizeOnDisk);
    EXPECT_TRUE(FileBytes(m_roots.Writable("maps") + "/mco.osm.2016.03/mco.l2g") ==
                FileBytes(MorvaTest::GuidanceMapsFolder() / "mco.osm.2016.03/mco.l2g"));
    // No second load is asked for: the update itself must put the new map in place of the loaded
    // one.
    EXPECT_EQ(newer->status(), EMapLoadStatus::Loaded);
    EXPECT_TRUE(m_heard.bOnMain);
}

TEST_F(MapLoaderUpdateTest, AnUpdateOfNothingOrOfACurrentPackageIsRefused)
{
    // A refusal comes as an ordinary answer with an error status, both for an empty list and for
    // the world map, which is installed and has no newer version.
    for (const MapPackages& packages : {MapPackages{}, MapPackages{Find(Group("europe"), "world")}})
    {
        const CMapLoaderHeard::Operations answer = Update(packages);
        EXPECT_TRUE(answer.operations.empty());
        EXPECT_EQ(answer.status.kind, OperationStatus::Error);
        EXPECT_EQ(answer.status.message, "Map packages update error");
    }
}

TEST_F(MapLoaderUpdateTest, AnInstallCancelledRightAfterTheCallEndsCancelled)
{
    const MapPackageOperations installs = m_maps->InstallMapPackage(Find(Group("europe"), "and"));
    ASSERT_EQ(installs.size(), 1u);
    // The main queue has not been run since the call, so the cancellation goes in before the test
    // has heard anything of the installation.
    Morva::Operations::OperationsManagerImpl::SharedOperationsManager().CancelOperation(installs.begin()->first);
    WaitForEnds(installs);
    EXPECT_EQ(EndOf(installs.begin()->first).status.kind, OperationStatus::Cancelled);
    EXPECT_EQ(Find(Group("europe"), "and")->status(), EMapLoadStatus::NotInstalled);
    ExpectTheOlderMonacoLoadedAndNothingLeft();
}

class MapLoaderUpdateFaultTest : public MapLoaderUpdateTest, public testing::WithParamInterface<MorvaTest::ContentFault>
{
};

TEST_P(MapLoaderUpdateFaultTest, EndsWithItsStatusAndLeavesTheInstalledMapAsItWas)
{
    // A request the server never answers ends by the content server client's time-out.
    OnEngine([this] { ProductServer().SetTimeout(0, 2000); });
    // The fault goes in after the set-up, whose lists and downloads therefore ran undisturbed.
    m_content.SetChange(GetParam().path, GetParam().change);
    const OperationStatus status = UpdateMonaco();
    const OperationStatus expected =
        Morva::Operations::OperationsManagerImpl::AsyncStatusToOperationStatus(GetParam().status);
    EXPECT_EQ(status.kind, expected.kind);
    EXPECT_EQ(status.message, expected.message);
    ExpectTheOlderMonacoLoadedAndNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(Faults, MapLoaderUpdateFaultTest, testing::ValuesIn(MorvaTest::MonacoUpdateFaults()),
                         [](const testing::TestParamInfo<MorvaTest::ContentFault>& info) { return info.param.name; });

class MapLoaderAttachTest : public PublicMapLoaderFixture
{
};

TEST_F(MapLoaderAttachTest, AnInstallRunningWhenTheProcessEndedIsAttachedAgainAndEndsWhole)
{
    // With nothing to attach there is still an answer, an empty one. It stays in the list, which
    // is why the wait after the restart is for a second entry.
    const OperationId nothing = m_maps->AttachRunningMapPackageInstallations();
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.attached.empty(); }));
    EXPECT_EQ(m_heard.attached.front().id, nothing);
    EXPECT_TRUE(m_heard.attached.front().operations.empty());

    const std::shared_ptr<MapPackage> andorra = Find(Group("europe"), "and");
    ASSERT_TRUE(andorra);
    // Slow enough that the restart comes while the files download.
    const std::vector<Online::DownloadableFile> files =
        std::static_pointer_cast<Morva::MapLoader::MapPackageImpl>(andorra)->OnlineRecord().mFiles;
    // Pieces of 16 KiB sent 200 ms apart come to about 80 KiB a second, so a file of 1 MiB would
    // take nearly 13 seconds.
    for (const Online::DownloadableFile& file : files)
        m_content.SetChange(std::string("/files/") + file.mFile.GetBuffer(), [](HttpReply reply)
                            { return HttpReply::Paced(reply.body, 16 * 1024, std::chrono::milliseconds(200)); });
    const MapPackageOperations installs = m_maps->InstallMapPackage(andorra);
    // A report above zero bytes proves that a download has begun, so the restart interrupts work
    // under way rather than work still to start.
    ASSERT_TRUE(RunMainQueueUntil(
        [&]
        {
            for (const CMapLoaderHeard::Progress& progress : m_heard.progress)
            {
                if (progress.packageId == "and" && progress.downloaded > 0)
                    return true;
            }
            return false;
        }));
    RestartAll();
    // m_heard outlives the restart, so the reports of the first run are dropped and the growth
    // check sees the attached installation alone.
    m_heard.progress.clear();
    for (const Online::DownloadableFile& file : files)
        m_content.SetChange(std::string("/files/") + file.mFile.GetBuffer(), {});

    const OperationId request = m_maps->AttachRunningMapPackageInstallations();
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_heard.attached.size() == 2; }));
    EXPECT_EQ(m_heard.attached.back().id, request);
    const MapPackageOperations attached = m_heard.attached.back().operations;
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached.begin()->second->packageId, "and");
    WaitForEnds(attached);
    EXPECT_EQ(EndOf(attached.begin()->first).status.kind, OperationStatus::Success);
    ExpectGrowingToItsSizeOnce(m_heard.progress, "and", andorra->sizeOnDisk);
    ExpectNoPartialFiles();
    EXPECT_EQ(andorra->status(), EMapLoadStatus::Unknown) << "a package of the map loader that has gone";
    // The package that came with the attached operation belongs to the new map loader and knows
    // its state: installed, but not loaded, as no load was asked for.
    EXPECT_EQ(attached.begin()->second->status(), EMapLoadStatus::Unloaded);
}
}  // namespace
}  // namespace InterfaceTest
