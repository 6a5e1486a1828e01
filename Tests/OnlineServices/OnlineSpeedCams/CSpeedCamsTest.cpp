/*
 * Runs the speed camera update service against a loopback HTTP server and checks what gets
 * installed and what gets stored. A test prepares the stored tag and time and often an installed
 * database, tells the server how to answer, then calls StartAndSettle. That step builds the
 * database and the service on the engine thread, starts a check and polls until the service is
 * idle. Afterwards the test compares the recorded requests, the camera ids read back and the
 * stored settings. The preparation has to come first, because the check depends on it.
 */
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/CSpeedCams.h"

#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamsDatabase.h"
#include "MapWriter/SpeedCams/SpeedCamDatabase.h"

#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "PAL/Network/CLowHttp.h"
#include "PAL/System/CLowTime.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;

namespace
{
constexpr const char* kFilePath = "/offlinespeedcams/v2/offlinespeedcams.sqlite";
// Vienna, a box around both databases' cameras.
const Library::LONGRECT kVienna(1630000, 4830000, 1650000, 4810000);

// Connected, with the platform's downloads, the installed database of the map manager, and an update service whose
// server is the loopback server, made on the engine thread when a test asks.
class CSpeedCamsTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Connect("T0K3N");
        // Written here because StartAndSettle loads these settings when it makes the service;
        // written later, they would not give it the loopback address.
        WriteOnlineSettings("<SpeedCameras><object><speed_camers_url value=\"" + m_server.Url(kFilePath) +
                            "\"/></object></SpeedCameras>");
        Downloader().Initialize();
    }
    void TearDown() override
    {
        // The service goes first, because its update callback reaches m_database through this.
        // Both go on the engine thread, where they were made, and before the downloader that the
        // service was given is shut down.
        OnDispatcher(
            [this]
            {
                m_service.reset();
                m_database.reset();
            });
        Downloader().Deinitialize();
        CLowHttp::HttpDownloadDeinitialize();
        COnlineTest::TearDown();
    }

    static Library::CHttpDownloader& Downloader() { return Root::CSingleton<Library::CHttpDownloader>::ref(); }
    static std::string Stored(Library::ESetting setting) { return Root::CString(Settings()[setting]).GetBuffer(); }
    static void Store(Library::ESetting setting, const char* value) { Settings()[setting] = Root::CString(value); }
    static uint32_t Now() { return CLowTime::TimeGetCurrentTime(); }

    static std::vector<MapWriter::SpeedCamRecord> Cameras(const std::vector<int32_t>& ids)
    {
        // Each id shifts the latitude by its own value, so id 2 lies at 4820002, 1640000. That is
        // inside kVienna, whose latitudes run from 4810000 to 4830000; ids must stay below 10000,
        // or InstalledIds would no longer find the camera.
        std::vector<MapWriter::SpeedCamRecord> cameras;
        for (const int32_t id : ids)
            cameras.push_back({.id = id, .latitude = 4820000 + id, .longitude = 1640000, .speedLimit = 50});
        return cameras;
    }
    // A database of cameras with these ids in Vienna, as its bytes.
    std::string DatabaseBytes(const std::vector<int32_t>& ids) const
    {
        const std::string path = m_roots.Writable("served.sqlite");
        MapWriter::WriteSpeedCamDatabase(path, Cameras(ids));
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    void Install(const std::vector<int32_t>& ids, const char* tag) const
    {
        // Writes straight to the installed path and stores the tag that belongs to these cameras.
        // The check time is left alone, so a test that needs the check due, or not due, has to
        // store it itself.
        MapWriter::WriteSpeedCamDatabase(m_roots.Folder().Path() + "/" + MapsPath("speedcams/offlinespeedcams.dat"),
                                         Cameras(ids));
        Store(Library::OnlineSpeedcamTag, tag);
    }
    // The server's answers: the HEAD with the entity tag under the header name, the file itself.
    void ServeFile(HttpReply file, const std::string& header, const std::string& tag)
    {
        // The handler owns copies of its values, since it runs after this method has returned. It
        // answers HEAD and GET alike. An empty header name leaves the tag header out, which is a
        // different case from a header with an empty value.
        m_server.Serve(kFilePath,
                       [file, header, tag](const HttpRecordedRequest&)
                       {
                           HttpReply reply = file;
                           if (!header.empty())
                               reply.headers.emplace_back(header, tag);
                           return reply;
                       });
    }
    // Makes the database and the service, which checks once; returns when it is idle again.
    void StartAndSettle()
    {
        OnDispatcher(
            [this]
            {
                m_database = std::make_shared<CSpeedCamsDatabase>();
                Online::SpeedCamsDatabase database{[] { return CSpeedCamsDatabase::DBExist(); },
                                                   [this](const Root::CFilePath& file)
                                                   { return m_database->UpdateDB(file); }};
                m_service =
                    std::make_unique<Online::CSpeedCams>(database, Downloader(), Online::CSpeedCamsSettings::Load());
                m_service->CheckForUpdate();
            });
        Settle();
    }
    void Settle()
    {
        // Asks on the engine thread, where the service was made, and sleeps on the test thread so
        // that the engine can go on in between. After 20 s the assertion fails, but it ends just
        // this method: the calling test runs on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool bIdle = false;
        while (!bIdle && std::chrono::steady_clock::now() < deadline)
        {
            OnDispatcher([&] { bIdle = m_service->IsIdle(); });
            if (!bIdle)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(bIdle) << "the update did not end";
    }
    std::vector<int32_t> InstalledIds()
    {
        std::vector<int32_t> ids;
        for (const MapReader::CSpeedCamera& camera : m_database->GetSpeedCameras(kVienna).GetValue())
            ids.push_back(camera.GetCameraId());
        return ids;
    }
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (const HttpRecordedRequest& request : m_server.Requests())
            methods.push_back(request.method);
        return methods;
    }

    std::shared_ptr<CSpeedCamsDatabase> m_database;
    std::unique_ptr<Online::CSpeedCams> m_service;
};
}  // namespace

