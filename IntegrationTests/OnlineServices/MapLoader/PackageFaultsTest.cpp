// Faults of the content server while an installed, loaded map is updated to a newer version (the build's Monaco
// with the guidance tags): each ends with a clear status, the installed map's files untouched and the map loaded,
// no partial file left, and nothing hangs.
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageState.h"
#include "Support/Content/ContentFaults.h"
#include "Support/Content/ContentFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Library/AsyncStatusPrinter.h"
#include "Support/Online/OnlineTestSupport.h"

#include "MapReader/Source/MapReader/MMFMap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;

namespace
{
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Monaco and the world map installed from the build's content and loaded; the server then offers the newer Monaco.
class PackageFaultsTest : public MorvaTest::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        const Online::MapPackages catalogue = Catalogue();
        for (const char* id : {"world", "mco"})
            ASSERT_TRUE(Run(catalogue.at(id)).IsSuccess()) << id;
        OnEngine([this] { m_manager->LoadMaps({Library::CIso("mco")}); });
        m_content.Serve(MorvaTest::ContentServer::BuildContent({MorvaTest::GuidanceMapsFolder()}));
        m_newer = Catalogue().at("mco");
    }

    // Runs the package's install task to its end; the status it ended with.
    AsyncTaskStatus Run(const Online::MapPackage& package)
    {
        Online::InstallTasks tasks;
        OnEngine([&] { tasks = Loader().InstallMapPackage(package); });
        return RunTasks(tasks);
    }
    AsyncTaskStatus RunTasks(const Online::InstallTasks& tasks)
    {
        EXPECT_EQ(tasks.size(), 1u);
        if (tasks.size() != 1)
            return AsyncTaskStatus();
        CCompletionProbe<const Online::InstallResult&> probe;
        probe.Run(*tasks.begin()->second);
        EXPECT_TRUE(probe.WaitFor(1, std::chrono::seconds(60)));
        OnEngine([] {});
        const auto completions = probe.Completions();
        EXPECT_EQ(completions.size(), 1u);
        return completions.empty() ? AsyncTaskStatus() : completions.front().second;
    }
    // The update of the newer Monaco through the loader's batch request, to its end.
    AsyncTaskStatus Update()
    {
        Library::CAsyncTaskPtr<const Online::InstallTasks&> request;
        OnEngine([&] { request = Loader().UpdateMapPackages({m_newer}); });
        EXPECT_TRUE(request);
        if (!request)
            return AsyncTaskStatus();
        CCompletionProbe<const Online::InstallTasks&> probe;
        probe.Run(*request);
        EXPECT_TRUE(probe.WaitFor(1, std::chrono::seconds(60)));
        const auto [tasks, status] = probe.Completions().front();
        return status.IsSuccess() ? RunTasks(tasks) : status;
    }

    // The installed Monaco is the older build's, loaded from the maps folder; no partial download is left.
    void ExpectTheOlderMonacoLoadedAndNothingLeft()
    {
        const std::filesystem::path maps = m_roots.Writable("maps");
        for (const auto& entry : std::filesystem::directory_iterator(maps / "mco.osm.2016.03"))
        {
            SCOPED_TRACE(entry.path().filename().string());
            EXPECT_EQ(FileBytes(entry.path()),
                      FileBytes(MorvaTest::ContentFolder() / "maps/mco.osm.2016.03" / entry.path().filename()));
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(maps))
            EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
        const auto map = m_manager->GetMap(Library::CIso("mco"));
        EXPECT_TRUE(map && !map->IsOnline());
        Online::EMapPackageState state = Online::EMapPackageState::Unknown;
        OnEngine([&] { state = Online::MapPackageState(Loader(), *m_manager, m_newer); });
        EXPECT_EQ(state, Online::EMapPackageState::UpdateAvailable);
    }

    Online::MapPackage m_newer;
};

TEST_F(PackageFaultsTest, TheUpdateWithoutAFaultReplacesTheMapAndLoadsItAgain)
{
    EXPECT_EQ(Update(), AsyncTaskStatus(AsyncTaskStatus::Success));
    EXPECT_EQ(FileBytes(m_roots.Writable("maps") + "/mco.osm.2016.03/mco.l2g"),
              FileBytes(MorvaTest::GuidanceMapsFolder() / "mco.osm.2016.03/mco.l2g"));
    const auto map = m_manager->GetMap(Library::CIso("mco"));
    EXPECT_TRUE(map && !map->IsOnline());
}

