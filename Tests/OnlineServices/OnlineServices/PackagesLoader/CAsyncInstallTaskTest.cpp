#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"

#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTasksDataSerializer.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Crypto/CCrc32.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;
using Online::CAsyncInstallTask;
using Online::InstallProgress;
using Online::InstallResult;
namespace Answers = MorvaTest::OnlineAnswers;

namespace
{
uint32_t Crc(const std::string& bytes)
{
    return Library::CCrc32::Compute(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned int>(bytes.size()), 0);
}

// One file of an installation answer: {"path", "size", "crc", "urls"}.
std::string FileEntry(const std::string& path, const std::string& content, const std::vector<std::string>& urls)
{
    std::ostringstream entry;
    entry << R"({"path":")" << path << R"(","size":)" << content.size() << R"(,"crc":"0x)" << std::hex
          << Crc(content) << R"(","urls":[)";
    for (size_t i = 0; i < urls.size(); ++i)
        entry << (i > 0 ? "," : "") << '"' << urls[i] << '"';
    entry << "]}";
    return entry.str();
}

// The downloaded bytes of an install task's last progress report, shared with the server's threads.
class CReportedBytes
{
public:
    void Set(uint64_t bytes)
    {
        std::lock_guard lock(m_mutex);
        m_bytes = bytes;
        m_changed.notify_all();
    }
    // Whether a report counted at least bytes within the time.
    bool WaitFor(uint64_t bytes, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_bytes >= bytes; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    uint64_t m_bytes = 0;
};

// Over a content server client that may fetch package files from the loopback server over plain http, with the
// platform's downloads stopped again at the end.
class CAsyncInstallTaskTest : public CContentServerTest
{
protected:
    void SetUp() override
    {
        WriteOnlineSettings(R"(<ProductServer><object><connect_url value=")" + m_server.Url("") +
                            R"("/><allow_loopback_http value=")" + (AllowsLoopbackHttp() ? "true" : "false") +
                            R"("/></object></ProductServer>)");
        CContentServerTest::SetUp();
        Downloader().Initialize();
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_pTask.reset(); });
        Downloader().Deinitialize();
        CContentServerTest::TearDown();
    }

    virtual bool AllowsLoopbackHttp() const { return true; }
    static Library::CHttpDownloader& Downloader() { return Root::CSingleton<Library::CHttpDownloader>::ref(); }

    // Answers "/install" with one package "deu" of these files.
    void ServeInstallation(const std::vector<std::string>& files)
    {
        std::string list;
        for (const std::string& file : files)
            list += (list.empty() ? "" : ",") + file;
        ServeInstallAnswer(Answers::Reply(R"({"data":[{"id":"deu","files":[)" + list + "]}]}"));
    }
    void ServeInstallAnswer(const std::string& body)
    {
        m_server.Serve("/c/api/install", HttpReply::Answer(200, body));
        m_server.Serve("/c/api/installDone", HttpReply::Answer(200, Answers::Reply("{}")));
    }

    static Online::CAsyncInstallTasksDataSerializer& PersistedTasks()
    {
        return Root::CSingleton<Online::CAsyncInstallTasksDataSerializer>::ref();
    }
    // The package ids the persisted list file holds, in order, read beside the live list.
    static std::vector<std::string> PersistedIds()
    {
        std::vector<std::string> ids;
        OnDispatcher(
            [&ids]
            {
                Online::CAsyncInstallTasksDataSerializer file;
                for (const Online::CAsyncInstallTaskData& data : file.LoadTasksData())
                    ids.emplace_back(data.m_strPackageId.GetBuffer());
            });
        return ids;
    }

    // Creates and starts the install task for "deu" and waits for its completion.
    std::pair<InstallResult, AsyncTaskStatus> Install()
    {
        Online::DownloadablePackage package;
        package.mId = "deu";
        OnDispatcher(
            [&]
            {
                m_pTask = CAsyncInstallTask::CreateInstallTask(m_pProductServer.get(), package,
                                                               Library::CStorageFolders::PathMaps, Dispatcher());
                m_pTask->SetProgressHandler(
                    [this](const InstallProgress& progress)
                    {
                        m_progress.push_back(progress);
                        m_pReported->Set(progress.mDownloadedSize);
                    });
            });
        m_pProbe = std::make_unique<CCompletionProbe<const InstallResult&>>();
        m_pProbe->Run(*m_pTask);
        EXPECT_TRUE(m_pProbe->WaitFor(1, std::chrono::seconds(30)));
        // A second completion would come on the engine thread: once it has run whatever was posted, none came.
        OnDispatcher([] {});
        const auto completions = m_pProbe->Completions();
        EXPECT_EQ(completions.size(), 1u);
        return completions.empty() ? std::pair{InstallResult{}, AsyncTaskStatus()} : completions[0];
    }

    bool InMaps(const std::string& relative) const { return m_roots.Folder().Exists(MapsPath(relative)); }
    std::string ReadMaps(const std::string& relative) const { return m_roots.Folder().ReadFile(MapsPath(relative)); }

    std::shared_ptr<CAsyncInstallTask> m_pTask;
    std::unique_ptr<CCompletionProbe<const InstallResult&>> m_pProbe;
    // Touched on the engine thread only, read after the completion.
    std::vector<InstallProgress> m_progress;
    const std::shared_ptr<CReportedBytes> m_pReported = std::make_shared<CReportedBytes>();
};

