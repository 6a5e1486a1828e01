#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CAsyncTask.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Online
{
class CSDKOnline;
}  // namespace Online

namespace MorvaHost
{
// The network up and a connected online session for as long as it lives; throws std::runtime_error when no network
// interface is up.
class COnlineHost
{
public:
    explicit COnlineHost(const Context::CEngineContext& engine);
    ~COnlineHost();
    COnlineHost(const COnlineHost&) = delete;
    COnlineHost& operator=(const COnlineHost&) = delete;

private:
    const Context::CEngineContext& m_engine;
    std::unique_ptr<Online::CSDKOnline> m_pSession;
};

template <class Record> struct DirectQueryOutcome
{
    bool bCompleted = false;
    std::vector<Record> records;
    Library::AsyncTaskStatus status;
};

// Runs a direct query's task on the engine thread and waits for its completion. The query ends by its own
// time-out; twice that only guards against a completion that never comes (bCompleted false).
template <class Record>
DirectQueryOutcome<Record> AwaitDirectQuery(const Context::CEngineContext& engine,
                                            const Library::CAsyncTaskPtr<const std::vector<Record>&, const float>& task,
                                            std::chrono::milliseconds timeout)
{
    std::mutex mutex;
    std::condition_variable completed;
    DirectQueryOutcome<Record> outcome;
    engine.OnEngine(
        [&]
        {
            task->RunWithCompletion(
                [&](const std::vector<Record>& found, const Library::AsyncTaskStatus& status)
                {
                    std::lock_guard lock(mutex);
                    outcome.records = found;
                    outcome.status = status;
                    outcome.bCompleted = true;
                    completed.notify_all();
                },
                Library::ECallbackContext::Dispatcher);
        });
    std::unique_lock lock(mutex);
    completed.wait_for(lock, 2 * timeout, [&] { return outcome.bCompleted; });
    return outcome;
}
}  // namespace MorvaHost