// Without a database both stored values are cleared: the check is due and any tag differs.
TEST_F(CSpeedCamsTest, WithoutDatabaseTheServersFileIsInstalled)
{
    Store(Library::OnlineSpeedcamTag, "\"v1\"");
    // A time 100000 ahead would hold the check back if it survived, so the requests below also
    // show that it was cleared.
    Store(Library::OnlineSpeedcamCheckTimestamp, std::to_string(Now() + 100000).c_str());
    ServeFile(HttpReply::Answer(200, DatabaseBytes({1, 2})), "ETag", "\"v2\"");
    const uint32_t before = Now();
    StartAndSettle();
    // The check, then the download's size and the file, in no promised order.
    std::vector<std::string> methods = Methods();
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[0], "HEAD");
    std::sort(methods.begin() + 1, methods.end());
    EXPECT_EQ(methods, std::vector<std::string>({"HEAD", "GET", "HEAD"}));
    EXPECT_EQ(InstalledIds(), std::vector<int32_t>({1, 2}));
    EXPECT_EQ(Stored(Library::OnlineSpeedcamTag), "\"v2\"");
    // The update happened between the two clock readings, so the stored time must lie between
    // before + 86400 and the present time + 86400.
    const uint32_t next = std::stoul(Stored(Library::OnlineSpeedcamCheckTimestamp));
    EXPECT_GE(next, before + 86400);
    EXPECT_LE(next, Now() + 86400);
    EXPECT_FALSE(m_roots.Folder().Exists(MapsPath("speedcams/_updated.dat")));

    // The update stored now + the interval, and the check adds the interval again: not due now.
    OnDispatcher([this] { m_service->CheckForUpdate(); });
    Settle();
    EXPECT_EQ(m_server.Requests().size(), 3u);
}

