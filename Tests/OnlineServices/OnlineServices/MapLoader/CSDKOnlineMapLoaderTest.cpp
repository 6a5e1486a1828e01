/*
 * Tests the map loader against a content server on loopback and a maps folder on disk. The
 * server's replies supply the catalogue, while the folder decides what counts as installed, and
 * installedPackages.xml carries state from one loader to the next. The loader is created on first
 * use, so a test can first write the files and replies it should find. It is used and destroyed on
 * the engine thread, while the test thread waits for completions through probes.
 */
#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"

#include "Library/Source/App/CStorageFolders.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"
#include "Support/Threads/WaitUntil.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;
using Online::ISDKOnline;
using Online::MapPackage;
namespace Answers = MorvaTest::OnlineAnswers;
using namespace std::chrono_literals;

namespace
{
// Keeps the order of the packages, so comparisons also check the order in which the loader lists
// them.
std::vector<std::string> Ids(const std::vector<MapPackage>& packages)
{
    std::vector<std::string> ids;
    for (const MapPackage& package : packages)
        ids.emplace_back(package.mId.GetBuffer());
    return ids;
}

class CSDKOnlineMapLoaderTest : public CContentServerTest
{
protected:
    void TearDown() override
    {
        // The loader holds a raw pointer to the product server and works on the engine thread, so
        // it goes there first, before the base class is torn down.
        OnDispatcher([this] { m_pLoader.reset(); });
        CContentServerTest::TearDown();
    }

    Online::CSDKOnlineMapLoader& Loader()
    {
        // Created late on purpose: a loader may act on the saved state as soon as it exists. The
        // first call can come from inside an OnDispatcher block, as in MapsList, so that nested
        // call has to run at once instead of waiting for its own thread.
        if (!m_pLoader)
            OnDispatcher(
                [this]
                { m_pLoader = std::make_unique<Online::CSDKOnlineMapLoader>(m_pProductServer.get(), Dispatcher()); });
        return *m_pLoader;
    }
    // The list of the group, as the server answers it with this reply body.
    std::pair<std::vector<MapPackage>, AsyncTaskStatus> MapsList(const std::string& reply, const char* group = "")
    {
        m_server.Serve("/c/api/list", HttpReply::Answer(200, reply));
        Library::CAsyncTaskPtr<std::vector<MapPackage>> task;
        OnDispatcher([&] { task = Loader().LoadMapsList(group); });
        CCompletionProbe<std::vector<MapPackage>> probe;
        // The task does nothing until it is run; the probe starts it and collects its completions.
        // A list that never arrives fails the check below and then returns an empty pair, so that
        // the caller does not read a completion that is not there.
        probe.Run(*task);
        EXPECT_TRUE(probe.WaitFor(1));
        return probe.Completions().empty() ? std::pair{std::vector<MapPackage>{}, AsyncTaskStatus()}
                                           : probe.Completions()[0];
    }
    void WriteMapsFile(const std::string& relative, const std::string& content)
    {
        m_roots.Folder().WriteFile(MapsPath(relative), content);
    }

