#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// A batch of posted tasks that the poster waits for, blocked rather than spinning, so that a waiting poster
// leaves every core to the consumers. Only the last task of a batch takes the lock.
class CBatchCompletion
{
public:
    void Start(int tasks)
    {
        m_bDone = false;
        m_nRemaining.store(tasks, std::memory_order_relaxed);
    }

    // Run by each task of the batch.
    void TaskDone()
    {
        if (m_nRemaining.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        // Under the lock, so that the waiter cannot return and reuse the batch before this call is done with it.
        std::lock_guard lock(m_mutex);
        m_bDone = true;
        m_cvDone.notify_one();
    }

    void Wait()
    {
        std::unique_lock lock(m_mutex);
        m_cvDone.wait(lock, [this] { return m_bDone; });
    }

private:
    std::atomic<int> m_nRemaining{0};
    std::mutex m_mutex;
    std::condition_variable m_cvDone;
    bool m_bDone = false;
};
