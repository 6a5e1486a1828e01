#include "OnlineServices/OnlineTraffic/Source/Module/CSDKOnlineTraffic.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapWriter/Traffic/TrafficReply.h"
#include "PAL/System/CLowThread.h"
#include "Routing/Support/LineRoute.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/WriterFixtures/TrafficReplySamples.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using MorvaTest::HttpReply;
using Online::ISDKOnline;
using namespace std::chrono_literals;

namespace
{
// The traffic module as the online module sees it: what it was told, and on which thread it was cleared.
class CRecordingTraffic : public Traffic::ISDKTraffic
{
public:
    void Initialize() override {}
    void Deinitialize() override {}
    void ClearAllTraffic() override
    {
        std::lock_guard lock(m_mutex);
        ++m_nClears;
        m_bClearedOffDispatcher |= !CLowThread::ThreadIsMain();
    }
    Entries GetEntries(const Library::LONGRECT&) override { return {}; }
    Library::CFuture<Entries> DecodeTile(const Traffic::TileTrafficData& tile) override
    {
        std::lock_guard lock(m_mutex);
        m_decoded.push_back(tile);
        if (m_bFailDecoding)
            return Library::MakeExceptionalFuture<Entries>(std::make_exception_ptr(std::runtime_error("undecodable")));
        return Library::MakeReadyFuture(Entries());
    }
    void AddUserEntry(std::shared_ptr<Traffic::CTrafficEntry>&) override {}

    int Clears()
    {
        std::lock_guard lock(m_mutex);
        return m_nClears;
    }
    bool ClearedOffDispatcher()
    {
        std::lock_guard lock(m_mutex);
        return m_bClearedOffDispatcher;
    }
    std::vector<Traffic::TileTrafficData> Decoded()
    {
        std::lock_guard lock(m_mutex);
        return m_decoded;
    }

    std::mutex m_mutex;
    int m_nClears = 0;
    bool m_bClearedOffDispatcher = false;
    bool m_bFailDecoding = false;
    std::vector<Traffic::TileTrafficData> m_decoded;
};

Position::CLocationBundle Fix(double longitude, double latitude)
{
    Position::CLocationBundle bundle;
    bundle.m_raw = Position::CLocation(Library::DOUBLEPOSITION(longitude * 100000.0, latitude * 100000.0));
    return bundle;
}

// A running module, connected, on a traffic service whose server is the loopback server; the server lists one
// traffic file with a TMC message and one empty file.
class CSDKOnlineTrafficTest : public COnlineTest
{
protected:
    // The replies are read on the common pool, which the engine starts.
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override
    {
        COnlineTest::SetUp();
        Connect("T0K3N");
        const MapWriter::Bytes file = MapWriter::EncodeTrafficReply(MorvaTest::TrafficReplySamples::TmcTileData(7));
        m_server.Serve("/files/a.bin", HttpReply::Answer(200, std::string(file.begin(), file.end())));
        m_server.Serve("/files/empty.bin", HttpReply::Answer(200, ""));
        m_server.Serve("/api/traffic", HttpReply::Answer(200, "{\"b\":\"" + m_server.Url("/files/") +
                                                                  "\",\"p\":[\"a.bin\",\"empty.bin\"]}"));
        Online::CTrafficServiceSettings settings;
        settings.m_strServer = m_server.Url("").c_str();
        settings.m_bAllowLoopbackHttp = true;
        OnDispatcher(
            [&]
            {
                const Online::OnlineTrafficScheduling scheduling{Dispatcher(),
                                                                 Library::CThreadPoolManager::CommonThreadPool()};
                m_service = std::make_shared<Online::CTrafficService>(scheduling, settings, [] { return 1000u; });
                m_module = std::make_unique<Online::CSDKOnlineTraffic>(
                    Online::OnlineTrafficLinks{m_service, m_traffic, &m_session, &m_maps, &m_locations, {}},
                    scheduling);
                m_module->Run(true);
            });
    }
    void TearDown() override
    {
        OnDispatcher(
            [this]
            {
                m_module.reset();
                m_service.reset();
            });
        COnlineTest::TearDown();
    }

