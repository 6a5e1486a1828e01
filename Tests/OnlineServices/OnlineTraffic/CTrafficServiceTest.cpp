/*
 * Tests the traffic service as a whole: cells go in, the server is asked for a list of files, the
 * files are fetched and read, and one tile per file comes out in list order. The fixture replaces
 * the server with the loopback server and the clock with m_tick, so the lifetime of a cell can
 * pass without waiting. Tests see the result in the future, in the cell list that the service
 * changes, in its counters and in the recorded requests. A class without a service checks how the
 * settings are loaded.
 */
#include "OnlineServices/OnlineTraffic/Source/CTrafficService.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapWriter/Traffic/TrafficReply.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/WriterFixtures/TrafficReplySamples.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

using MorvaTest::HttpReply;
using Online::CTrafficService;
using namespace std::chrono_literals;

namespace
{
std::string Bytes(const MapWriter::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The traffic reply of one tile with a TMC message.
HttpReply TileFile(int32_t tile)
{
    return HttpReply::Answer(200,
                             Bytes(MapWriter::EncodeTrafficReply(MorvaTest::TrafficReplySamples::TmcTileData(tile))));
}

// Connected with a token; the traffic service's server is the loopback server, on a clock the test moves.
class CTrafficServiceTest : public COnlineTest
{
protected:
    // The replies are read on the common pool, which the engine starts.
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override
    {
        COnlineTest::SetUp();
        Connect("T0K3N");
        Online::CTrafficServiceSettings settings;
        settings.m_strServer = m_server.Url("").c_str();
        settings.m_bAllowLoopbackHttp = true;
        OnDispatcher(
            [&]
            {
                // The clock reads m_tick on behalf of the service while the test thread moves it,
                // hence the atomic. The common pool is a member of the fixture, so it is already
                // running here and outlasts the service, which TearDown frees.
                m_service = std::make_unique<CTrafficService>(
                    Online::OnlineTrafficScheduling{Dispatcher(), Library::CThreadPoolManager::CommonThreadPool()},
                    settings, [this] { return m_tick.load(); });
            });
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_service.reset(); });
        COnlineTest::TearDown();
    }

    // The server's list of files below "/files/".
    void ServeFileList(const std::vector<std::string>& paths)
    {
        // Joins the paths as quoted JSON strings: 1 and 2 give "1","2" inside the brackets, and no
        // paths give an empty list. Nothing is escaped, so a path must hold no quotes or
        // backslashes.
        std::string list;
        for (const std::string& path : paths)
            list += (list.empty() ? "\"" : ",\"") + path + "\"";
        m_server.Serve("/api/traffic",
                       HttpReply::Answer(200, "{\"b\":\"" + m_server.Url("/files/") + "\",\"p\":[" + list + "]}"));
    }
    Library::CFuture<CTrafficService::Tiles> Update(std::vector<int>& cells,
                                                    CTrafficService::EFailedCells failed = {})
    {
        Library::CFuture<CTrafficService::Tiles> tiles;
        // The service changes cells in place and leaves the ones it asks the server for in this
        // update; tests read them back to see which were held. That is done when the call returns,
        // while the tiles may come later.
        OnDispatcher([&] { tiles = m_service->UpdateTraffic(cells, failed); });
        return tiles;
    }
    // For tests that don't look at the cells afterwards. A named rvalue reference is an lvalue, so
    // this calls the other overload and not itself.
    Library::CFuture<CTrafficService::Tiles> Update(std::vector<int>&& cells) { return Update(cells); }
    size_t UrlRequests() const
    {
        size_t count = 0;
        for (const MorvaTest::HttpRecordedRequest& request : m_server.Requests())
            count += request.target == "/api/traffic";
        return count;
    }

    std::atomic<uint32_t> m_tick{1000};
    std::unique_ptr<CTrafficService> m_service;
};

