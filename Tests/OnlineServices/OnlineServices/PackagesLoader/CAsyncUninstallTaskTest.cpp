/*
 * Runs the uninstall of the package "deu" against a scripted content server and compares three
 * results: the files left in the maps folder, the completion the probe saw and the signal the
 * owner received. SetUp puts both package files on disk, Start creates, connects and runs the
 * task, and Uninstall adds the wait for its completion. The task is created, cancelled and
 * released on the dispatcher, while the test thread waits and checks. Within a test the server's
 * routes and the maps folder carry over from case to case, so a looping test calls Reset and
 * restores the files it needs.
 */
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncUninstallTask.h"

#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"

#include <gtest/gtest.h>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;
using Online::CAsyncUninstallTask;
using Online::InstallResult;
namespace Answers = MorvaTest::OnlineAnswers;

namespace
{
// What m_sigUninstallCompleted told: "deu synced" or "deu to sync".
class CUninstallSignals : public sigslot::has_slots<>
{
public:
    // The signal can be raised on the engine thread while the test thread reads the list, so both
    // methods take the same lock.
    void OnCompleted(const Root::CString& id, bool syncNeeded)
    {
        std::lock_guard lock(m_mutex);
        m_signals.push_back(std::string(id.GetBuffer()) + (syncNeeded ? " to sync" : " synced"));
    }
    // Returns a copy made under the lock, so the caller can compare it while further signals
    // arrive.
    std::vector<std::string> Signals()
    {
        std::lock_guard lock(m_mutex);
        return m_signals;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_signals;
};

class CAsyncUninstallTaskTest : public CContentServerTest
{
protected:
    void SetUp() override
    {
        CContentServerTest::SetUp();
        m_roots.Folder().WriteFile(MapsPath("deu/deu.map"), "map");
        m_roots.Folder().WriteFile(MapsPath("deu/deu.nam"), "names");
    }
    // The task was given a raw pointer to the product server, so it is released, on the
    // dispatcher, before the base fixture is torn down.
    void TearDown() override
    {
        OnDispatcher([this] { m_pTask.reset(); });
        CContentServerTest::TearDown();
    }
    // Forgets the last start.
    void Reset()
    {
        OnDispatcher([this] { m_pTask.reset(); });
        // A new recorder and probe start from nothing, so WaitFor(1) can't be met by the
        // completion of the preceding case.
        m_pSignals = std::make_unique<CUninstallSignals>();
        m_pProbe = std::make_unique<CCompletionProbe<const InstallResult&>>();
    }

    bool InMaps(const std::string& relative) const { return m_roots.Folder().Exists(MapsPath(relative)); }

    // Creates the task for "deu" (whose files are deu/deu.map and deu/deu.nam) and starts it.
    void Start()
    {
        Online::DownloadablePackage package;
        package.mId = "deu";
        package.mFiles = {Online::DownloadableFile(Root::CFilePath("deu/deu.map"), 3, 1, {}),
                          Online::DownloadableFile(Root::CFilePath("deu/deu.nam"), 5, 1, {})};
        // The lambda reads the local package by reference and m_pTask is dereferenced right after,
        // so this relies on OnDispatcher returning only once the lambda has run.
        OnDispatcher(
            [&]
            {
                m_pTask = CAsyncUninstallTask::CreateUninstallTask(m_pProductServer.get(), package,
                                                                   Library::CStorageFolders::PathMaps);
                m_pTask->m_sigUninstallCompleted.connect(m_pSignals.get(), &CUninstallSignals::OnCompleted);
                // The package counts as being uninstalled from the task's creation on, before Run.
                EXPECT_TRUE(CAsyncUninstallTask::IsUninstallingPackage("deu"));
            });
        m_pProbe->Run(*m_pTask);
    }
    std::pair<InstallResult, AsyncTaskStatus> Uninstall()
    {
        Start();
        // An ASSERT can't be used in a function that returns a value, so a timeout is recorded
        // here and the empty list is handled at the return.
        EXPECT_TRUE(m_pProbe->WaitFor(1));
        // A second completion would come on the engine thread: once it has run whatever was posted, none came.
        OnDispatcher([] { EXPECT_FALSE(CAsyncUninstallTask::IsUninstallingPackage("deu")); });
        const auto completions = m_pProbe->Completions();
        EXPECT_EQ(completions.size(), 1u);
        return completions.empty() ? std::pair{InstallResult{}, AsyncTaskStatus()} : completions[0];
    }
    void ServeRemoval(const std::string& body, HttpReply confirmation)
    {
        m_server.Serve("/c/api/install", HttpReply::Answer(200, body));
        m_server.Serve("/c/api/installDone", std::move(confirmation));
    }
    // Lists one of the package's two files, so a test can tell whether the server's list or the
    // package's own decided what was removed.
    static constexpr const char* kRemoval = R"({"data":[{"id":"deu","delete":[{"path":"deu/deu.map"}]}]})";

