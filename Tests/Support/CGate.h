#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

// A one-way barrier: Wait blocks until Open. Tests hold pool workers on one to queue work behind them. A gate that
// is never opened fails the test after a deadline instead of hanging it. Declare a gate before the pools whose
// workers wait on it, so that it outlives them.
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

    void Wait()
    {
        std::unique_lock lock(m_mutex);
        if (!m_cv.wait_for(lock, std::chrono::seconds(60), [this] { return m_bOpen; }))
        {
            ADD_FAILURE() << "gate never opened";
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};