    void SendFix(const Position::CLocationBundle& fix)
    {
        OnDispatcher([&] { m_locations.emit(fix); });
    }
    size_t UrlRequests() const
    {
        size_t count = 0;
        for (const MorvaTest::HttpRecordedRequest& request : m_server.Requests())
            count += request.target == "/api/traffic";
        return count;
    }
    // Whether the traffic module got this many tiles within the time.
    bool WaitForDecoded(size_t count)
    {
        for (int i = 0; i < 1000 && m_traffic->Decoded().size() < count; ++i)
            std::this_thread::sleep_for(10ms);
        return m_traffic->Decoded().size() >= count;
    }
    Library::CFuture<bool> UpdateRect(const Library::LONGRECT& rect)
    {
        Library::CFuture<bool> done;
        OnDispatcher([&] { done = m_module->UpdateTraffic(rect); });
        return done;
    }

    const std::shared_ptr<CRecordingTraffic> m_traffic = std::make_shared<CRecordingTraffic>();
    MapReader::MapSignals m_maps;
    Online::LocationSignal m_locations;
    std::shared_ptr<Online::CTrafficService> m_service;
    std::unique_ptr<Online::CSDKOnlineTraffic> m_module;
};

// Monaco, and a rectangle around it.
const Library::LONGRECT kMonaco{740000, 4375000, 745000, 4372000};

TEST_F(CSDKOnlineTrafficTest, ARectangleIsFetchedAndEveryTileDecoded)
{
    EXPECT_TRUE(TakeInTime(UpdateRect(kMonaco)));
    const std::vector<Traffic::TileTrafficData> decoded = m_traffic->Decoded();
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0].m_tile, Traffic::TileId(7, Library::CIso("deu")));
    // A tile without records goes to the traffic module like the others.
    EXPECT_TRUE(decoded[1].m_records.empty());
}

TEST_F(CSDKOnlineTrafficTest, ARouteIsFetchedAlongItsCells)
{
    // Across Monaco and on to Menton: two cells.
    const auto route =
        RoutingTest::LineRoute({{{{742000, 4373000}, {750000, 4377000}}}, {{{750000, 4377000}, {805000, 4378000}}}});
    Library::CFuture<bool> done;
    OnDispatcher([&] { done = m_module->UpdateTraffic(std::shared_ptr<Routing::IRoute>(route)); });
    EXPECT_TRUE(TakeInTime(done));
    EXPECT_EQ(m_traffic->Decoded().size(), 2u);
    const std::vector<MorvaTest::HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_FALSE(requests.empty());
    // The cells 0x002B0007 and 0x002B0008, little-endian, in the request's file part.
    EXPECT_NE(requests.front().body.find(std::string("\x07\x00\x2B\x00\x08\x00\x2B\x00", 8)), std::string::npos);
}

// A route's traffic that failed is no answer: asked for again it is fetched again, and fails again while the server
// fails. Once fetched, the route's cells are answered for their 90 s.
TEST_F(CSDKOnlineTrafficTest, AFailedRouteIsAskedForAgain)
{
    m_server.Serve("/files/a.bin", HttpReply::Answer(500, "oops"));
    const auto route = RoutingTest::LineRoute({{{{742000, 4373000}, {743000, 4373500}}}});
    const auto update = [&]
    {
        Library::CFuture<bool> done;
        OnDispatcher([&] { done = m_module->UpdateTraffic(std::shared_ptr<Routing::IRoute>(route)); });
        return done;
    };
    const Library::CFuture<bool> failed = update();
    ASSERT_TRUE(ResolvesInTime(failed));
    EXPECT_TRUE(failed.HasException());
    EXPECT_EQ(UrlRequests(), 1u);

    const Library::CFuture<bool> again = update();
    ASSERT_TRUE(ResolvesInTime(again));
    EXPECT_TRUE(again.HasException());
    EXPECT_EQ(UrlRequests(), 2u);

    const MapWriter::Bytes file = MapWriter::EncodeTrafficReply(MorvaTest::TrafficReplySamples::TmcTileData(7));
    m_server.Serve("/files/a.bin", HttpReply::Answer(200, std::string(file.begin(), file.end())));
    EXPECT_TRUE(TakeInTime(update()));
    EXPECT_EQ(UrlRequests(), 3u);
    EXPECT_FALSE(TakeInTime(update()));
    EXPECT_EQ(UrlRequests(), 3u);
}

