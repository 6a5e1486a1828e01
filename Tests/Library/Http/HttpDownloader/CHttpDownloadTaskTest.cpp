/*
 * Runs single downloads against a local test server and checks the bytes on disk, the saved
 * records and what the completion reports. The usual path is to serve a reply, create a task,
 * start it through a probe, wait for the completion and then close or cancel the task. The bytes
 * move through up to three names: the platform's part file, the partial file once the transfer has
 * ended, and the destination, which is written by CloseDownload and not by the completion. Tests
 * therefore look at the disk both before and after that last call.
 */
#include "PAL/Network/Internal/CHttpDownloadRecords.h"

#include "Support/Http/HttpDownloadTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using Library::AsyncTaskStatus;
using Library::CHttpDownloader;
using Library::CHttpDownloadResult;
using MorvaTest::HttpReply;
using PalInternal::CHttpDownloadRecords;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kDestination = "maps/at.map";
const std::string kPartial = std::string(kDestination) + ".partial";
// Where the platform collects the bytes of the partial file until its transfer has ended.
const std::string kPlatformPart = kPartial + ".part";

class CHttpDownloadTaskTest : public CHttpDownloadTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: Initialize loads the saved download list, so the storage of
        // this test has to be in place by then.
        CHttpDownloadTest::SetUp();
        m_downloader.Initialize();
    }

    // As a member of the derived fixture it is destroyed before the base's server and folders,
    // which its downloads use.
    CHttpDownloader m_downloader;
};

TEST_F(CHttpDownloadTaskTest, DeliversTheExactBytesWithSizeAndProgressOnTheEngineThread)
{
    const std::string payload = Payload(256 * 1024);
    // 256 KiB in pieces of 16 KiB are 16 pieces, which at 150 ms apart take more than 2 s. That
    // leaves time for the two or more progress values required below.
    m_server.Serve("/at", HttpReply::Paced(payload, 16 * 1024, 150ms));
    m_roots.Folder().WriteFile(std::string("data/") + kDestination, "the older map");

    const auto group = m_downloader.CreateDownloadGroup();
    // Taken before the download is created, so that the measured time covers the whole transfer
    // and the limit on progress reports below cannot come out too low.
    const auto started = std::chrono::steady_clock::now();
    const auto task = m_downloader.CreateDownload(m_server.Url("/at"), kDestination, group);
    // A new download writes beside the file, which stays until the download replaces it.
    EXPECT_EQ(Stored(kDestination), "the older map");
    // The task names the partial file and not the destination it was given.
    EXPECT_EQ(task->DestinationFile(), kPartial.c_str());
    const auto probe = CDownloadProbe::Run(task);
    ASSERT_TRUE(probe->WaitForCompletion());
    const auto elapsed = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(probe->Result(), (CHttpDownloadResult{CHttpDownloadResult::Downloaded, 0}));
    EXPECT_TRUE(probe->Status().IsSuccess());
    EXPECT_TRUE(probe->OnEngineThread());
    EXPECT_EQ(task->DownloadSizeInBytes(), payload.size());
    const auto requests = m_server.Requests();
    // The size is asked for with a HEAD request of its own, apart from the one that fetches the
    // body.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r.method == "HEAD"; }));
    // Completion leaves the bytes under the partial name; the older map is still the one in use
    // until the task is closed.
    EXPECT_EQ(Stored(kPartial), payload);

    // Rising fractions, at most one per 500 ms.
    const std::vector<float> progress = probe->Progress();
    ASSERT_GE(progress.size(), 2u);
    // The division drops the fraction: 2.4 s give 4 whole intervals, and with the one extra report
    // up to 5 values pass.
    EXPECT_LE(progress.size(), static_cast<size_t>(elapsed / 500ms) + 1);
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_LE(progress.back(), 1.0f);
    // Strictly rising.
    EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end(), std::greater_equal<float>()), progress.end())
        << testing::PrintToString(progress);

    // Closing moves the partial file over the older map, takes the task out of its group and drops
    // its saved record, which the four checks below follow.
    task->CloseDownload();
    EXPECT_EQ(Stored(kDestination), payload);
    EXPECT_FALSE(Exists(kPartial));
    EXPECT_TRUE(GroupTasks(m_downloader, group).empty());
    EXPECT_TRUE(CHttpDownloadRecords::Load().empty());
}