TEST_F(CAsyncInstallTaskTest, InstallsCheckedFilesAndConfirms)
{
    const std::string map(3000, 'm');
    const std::string names = "names";
    m_server.Serve("/files/deu.map", HttpReply::Answer(200, map));
    m_server.Serve("/files/deu.nam", HttpReply::Answer(200, names));
    ServeInstallation({FileEntry("deu/deu.map", map, {m_server.Url("/files/deu.map")}),
                       FileEntry("deu/deu.nam", names, {m_server.Url("/files/deu.nam")})});

    const auto [result, status] = Install();
    EXPECT_EQ(result.mPackageId, "deu");
    EXPECT_EQ(result.mResultCode, 0);
    EXPECT_TRUE(status.IsSuccess()) << status.GetStatus() << " " << status.GetMessage();
    EXPECT_EQ(ReadMaps("deu/deu.map"), map);
    EXPECT_EQ(ReadMaps("deu/deu.nam"), names);
    EXPECT_FALSE(InMaps("deu/deu.map.partial"));
    EXPECT_EQ(Bodies("/c/api/install"), std::vector<std::string>{"add=deu"});
    EXPECT_EQ(Bodies("/c/api/installDone"), std::vector<std::string>{"ids=deu"});
    ASSERT_FALSE(m_progress.empty());
    EXPECT_EQ(m_progress.front().mTotalSize, 0u);
    EXPECT_EQ(m_progress.back().mTotalSize, map.size() + names.size());
    EXPECT_EQ(m_progress.back().mDownloadedSize, map.size() + names.size());
    OnDispatcher(
        [this]
        {
            EXPECT_EQ(m_pTask->State(), CAsyncInstallTask::EState::Done);
            EXPECT_FALSE(CAsyncInstallTask::IsInstallingPackage("deu"));
        });
}

// A server that names no length makes a file's progress read whole from its first bytes on: the other file's end
// neither cuts it off nor confirms it unchecked, the installation waits for its end.
TEST_F(CAsyncInstallTaskTest, AFileStillComingWhenTheOtherEndsIsAwaited)
{
    const std::string map(40 * 1024, 'm');
    const std::string names = "names";
    HttpReply unsized = HttpReply::Paced(map, 4 * 1024, std::chrono::milliseconds(200));
    unsized.noLength = true;
    m_server.Serve("/files/deu.map", unsized);
    // The names come once the map's progress reads whole, most of the map still to come.
    m_server.Serve("/files/deu.nam",
                   [reported = m_pReported, names, whole = map.size()](const MorvaTest::HttpRecordedRequest& request)
                   {
                       if (request.method == "GET")
                           EXPECT_TRUE(reported->WaitFor(whole, std::chrono::seconds(20)));
                       return HttpReply::Answer(200, names);
                   });
    ServeInstallation({FileEntry("deu/deu.map", map, {m_server.Url("/files/deu.map")}),
                       FileEntry("deu/deu.nam", names, {m_server.Url("/files/deu.nam")})});

    const auto [result, status] = Install();
    EXPECT_EQ(result.mResultCode, 0);
    EXPECT_TRUE(status.IsSuccess()) << status.GetStatus() << " " << status.GetMessage();
    EXPECT_TRUE(ReadMaps("deu/deu.map") == map);
    EXPECT_EQ(ReadMaps("deu/deu.nam"), names);
    EXPECT_FALSE(InMaps("deu/deu.map.partial"));
    EXPECT_EQ(Bodies("/c/api/installDone"), std::vector<std::string>{"ids=deu"});
}