TEST_F(CSDKOnlineTrafficTest, NoTilesOrAFailedDecodingAreReported)
{
    m_server.Serve("/api/traffic", HttpReply::Answer(200, "{\"b\":\"" + m_server.Url("/files/") + "\",\"e\":1}"));
    EXPECT_FALSE(TakeInTime(UpdateRect(kMonaco)));

    m_server.Serve("/api/traffic", HttpReply::Answer(200, "{\"b\":\"" + m_server.Url("/files/") +
                                                              "\",\"p\":[\"a.bin\",\"empty.bin\"]}"));
    {
        std::lock_guard lock(m_traffic->m_mutex);
        m_traffic->m_bFailDecoding = true;
    }
    OnDispatcher([this] { m_service->ResetService(); });
    const Library::CFuture<bool> failed = UpdateRect(kMonaco);
    ASSERT_TRUE(ResolvesInTime(failed));
    EXPECT_EQ(MessageOf(failed.GetException()), "undecodable");
    EXPECT_EQ(m_traffic->Decoded().size(), 2u);
}

TEST_F(CSDKOnlineTrafficTest, ABadRequestOrAStoppedModuleAnswersFalseAndSendsNothing)
{
    OnDispatcher(
        [this]
        {
            EXPECT_FALSE(m_module->UpdateTraffic(Library::LONGRECT{745000, 4375000, 740000, 4372000}).GetValue());
            EXPECT_FALSE(m_module->UpdateTraffic(Library::LONGRECT{740000, 4372000, 745000, 4375000}).GetValue());
            EXPECT_FALSE(m_module->UpdateTraffic(std::shared_ptr<Routing::IRoute>()).GetValue());
            m_module->Run(false);
            EXPECT_FALSE(m_module->UpdateTraffic(kMonaco).GetValue());
        });
    SendFix(Fix(7.42, 43.73));
    EXPECT_FALSE(m_server.WaitForRequests(1, 150ms));
}

TEST_F(CSDKOnlineTrafficTest, FixesFetchTheCellsAroundTheVehicleOncePerPeriod)
{
    SendFix(Fix(7.42, 43.73));
    ASSERT_TRUE(WaitForDecoded(2));
    SendFix(Fix(7.43, 43.74));
    SendFix(Position::CLocationBundle());
    EXPECT_FALSE(m_server.WaitForRequests(4, 150ms));
    EXPECT_EQ(UrlRequests(), 1u);
}

TEST_F(CSDKOnlineTrafficTest, FixesWhileNotOnlineAreIgnoredAndComingOnlineResets)
{
    SetStatus(ISDKOnline::Connecting);
    SendFix(Fix(7.42, 43.73));
    EXPECT_FALSE(m_server.WaitForRequests(1, 150ms));

    // The session may report from any thread; the reset is done on the engine thread all the same.
    const int clears = m_traffic->Clears();
    std::thread([this] { m_session.m_OnlineStatusChanged.emit(ISDKOnline::Connected); }).join();
    SetStatus(ISDKOnline::Connected);
    EXPECT_EQ(m_traffic->Clears(), clears + 2);
    EXPECT_FALSE(m_traffic->ClearedOffDispatcher());

    SendFix(Fix(7.42, 43.73));
    ASSERT_TRUE(WaitForDecoded(2));
    // Another reset: the same cells are fetched again at the next fix.
    SetStatus(ISDKOnline::Connected);
    SendFix(Fix(7.42, 43.73));
    ASSERT_TRUE(WaitForDecoded(4));
    EXPECT_EQ(UrlRequests(), 2u);
}

TEST_F(CSDKOnlineTrafficTest, LoadedMapsResetEvenWithAnEmptyList)
{
    SendFix(Fix(7.42, 43.73));
    ASSERT_TRUE(WaitForDecoded(2));
    const int clears = m_traffic->Clears();
    OnDispatcher([this] { m_maps.MapsLoaded.emit({}); });
    EXPECT_EQ(m_traffic->Clears(), clears + 1);
    SendFix(Fix(7.42, 43.73));
    ASSERT_TRUE(WaitForDecoded(4));
}

TEST_F(CSDKOnlineTrafficTest, StoppingKeepsTheTrafficAndStartingClearsIt)
{
    const int clears = m_traffic->Clears();
    OnDispatcher([this] { m_module->Run(false); });
    EXPECT_EQ(m_traffic->Clears(), clears);
    OnDispatcher([this] { m_module->Run(true); });
    EXPECT_EQ(m_traffic->Clears(), clears + 1);
}
}  // namespace
