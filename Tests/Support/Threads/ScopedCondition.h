#pragma once

#include "PAL/System/CLowThread.h"

#include "Support/Threads/CCountdown.h"

#include <chrono>
#include <thread>

namespace MorvaTest
{
// A CLowThread event owned by the test, destroyed with the object.
class ScopedCondition
{
public:
    ScopedCondition() : m_condition(CLowThread::ThreadCreateCondition()) {}
    ~ScopedCondition() { CLowThread::ThreadDestroyCondition(m_condition); }
    ScopedCondition(const ScopedCondition&) = delete;
    ScopedCondition& operator=(const ScopedCondition&) = delete;

    // False when no signal came in time. The event has no timed wait, so a helper thread waits on it; one
    // that is still waiting when the time is up is released with signals of the test's own, so that the
    // test fails instead of hanging.
    bool Wait(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        CCountdown woke;
        std::thread waiter(
            [this, &woke]
            {
                CLowThread::ThreadWaitForCondition(m_condition);
                woke.CountDown();
            });
        const bool inTime = woke.WaitFor(timeout);
        // Other waiters of the event may take a signal first.
        while (!woke.WaitFor(std::chrono::milliseconds(10)))
            Signal();
        waiter.join();
        return inTime;
    }
    void Signal() { CLowThread::ThreadSignalCondition(m_condition); }
    void* Get() const { return m_condition; }

private:
    void* m_condition;
};
}  // namespace MorvaTest