TEST_F(CAsyncInstallTaskTest, InstalledMapPackageLoadsThroughTheMapManager)
{
    MapWriter::MapFolder germany = MorvaTest::CountryMapFolder("deu");
    germany.storage = MapWriter::EMapStorage::Package;
    const MorvaTest::TempFolder built;
    const std::filesystem::path folder = MapWriter::WriteMapFolder(built.Path(), germany);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string path = std::filesystem::relative(entry.path(), built.Path()).generic_string();
        m_server.Serve("/files/" + path, HttpReply::Answer(200, built.ReadFile(path)));
        files.push_back(FileEntry(path, built.ReadFile(path), {m_server.Url("/files/" + path)}));
    }
    ASSERT_FALSE(files.empty());
    ServeInstallation(files);

    ASSERT_EQ(Install().first.mResultCode, 0);
    OnDispatcher(
        []
        {
            const auto manager = MapReader::MapManagerImpl::Create();
            ASSERT_TRUE(manager->Initialize());
            Online::MapManagerLocator::Provide(*manager);
            EXPECT_TRUE(manager->LoadMaps({Library::CIso("deu")}));
            EXPECT_TRUE(manager->IsLoaded(Library::CIso("deu")));
            Online::MapManagerLocator::Reset();
            manager->Deinitialize();
        });
}

// An update unloads only the maps it changes, and loads them again once their new files are in place.
TEST_F(CAsyncInstallTaskTest, UpdateReloadsOnlyTheUpdatedMap)
{
    for (const char* code : {"deu", "aut"})
        MapWriter::WriteMapFolder(m_roots.Folder().Path() + "/" + MapsPath(""), MorvaTest::CountryMapFolder(code));
    const std::string extra = "extra";
    m_server.Serve("/files/deu.extra", HttpReply::Answer(200, extra));
    ServeInstallation({FileEntry("deu.x.2018.06/deu.extra", extra, {m_server.Url("/files/deu.extra")})});
    Online::MapPackage germany;
    germany.mId = "deu";
    germany.mIso = Library::CIso("deu");
    germany.mFiles = {
        Online::DownloadableFile(Root::CFilePath("deu.x.2018.06/deu.l2g"),
                                 m_roots.Folder().ReadFile(MapsPath("deu.x.2018.06/deu.l2g")).size(), 1, {}),
        Online::DownloadableFile(Root::CFilePath("deu.x.2018.06/deu.extra"), extra.size(), Crc(extra), {})};
    const auto manager = MapReader::MapManagerImpl::Create();
    std::unique_ptr<Online::CSDKOnlineMapLoader> loader;
    Library::CAsyncTaskPtr<const Online::InstallTasks&> update;
    OnDispatcher(
        [&]
        {
            manager->Initialize();
            Online::MapManagerLocator::Provide(*manager);
            EXPECT_TRUE(manager->LoadMaps({Library::CIso("deu"), Library::CIso("aut")}));
            loader = std::make_unique<Online::CSDKOnlineMapLoader>(m_pProductServer.get(), Dispatcher());
            update = loader->UpdateMapPackages({germany});
            EXPECT_FALSE(manager->IsLoaded(Library::CIso("deu")));
            EXPECT_TRUE(manager->IsLoaded(Library::CIso("aut")));
        });
    ASSERT_TRUE(update);
    CCompletionProbe<const Online::InstallTasks&> batch;
    batch.Run(*update);
    ASSERT_TRUE(batch.WaitFor(1));
    const Online::InstallTasks tasks = batch.Completions()[0].first;
    ASSERT_EQ(tasks.size(), 1u);
    CCompletionProbe<const InstallResult&> install;
    install.Run(*tasks.at("deu"));
    ASSERT_TRUE(install.WaitFor(1, std::chrono::seconds(30)));
    EXPECT_EQ(install.Completions()[0].first.mResultCode, 0);
    OnDispatcher(
        [&]
        {
            EXPECT_TRUE(manager->IsLoaded(Library::CIso("deu")));
            EXPECT_TRUE(manager->IsLoaded(Library::CIso("aut")));
            Online::MapManagerLocator::Reset();
            manager->Deinitialize();
            update.reset();
            loader.reset();
        });
    EXPECT_EQ(Bodies("/c/api/install"), (std::vector<std::string>{"add=deu", "add=deu"}));
}

