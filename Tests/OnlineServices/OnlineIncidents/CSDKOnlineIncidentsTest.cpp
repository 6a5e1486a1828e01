#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CSDKOnlineIncidents.h"

#include "OnlineServices/OnlineIncidents/OpenSslSha1.h"
#include "OnlineServices/OnlineIncidents/RecordedIncidents.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowTime.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;

namespace
{
constexpr const char* kPath = "/api/speedcam/inarea?version=2";
// The server matches the path without its query.
constexpr const char* kServed = "/api/speedcam/inarea";
constexpr const char* kKeyText = "9182736455463728190";

int64_t UnixNow()
{
    return CLowTime::TimeToUnixTime(CLowTime::TimeGetCurrentTime());
}

// The rectangles the service announced, in order.
class CChangeProbe : public sigslot::has_slots<>
{
public:
    void OnChanged(const Library::LONGRECT& cell)
    {
        std::lock_guard lock(m_mutex);
        m_cells.push_back(cell);
    }
    std::vector<Library::LONGRECT> Cells()
    {
        std::lock_guard lock(m_mutex);
        return m_cells;
    }

private:
    std::mutex m_mutex;
    std::vector<Library::LONGRECT> m_cells;
};

// Connected with the token "T0K3N", and a started service whose server is the loopback server; the vehicle has no
// position until a test gives it one.
class CSDKOnlineIncidentsTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Connect("T0K3N");
        WriteOnlineSettings("<Incidents><object><download_incidents_url value=\"" + m_server.Url("") +
                            "\"/><request_signing_key value=\"" + kKeyText + "\"/></object></Incidents>");
        OnDispatcher(
            [this]
            {
                Online::IncidentsServices services{Dispatcher(), Root::CSingleton<Library::CTimer>::ref(),
                                                   m_locationUpdated, [this] { return Vehicle(); }};
                m_service = std::dynamic_pointer_cast<Online::CSDKOnlineIncidents>(
                    Online::CreateOnlineIncidentsService(std::move(services)));
                m_service->DataChanged.connect(&m_changes, &CChangeProbe::OnChanged);
            });
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_service.reset(); });
        COnlineTest::TearDown();
    }

    Online::IncidentsServices::LocationSignal m_locationUpdated;
    // Where the vehicle is; read by the service on the engine thread.
    void SetVehicle(const Library::LONGPOSITION& position)
    {
        std::lock_guard lock(m_vehicleMutex);
        m_vehicle = position;
    }
    Library::LONGPOSITION Vehicle()
    {
        std::lock_guard lock(m_vehicleMutex);
        return m_vehicle;
    }

    std::mutex m_vehicleMutex;
    Library::LONGPOSITION m_vehicle;
    CChangeProbe m_changes;
    std::shared_ptr<Online::CSDKOnlineIncidents> m_service;
};
}  // namespace

TEST_F(CSDKOnlineIncidentsTest, AreaRequestCarriesTheBodyAndBothAuthorisations)
{
    CLogCapture log;
    m_server.Serve(kServed, HttpReply::Answer(200, RecordedIncidents("inarea.json")));
    const int64_t before = UnixNow();
    const Online::CSDKOnlineIncidents::Cameras cameras =
        TakeInTime(m_service->DownloadIncidents({1620000, 4830000, 1650000, 4800000}));
    const int64_t after = UnixNow();
    EXPECT_EQ(cameras.size(), 3u);

    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const HttpRecordedRequest& request = requests[0];
    const std::string body = R"({"latitudeFrom" : "48.000000","latitudeTo" : "48.300000",)"
                             R"("longitudeFrom" : "16.200000","longitudeTo" : "16.500000"})";
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kPath);
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.Header("content-type"), "application/json");
    EXPECT_EQ(request.Header("authorization"), "Bearer T0K3N");
    const std::string signature = request.Header("x-morva-authorization");
    const std::string prefix = "MorvaHMAC ";
    ASSERT_EQ(signature.rfind(prefix, 0), 0u) << signature;
    const std::string time = signature.substr(prefix.size(), signature.find(':') - prefix.size());
    EXPECT_GE(std::stoll(time), before);
    EXPECT_LE(std::stoll(time), after);
    EXPECT_EQ(signature, prefix + time + ":" + OpenSslSha1(kKeyText + time + kPath + body));
    EXPECT_EQ(log.CountContaining(kKeyText), 0u);
    OnDispatcher([this] { EXPECT_FALSE(m_service->LastDownloadFailed()); });
}