    std::unique_ptr<Online::CSDKOnlineMapLoader> m_pLoader;
};

TEST_F(CSDKOnlineMapLoaderTest, CatalogueRequestsNameTheirList)
{
    m_server.Serve("/c/api/list", HttpReply::Answer(200, Answers::Reply(Answers::MapGroups())));
    Library::CAsyncTaskPtr<std::vector<Online::MapGroup>> groups;
    OnDispatcher([&] { groups = Loader().LoadMapGroupsList(); });
    CCompletionProbe<std::vector<Online::MapGroup>> probe;
    probe.Run(*groups);
    ASSERT_TRUE(probe.WaitFor(1));
    EXPECT_EQ(probe.Completions()[0].first.size(), 2u);
    EXPECT_TRUE(probe.Completions()[0].second.IsSuccess());

    // An empty group asks for the whole catalogue, flat and recursive; a named group sends just
    // its own id. The group list above uses the same id as the whole catalogue but without the two
    // flags.
    MapsList(Answers::Reply(Answers::MapList()));
    MapsList(Answers::Reply(Answers::MapList()), "europe");
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The bodies are compared in the order of the calls, which is fixed because each call waits
    // for its completion before the next one starts.
    EXPECT_EQ(requests[0].body, "id=manage-maps");
    EXPECT_EQ(requests[1].body, "id=manage-maps&flat=1&recursive=1");
    EXPECT_EQ(requests[2].body, "id=europe");
    for (const auto& request : requests)
    {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/c/api/list");
        EXPECT_EQ(request.Header("authorization"), "Bearer T0K3N");
    }
}

TEST_F(CSDKOnlineMapLoaderTest, MapListAnswers)
{
    const std::string deu = R"({"id":"deu","title":"Germany","region":"deu","files":[{"path":"deu/deu.map","size":1,"crc":"1"}]})";
    const std::string bad = R"({"id":"bad","title":"Bad","region":"??","files":[{"path":"x/x.map","size":1,"crc":"1"}]})";
    // Three outcomes are kept apart. A list whose elements are all dropped is a success without
    // packages, a list that is empty or no list is an error in the list, and a non-zero result,
    // missing data or cut JSON is an error of the whole response.
    const struct
    {
        const char* name;
        std::string reply;
        AsyncTaskStatus status;
        std::vector<std::string> ids;
    } cases[] = {
        {"list in data", Answers::Reply(Answers::MapList()), AsyncTaskStatus(AsyncTaskStatus::Success), {"deu", "usa"}},
        {"data is the list", Answers::Reply("[" + deu + "]"), AsyncTaskStatus(AsyncTaskStatus::Success), {"deu"}},
        {"repeated and bad elements", Answers::Reply(R"({"list":[)" + deu + "," + bad + "," + deu + "]}"),
         AsyncTaskStatus(AsyncTaskStatus::Success), {"deu"}},
        {"only bad elements", Answers::Reply("[" + bad + "]"), AsyncTaskStatus(AsyncTaskStatus::Success), {}},
        {"empty list", Answers::Reply(R"({"list":[]})"),
         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "Error parsing continents response data"), {}},
        {"result not 0", Answers::Reply(Answers::MapList(), 3),
         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "Could not parse continents response or result is invalid"), {}},
        {"no data", R"({"result":0})",
         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "Could not parse continents response or result is invalid"), {}},
        {"cut JSON", Answers::Reply(Answers::MapList()).substr(0, 40),
         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "Could not parse continents response or result is invalid"), {}},
        {"list of another type", Answers::Reply(R"({"list":"deu"})"),
         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "Error parsing continents response data"), {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a warning from an earlier case is not counted again.
        CLogCapture log;
        const auto [packages, status] = MapsList(c.reply);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(Ids(packages), c.ids);
        // In that case "deu" comes twice with a bad element between: the first is kept, the second
        // is dropped with one warning, and the bad one does not add to the count.
        EXPECT_EQ(log.CountContaining("Product server returned multiple maps with id:deu, iso:[iso=deu] in single response."),
                  std::string(c.name) == "repeated and bad elements" ? 1u : 0u);
    }
}

