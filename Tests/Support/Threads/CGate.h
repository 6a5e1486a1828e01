#pragma once

#include "PAL/System/CClockCondition.h"

#include <chrono>
#include <mutex>

// A one-way barrier: Wait blocks until Open. Tests hold pool workers on one to queue work behind them. Declare a
// gate before the pools whose workers wait on it, so that it outlives them. The wait is one on the engine's clock:
// a task held here leaves the engine idle for the idle barrier, since only the test moves it on.
class CGate
{
public:
    void Open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bOpen = true;
        }
        m_opened.NotifyAll();
    }

    // False when the gate stayed shut for the whole time: a test that fails before opening it does not
    // leave a worker held for ever.
    bool Wait(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock lock(m_mutex);
        return m_opened.WaitFor(lock, timeout, [this] { return m_bOpen; });
    }

private:
    std::mutex m_mutex;
    PAL::CClockCondition m_opened;
    bool m_bOpen = false;
};