TEST_F(CTrafficServiceTest, EveryFileGivesATileInListOrderAndBadOnesAreEmpty)
{
    ServeFileList({"a.bin", "silent.bin", "bad.bin", "b.bin"});
    m_server.Serve("/files/a.bin", TileFile(7));
    m_server.Serve("/files/silent.bin", HttpReply::Answer(200, ""));
    // A good HTTP answer with unreadable content costs one tile, which stays in the list as an
    // empty one, and so does an empty file. An HTTP error would fail the whole update instead.
    m_server.Serve("/files/bad.bin", HttpReply::Answer(200, "\x01\x05garbage, not a packed reply"));
    m_server.Serve("/files/b.bin", TileFile(9));

    const CTrafficService::Tiles tiles = TakeInTime(Update({3145745, 3145746}));
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0].m_tile, Traffic::TileId(7, Library::CIso("deu")));
    EXPECT_EQ(tiles[0].m_records.size(), 1u);
    for (const size_t empty : {1, 2})
    {
        EXPECT_EQ(tiles[empty].m_tile, Traffic::TileId(0, Library::CIso()));
        EXPECT_TRUE(tiles[empty].m_records.empty());
    }
    EXPECT_EQ(tiles[3].m_tile.m_nTile, 9);
    EXPECT_TRUE(m_service->TrafficAvailable());
    EXPECT_EQ(m_service->Dropped().m_nUnreadableFiles, 2u);
    for (const MorvaTest::HttpRecordedRequest& request : m_server.Requests())
        EXPECT_EQ(request.method, request.target == "/api/traffic" ? "POST" : "GET");
}

TEST_F(CTrafficServiceTest, ACellWithoutTrafficGivesNoTiles)
{
    m_server.Serve("/api/traffic", HttpReply::Answer(200, "{\"b\":\"" + m_server.Url("/files/") + "\",\"e\":2}"));
    EXPECT_TRUE(TakeInTime(Update({1})).empty());
    EXPECT_FALSE(m_service->TrafficAvailable());
    // Cell 2 is used because cell 1 has its answer and would not be asked for again. A reply that
    // is no JSON gives no tiles either, but it doesn't say that traffic is unavailable, so the
    // flag is true again.
    m_server.Serve("/api/traffic", HttpReply::Answer(200, "no json"));
    EXPECT_TRUE(TakeInTime(Update({2})).empty());
    EXPECT_TRUE(m_service->TrafficAvailable());
    EXPECT_EQ(m_server.Requests().size(), 2u);
}

TEST_F(CTrafficServiceTest, ACellIsAskedForAgainOnlyAfterNinetySeconds)
{
    ServeFileList({});
    TakeInTime(Update({1, 2}));
    // One tick short of the lifetime, cells 1 and 2 are still held, so just 3 is sent. One tick
    // later 1 and 2 are sent again, while 3 is one tick old and drops out. ResetService forgets
    // all three, which leads to the fourth request.
    m_tick += CTrafficService::kCellLifetimeMs - 1;
    std::vector<int> cells = {1, 2, 3};
    TakeInTime(Update(cells));
    EXPECT_EQ(cells, std::vector<int>{3});
    EXPECT_EQ(UrlRequests(), 2u);

    // Cached cells only: answered at once, nothing sent.
    const Library::CFuture<CTrafficService::Tiles> cached = Update({2, 1});
    EXPECT_TRUE(cached.IsReady());
    EXPECT_EQ(UrlRequests(), 2u);

    m_tick += 1;
    cells = {1, 2, 3};
    TakeInTime(Update(cells));
    EXPECT_EQ(cells, (std::vector<int>{1, 2}));

    OnDispatcher([this] { m_service->ResetService(); });
    cells = {1, 2, 3};
    TakeInTime(Update(cells));
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_EQ(UrlRequests(), 4u);
}

TEST_F(CTrafficServiceTest, TheNinetySecondsHoldAcrossTheWrapOfTheTick)
{
    ServeFileList({});
    m_tick = 0xFFFFFFFFu - 1000;
    TakeInTime(Update({1}));
    // Before the wrap and after it.
    std::vector<int> cells;
    // The first step stays below the wrap; the second passes it and brings the age to 89999. The
    // tick is then the small number 88998, yet its unsigned difference from the start is still
    // 89999. The updates in between must not renew the age, or the last single tick would not make
    // the cell due.
    for (const uint32_t step : {500u, CTrafficService::kCellLifetimeMs - 501})
    {
        m_tick += step;
        cells = {1};
        EXPECT_TRUE(TakeInTime(Update(cells)).empty());
        EXPECT_TRUE(cells.empty());
    }
    m_tick += 1;
    cells = {1};
    TakeInTime(Update(cells));
    EXPECT_EQ(cells, std::vector<int>{1});
    EXPECT_EQ(UrlRequests(), 2u);
}

