#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace PalInternal
{
// A thread of its own that runs posted callbacks one at a time, in the order they were posted.
// Stopping (or destroying) the queue waits for the running callback and drops those still waiting and those
// posted later.
class CCallbackQueue
{
public:
    CCallbackQueue();
    ~CCallbackQueue();
    CCallbackQueue(const CCallbackQueue&) = delete;
    CCallbackQueue& operator=(const CCallbackQueue&) = delete;

    void Post(std::function<void()> callback);
    // Not from a callback.
    void Stop();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_callbacks;
    bool m_bStopping = false;
    std::thread m_thread;
};
}  // namespace PalInternal