TEST_F(CAsyncInstallTaskTest, FileThatDoesNotMatchItsRecordIsTakenFromTheNextAddress)
{
    const std::string map(2000, 'm');
    m_server.Serve("/bad/deu.map", HttpReply::Answer(200, std::string(2000, 'x')));
    m_server.Serve("/good/deu.map", HttpReply::Answer(200, map));
    ServeInstallation({FileEntry("deu/deu.map", map, {m_server.Url("/bad/deu.map"), m_server.Url("/good/deu.map")})});

    EXPECT_EQ(Install().first.mResultCode, 0);
    EXPECT_EQ(ReadMaps("deu/deu.map"), map);
}

// Every way a file can be wrong or come from where it must not: the task fails, nothing reaches the storage
// folder and nothing is confirmed.
TEST_F(CAsyncInstallTaskTest, RefusedFilesAreNeitherPlacedNorConfirmed)
{
    const std::string map(2000, 'm');
    m_server.Serve("/files/deu.map", HttpReply::Answer(200, map));
    m_server.Serve("/files/cut.map", HttpReply::Answer(200, map.substr(0, 1000)));
    m_server.Serve("/files/other.map", HttpReply::Answer(200, std::string(2000, 'x')));
    const std::string port = std::to_string(m_server.Port());
    struct TCase
    {
        const char* name;
        std::string url;
        bool fetched;
    };
    const TCase cases[] = {
        {"wrong size", m_server.Url("/files/cut.map"), true},
        {"wrong checksum", m_server.Url("/files/other.map"), true},
        {"user information", "http://user:secret@127.0.0.1:" + port + "/files/deu.map", false},
        {"plain http elsewhere", "http://localhost.example.org:" + port + "/files/deu.map", false},
        {"no scheme, so https", "127.0.0.1:" + port + "/files/deu.map", false},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const size_t requestsBefore = m_server.Requests().size();
        ServeInstallation({FileEntry("deu/deu.map", map, {test.url})});
        const auto [result, status] = Install();
        EXPECT_EQ(result.mResultCode, 11);
        EXPECT_FALSE(status.IsSuccess());
        EXPECT_FALSE(InMaps("deu/deu.map"));
        EXPECT_FALSE(InMaps("deu/deu.map.partial"));
        EXPECT_TRUE(Bodies("/c/api/installDone").empty());
        const auto requests = m_server.Requests();
        const bool fetched = std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(requestsBefore), requests.end(),
                                         [](const MorvaTest::HttpRecordedRequest& r) { return r.method == "GET"; });
        EXPECT_EQ(fetched, test.fetched);
    }
}

class CAsyncInstallTaskDefaultSettingsTest : public CAsyncInstallTaskTest
{
protected:
    bool AllowsLoopbackHttp() const override { return false; }
};

TEST_F(CAsyncInstallTaskDefaultSettingsTest, PlainHttpIsRefusedEvenFromTheLoopbackServer)
{
    const std::string map(100, 'm');
    m_server.Serve("/files/deu.map", HttpReply::Answer(200, map));
    ServeInstallation({FileEntry("deu/deu.map", map, {m_server.Url("/files/deu.map")})});

    const auto [result, status] = Install();
    EXPECT_EQ(result.mResultCode, 11);
    EXPECT_EQ(status, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "No usable download address"));
    EXPECT_FALSE(InMaps("deu/deu.map"));
}