TEST_F(CTrafficServiceTest, NothingIsSentForAnInvalidPositionOrRectangle)
{
    OnDispatcher(
        [this]
        {
            // The inputs are unusable in different ways: an invalid position, a rectangle with its
            // longitudes swapped, one with its latitudes swapped, and a null route. Each gives an
            // empty result, not an exception.
            EXPECT_TRUE(m_service->UpdateTraffic(Library::LONGPOSITION::Invalid).GetValue().empty());
            EXPECT_TRUE(
                m_service->UpdateTraffic(Library::LONGRECT{1720000, 4830000, 1650000, 4790000}).GetValue().empty());
            EXPECT_TRUE(
                m_service->UpdateTraffic(Library::LONGRECT{1650000, 4790000, 1720000, 4830000}).GetValue().empty());
            EXPECT_TRUE(m_service->UpdateTraffic(std::shared_ptr<Routing::IRoute>()).GetValue().empty());
        });
    EXPECT_FALSE(m_server.WaitForRequests(1, 150ms));
}

TEST_F(CTrafficServiceTest, AddressesElsewhereThanTheServerAreNotFetched)
{
    CLogCapture log;
    const std::string port = std::to_string(m_server.Port());
    const std::string bases[] = {"https://127.0.0.1:" + port + "/files/", "http://localhost:" + port + "/files/",
                                 "http://127.0.0.1:" + std::to_string(m_server.Port() + 1) + "/files/",
                                 "http://me@127.0.0.1:" + port + "/files/", "file:///files/"};
    for (const std::string& base : bases)
    {
        SCOPED_TRACE(base);
        m_server.Serve("/api/traffic", HttpReply::Answer(200, "{\"b\":\"" + base + "\",\"p\":[\"a.bin\"]}"));
        std::vector<int> cells = {1};
        // Every round uses cell 1, so the service has to forget it first, or no list would be
        // asked for. The counter of refused addresses is not reset by this: it covers all rounds
        // at the end.
        OnDispatcher([this] { m_service->ResetService(); });
        EXPECT_TRUE(TakeInTime(Update(cells)).empty());
    }
    EXPECT_EQ(m_server.Requests().size(), std::size(bases));
    EXPECT_EQ(log.CountContaining("Refusing a traffic file address"), std::size(bases));
    EXPECT_EQ(m_service->Dropped().m_nRefusedAddresses, std::size(bases));
}

TEST_F(CTrafficServiceTest, AtMostFourFilesAreQueuedAtATime)
{
    // Each file after the fourth waits for the one four before it; after a failure that one is never asked for.
    ServeFileList({"1", "2", "3", "4", "5", "6"});
    m_server.Serve("/files/1", HttpReply::Answer(500, "oops"));
    for (int i = 2; i <= 6; ++i)
        m_server.Serve("/files/" + std::to_string(i), TileFile(i));
    const Library::CFuture<CTrafficService::Tiles> tiles = Update({1});
    ASSERT_TRUE(ResolvesInTime(tiles));
    EXPECT_EQ(MessageOf(tiles.GetException()), "Traffic request timout");
    std::vector<std::string> targets;
    for (const MorvaTest::HttpRecordedRequest& request : m_server.Requests())
        targets.push_back(request.target);
    // File 5 waits for 1, which failed, so it is missing; file 6 waits for 2, which succeeded. The
    // requests are read as soon as the update resolves, so the failure must not be reported before
    // 6 has been asked for.
    EXPECT_EQ(targets,
              (std::vector<std::string>{"/api/traffic", "/files/1", "/files/2", "/files/3", "/files/4", "/files/6"}));
}

TEST_F(CTrafficServiceTest, AServiceThatGoesTakesItsRequestsAlong)
{
    ServeFileList({"1", "2"});
    m_server.Serve("/files/1", HttpReply::Act(HttpReply::EAction::Silence));
    const Library::CFuture<CTrafficService::Tiles> tiles = Update({1});
    // The two requests are the address list and file 1, whose silence keeps the update open until
    // the service goes.
    ASSERT_TRUE(m_server.WaitForRequests(2));
    OnDispatcher([this] { m_service.reset(); });
    ASSERT_TRUE(ResolvesInTime(tiles, 10s));
    EXPECT_EQ(MessageOf(tiles.GetException()), "broken_promise");
}