TEST_F(PackageFaultsTest, AnHtmlPageForTheCatalogueIsAnUnusableAnswer)
{
    m_content.SetChange("/c/api/list",
                        [](HttpReply)
                        {
                            return HttpReply::Answer(200, "<!DOCTYPE html><html><body>Maintenance</body></html>",
                                                     {{"Content-Type", "text/html"}});
                        });
    Library::CAsyncTaskPtr<std::vector<Online::MapPackage>> task;
    OnEngine([&] { task = Loader().CheckMapDataUpdateIsAvailable(); });
    CCompletionProbe<std::vector<Online::MapPackage>> probe;
    probe.Run(*task);
    ASSERT_TRUE(probe.WaitFor(1));
    EXPECT_TRUE(probe.Completions().front().first.empty());
    EXPECT_EQ(probe.Completions().front().second,
              AsyncTaskStatus(AsyncTaskStatus::HttpResponseError,
                              "Could not parse continents response or result is invalid"));
    ExpectTheOlderMonacoLoadedAndNothingLeft();
}

TEST_F(PackageFaultsTest, ACatalogueThatStallsEndsAtTheClientsTimeOutSayingSo)
{
    // The content server client's time-out of a transfer that brings no byte, and no limit of the whole exchange.
    OnEngine([this] { ProductServer().SetTimeout(2000, 0); });
    m_content.SetChange("/c/api/list", [](HttpReply) { return HttpReply::Act(HttpReply::EAction::Silence); });
    Library::CAsyncTaskPtr<std::vector<Online::MapPackage>> task;
    OnEngine([&] { task = Loader().CheckMapDataUpdateIsAvailable(); });
    CCompletionProbe<std::vector<Online::MapPackage>> probe;
    probe.Run(*task);
    ASSERT_TRUE(probe.WaitFor(1, std::chrono::seconds(30)));
    EXPECT_EQ(probe.Completions().front().second,
              AsyncTaskStatus(AsyncTaskStatus::Timeout, "no answer within the time-out: no data within 2 s"));
    ExpectTheOlderMonacoLoadedAndNothingLeft();
}

TEST_F(PackageFaultsTest, AnUpdateCancelledRightAfterTheCallEndsCancelled)
{
    Online::InstallTasks tasks;
    CCompletionProbe<const Online::InstallResult&> probe;
    OnEngine(
        [&]
        {
            tasks = Loader().InstallMapPackage(m_newer);
            ASSERT_EQ(tasks.size(), 1u);
            tasks.begin()->second->RunWithCompletion(probe.Handler(), Library::ECallbackContext::Dispatcher);
            tasks.begin()->second->Cancel();
        });
    ASSERT_TRUE(probe.WaitFor(1));
    OnEngine([] {});
    ASSERT_EQ(probe.Completions().size(), 1u);
    EXPECT_EQ(probe.Completions().front().second, AsyncTaskStatus(AsyncTaskStatus::Cancelled));
    ExpectTheOlderMonacoLoadedAndNothingLeft();
}

TEST_F(PackageFaultsTest, APackageFileThatStallsEndsAtTheClientsTimeOutSayingSo)
{
    // The content server client's time-out of a transfer that brings no byte holds for its package files too.
    OnEngine([this] { ProductServer().SetTimeout(2000, 0); });
    m_content.SetChange("/files/mco.osm.2016.03/mco.l2g",
                        [](HttpReply) { return HttpReply::Act(HttpReply::EAction::Silence); });
    const auto started = std::chrono::steady_clock::now();
    const AsyncTaskStatus status = Update();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(status, AsyncTaskStatus(AsyncTaskStatus::Error, "The package file mco.osm.2016.03/mco.l2g could not be "
                                                              "downloaded: no data within 2 s"));
    // Ended by the client's time-out, not by the downloads' own minute.
    EXPECT_LT(took, std::chrono::seconds(30));
    ExpectTheOlderMonacoLoadedAndNothingLeft();
}

class PackageFaultTest : public PackageFaultsTest, public testing::WithParamInterface<MorvaTest::ContentFault>
{
};

TEST_P(PackageFaultTest, EndsWithItsStatusAndLeavesTheInstalledMapAsItWas)
{
    // A request the server never answers ends by the content server client's time-out.
    OnEngine([this] { ProductServer().SetTimeout(0, 2000); });
    m_content.SetChange(GetParam().path, GetParam().change);
    EXPECT_EQ(Update(), GetParam().status);
    ExpectTheOlderMonacoLoadedAndNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(Faults, PackageFaultTest, testing::ValuesIn(MorvaTest::MonacoUpdateFaults()),
                         [](const testing::TestParamInfo<MorvaTest::ContentFault>& info) { return info.param.name; });
}  // namespace
