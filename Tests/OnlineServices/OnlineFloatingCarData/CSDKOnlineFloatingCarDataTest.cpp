#include "OnlineServices/OnlineFloatingCarData/Source/CSDKOnlineFloatingCarData.h"

#include "OnlineServices/OnlineFloatingCarData/FcdTestLocations.h"

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Position/Source/Position/Module/Interface/IPositionSignals.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Online/OpenSslDigests.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kKey = "c2VjcmV0LXNlbmRlci1rZXktb2YtdGhpcnR5LXR3byE=";
constexpr const char* kPath = "/fcd/messages";

// Every road of this world lies in Monaco, on no bridge.
class CMonacoPlace final : public Search::IReverseSearchResult, public Search::IReverseSearchDetail
{
public:
    explicit CMonacoPlace(Library::LONGPOSITION position) : m_position(position) {}

    Root::CString GetName(Search::ReverseSearchResultType type) const override
    {
        return type == Search::CountryIso ? "mco" : "";
    }
    Root::CString GetMainText() const override { return ""; }
    Root::CString GetLocationText() const override { return ""; }
    double GetDistance() const override { return 0.0; }
    Library::LONGPOSITION GetPosition() const override { return m_position; }
    Library::LONGPOSITION GetReferencedPosition() const override { return m_position; }
    std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const override { return nullptr; }
    int32_t GetGeometrySnapIndex() const override { return 0; }
    Library::CFuture<Search::IReverseSearchDetail::Ptr> GetDescription() override
    {
        return Library::MakeReadyFuture(Search::IReverseSearchDetail::Ptr(std::make_shared<CMonacoPlace>(m_position)));
    }
    void UpdateData(const Library::LONGPOSITION&, const Library::LONGPOSITION&, int) override {}

private:
    Library::LONGPOSITION m_position;
};

class CMonacoReverseGeocoder final : public Search::ISDKReverseGeocoder
{
public:
    Library::CFuture<Search::IReverseSearchResult::Handle>
    GetSelectionAsync(const Library::LONGPOSITION& position) override
    {
        return Library::MakeReadyFuture(Search::IReverseSearchResult::Handle(std::make_shared<CMonacoPlace>(position)));
    }
    Library::CFuture<Search::IReverseSearchResult::Handle> GetSelectionAsync(const Library::LONGPOSITION& position,
                                                                             const MapReader::CObjectId&) override
    {
        return GetSelectionAsync(position);
    }
    Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>>
    GetSelectionsAsync(const Library::LONGPOSITION&, const SelectionsQuery&) override
    {
        throw std::logic_error("floating car data asks for one road");
    }
};

// Running, on a virtual clock, with the message service on the loopback server; the session is offline.
class CSDKOnlineFloatingCarDataTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Library::CThreadPoolManager::Initialize();
        WriteOnlineSettings("<FloatingCarData><object><EVENT_HUB_SERVICE_HOST value=\"fcd.example.com\"/>"
                            "<EVENT_HUB_SERVICE_URL value=\"" +
                            m_server.Url(std::string(kPath) + "?timeout=60&api-version=2015-01") +
                            "\"/><EVENT_HUB_SENDER_KEY value=\"" + kKey + "\"/></object></FloatingCarData>");
        m_server.Serve(kPath, HttpReply::Answer(201, ""));
        OnDispatcher(
            [this]
            {
                m_service = Online::CreateOnlineFloatingCarDataService(
                    {Dispatcher(), Root::CSingleton<Library::CTimer>::ref(), m_session, m_position,
                     [this] { return m_bSimulated; }, m_reverse});
                m_service->RunService(true);
            });
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_service.reset(); });
        Library::CThreadPoolManager::Deinitialize();
        COnlineTest::TearDown();
    }

    // Fixes one second apart along Monaco's harbour, from run time first (ms).
    void Drive(int first, int count)
    {
        OnDispatcher(
            [this, first, count]
            {
                for (int i = 0; i < count; ++i)
                    m_position.m_locationUpdated.emit(
                        MorvaTest::FcdBundle(MorvaTest::FcdFix(742000, 4373500 + 10 * i, first + 1000 * i)));
            });
    }
    static std::string PartitionKey(const HttpRecordedRequest& request) { return request.Header("brokerproperties"); }

    MorvaTest::CVirtualTime m_time;
    Position::IPositionSignals m_position;
    CMonacoReverseGeocoder m_reverse;
    bool m_bSimulated = false;
    std::unique_ptr<Online::ISDKOnlineFloatingCarData> m_service;
};
}  // namespace