TEST_F(CSDKOnlineMapLoaderTest, HttpFailuresCompleteWithTheirStatus)
{
    m_server.Serve("/c/api/list", HttpReply::Answer(503, ""));
    Library::CAsyncTaskPtr<std::vector<MapPackage>> task;
    OnDispatcher([&] { task = Loader().LoadMapsList(""); });
    CCompletionProbe<std::vector<MapPackage>> probe;
    probe.Run(*task);
    ASSERT_TRUE(probe.WaitFor(1));
    // The HTTP status is passed on as text in the status message, not as a number.
    EXPECT_EQ(probe.Completions()[0].second, AsyncTaskStatus(AsyncTaskStatus::HttpConnectionError, "503"));

    // Without a list id in the settings nothing is sent.
    OnDispatcher([this] { m_pLoader = std::make_unique<Online::CSDKOnlineMapLoader>(nullptr, Dispatcher()); });
    CCompletionProbe<std::vector<MapPackage>> refused;
    OnDispatcher([&] { task = Loader().LoadMapsList(""); });
    // Run already reports one completion when it returns: a refused request completes at once,
    // without waiting for the server.
    EXPECT_EQ(refused.Run(*task), 1u);
    EXPECT_EQ(refused.Completions()[0].second, AsyncTaskStatus(AsyncTaskStatus::HttpRequestError));
    // The one request is that of the 503 answer above; the refused call added none.
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(CSDKOnlineMapLoaderTest, ParentsComeFromTheAnswers)
{
    // Parents are known from list replies alone, so a list has to be loaded before the first
    // question.
    MapsList(Answers::Reply(Answers::MapList()));
    MapPackage california;
    california.mId = "usa-ca";
    MapPackage usa;
    usa.mId = "usa";
    MapPackage unknown;
    unknown.mId = "fra";
    OnDispatcher(
        [&]
        {
            // A package with nothing but its id set is enough for the lookup. Null means either a
            // package at the top level or one that no reply has named, so callers cannot tell
            // these two apart.
            const MapPackage* parent = Loader().ParentPackage(california);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->mId, "usa");
            EXPECT_EQ(Loader().ParentPackage(usa), nullptr);
            EXPECT_EQ(Loader().ParentPackage(unknown), nullptr);
        });
}

// After files were removed without the content server, the installed files are reported once connected, until the
// server accepts the report.
TEST_F(CSDKOnlineMapLoaderTest, InstallSyncReportsTheInstalledFiles)
{
    // The saved state asks for a report although it records no packages. The paths must therefore
    // come from the files on disk.
    WriteMapsFile("installedPackages.xml", R"(<Root><object><installed_map_packages size="0"/>)"
                                           R"(<sync_installed_packages_data value="true"/></object></Root>)");
    WriteMapsFile("deu/deu.lv0", std::string(1000, 'x'));
    // This file is missing from the expected body: not all that lies in a map's folder is
    // reported.
    WriteMapsFile("deu/deu.online", "cache");
    WriteMapsFile("usa/usa05/usa05.map", std::string(7, 'x'));
    m_server.Serve("/c/api/installSync", HttpReply::Answer(500, ""));
    // Creating the loader is enough to send the first report, since the fixture is already
    // connected.
    Loader();
    ASSERT_TRUE(m_server.WaitForRequests(1));
    const std::string body = m_server.Requests()[0].body;
    // The order in which the folder is read is not fixed, so both orders pass, but the sizes must
    // follow the order of their paths.
    EXPECT_TRUE(body == "?paths=deu/deu.lv0,usa/usa05/usa05.map&sizes=1000,7" ||
                body == "?paths=usa/usa05/usa05.map,deu/deu.lv0&sizes=7,1000")
        << body;

    // Refused while offline, failed, and then accepted once connected again.
    SetStatus(ISDKOnline::Offline);
    SetStatus(ISDKOnline::Connected);
    // The failing reply must have been asked for a second time before the reply is changed,
    // otherwise the retry could meet the accepting one.
    ASSERT_TRUE(m_server.WaitForRequests(2));
    m_server.Serve("/c/api/installSync", HttpReply::Answer(200, "whatever"));
    // Setting Connected again, with no Offline between, also sets off a report while one is owed.
    SetStatus(ISDKOnline::Connected);
    ASSERT_TRUE(m_server.WaitForRequests(3));
    // Accepted: the saved state has nothing to report, and a new loader sends nothing.
    EXPECT_TRUE(WaitUntil(
        [this] { return m_roots.Folder().ReadFile(MapsPath("installedPackages.xml")).find("false") != std::string::npos; },
        10s));
    // The new loader starts from the saved file alone, which shows that the accepted report is
    // remembered beyond the life of one loader.
    OnDispatcher([this] { m_pLoader.reset(); });
    Loader();
    SetStatus(ISDKOnline::Connected);
    // A fourth request would fail the test. The short wait gives a wrong one time to arrive
    // without slowing the test much.
    EXPECT_FALSE(m_server.WaitForRequests(4, 200ms));
}
}  // namespace

