#pragma once

// Cancellable asynchronous tasks with one completion. A task is made by a factory (work prepared, nothing
// started), started once with RunWithCompletion, and ends with at most one Completed call, which hands the
// result and status to the completion handler on the completing thread. Cancel and RemoveHandlers drop
// the handlers at any time, so a late result reaches nobody.
//
//   Library::CAsyncTaskPtr<std::vector<Package>> task = loader.GetPackageList();
//   task->RunWithCompletion([](std::vector<Package> list, const Library::AsyncTaskStatus& status) { ... },
//                           Library::ECallbackContext::Dispatcher);
//   ...
//   task->Cancel();

#include "Library/Source/Async/AsyncTaskStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace Library
{
// Where the caller would like its completion; the tasks deliver on the thread that completes them.
enum class ECallbackContext : uint32_t
{
    Caller = 0,
    Dispatcher = 1,
};

// What registries of running tasks hold, whatever their result type.
class CAsyncTaskBase
{
public:
    virtual ~CAsyncTaskBase() = default;

    // Marks the task cancelled and drops its handlers: it completes nobody afterwards.
    virtual void Cancel() = 0;
    // Drops the handlers; the task goes on and its completion reaches nobody.
    virtual void RemoveHandlers() = 0;
    virtual void Run() = 0;

protected:
    // The warning for a completion that reaches no handler although the task was not cancelled.
    static void ReportCompletionWithoutHandler();
};

template <class Result, class Progress = float>
class CAsyncTask : public CAsyncTaskBase
{
public:
    using CompletionHandler = std::function<void(Result, const AsyncTaskStatus&)>;
    using ProgressHandler = std::function<void(Progress)>;

    void Cancel() override
    {
        std::unique_lock lock(m_mutex);
        m_bCancelled = true;
        DropHandlers(lock);
    }

    void RemoveHandlers() override
    {
        std::unique_lock lock(m_mutex);
        DropHandlers(lock);
    }

    void Run() override {}

    // Stores the handler (replacing an earlier one) and starts the work.
    virtual void RunWithCompletion(CompletionHandler&& handler, ECallbackContext context) = 0;

    // Delivers the one completion. Without a handler it is a no-op, logged unless the task was cancelled.
    virtual void Completed(Result result, const AsyncTaskStatus& status)
    {
        std::unique_lock lock(m_mutex);
        CompletionHandler handler = std::exchange(m_fnCompletion, nullptr);
        ProgressHandler progress = std::exchange(m_fnProgress, nullptr);
        const bool cancelled = m_bCancelled;
        lock.unlock();
        if (handler)
        {
            handler(std::forward<Result>(result), status);
        }
        else if (!cancelled)
        {
            ReportCompletionWithoutHandler();
        }
    }

    virtual void SetCompletionHandler(CompletionHandler&& handler, ECallbackContext)
    {
        std::unique_lock lock(m_mutex);
        CompletionHandler previous = std::exchange(m_fnCompletion, std::move(handler));
        lock.unlock();
    }

    bool IsCancelled() const
    {
        std::lock_guard lock(m_mutex);
        return m_bCancelled;
    }

    // Replaces the progress handler; it is called on the thread that reports, until the completion.
    void SetProgressHandler(ProgressHandler&& handler)
    {
        std::unique_lock lock(m_mutex);
        ProgressHandler previous = std::exchange(m_fnProgress, std::move(handler));
        lock.unlock();
    }

protected:
    // Calls the progress handler, if any is still set, outside the task's lock.
    void ReportProgress(Progress progress)
    {
        std::unique_lock lock(m_mutex);
        ProgressHandler handler = m_fnProgress;
        lock.unlock();
        if (handler)
        {
            handler(std::forward<Progress>(progress));
        }
    }

private:
    // The handlers are destroyed after the lock is released: what they own may call back into the task.
    void DropHandlers(std::unique_lock<std::mutex>& lock)
    {
        CompletionHandler completion = std::exchange(m_fnCompletion, nullptr);
        ProgressHandler progress = std::exchange(m_fnProgress, nullptr);
        lock.unlock();
    }

    mutable std::mutex m_mutex;
    CompletionHandler m_fnCompletion;
    ProgressHandler m_fnProgress;
    bool m_bCancelled = false;
};

template <class Result, class Progress = float>
using CAsyncTaskPtr = std::shared_ptr<CAsyncTask<Result, Progress>>;
}  // namespace Library