TEST_F(CSpeedCamsTest, EntityTagDecidesTheDownload)
{
    struct TCase
    {
        const char* name;
        const char* header;
        const char* tag;
        bool bDownloads;
    };
    const TCase cases[] = {
        {"same tag in other letter case", "ETag", "\"ABC\"", false},
        {"only Etag", "Etag", "\"def\"", true},
        {"no tag", "", "", false},
        {"empty tag", "ETag", "", false},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Install({7}, "\"abc\"");
        Store(Library::OnlineSpeedcamCheckTimestamp, "");
        ServeFile(HttpReply::Answer(200, DatabaseBytes({8})), test.header, test.tag);
        // The server keeps its requests over all rounds, so each round counts from here. A tag
        // judged different costs three requests: the check, the size and the file. Otherwise the
        // HEAD of the check is the one request.
        const size_t before = m_server.Requests().size();
        StartAndSettle();
        EXPECT_EQ(m_server.Requests().size() - before, test.bDownloads ? 3u : 1u);
        EXPECT_EQ(InstalledIds(), test.bDownloads ? std::vector<int32_t>({8}) : std::vector<int32_t>({7}));
        EXPECT_EQ(Stored(Library::OnlineSpeedcamTag), test.bDownloads ? test.tag : "\"abc\"");
        // Frees the old pair before the next round's Install writes a database to the same path.
        OnDispatcher(
            [this]
            {
                m_service.reset();
                m_database.reset();
            });
    }
}

// Only a whole file the database reader accepts replaces the installed one; nothing is stored otherwise, so the
// next check downloads again.
TEST_F(CSpeedCamsTest, BrokenDownloadsLeaveTheInstalledDatabase)
{
    struct TCase
    {
        const char* name;
        bool bCut;
        const char* body;
    };
    const TCase cases[] = {
        {"cut halfway", true, nullptr},
        {"no database", false, "<html>bad gateway</html>"},
        {"server error", false, nullptr},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Install({7}, "\"v1\"");
        Store(Library::OnlineSpeedcamCheckTimestamp, "not a number");  // reads as 0: due
        // A null body picks the camera database. The fields then choose the failure: a database
        // cut to half its bytes, a whole reply that is no database or, with neither a cut nor a
        // body, an empty 500.
        HttpReply file = HttpReply::Answer(200, test.body ? test.body : DatabaseBytes({8, 9, 10}));
        if (test.bCut)
            file.cutAfter = file.body.size() / 2;
        if (!test.bCut && !test.body)
            file = HttpReply::Answer(500, "");
        m_server.Serve(kFilePath,
                       [file](const HttpRecordedRequest& request)
                       {
                           // HEAD succeeds with a new tag, so the check goes on to the download
                           // and just the GET goes wrong. Without this split the 500 would already
                           // answer the check.
                           HttpReply reply = request.method == "HEAD" ? HttpReply::Answer(200, "") : file;
                           reply.headers.emplace_back("ETag", "\"v2\"");
                           return reply;
                       });
        StartAndSettle();
        EXPECT_EQ(InstalledIds(), std::vector<int32_t>({7}));
        EXPECT_EQ(Stored(Library::OnlineSpeedcamTag), "\"v1\"");
        EXPECT_EQ(Stored(Library::OnlineSpeedcamCheckTimestamp), "not a number");
        OnDispatcher(
            [this]
            {
                m_service.reset();
                m_database.reset();
            });
    }
}

TEST_F(CSpeedCamsTest, CheckThatIsNotDueSendsNothing)
{
    // A database has to be present, since without one the stored time would be cleared and the
    // check would be due. With it, the interval counts from the stored time: Now() + 86400 is
    // still ahead, so nothing is sent.
    Install({7}, "\"v1\"");
    Store(Library::OnlineSpeedcamCheckTimestamp, std::to_string(Now()).c_str());
    ServeFile(HttpReply::Answer(200, DatabaseBytes({8})), "ETag", "\"v2\"");
    StartAndSettle();
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(InstalledIds(), std::vector<int32_t>({7}));
}

// The gate refuses the check without a session: nothing is sent, nothing stored.
TEST_F(CSpeedCamsTest, WithoutSessionNothingIsChecked)
{
    Install({7}, "\"v1\"");
    // SetUp has already connected, so the session is taken away before the service is made. A
    // refused check must still leave the service idle, or StartAndSettle would fail.
    SetStatus(Online::ISDKOnline::NoSession);
    StartAndSettle();
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(Stored(Library::OnlineSpeedcamTag), "\"v1\"");
}