namespace
{
TEST_F(CSDKOnlineMapLoaderTest, UpdateCheckListsWhatHasAnUpdate)
{
    // deu: a file of another size; usa: its California region differs, New York is not installed.
    WriteMapsFile("deu/deu.map", "old");
    WriteMapsFile("usa05/usa05.map", "old");
    m_server.Serve("/c/api/list", HttpReply::Answer(200, Answers::Reply(Answers::MapList())));
    Library::CAsyncTaskPtr<std::vector<MapPackage>> task;
    OnDispatcher([&] { task = Loader().CheckMapDataUpdateIsAvailable(); });
    CCompletionProbe<std::vector<MapPackage>> probe;
    probe.Run(*task);
    ASSERT_TRUE(probe.WaitFor(1));
    // The country with one outdated region is not listed itself; the region stands in its place. A
    // region that is not installed has nothing to update.
    EXPECT_EQ(Ids(probe.Completions()[0].first), (std::vector<std::string>{"deu", "usa-ca"}));
    // The check loads the whole catalogue with one request, in the same form as an empty group in
    // LoadMapsList.
    EXPECT_EQ(Bodies("/c/api/list"), std::vector<std::string>{"id=manage-maps&flat=1&recursive=1"});
    MapPackage germany;
    // Three bytes is the size of "old", so against this package the same file counts as installed,
    // while against the server's listing it needed an update.
    germany.mFiles = {Online::DownloadableFile(Root::CFilePath("deu/deu.map"), 3, 1, {})};
    OnDispatcher([&] { EXPECT_EQ(Loader().MapPackagesStatus(germany), Online::EPackageInstallationStatus::Installed); });
}
}  // namespace

