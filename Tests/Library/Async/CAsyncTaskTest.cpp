/*
 * Drives a callback-based task by hand and checks who hears of its end. The task starts no work of
 * its own, so each test stores a handler that writes into a local record, then decides itself when
 * Completed runs. A handler is used up by the first completion and gets nothing once the task is
 * cancelled or its handlers are removed. The captured log tells these cases apart, since a
 * completion without a handler warns and one after Cancel stays silent. The last test lets two
 * threads compete for the handler instead.
 */
#include "Library/Source/Async/CAsyncTask.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Library::AsyncTaskStatus;
using Library::ECallbackContext;

namespace
{
using LogLines = std::vector<std::string>;

// The two literals join into one string, so this is a list of one line. Tests compare the whole
// list, and a second logged line would fail them too.
const LogLines kNoHandlerWarning = {
    "W Completion block was already called or is not set yet! If you are calling Completed(...) inside your task "
    "creation function, use CDispatcher to call it after function returns!"};

// A task whose work is started by the test: RunWithCompletion only stores the handler.
class CDownloadTask : public Library::CAsyncTask<std::vector<int>, float>
{
public:
    void RunWithCompletion(CompletionHandler&& handler, ECallbackContext context) override
    {
        SetCompletionHandler(std::move(handler), context);
    }

    void WatchProgress(std::vector<float>& seen)
    {
        // The handler keeps a reference to the caller's vector, which must exist for as long as
        // progress can be reported.
        SetProgressHandler([&seen](float progress) { seen.push_back(progress); });
    }

    using CAsyncTask::ReportProgress;
};

struct TDelivery
{
    // A count rather than a flag, so that a second delivery shows as 2.
    int m_nCalls = 0;
    std::vector<int> m_vecResult;
    AsyncTaskStatus m_status;
};

CDownloadTask::CompletionHandler Record(TDelivery& delivery)
{
    return [&delivery](std::vector<int> result, const AsyncTaskStatus& status)
    {
        ++delivery.m_nCalls;
        delivery.m_vecResult = std::move(result);
        delivery.m_status = status;
    };
}

// What Completed logs.
LogLines CompleteCapturingLog(CDownloadTask& task, std::vector<int> result, const AsyncTaskStatus& status)
{
    // Created after the set-up and just before the call, so that earlier log lines stay out of the
    // result.
    CLogCapture log;
    task.Completed(std::move(result), status);
    return log.Lines();
}
}  // namespace

TEST(CAsyncTaskTest, CompletesOnceWithResultAndStatus)
{
    CDownloadTask task;
    TDelivery delivery;
    task.RunWithCompletion(Record(delivery), ECallbackContext::Dispatcher);

    EXPECT_EQ(LogLines{}, CompleteCapturingLog(task, {1, 2}, AsyncTaskStatus(AsyncTaskStatus::Success)));
    EXPECT_EQ(1, delivery.m_nCalls);
    EXPECT_EQ((std::vector<int>{1, 2}), delivery.m_vecResult);
    EXPECT_TRUE(delivery.m_status.IsSuccess());

    // A second completion reaches nobody and is reported.
    EXPECT_EQ(kNoHandlerWarning, CompleteCapturingLog(task, {3}, AsyncTaskStatus(AsyncTaskStatus::Error, "late")));
    EXPECT_EQ(1, delivery.m_nCalls);
}

TEST(CAsyncTaskTest, CancelledTaskCompletesNobodySilently)
{
    CDownloadTask task;
    TDelivery delivery;
    task.RunWithCompletion(Record(delivery), ECallbackContext::Dispatcher);
    task.Cancel();
    EXPECT_TRUE(task.IsCancelled());
    // No handler is called here either, but unlike a completion after RemoveHandlers this one must
    // not warn.
    EXPECT_EQ(LogLines{}, CompleteCapturingLog(task, {1}, AsyncTaskStatus(AsyncTaskStatus::Cancelled)));
    EXPECT_EQ(0, delivery.m_nCalls);
}

TEST(CAsyncTaskTest, RemovedHandlersLeaveTheTaskRunning)
{
    CDownloadTask task;
    TDelivery delivery;
    std::vector<float> progress;
    task.RunWithCompletion(Record(delivery), ECallbackContext::Dispatcher);
    task.WatchProgress(progress);
    task.ReportProgress(0.5f);
    task.RemoveHandlers();
    // Comes after the removal, so the list must end as {0.5}; the earlier report shows that the
    // progress handler was connected at all.
    task.ReportProgress(0.75f);

    EXPECT_FALSE(task.IsCancelled());
    EXPECT_EQ(kNoHandlerWarning, CompleteCapturingLog(task, {1}, AsyncTaskStatus(AsyncTaskStatus::Success)));
    EXPECT_EQ(0, delivery.m_nCalls);
    EXPECT_EQ(std::vector<float>{0.5f}, progress);
}

TEST(CAsyncTaskTest, SuccessNeedsAnEmptyMessage)
{
    struct TCase
    {
        AsyncTaskStatus status;
        bool success;
    };
    // Success takes both the Success code and an empty message: "note" alone turns the second row
    // into a failure, and a default-built status does not count as success.
    const TCase cases[] = {
        {AsyncTaskStatus(AsyncTaskStatus::Success), true},
        {AsyncTaskStatus(AsyncTaskStatus::Success, "note"), false},
        {AsyncTaskStatus(AsyncTaskStatus::HttpConnectionError, "404"), false},
        {AsyncTaskStatus(), false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.status.GetStatus());
        EXPECT_EQ(c.success, c.status.IsSuccess());
    }
}

// Completion and cancellation race from two threads; the handler runs at most once.
TEST(CAsyncTaskTest, CompletionRacingWithCancel)
{
    for (int round = 0; round < 200; ++round)
    {
        CDownloadTask task;
        std::atomic<int> calls{0};
        task.RunWithCompletion([&calls](std::vector<int>, const AsyncTaskStatus&) { ++calls; },
                               ECallbackContext::Dispatcher);
        std::thread completer([&task, round]
                              { task.Completed({round}, AsyncTaskStatus(AsyncTaskStatus::Success)); });
        task.Cancel();
        completer.join();
        // The task is cancelled and perhaps completed by now, so this call must add nothing: the
        // count stays 1 if the other thread won and 0 if Cancel did.
        task.Completed({round}, AsyncTaskStatus(AsyncTaskStatus::Success));
        EXPECT_LE(calls, 1);
    }
}
