#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"

#include "OnlineServices/OnlineTestSupport.h"
#include "Support/CLogCapture.h"
#include "Support/OnlineAnswers.h"

#include <gtest/gtest.h>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;
namespace Answers = MorvaTest::OnlineAnswers;

namespace
{
class CSDKOnlineVoiceLoaderTest : public CContentServerTest
{
protected:
    std::pair<std::vector<Online::VoicePackage>, AsyncTaskStatus> VoiceList(const std::string& reply)
    {
        m_server.Serve("/c/api/list", HttpReply::Answer(200, reply));
        Online::CSDKOnlineVoiceLoader loader(m_pProductServer.get());
        Library::CAsyncTaskPtr<std::vector<Online::VoicePackage>> task;
        OnDispatcher([&] { task = loader.GetVoiceList(); });
        CCompletionProbe<std::vector<Online::VoicePackage>> probe;
        probe.Run(*task);
        EXPECT_TRUE(probe.WaitFor(1));
        return probe.Completions().empty() ? std::pair{std::vector<Online::VoicePackage>{}, AsyncTaskStatus()}
                                           : probe.Completions()[0];
    }
};

TEST_F(CSDKOnlineVoiceLoaderTest, VoiceListAnswers)
{
    const std::string voice = R"({"id":"en","title":"Anna","files":[{"path":"en/info2.ini","size":1,"crc":"1"}]})";
    const AsyncTaskStatus unusable(AsyncTaskStatus::HttpResponseError,
                                   "Could not parse install response or result is invalid");
    const struct
    {
        const char* name;
        std::string reply;
        AsyncTaskStatus status;
        size_t voices;
    } cases[] = {
        {"list", Answers::Reply(Answers::VoiceList()), AsyncTaskStatus(AsyncTaskStatus::Success), 1},
        {"empty list", Answers::Reply(R"({"list":[]})"), AsyncTaskStatus(AsyncTaskStatus::Success), 0},
        {"a voice without title", Answers::Reply(R"({"list":[{"id":"de","files":[]},)" + voice + "]}"),
         AsyncTaskStatus(AsyncTaskStatus::Success), 1},
        {"a voice leaving its folder",
         Answers::Reply(R"({"list":[{"id":"de","title":"X","files":[{"path":"../../x","size":1,"crc":"1"}]}]})"),
         AsyncTaskStatus(AsyncTaskStatus::Success), 0},
        {"result 1", Answers::Reply(Answers::VoiceList(), 1), unusable, 0},
        {"no list", Answers::Reply("[" + voice + "]"), unusable, 0},
        {"not JSON", "<html/>", unusable, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        const auto [voices, status] = VoiceList(c.reply);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(voices.size(), c.voices);
        EXPECT_EQ(log.Count("E Could not parse voice response or result is invalid: \r\n" + c.reply),
                  c.status.IsSuccess() ? 0u : 1u);
    }
    for (const auto& request : m_server.Requests())
        EXPECT_EQ(request.body, "id=manage-voices-nontts");
}
}  // namespace
