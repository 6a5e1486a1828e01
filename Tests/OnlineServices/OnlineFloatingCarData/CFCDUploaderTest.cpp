#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataUploader/CFCDUploader.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kPath = "/fcd/messages";

// Connected, on a virtual clock, with one uploader of a 3-byte message made on the engine thread.
class CFCDUploaderTest : public COnlineTest, public sigslot::has_slots<>
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Library::CThreadPoolManager::Initialize();
        Connect("T0K3N");
        m_start = CLowTime::TimeGetTickApp();
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_uploader.reset(); });
        Library::CThreadPoolManager::Deinitialize();
        COnlineTest::TearDown();
    }

    // Answers every request with the reply and notes when it came (ms of the clock since the start).
    void Serve(HttpReply reply)
    {
        m_server.Serve(kPath,
                       [this, reply](const HttpRecordedRequest&)
                       {
                           std::lock_guard lock(m_mutex);
                           m_requestTimes.push_back(CLowTime::TimeGetTickApp() - m_start);
                           return reply;
                       });
    }
    void Upload()
    {
        OnDispatcher(
            [this]
            {
                m_uploader = std::make_unique<Online::CFCDUploader>(
                    Root::CSingleton<Library::CTimer>::ref(), m_server.Url(std::string(kPath) + "?timeout=60"),
                    std::vector<uint8_t>{1, 0, 255}, Online::CFCDUploader::Headers{{"BrokerProperties", "{}"}});
                m_uploader->m_uploadFinished.connect(this, &CFCDUploaderTest::OnFinished);
                m_uploader->Upload();
            });
    }
    // Runs the clock until the upload ended, at most limit.
    ::testing::AssertionResult RunToTheEnd(std::chrono::seconds limit)
    {
        return m_time.RunUntil([this] { return m_nFinished.load() > 0; }, limit);
    }
    std::vector<uint32_t> RequestTimes()
    {
        std::lock_guard lock(m_mutex);
        return m_requestTimes;
    }

    void OnFinished(Online::CFCDUploader*, bool success)
    {
        m_bSuccess = success;
        m_nFinishedAt = CLowTime::TimeGetTickApp() - m_start;
        ++m_nFinished;
    }

    MorvaTest::CVirtualTime m_time;
    uint32_t m_start = 0;
    std::unique_ptr<Online::CFCDUploader> m_uploader;
    std::mutex m_mutex;
    std::vector<uint32_t> m_requestTimes;
    std::atomic<int> m_nFinished{0};
    std::atomic<bool> m_bSuccess{false};
    std::atomic<uint32_t> m_nFinishedAt{0};
};
}  // namespace

TEST_F(CFCDUploaderTest, DeliveredMessageIsPostedAsOctets)
{
    Serve(HttpReply::Answer(201, ""));
    Upload();
    ASSERT_TRUE(RunToTheEnd(60s));
    EXPECT_TRUE(m_bSuccess);
    EXPECT_EQ(m_nFinished, 1);
    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/fcd/messages?timeout=60");
    EXPECT_EQ(requests[0].Header("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[0].Header("brokerproperties"), "{}");
    EXPECT_EQ(requests[0].body, std::string("\x01\x00\xff", 3));
}

// Each failure is retried 5 s later, three times; then the message is dropped.
TEST_F(CFCDUploaderTest, TransientFailuresAreRetriedThreeTimes)
{
    CLogCapture log;
    Serve(HttpReply::Answer(503, "busy"));
    Upload();
    ASSERT_TRUE(RunToTheEnd(120s));
    EXPECT_FALSE(m_bSuccess);
    EXPECT_EQ(RequestTimes(), (std::vector<uint32_t>{0, 5000, 10000, 15000}));
    EXPECT_EQ(m_nFinishedAt, 15000u);
    EXPECT_EQ(log.CountContaining("FCD upload error: "), 4u);
    EXPECT_EQ(log.CountContaining(", code: 503"), 4u);
    for (const char* retry : {"Retrying FCD upload (retry 1) in 5000ms", "Retrying FCD upload (retry 2) in 5000ms",
                              "Retrying FCD upload (retry 3) in 5000ms", "FCD upload failed after 3 retries"})
        EXPECT_EQ(log.CountContaining(retry), 1u) << retry;
    ASSERT_TRUE(m_time.Advance(60s));
    EXPECT_EQ(m_nFinished, 1);
    EXPECT_EQ(RequestTimes().size(), 4u);
}

TEST_F(CFCDUploaderTest, PermanentFailuresEndTheUploadAtOnce)
{
    HttpReply cut = HttpReply::Answer(200, std::string(1000, 'x'));
    cut.cutAfter = 100;
    const struct
    {
        const char* name;
        HttpReply reply;
    } cases[] = {
        {"not found", HttpReply::Answer(404, "")},
        {"unauthorised", HttpReply::Answer(401, "")},
        {"not implemented", HttpReply::Answer(501, "")},
        {"reset, no code", HttpReply::Act(HttpReply::EAction::Reset)},
        {"cut mid-body, no code", cut},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CLogCapture log;
        m_nFinished = 0;
        {
            std::lock_guard lock(m_mutex);
            m_requestTimes.clear();
        }
        Serve(test.reply);
        Upload();
        ASSERT_TRUE(RunToTheEnd(120s));
        EXPECT_FALSE(m_bSuccess);
        EXPECT_EQ(RequestTimes().size(), 1u);
        EXPECT_EQ(log.CountContaining("FCD upload error: "), 1u);
        EXPECT_EQ(log.CountContaining("Retrying"), 0u);
    }
}

// The gate refuses the message while offline: no answer comes, so each attempt times out after 30 s.
TEST_F(CFCDUploaderTest, UnansweredAttemptsTimeOutAndAreRetried)
{
    CLogCapture log;
    Serve(HttpReply::Answer(201, ""));
    SetStatus(Online::ISDKOnline::Offline);
    Upload();
    ASSERT_TRUE(m_time.Advance(32s));
    EXPECT_EQ(log.CountContaining("FCD upload timeout"), 1u);
    EXPECT_EQ(log.CountContaining("Retrying FCD upload (retry 1) in 5000ms"), 1u);
    // Back online before the retry of 35 s: it is delivered.
    Connect("T0K3N");
    ASSERT_TRUE(RunToTheEnd(10s));
    EXPECT_TRUE(m_bSuccess);
    EXPECT_EQ(RequestTimes(), (std::vector<uint32_t>{35000}));
}