// Hostile or broken "/install" answers end the task once with an error, before any download.
TEST_F(CAsyncInstallTaskTest, UnusableInstallAnswersFailTheTask)
{
    const std::string url = m_server.Url("/files/deu.map");
    const std::string file = FileEntry("deu/deu.map", "map", {url});
    struct TCase
    {
        const char* name;
        HttpReply reply;
        int code;
        AsyncTaskStatus status;
    };
    const AsyncTaskStatus::Status unusable = AsyncTaskStatus::HttpResponseError;
    const TCase cases[] = {
        {"server error", HttpReply::Answer(500, "{}"), 1, AsyncTaskStatus(AsyncTaskStatus::HttpConnectionError, "500")},
        {"not JSON", HttpReply::Answer(200, "{\"data\":"), 9,
         AsyncTaskStatus(unusable, "Could not parse install response or result is invalid")},
        {"no data in data", HttpReply::Answer(200, Answers::Reply("{}")), 9,
         AsyncTaskStatus(unusable, "Could not parse install response or result is invalid")},
        {"result not 0", HttpReply::Answer(200, Answers::Reply(R"({"data":[]})", 3)), 9,
         AsyncTaskStatus(unusable, "Could not parse install response or result is invalid")},
        {"no package", HttpReply::Answer(200, Answers::Reply(R"({"data":[]})")), 2,
         AsyncTaskStatus(unusable, "No download data returned from server")},
        {"path leaving the folder",
         HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"deu","files":[)" +
                                               FileEntry("../deu.map", "map", {url}) + "]}]}")),
         4, AsyncTaskStatus(unusable, "Corrupted download data returned from server")},
        {"two packages",
         HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"deu","files":[)" + file + R"(]},{"id":"aut","files":[)" +
                                               file + "]}]}")),
         11, AsyncTaskStatus(unusable, "Trying download more than one package")},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_server.Serve("/c/api/install", test.reply);
        const auto [result, status] = Install();
        EXPECT_EQ(result.mResultCode, test.code);
        EXPECT_EQ(status, test.status);
        OnDispatcher([] { EXPECT_FALSE(CAsyncInstallTask::IsInstallingPackage("deu")); });
    }
    for (const MorvaTest::HttpRecordedRequest& request : m_server.Requests())
        EXPECT_NE(request.method, "GET");
}

TEST_F(CAsyncInstallTaskTest, DeletesTheFilesOfReplacedPackagesInsideTheStorageFolderOnly)
{
    m_roots.Folder().WriteFile(MapsPath("old/old.map"), "old");
    const std::string map = "map";
    m_server.Serve("/files/deu.map", HttpReply::Answer(200, map));
    const std::string package = R"({"id":"deu","files":[)" + FileEntry("deu/deu.map", map, {m_server.Url("/files/deu.map")}) + "]}";

    // A deletion that leaves the folder spoils the whole answer: nothing is deleted.
    m_roots.Folder().WriteFile("data/outside.map", "keep");
    ServeInstallAnswer(Answers::Reply(R"({"data":[)" + package +
                                      R"(,{"id":"old","delete":[{"path":"old/old.map"},{"path":"../../outside.map"}]}]})"));
    EXPECT_EQ(Install().first.mResultCode, 11);
    EXPECT_TRUE(InMaps("old/old.map"));
    EXPECT_EQ(m_roots.Folder().ReadFile("data/outside.map"), "keep");

    ServeInstallAnswer(Answers::Reply(R"({"data":[)" + package + R"(,{"id":"old","delete":[{"path":"old/old.map"}]}]})"));
    EXPECT_EQ(Install().first.mResultCode, 0);
    EXPECT_FALSE(InMaps("old/old.map"));
    EXPECT_EQ(Bodies("/c/api/installDone"), std::vector<std::string>{"ids=deu,old"});
}

TEST_F(CAsyncInstallTaskTest, CancelCompletesAtOnceAndLaterAnswersDoNothing)
{
    HttpReply slow = HttpReply::Answer(200, Answers::Reply(R"({"data":[]})"));
    slow.delay = std::chrono::milliseconds(300);
    m_server.Serve("/c/api/install", slow);
    Online::DownloadablePackage package;
    package.mId = "deu";
    struct CCancelledIds : sigslot::has_slots<>
    {
        void OnCancelled(const Root::CString& id) { ids.push_back(id); }
        std::vector<Root::CString> ids;
    } cancelled;
    CCompletionProbe<const InstallResult&> probe;
    OnDispatcher(
        [&]
        {
            m_pTask = CAsyncInstallTask::CreateInstallTask(m_pProductServer.get(), package,
                                                           Library::CStorageFolders::PathMaps, Dispatcher());
            m_pTask->m_sigInstallCancelled.connect(&cancelled, &CCancelledIds::OnCancelled);
            m_pTask->RunWithCompletion(probe.Handler(), Library::ECallbackContext::Dispatcher);
        });
    ASSERT_TRUE(m_server.WaitForRequests(1));
    OnDispatcher(
        [&]
        {
            m_pTask->Cancel();
            EXPECT_EQ(probe.Completions().size(), 1u);
            EXPECT_FALSE(CAsyncInstallTask::IsInstallingPackage("deu"));
        });
    EXPECT_FALSE(probe.WaitFor(2, std::chrono::milliseconds(600)));
    ASSERT_EQ(probe.Completions().size(), 1u);
    EXPECT_EQ(probe.Completions()[0].first.mResultCode, 11);
    EXPECT_EQ(probe.Completions()[0].second, AsyncTaskStatus(AsyncTaskStatus::Cancelled));
    OnDispatcher([&] { m_pTask.reset(); });
    EXPECT_EQ(cancelled.ids, std::vector<Root::CString>{"deu"});
}
}  // namespace