namespace
{
// A map package "{id}" of one file "{id}/{id}.map" listed with 3 bytes.
MapPackage Package(const char* id)
{
    // The listed size matters: a file of three bytes at that path makes the package installed, and
    // a test may use another size to make it differ.
    MapPackage package;
    package.mId = id;
    package.mIso = Library::CIso(id);
    package.mFiles = {Online::DownloadableFile(Root::CFilePath((std::string(id) + "/" + id + ".map").c_str()), 3, 1, {})};
    return package;
}

template <class Tasks>
std::vector<std::string> Keys(const Tasks& tasks)
{
    std::vector<std::string> keys;
    for (const auto& [id, task] : tasks)
        keys.emplace_back(id.GetBuffer());
    // Sorted so that the expected lists do not depend on the order in which the container holds
    // its tasks.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> InstalledIds(Online::CSDKOnlineMapLoader& loader)
{
    std::vector<std::string> ids;
    // The loader's records are read on the engine thread and copied into plain strings, which the
    // test thread can then compare.
    OnDispatcher([&] { ids = Keys(loader.CachedMapPackagesData()); });
    return ids;
}

TEST_F(CSDKOnlineMapLoaderTest, InstallRecordsThePackageUntilItsTaskIsCancelled)
{
    MapPackage usa = Package("usa");
    usa.mSubPackages = {Package("usa05"), Package("usa33")};
    // "map" has the three bytes that Package lists, so this region is already complete and gets no
    // task.
    m_roots.Folder().WriteFile(MapsPath("usa33/usa33.map"), "map");
    Online::InstallTasks tasks;
    OnDispatcher([&] { tasks = Loader().InstallMapPackage(usa); });
    // The installed region needs nothing; a region of no known country is recorded itself.
    EXPECT_EQ(Keys(tasks), std::vector<std::string>{"usa05"});
    EXPECT_EQ(InstalledIds(Loader()), std::vector<std::string>{"usa05"});
    // The record is on disk before any download has finished.
    EXPECT_NE(m_roots.Folder().ReadFile(MapsPath("installedPackages.xml")).find("usa05"), std::string::npos);
    OnDispatcher(
        [&]
        {
            // A package whose install is still under way gives no second task.
            EXPECT_TRUE(Loader().InstallMapPackage(usa.mSubPackages[0]).empty());
            // Cancelling also takes back the record made at the start, so an install that was
            // given up leaves nothing behind that looks installed.
            tasks.at("usa05")->Cancel();
        });
    EXPECT_TRUE(InstalledIds(Loader()).empty());
}

// Offline, the uninstall removes the package's files at once; only the maps whose files go are unloaded, and the
// removal is left for a synchronisation with the server.
TEST_F(CSDKOnlineMapLoaderTest, OfflineUninstallUnloadsOnlyTheAffectedMapAndFlagsASync)
{
    // Two countries, of which one is uninstalled; the other shows that its loaded map is left
    // alone.
    for (const char* code : {"deu", "aut"})
    {
        MapWriter::WriteMapFolder(m_roots.Folder().Path() + "/" + MapsPath(""), MorvaTest::CountryMapFolder(code));
    }
    MapPackage germany = Package("deu");
    // The size is read from the file just written, so the package matches the disk and counts as
    // installed.
    germany.mFiles = {Online::DownloadableFile(Root::CFilePath("deu.x.2018.06/deu.l2g"),
                                               m_roots.Folder().ReadFile(MapsPath("deu.x.2018.06/deu.l2g")).size(), 1, {})};
    // Files of the folder that are named by no map code.
    for (const char* other : {"deu.x.2018.06/images.pak", "deu.x.2018.06/deu_copyright.txt"})
    {
        WriteMapsFile(other, "x");
        germany.mFiles.emplace_back(Root::CFilePath(other), 1, 1, std::vector<Root::CString>{});
    }
    const auto manager = MapReader::MapManagerImpl::Create();
    OnDispatcher(
        [&]
        {
            manager->Initialize();
            // The loader reaches the map manager through this locator, so it has to be provided
            // before the uninstall. It is handed a reference, hence the reset before the manager
            // is deinitialised.
            Online::MapManagerLocator::Provide(*manager);
            EXPECT_TRUE(manager->LoadMaps({Library::CIso("deu"), Library::CIso("aut")}));
            // No tasks come back because the files are complete.
            EXPECT_TRUE(Loader().InstallMapPackage(germany).empty());
        });
    SetStatus(Online::ISDKOnline::Offline);
    CCompletionProbe<const Online::InstallResult&> probe;
    OnDispatcher(
        [&]
        {
            Online::UninstallTasks tasks = Loader().UninstallMapPackage(germany);
            ASSERT_EQ(Keys(tasks), std::vector<std::string>{"deu"});
            tasks.at("deu")->RunWithCompletion(probe.Handler(), Library::ECallbackContext::Dispatcher);
            // Checked in the same block as the run, so the map is already unloaded when the call
            // returns and not at some later turn of the engine thread.
            EXPECT_FALSE(manager->IsLoaded(Library::CIso("deu")));
            EXPECT_TRUE(manager->IsLoaded(Library::CIso("aut")));
            Online::MapManagerLocator::Reset();
            manager->Deinitialize();
        });
    // The wait is outside the block because the completion is delivered on the engine thread,
    // which the block keeps busy until it ends.
    ASSERT_TRUE(probe.WaitFor(1));
    EXPECT_EQ(probe.Completions()[0].first.mResultCode, 0);
    // Covers the image and text files too: though no map code names them, they belong to the
    // package and go with it.
    for (const Online::DownloadableFile& file : germany.mFiles)
        EXPECT_FALSE(m_roots.Folder().Exists(MapsPath(file.mFile.GetBuffer()))) << file.mFile.GetBuffer();
    // The flag is saved, not just held in memory. It is the same entry that makes a connected
    // loader send its report of installed files.
    EXPECT_NE(m_roots.Folder().ReadFile(MapsPath("installedPackages.xml")).find(R"(sync_installed_packages_data value="true")"),
              std::string::npos);
}
}  // namespace