TEST_F(CTrafficServiceTest, ManyFilesComeInListOrder)
{
    std::vector<std::string> paths;
    for (int i = 1; i <= 9; ++i)
    {
        paths.push_back(std::to_string(i));
        HttpReply reply = TileFile(i);
        // Earlier files are held back longer, 80 ms for the first and none for the ninth, so the
        // order of the tiles can't rest on quick answers. Nine files also exceed the four queued
        // at a time.
        reply.delay = std::chrono::milliseconds(10 * (9 - i));
        m_server.Serve("/files/" + paths.back(), reply);
    }
    ServeFileList(paths);
    const CTrafficService::Tiles tiles = TakeInTime(Update({1}));
    ASSERT_EQ(tiles.size(), 9u);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(tiles[i - 1].m_tile.m_nTile, i);
}

// A failed update is no answer for its cells: an update that asks again asks the server; one that waits leaves
// them out for their 90 s like answered ones.
TEST_F(CTrafficServiceTest, OneFailedFileFailsTheUpdateAndItsCellsAreAskedForAgainOnlyWhenAsked)
{
    const struct
    {
        const char* name;
        HttpReply reply;
    } cases[] = {
        {"server error", HttpReply::Answer(500, "oops")},
        {"closed without an answer", HttpReply::Act(HttpReply::EAction::Close)},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset)},
    };
    ServeFileList({"a.bin", "gone.bin"});
    m_server.Serve("/files/a.bin", TileFile(7));
    int cell = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_server.Serve("/files/gone.bin", c.reply);
        // A new cell for each round, since the failed one stays held for its lifetime.
        ++cell;
        const Library::CFuture<CTrafficService::Tiles> tiles = Update({cell});
        ASSERT_TRUE(ResolvesInTime(tiles));
        EXPECT_EQ(MessageOf(tiles.GetException()), "Traffic request timout");
        const size_t asked = UrlRequests();
        // By default the failed cell counts as answered: it is taken out of the list, and the
        // update ends without tiles and without a request.
        std::vector<int> waiting = {cell};
        EXPECT_TRUE(TakeInTime(Update(waiting)).empty());
        EXPECT_TRUE(waiting.empty());
        std::vector<int> again = {cell};
        // AskAgain keeps the cell in the list and sends one more address request. The update fails
        // as before because the bad reply is still being served.
        const Library::CFuture<CTrafficService::Tiles> retried = Update(again, CTrafficService::EFailedCells::AskAgain);
        EXPECT_EQ(again, std::vector<int>{cell});
        ASSERT_TRUE(ResolvesInTime(retried));
        EXPECT_TRUE(retried.HasException());
        EXPECT_EQ(UrlRequests(), asked + 1);
    }
}

// The server and whether loopback http is allowed come from the section "Online" / "Traffic".
class CTrafficServiceSettingsTest : public COnlineTest
{
};

TEST_F(CTrafficServiceSettingsTest, TheServerComesFromTheSettings)
{
    // Loaded before anything is written, so these are the built-in defaults. The path /api/traffic
    // is added to the server by TrafficUrl, so the setting below holds the server without it.
    Online::CTrafficServiceSettings defaults = Online::CTrafficServiceSettings::Load();
    EXPECT_EQ(std::string(defaults.TrafficUrl().GetBuffer()), "https://traffic.morvamaps.com/api/traffic");
    EXPECT_FALSE(defaults.m_bAllowLoopbackHttp);

    WriteOnlineSettings(R"(<Traffic><object><server value="https://traffic.example.org"/>)"
                        R"(<allow_loopback_http value="true"/></object></Traffic>)");
    const Online::CTrafficServiceSettings stored = Online::CTrafficServiceSettings::Load();
    EXPECT_EQ(std::string(stored.TrafficUrl().GetBuffer()), "https://traffic.example.org/api/traffic");
    EXPECT_TRUE(stored.m_bAllowLoopbackHttp);
}
}  // namespace
