#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Counts down to zero from any thread; waiters return once it reached zero. With a count of 1 it is a gate
// that tests hold engine threads on.
class CCountdown
{
public:
    explicit CCountdown(int count = 1) : m_nRemaining(count) {}

    // Notifies under the lock, so that a waiter cannot return and destroy the countdown before this call is
    // done with it.
    void CountDown()
    {
        std::lock_guard lock(m_mutex);
        if (m_nRemaining > 0)
            --m_nRemaining;
        m_cv.notify_all();
    }

    // False when the count did not reach zero in time: the test fails instead of hanging.
    bool WaitFor(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [this] { return m_nRemaining == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_nRemaining;
};
