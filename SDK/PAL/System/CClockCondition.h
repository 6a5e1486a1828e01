#pragma once

#include "PAL/System/ClockSource.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace PAL
{
// A condition variable whose timed waits read the engine's clock: on a clock that moves only when told, a wait
// ends when the clock is moved past its deadline, and only then. Its waits and wakes are seen by the idle barrier
// (ClockWait.h): a thread of counted work waiting here is idle until it is woken or its deadline passes.
//
//   std::unique_lock lock(m_mutex);
//   if (!m_changed.WaitUntil(lock, deadline, [&] { return m_bReady; }))
//       ...   // the deadline passed first
//   // the other side, after changing m_bReady under m_mutex: m_changed.NotifyAll();
class CClockCondition
{
public:
    CClockCondition() = default;
    CClockCondition(const CClockCondition&) = delete;
    CClockCondition& operator=(const CClockCondition&) = delete;

    void NotifyOne();
    void NotifyAll();

    // Both may return early (a wake, a move of the clock, a spurious wake): the caller looks again.
    void Wait(std::unique_lock<std::mutex>& lock);
    // False once the deadline has passed.
    bool WaitUntil(std::unique_lock<std::mutex>& lock, EngineClock::time_point deadline);
    bool WaitFor(std::unique_lock<std::mutex>& lock, std::chrono::nanoseconds timeout)
    {
        return WaitUntil(lock, EngineClock::now() + timeout);
    }

    template <class Done> void Wait(std::unique_lock<std::mutex>& lock, Done done)
    {
        while (!done())
            Wait(lock);
    }
    // done()'s last answer: false when the deadline passed with done() still false.
    template <class Done>
    bool WaitUntil(std::unique_lock<std::mutex>& lock, EngineClock::time_point deadline, Done done)
    {
        while (!done())
        {
            if (!WaitUntil(lock, deadline))
                return done();
        }
        return true;
    }
    template <class Done> bool WaitFor(std::unique_lock<std::mutex>& lock, std::chrono::nanoseconds timeout, Done done)
    {
        return WaitUntil(lock, EngineClock::now() + timeout, done);
    }

private:
    void Notify(bool all);

    // Grows with each wake and each move of the clock, which is how a parked waiter learns of either.
    std::atomic<std::uint32_t> m_nSequence{0};
    std::atomic<std::uint32_t> m_nWaiters{0};
};
}  // namespace PAL