TEST_F(CHttpDownloadTaskTest, FailuresCompleteWithTheirResultAndLeaveNoFile)
{
    struct Case
    {
        const char* name;
        std::string url;
        CHttpDownloadResult result;
        AsyncTaskStatus status;
    };
    m_server.Serve("/missing", HttpReply::Answer(404, "no such map"));
    m_server.Serve("/broken", HttpReply::Answer(500, "server error"));
    m_server.Serve("/busy", HttpReply::Answer(503, "try later"));
    // The status stays beside the platform's code, so that a caller can tell what is worth a retry.
    const auto failed = [](int32_t httpStatus) {
        // A refusal by the server gives -1 as the platform's code for each HTTP status, so the
        // status is what tells a 404 from a 503.
        return CHttpDownloadResult{CHttpDownloadResult::DownloadFailed, -1, httpStatus};
    };
    // The last URL has a space in its host name. No request can be made from it, so the start
    // itself fails and there is no HTTP status to report.
    const Case cases[] = {
        {"404", m_server.Url("/missing"), failed(404), {AsyncTaskStatus::Error, "HTTP status 404"}},
        {"500", m_server.Url("/broken"), failed(500), {AsyncTaskStatus::Error, "HTTP status 500"}},
        {"503", m_server.Url("/busy"), failed(503), {AsyncTaskStatus::Error, "HTTP status 503"}},
        {"no URL",
         "http://exa mple.org/at",
         {CHttpDownloadResult::StartFailed, 0},
         {AsyncTaskStatus::Error, "Failed to start download"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto task = m_downloader.CreateDownload(c.url, kDestination, CHttpDownloader::InvalidDownloadGroup);
        const auto probe = CDownloadProbe::Run(task);
        ASSERT_TRUE(probe->WaitForCompletion());
        EXPECT_EQ(probe->Result(), c.result);
        EXPECT_EQ(probe->Status(), c.status);
        EXPECT_TRUE(probe->OnEngineThread());
        EXPECT_FALSE(Exists(kPartial));
        EXPECT_FALSE(Exists(kPlatformPart));
        EXPECT_FALSE(Exists(kDestination));
        // The cases share one destination, so the failed task is given up before the next one is
        // created for the same file.
        task->Cancel();
    }
}

TEST_F(CHttpDownloadTaskTest, FailedTransferRunsAgainAndDeliversTheExactBytes)
{
    struct Case
    {
        const char* name;
        HttpReply failing;
        int32_t httpStatus;
        const char* failure;
    };
    const std::string payload = Payload(100 * 1024);
    // Both replies carry the same ETag, which marks them as one version of the file; kept bytes
    // may only be continued with bytes of the same version.
    const std::vector<std::pair<std::string, std::string>> version = {{"ETag", "\"at-1\""}};
    // The first 30000 of 102400 bytes come at once and the next piece an hour later, so the stall
    // limit is sure to strike in the middle of the body.
    HttpReply stalling = HttpReply::Paced(payload, 30000, 1h);
    stalling.headers = version;
    // The stalled case still reports status 200, because the headers arrived before the data
    // stopped.
    const Case cases[] = {
        {"refused", HttpReply::Answer(404, "not yet"), 404, "HTTP status 404"},
        // No byte for longer than the stall time-out after the first piece.
        {"timed out", stalling, 200, "no data within 2 s"},
    };
    HttpReply whole = HttpReply::Answer(200, payload, version);
    whole.ranges = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_server.Serve("/at", c.failing);
        const auto task =
            m_downloader.CreateDownload(m_server.Url("/at"), kDestination, m_downloader.CreateDownloadGroup());
        // Short only for the failing transfer: the one that runs again must not break off on a slow machine. Long
        // enough that the headers of the first piece arrive first on a machine under heavy load.
        task->SetStallTimeout(2000);
        auto probe = CDownloadProbe::Run(task);
        ASSERT_TRUE(probe->WaitForCompletion());
        task->SetStallTimeout(0);
        EXPECT_EQ(probe->Result(), (CHttpDownloadResult{CHttpDownloadResult::DownloadFailed, -1, c.httpStatus}));
        EXPECT_EQ(probe->Status(), AsyncTaskStatus(AsyncTaskStatus::Error, c.failure));
        // However much came before the stall, it is kept and the next run asks for the rest of it.
        const std::string kept = Stored(kPlatformPart);
        // This also holds for an empty string, which is what the refused case leaves.
        EXPECT_TRUE(payload.starts_with(kept));

        m_server.Serve("/at", whole);
        // The same task is started a second time after its failure, with a new probe, since the
        // old one has already seen a completion.
        probe = CDownloadProbe::Run(task);
        ASSERT_TRUE(probe->WaitForCompletion());
        EXPECT_TRUE(probe->Status().IsSuccess());
        // With 30000 bytes kept the request asks for "bytes=30000-"; with nothing kept it carries
        // no range.
        EXPECT_EQ(LastRangeAsked(), kept.empty() ? "" : "bytes=" + std::to_string(kept.size()) + "-");
        task->CloseDownload();
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two strings of 100 KiB.
        EXPECT_TRUE(Stored(kDestination) == payload);
    }
}

TEST_F(CHttpDownloadTaskTest, NewDownloadStartsFromNothingWhateverAnEarlierOneLeft)
{
    const std::string payload = Payload(40 * 1024);
    HttpReply reply = HttpReply::Answer(200, payload);
    // The server would honour a range here, so a request without one is the downloader's own
    // choice.
    reply.ranges = true;
    m_server.Serve("/at", reply);
    // Bytes of an older version that a cut transfer left behind.
    m_roots.Folder().WriteFile("data/" + kPlatformPart, std::string(5000, 'x'));

    const auto task =
        m_downloader.CreateDownload(m_server.Url("/at"), kDestination, CHttpDownloader::InvalidDownloadGroup);
    const auto probe = CDownloadProbe::Run(task);
    ASSERT_TRUE(probe->WaitForCompletion());
    EXPECT_TRUE(probe->Status().IsSuccess());
    EXPECT_EQ(LastRangeAsked(), "");
    task->CloseDownload();
    EXPECT_EQ(Stored(kDestination), payload);
}

TEST_F(CHttpDownloadTaskTest, AMoveToTheFinalNameThatFailsKeepsTheOlderFile)
{
    m_server.Serve("/at", HttpReply::Answer(200, Payload(4096)));
    const auto task =
        m_downloader.CreateDownload(m_server.Url("/at"), kDestination, CHttpDownloader::InvalidDownloadGroup);
    ASSERT_TRUE(CDownloadProbe::Run(task)->WaitForCompletion());
    // The downloaded file is found, but not in the writable root where it is moved from: the move fails.
    const std::string downloaded = Stored(kPartial);
    // An empty string would mean that there was no downloaded file to begin with, and the failed
    // move below would prove nothing.
    ASSERT_FALSE(downloaded.empty());
    m_roots.Folder().WriteFile("bundle/" + kPartial, downloaded);
    std::filesystem::remove(m_roots.Writable(kPartial));
    m_roots.Folder().WriteFile(std::string("data/") + kDestination, "the older map");

    task->CloseDownload();
    EXPECT_EQ(Stored(kDestination), "the older map");
}

TEST_F(CHttpDownloadTaskTest, CancelDeletesTheFilesAndRecordsAndReportsNothing)
{
    const std::string payload = Payload(200 * 1024);
    // Ten pieces 300 ms apart keep this transfer running for well over 2 s, long enough to be
    // cancelled midway.
    m_server.Serve("/slow", HttpReply::Paced(payload, 20 * 1024, 300ms));
    m_server.Serve("/fast", HttpReply::Answer(200, payload));

    for (const bool bFinished : {false, true})
    {
        SCOPED_TRACE(bFinished ? "finished" : "running");
        // The server counts requests over both rounds, so the wait below has to start from the
        // count so far.
        const size_t requestsBefore = m_server.Requests().size();
        const auto group = m_downloader.CreateDownloadGroup();
        const auto task = m_downloader.CreateDownload(m_server.Url(bFinished ? "/fast" : "/slow"), kDestination, group);
        const auto probe = CDownloadProbe::Run(task);
        if (bFinished)
            ASSERT_TRUE(probe->WaitForCompletion());
        else
            ASSERT_TRUE(m_server.WaitForRequests(requestsBefore + 2));  // the size and the body
        // The record exists while the transfer runs and also after it has finished, until the task
        // is closed or cancelled.
        EXPECT_EQ(CHttpDownloadRecords::Load().size(), 1u);

        // The files and records are checked right after the call, so they have to be gone by the
        // time it returns.
        task->Cancel();
        EXPECT_FALSE(Exists(kPartial));
        EXPECT_FALSE(Exists(kPlatformPart));
        EXPECT_TRUE(CHttpDownloadRecords::Load().empty());
        EXPECT_TRUE(GroupTasks(m_downloader, group).empty());
        // A second downloader reads the saved state as the next program run would, which shows
        // that the download is gone from disk and not just from memory.
        CHttpDownloader nextRun;
        nextRun.LoadGroupsQueue();
        EXPECT_TRUE(GroupTasks(nextRun, group).empty());
        if (!bFinished)
        {
            // At 300 ms a piece, two more would have come in this time. The finished round is left
            // out because its probe completed before the cancel.
            EXPECT_FALSE(probe->WaitForCompletion(700ms));
        }
    }
}
}  // namespace