TEST_F(CSDKOnlineFloatingCarDataTest, RecordsOfTheMovesAreSentOnceAMinute)
{
    CLogCapture log;
    Connect("T0K3N");
    Drive(1000, 11);
    ASSERT_TRUE(m_time.Advance(61s));
    ASSERT_TRUE(m_time.Advance(60s));
    const std::vector<HttpRecordedRequest> messages = m_server.Requests();
    ASSERT_EQ(messages.size(), 2u);

    // The tenth and eleventh fix make the move of every record: 10 units (11.1 m) north in 1 s.
    const std::string& body = messages[0].body;
    ASSERT_GE(body.size(), 11u * 40u);
    EXPECT_EQ(body.size() % 40, 0u);
    EXPECT_EQ(body.substr(8, 4), std::string("\x10\x27\x00\x00", 4));  // run time 10000 ms
    EXPECT_EQ(body.substr(24, 4), std::string("mco\0", 4));
    EXPECT_EQ(body.substr(34, 2), std::string("\x28\x00", 2));  // 11 whole metres in 1 s: 40 km/h
    EXPECT_EQ(messages[1].body.size() % 40, 0u);

    EXPECT_EQ(messages[0].target, std::string(kPath) + "?timeout=60&api-version=2015-01");
    EXPECT_EQ(messages[0].Header("content-type"), "application/octet-stream");
    EXPECT_EQ(messages[0].Header("a"), "\"sdk\"");
    EXPECT_EQ(messages[0].Header("#"), "\"2\"");
    // Records kept coming: the second message stays in the first one's partition.
    const std::string partition = PartitionKey(messages[0]);
    ASSERT_EQ(partition.size(), std::string(R"({"PartitionKey":""})").size() + 32) << partition;
    EXPECT_EQ(PartitionKey(messages[1]), partition);

    const std::string token = messages[0].Header("authorization");
    const size_t se = token.find("&se=");
    ASSERT_NE(se, std::string::npos) << token;
    const std::string expiry = token.substr(se + 4, token.find('&', se + 1) - se - 4);
    const std::string expected = "SharedAccessSignature sr=fcd.example.com&sig=";
    ASSERT_EQ(token.compare(0, expected.size(), expected), 0) << token;
    const std::string signature = token.substr(expected.size(), se - expected.size());
    std::string reference = MorvaTest::OpenSslHmacSha256Base64(kKey, "fcd.example.com\n" + expiry);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"+", "%2B"}, {"/", "%2F"}, {"=", "%3D"}})
    {
        for (size_t at = reference.find(from); at != std::string::npos; at = reference.find(from, at + to.size()))
            reference.replace(at, from.size(), to);
    }
    EXPECT_EQ(signature, reference);
    EXPECT_EQ(token.substr(token.rfind('&')), "&skn=Sender");
    EXPECT_EQ(messages[1].Header("authorization"), token);
    EXPECT_EQ(log.CountContaining(kKey), 0u);
}

// Twenty minutes without a finished upload start a new partition, although records keep coming.
TEST_F(CSDKOnlineFloatingCarDataTest, ALongPauseStartsANewPartition)
{
    Connect("T0K3N");
    Drive(1000, 11);
    ASSERT_TRUE(m_time.Advance(61s));
    SetStatus(Online::ISDKOnline::Offline);
    ASSERT_TRUE(m_time.Advance(21min));
    Connect("T0K3N");
    ASSERT_TRUE(m_time.Advance(61s));
    const std::vector<HttpRecordedRequest> messages = m_server.Requests();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_FALSE(messages[0].body.empty());
    EXPECT_FALSE(messages[1].body.empty()) << "the samples outlast the pause";
    EXPECT_NE(PartitionKey(messages[0]), PartitionKey(messages[1]));
}

// Fixes of the simulator make no records; the minute's message still goes, empty, in a new partition.
TEST_F(CSDKOnlineFloatingCarDataTest, SimulatedFixesAreLeftOut)
{
    m_bSimulated = true;
    Connect("T0K3N");
    Drive(1000, 11);
    ASSERT_TRUE(m_time.Advance(121s));
    const std::vector<HttpRecordedRequest> messages = m_server.Requests();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].body.empty());
    EXPECT_TRUE(messages[1].body.empty());
    EXPECT_NE(PartitionKey(messages[0]), PartitionKey(messages[1]));
}

TEST_F(CSDKOnlineFloatingCarDataTest, CollectsOnlyWhileConnectedAndRunning)
{
    ASSERT_TRUE(m_time.Advance(61s));
    EXPECT_TRUE(m_server.Requests().empty()) << "not connected yet";
    Connect("T0K3N");
    SetStatus(Online::ISDKOnline::Offline);
    ASSERT_TRUE(m_time.Advance(61s));
    EXPECT_TRUE(m_server.Requests().empty()) << "offline again";
    SetStatus(Online::ISDKOnline::NoSession);
    OnDispatcher([this] { m_service->RunService(false); });
    ASSERT_TRUE(m_time.Advance(61s));
    EXPECT_TRUE(m_server.Requests().empty()) << "stopped";
    OnDispatcher([this] { m_service->RunService(true); });
    SetStatus(Online::ISDKOnline::Connected);
    ASSERT_TRUE(m_time.Advance(61s));
    EXPECT_EQ(m_server.Requests().size(), 1u);
}