    // Fresh for each start; the task goes first, as it holds the signals' connection.
    std::unique_ptr<CUninstallSignals> m_pSignals = std::make_unique<CUninstallSignals>();
    std::unique_ptr<CCompletionProbe<const InstallResult&>> m_pProbe =
        std::make_unique<CCompletionProbe<const InstallResult&>>();
    std::shared_ptr<CAsyncUninstallTask> m_pTask;
};

TEST_F(CAsyncUninstallTaskTest, RemovesTheListedFilesAndConfirms)
{
    ServeRemoval(Answers::Reply(kRemoval), HttpReply::Answer(200, Answers::Reply("{}")));
    const auto [result, status] = Uninstall();
    EXPECT_EQ(result.mResultCode, 0);
    EXPECT_TRUE(status.IsSuccess());
    EXPECT_FALSE(InMaps("deu/deu.map"));
    EXPECT_TRUE(InMaps("deu/deu.nam"));
    // Comparing whole lists also checks the count: each route was asked exactly once.
    EXPECT_EQ(Bodies("/c/api/install"), std::vector<std::string>{"rem=deu"});
    EXPECT_EQ(Bodies("/c/api/installDone"), std::vector<std::string>{"ids=deu,deu"});
    EXPECT_EQ(m_pSignals->Signals(), std::vector<std::string>{"deu synced"});
}

// Files that went without the server's confirmation still leave the owner's list, with a synchronisation flagged.
TEST_F(CAsyncUninstallTaskTest, UnconfirmedRemovalIsSignalledForSynchronisation)
{
    struct TCase
    {
        const char* name;
        HttpReply confirmation;
        int code;
    };
    // An HTTP failure gives 7 and a 200 whose JSON is cut short gives 8; the file is already gone
    // in both.
    const TCase cases[] = {
        {"server error", HttpReply::Answer(503, "{}"), 7},
        {"unusable answer", HttpReply::Answer(200, "{\"result\":"), 8},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Reset();
        // The preceding case removed this file. Without writing it again, the check for its
        // absence would hold even if nothing was removed.
        m_roots.Folder().WriteFile(MapsPath("deu/deu.map"), "map");
        ServeRemoval(Answers::Reply(kRemoval), test.confirmation);
        const auto [result, status] = Uninstall();
        EXPECT_EQ(result.mResultCode, test.code);
        EXPECT_FALSE(InMaps("deu/deu.map"));
        EXPECT_EQ(m_pSignals->Signals(), std::vector<std::string>{"deu to sync"});
    }
}

// Hostile removal answers end the task once with an error and remove nothing outside the storage folder.
TEST_F(CAsyncUninstallTaskTest, UnusableRemovalAnswersFailTheTask)
{
    m_roots.Folder().WriteFile("data/outside.map", "keep");
    struct TCase
    {
        const char* name;
        HttpReply reply;
        int code;
    };
    // JSON that doesn't parse and a reply without the package list share code 9, while a path that
    // climbs out has its own, 11.
    const TCase cases[] = {
        {"server error", HttpReply::Answer(500, "{}"), 1},
        {"not JSON", HttpReply::Answer(200, "{\"data\":["), 9},
        {"no data in data", HttpReply::Answer(200, Answers::Reply("{}")), 9},
        {"path leaving the folder",
         HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"deu","delete":[{"path":"../../outside.map"}]}]})")),
         11},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Reset();
        m_server.Serve("/c/api/install", test.reply);
        EXPECT_EQ(Uninstall().first.mResultCode, test.code);
        // The file is not rewritten between cases, because no case may remove it; with nothing
        // removed, there is nothing to signal either.
        EXPECT_TRUE(InMaps("deu/deu.map"));
        EXPECT_TRUE(m_pSignals->Signals().empty());
    }
    EXPECT_EQ(m_roots.Folder().ReadFile("data/outside.map"), "keep");
    EXPECT_TRUE(Bodies("/c/api/installDone").empty());
}

// With no server list to follow, the package's own mFiles decides, so deu.nam goes too, unlike in
// the online removal. The result code is 0 although the status reports the missing connection, so
// the two have to be read separately.
TEST_F(CAsyncUninstallTaskTest, OfflineRemovesThePackageFilesAndFlagsASynchronisation)
{
    SetStatus(Online::ISDKOnline::Offline);
    const auto [result, status] = Uninstall();
    EXPECT_EQ(result.mResultCode, 0);
    EXPECT_EQ(status.GetStatus(), AsyncTaskStatus::NoInternetConnection);
    EXPECT_FALSE(InMaps("deu/deu.map"));
    EXPECT_FALSE(InMaps("deu/deu.nam"));
    EXPECT_EQ(m_pSignals->Signals(), std::vector<std::string>{"deu to sync"});
    EXPECT_TRUE(m_server.Requests().empty());
}

// Cancelled once its files went: the package leaves the owner's list and the pending set, with a sync flagged.
TEST_F(CAsyncUninstallTaskTest, CancelAfterTheFilesWentIsSignalled)
{
    HttpReply slow = HttpReply::Answer(200, Answers::Reply("{}"));
    // Holds the confirmation open long enough for the cancellation to arrive before its answer.
    slow.delay = std::chrono::milliseconds(300);
    ServeRemoval(Answers::Reply(kRemoval), slow);
    Start();
    // The second request is the confirmation, which follows the removal, so from here on the file
    // is gone and only the answer is awaited.
    ASSERT_TRUE(m_server.WaitForRequests(2));
    OnDispatcher(
        [this]
        {
            m_pTask->Cancel();
            EXPECT_FALSE(CAsyncUninstallTask::IsUninstallingPackage("deu"));
        });
    // Waiting 600 ms, twice the delay, gives the late answer time to arrive; even then a cancelled
    // task reports no completion.
    EXPECT_FALSE(m_pProbe->WaitFor(1, std::chrono::milliseconds(600)));
    EXPECT_FALSE(InMaps("deu/deu.map"));
    EXPECT_EQ(m_pSignals->Signals(), std::vector<std::string>{"deu to sync"});
}
}  // namespace
