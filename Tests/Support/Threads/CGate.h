#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A one-way barrier: Wait blocks until Open. Tests hold pool workers on one to queue work behind them. Declare a
// gate before the pools whose workers wait on it, so that it outlives them.
class CGate
{
public:
    void Open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bOpen = true;
        }
        m_cv.notify_all();
    }

    // False when the gate stayed shut for the whole time: a test that fails before opening it does not
    // leave a worker held for ever.
    bool Wait(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [this] { return m_bOpen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};
