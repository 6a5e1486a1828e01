#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncBatchInstallTask.h"

#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"

#include <gtest/gtest.h>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;
using Online::CAsyncBatchInstallTask;
namespace Answers = MorvaTest::OnlineAnswers;

namespace
{
class CAsyncBatchInstallTaskTest : public CContentServerTest
{
protected:
    // The status the batch of the packages "a", "b" and "c" completed with, and how many tasks it handed over.
    std::pair<size_t, AsyncTaskStatus> Update()
    {
        std::vector<Online::MapPackage> packages(3);
        packages[0].mId = "a";
        packages[1].mId = "b";
        packages[2].mId = "c";
        std::shared_ptr<CAsyncBatchInstallTask> task;
        std::unique_ptr<Online::CSDKOnlineMapLoader> loader;
        OnDispatcher(
            [&]
            {
                loader = std::make_unique<Online::CSDKOnlineMapLoader>(m_pProductServer.get(), Dispatcher());
                task = CAsyncBatchInstallTask::CreateMapBatchInstallTask(m_pProductServer.get(), packages, *loader);
            });
        CCompletionProbe<const Online::InstallTasks&> probe;
        probe.Run(*task);
        EXPECT_TRUE(probe.WaitFor(1));
        OnDispatcher(
            [&]
            {
                task.reset();
                loader.reset();
            });
        const auto completions = probe.Completions();
        EXPECT_EQ(completions.size(), 1u);
        return completions.empty() ? std::pair{size_t(0), AsyncTaskStatus()}
                                   : std::pair{completions[0].first.size(), completions[0].second};
    }
};

// Every way the exchange fails completes the task once, without tasks.
TEST_F(CAsyncBatchInstallTaskTest, FailuresCompleteOnceWithoutTasks)
{
    const AsyncTaskStatus::Status unusable = AsyncTaskStatus::HttpResponseError;
    struct TCase
    {
        const char* name;
        HttpReply reply;
        AsyncTaskStatus status;
    };
    const TCase cases[] = {
        {"server error", HttpReply::Answer(500, "{}"), AsyncTaskStatus(AsyncTaskStatus::HttpConnectionError, "500")},
        {"no data in data", HttpReply::Answer(200, Answers::Reply("{}")),
         AsyncTaskStatus(unusable, "Could not parse install response or result is invalid")},
        {"unreadable entry", HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"a","delete":[{"path":"../x"}]}]})")),
         AsyncTaskStatus(unusable, "Could not parse package install data")},
        {"nothing to do", HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"a"}]})")),
         AsyncTaskStatus(AsyncTaskStatus::Success)},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_server.Serve("/c/api/install", test.reply);
        EXPECT_EQ(Update(), std::pair(size_t(0), test.status));
    }
    EXPECT_EQ(Bodies("/c/api/install").front(), "add=a,b,c");

    // A request the gate refuses ends as well.
    SetStatus(Online::ISDKOnline::Offline);
    EXPECT_EQ(Update().second.GetStatus(), AsyncTaskStatus::NoInternetConnection);
}

// Map folders hold files that are named by no map code; their removal completes as any other.
TEST_F(CAsyncBatchInstallTaskTest, DeletesFilesThatNameNoMap)
{
    const std::vector<std::string> files = {"a/images.pak", "a/deu_copyright.txt", "a/deu.l2g", "a/deu05x.l2g"};
    std::string deleted;
    for (const std::string& file : files)
    {
        m_roots.Folder().WriteFile(MapsPath(file), "x");
        deleted += (deleted.empty() ? "" : ",") + std::string(R"({"path":")") + file + "\"}";
    }
    m_server.Serve("/c/api/install",
                   HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"a","delete":[)" + deleted + "]}]}")));
    EXPECT_EQ(Update(), std::pair(size_t(0), AsyncTaskStatus(AsyncTaskStatus::Success)));
    for (const std::string& file : files)
        EXPECT_FALSE(m_roots.Folder().Exists(MapsPath(file))) << file;
}
}  // namespace