namespace
{
// Installations cut short by the end of the application: the persisted list and the downloads the download manager
// still holds are what a new start finds.
class CPendingInstallationTest : public CAsyncInstallTaskTest
{
protected:
    void SetUp() override
    {
        CAsyncInstallTaskTest::SetUp();
        OnDispatcher([] { PersistedTasks().Clear(Library::CStorageFolders::PathMaps); });
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_resumed.clear(); });
        CAsyncInstallTaskTest::TearDown();
    }

    // The persisted list as an earlier run left it: one map installation of these files under the group.
    void WriteTasksFile(Library::HttpDownloadGroup group, const std::vector<Online::DownloadableFile>& files) const
    {
        std::ostringstream xml;
        xml << R"(<Root><object name="Online::CAsyncInstallTasksDataSerializer"><tasks_data size="1"><data><package_id value="deu"/><download_group value=")" << group
            << R"("/><files size=")" << files.size() << R"(">)";
        for (const Online::DownloadableFile& file : files)
            xml << R"(<data><file value=")" << file.mFile.GetBuffer() << R"("/><size value=")" << file.mFileSize
                << R"("/><checksum value=")" << file.mChecksum << R"("/><urls size="1"><data value=")"
                << file.mUrls[0].GetBuffer() << R"("/></urls></data>)";
        xml << R"(</files><type value="Library::CStorageFolders::EPathType::PathMaps"/></data></tasks_data></object></Root>)";
        m_roots.Folder().WriteFile(
            "data/" + std::string(Online::CAsyncInstallTasksDataSerializer::TasksFile().GetBuffer()), xml.str());
    }
    Online::DownloadableFile File(const std::string& path, const std::string& content) const
    {
        return Online::DownloadableFile(Root::CFilePath(path.c_str()), content.size(), Crc(content),
                                        {m_server.Url("/files/" + path).c_str()});
    }
    // A download of the earlier run, still held by the download manager, not yet started.
    Library::CHttpDownloadTaskPtr RunningDownload(Library::HttpDownloadGroup group, const Online::DownloadableFile& file)
    {
        Library::CHttpDownloadTaskPtr download;
        OnDispatcher(
            [&]
            {
                download = Downloader().CreateDownload(
                    file.mUrls[0], Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, file.mFile),
                    group);
            });
        return download;
    }
    void Resume()
    {
        OnDispatcher(
            [this]
            {
                m_resumed = CAsyncInstallTask::LoadPendingInstallationTasks(
                    m_pProductServer.get(), Library::CStorageFolders::PathMaps, Dispatcher());
                for (const auto& task : m_resumed)
                    task->AttachHandlers(m_probe.Handler(), nullptr);
            });
    }

    std::vector<std::shared_ptr<CAsyncInstallTask>> m_resumed;
    CCompletionProbe<const InstallResult&> m_probe;
};

TEST_F(CPendingInstallationTest, InstallationUnderWayIsListedUntilConfirmed)
{
    const std::string map(64 * 1024, 'm');
    m_server.Serve("/files/deu.map", HttpReply::Paced(map, 16 * 1024, std::chrono::milliseconds(100)));
    ServeInstallation({FileEntry("deu/deu.map", map, {m_server.Url("/files/deu.map")})});
    Online::DownloadablePackage package;
    package.mId = "deu";
    CCompletionProbe<const InstallResult&> probe;
    OnDispatcher(
        [&]
        {
            m_pTask = CAsyncInstallTask::CreateInstallTask(m_pProductServer.get(), package,
                                                           Library::CStorageFolders::PathMaps, Dispatcher());
        });
    probe.Run(*m_pTask);
    ASSERT_TRUE(m_server.WaitForRequests(2));
    EXPECT_EQ(PersistedIds(), std::vector<std::string>{"deu"});
    ASSERT_TRUE(probe.WaitFor(1, std::chrono::seconds(30)));
    EXPECT_EQ(probe.Completions()[0].first.mResultCode, 0);
    EXPECT_TRUE(PersistedIds().empty());
}

