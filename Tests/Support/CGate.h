#pragma once

#include <condition_variable>
#include <mutex>

// A one-way barrier: Wait blocks until Open. Tests hold pool workers on one to queue work behind them.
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
        m_cv.wait(lock, [this] { return m_bOpen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};