// Any reply that is no success, or a success that is no list of cameras (a proxy's page, JSON cut short), fails
// the area with its reason and marks the download failed.
TEST_F(CSDKOnlineIncidentsTest, FaultsOfTheNetworkFailTheArea)
{
    struct TCase
    {
        const char* name;
        HttpReply reply;
        const char* failure;
        const char* warning;
    };
    HttpReply cut = HttpReply::Answer(200, RecordedIncidents("inarea.json"));
    cut.cutAfter = 100;
    const TCase cases[] = {
        {"server error", HttpReply::Answer(500, "{}"), "incidents download failed: http code 500",
         "Downloading incidents failed with http code: 500, error msg: '"},
        {"not found", HttpReply::Answer(404, "{}"), "incidents download failed: http code 404",
         "Downloading incidents failed with http code: 404"},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset),
         "incidents download failed: no HTTP answer: ", "Downloading incidents failed"},
        {"cut mid-body", cut, "incidents download failed: no HTTP answer: ", "Downloading incidents failed"},
        {"silence", HttpReply::Act(HttpReply::EAction::Silence),
         "incidents download failed: no answer within the time-out", "Downloading incidents failed"},
        {"garbage", HttpReply::Answer(200, "<html>bad gateway</html>"),
         "incidents download failed: the reply is no list of speed cameras",
         "Downloading incidents failed: the reply is no list of speed cameras"},
        {"JSON cut short", HttpReply::Answer(200, R"({"speedcams":[{"longitude":16.2)"),
         "incidents download failed: the reply is no list of speed cameras",
         "Downloading incidents failed: the reply is no list of speed cameras"},
    };
    OnDispatcher([this] { m_service->SetTimeout(2000, 300); });
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        CLogCapture log;
        m_server.Serve(kServed, test.reply);
        Library::CFuture<Online::CSDKOnlineIncidents::Cameras> area =
            m_service->DownloadIncidents({1620000, 4830000, 1650000, 4800000});
        AwaitInTime(area);
        bool bFailed = false;
        OnDispatcher([&] { bFailed = m_service->LastDownloadFailed(); });
        EXPECT_NE(MessageOf(area.GetException()).find(test.failure), std::string::npos)
            << MessageOf(area.GetException());
        EXPECT_TRUE(bFailed);
        EXPECT_EQ(log.CountContaining(test.warning), 1u);
    }
}

// The gate refuses a session client without a session: nothing is sent and the area's promise is abandoned.
TEST_F(CSDKOnlineIncidentsTest, WithoutSessionNothingIsSent)
{
    SetStatus(Online::ISDKOnline::NoSession);
    Library::CFuture<Online::CSDKOnlineIncidents::Cameras> area = m_service->DownloadIncidents({0, 30000, 30000, 0});
    AwaitInTime(area);
    EXPECT_EQ(MessageOf(area.GetException()), "broken_promise");
    EXPECT_TRUE(m_server.Requests().empty());
}

// A vehicle at 16.25 E, 48.15 N: the 3 x 3 cells around it, north-west first, one request each; the query of the
// map manager then answers from them, and the cell with cameras is announced once.
TEST_F(CSDKOnlineIncidentsTest, RefreshFetchesTheCellsAroundTheVehicle)
{
    m_server.Serve(kServed,
                   [](const HttpRecordedRequest& request)
                   {
                       // Only the cell of the city holds cameras.
                       const bool bCity = request.body.find(R"("longitudeFrom" : "16.200000")") != std::string::npos &&
                                          request.body.find(R"("latitudeFrom" : "48.000000")") != std::string::npos;
                       return HttpReply::Answer(200, bCity ? RecordedIncidents("inarea.json") : "{\"speedcams\":[]}");
                   });
    SetVehicle({1625000, 4815000});
    m_locationUpdated.emit(Position::CLocationBundle());
    ASSERT_TRUE(m_server.WaitForRequests(9));
    const Online::CSDKOnlineIncidents::Cameras cameras =
        TakeInTime(m_service->GetSpeedCameras({1590000, 4860000, 1680000, 4770000}));
    EXPECT_EQ(cameras.size(), 3u);
    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 9u);
    EXPECT_EQ(requests[0].body, R"({"latitudeFrom" : "48.300000","latitudeTo" : "48.600000",)"
                                R"("longitudeFrom" : "15.900000","longitudeTo" : "16.200000"})");
    OnDispatcher([] {});
    EXPECT_EQ(m_changes.Cells(), std::vector<Library::LONGRECT>({{1620000, 4830000, 1650000, 4800000}}));
}

// After a failed reply the refresh waits: only a query of the map manager asks again.
TEST_F(CSDKOnlineIncidentsTest, RefreshPausesAfterAFailedReply)
{
    m_server.Serve(kServed, HttpReply::Answer(500, "{}"));
    // On a grid corner: 2 x 2 cells, the south-east one asked for last (the client sends one at a time).
    const Library::LONGRECT southEast(1630000, 4790000, 1640000, 4780000);
    SetVehicle({1620000, 4800000});
    OnDispatcher([this] { m_service->OnUpdateTimer(); });
    AwaitInTime(m_service->GetSpeedCameras(southEast));
    EXPECT_EQ(m_server.Requests().size(), 4u);
    OnDispatcher([this] { m_service->OnUpdateTimer(); });
    OnDispatcher([] {});
    EXPECT_EQ(m_server.Requests().size(), 4u);
    AwaitInTime(m_service->GetSpeedCameras(southEast));
    EXPECT_EQ(m_server.Requests().size(), 5u);
}