TEST_F(CPendingInstallationTest, ResumedInstallationCompletesAroundItsRunningDownloads)
{
    const std::string map(3000, 'm');
    const std::string names = "names";
    m_server.Serve("/files/deu/deu.map", HttpReply::Answer(200, map));
    m_server.Serve("/c/api/installDone", HttpReply::Answer(200, Answers::Reply("{}")));
    const Library::HttpDownloadGroup group = Downloader().CreateDownloadGroup();
    const Online::DownloadableFile mapFile = File("deu/deu.map", map);
    const Online::DownloadableFile namesFile = File("deu/deu.nam", names);
    // The names file was complete before the restart; its download is gone.
    m_roots.Folder().WriteFile(MapsPath("deu/deu.nam"), names);
    WriteTasksFile(group, {mapFile, namesFile});
    RunningDownload(group, mapFile);

    Resume();
    ASSERT_EQ(m_resumed.size(), 1u);
    ASSERT_TRUE(m_probe.WaitFor(1, std::chrono::seconds(30)));
    EXPECT_EQ(m_probe.Completions()[0].first.mResultCode, 0);
    EXPECT_EQ(ReadMaps("deu/deu.map"), map);
    EXPECT_EQ(Bodies("/c/api/installDone"), std::vector<std::string>{"ids=deu"});
    EXPECT_TRUE(PersistedIds().empty());
}

// A listed file that neither downloads nor is in place as listed would be confirmed without being there. The list is
// a stored file: one edited or damaged may name a file outside the storage folder, which is never looked for.
TEST_F(CPendingInstallationTest, InstallationWithAMissingFileIsDroppedNotConfirmed)
{
    for (const char* names : {"deu/deu.nam", "../deu.nam"})
    {
        SCOPED_TRACE(names);
        const Library::HttpDownloadGroup group = Downloader().CreateDownloadGroup();
        const Online::DownloadableFile mapFile = File("deu/deu.map", "map");
        const Online::DownloadableFile namesFile = File(names, "names");
        m_roots.Folder().WriteFile(MapsPath("deu/deu.nam"), "other");
        WriteTasksFile(group, {mapFile, namesFile});
        RunningDownload(group, mapFile);

        Resume();
        EXPECT_TRUE(m_resumed.empty());
        EXPECT_TRUE(PersistedIds().empty());
        OnDispatcher(
            [group]
            {
                std::vector<Library::CHttpDownloadTaskPtr> downloads;
                Downloader().GetRunningGroupDownloads(group, downloads);
                EXPECT_TRUE(downloads.empty());
                EXPECT_FALSE(CAsyncInstallTask::IsInstallingPackage("deu"));
            });
        EXPECT_TRUE(Bodies("/c/api/installDone").empty());
    }
}

// The interface's operations may hold an install task last and let it go on their own thread while the engine
// thread changes the list of installations under way: each side sees the list whole.
TEST_F(CPendingInstallationTest, ATaskLetGoOnAnotherThreadLeavesTheListWhole)
{
    // A package no other case installs: tasks never run stay counted as installing.
    Online::DownloadablePackage package;
    package.mId = "lie";
    std::vector<std::shared_ptr<CAsyncInstallTask>> listed(2);
    std::vector<std::shared_ptr<CAsyncInstallTask>> letGo(200);
    OnDispatcher(
        [&]
        {
            for (auto* tasks : {&listed, &letGo})
            {
                for (std::shared_ptr<CAsyncInstallTask>& task : *tasks)
                    task = CAsyncInstallTask::CreateInstallTask(m_pProductServer.get(), package,
                                                                Library::CStorageFolders::PathMaps, Dispatcher());
            }
        });
    std::atomic<bool> changing = false;
    std::thread engine(
        [&listed, &changing]
        {
            OnDispatcher(
                [&listed, &changing]
                {
                    changing = true;
                    for (int round = 0; round < 20000; ++round)
                    {
                        for (const auto& task : listed)
                            PersistedTasks().AddTask(task.get(), false);
                        for (const auto& task : listed)
                            PersistedTasks().RemoveTask(task.get(), false);
                    }
                });
        });
    while (!changing)
        std::this_thread::yield();
    for (std::shared_ptr<CAsyncInstallTask>& task : letGo)
        task.reset();
    engine.join();
    OnDispatcher([&listed] { listed.clear(); });
    EXPECT_TRUE(PersistedIds().empty());
}
}  // namespace
