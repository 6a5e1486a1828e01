#pragma once

#include "Library/Source/Async/Internal/WaitSpin.h"

#include "PAL/System/ClockWait.h"
#include "PAL/System/ParkOnWord.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Library::Internal
{
// Wakes the threads that block until a state resolves. A waiter spins a while (CWaitSpin), then parks on the
// signal's word; resolving a state that nobody parked on costs one atomic step here and no system call. Timed waits
// read the engine's clock (PAL/System/ClockWait.h).
//
// A parking thread marks the word and then tests isReady; the resolving thread makes isReady true and then marks
// the word woken. Both steps are sequentially consistent, so at least one of the two sees the other: either the
// parking thread finds the state ready, or the resolving thread finds the park mark and wakes it. The woken mark
// stays, so a thread that parks after the wake finds the word changed and returns at once. The bits above the two
// marks count the clock's moves, which change the word as well.
class CReadySignal
{
public:
    CReadySignal() = default;
    CReadySignal(const CReadySignal&) = delete;
    CReadySignal& operator=(const CReadySignal&) = delete;

    template <class Ready> void Wait(Ready isReady) const
    {
        if (isReady())
        {
            return;
        }
        if (CWaitSpin::Spin(isReady))
        {
            return;
        }
        PAL::CClockWait wait(&m_word, m_word, kClockMove);
        for (std::uint32_t seen = MarkParked(); !ReadyOrWoken(seen, isReady); seen = MarkParked())
        {
            wait.Park(seen);
        }
    }

    // True when isReady holds before the engine's clock has gone timeout further.
    template <class Ready> bool WaitFor(std::chrono::milliseconds timeout, Ready isReady) const
    {
        if (isReady())
        {
            return true;
        }
        const PAL::EngineClock::time_point deadline = PAL::EngineClock::now() + timeout;
        if (CWaitSpin::Spin(isReady, SpinDeadline(deadline)))
        {
            return true;
        }
        PAL::CClockWait wait(&m_word, m_word, kClockMove, deadline);
        for (std::uint32_t seen = MarkParked(); !ReadyOrWoken(seen, isReady); seen = MarkParked())
        {
            if (wait.Due())
            {
                return false;
            }
            wait.Park(seen);
        }
        return true;
    }

    // After isReady has become true.
    void WakeAll() const
    {
        if ((m_word.fetch_or(kWoken) & kParked) != 0)
        {
            PAL::MarkClockWaitsWoken(&m_word);
            PAL::WakeParked(m_word);
        }
    }

private:
    static constexpr std::uint32_t kParked = 1;
    static constexpr std::uint32_t kWoken = 2;
    static constexpr std::uint32_t kClockMove = 4;

    // Marks the word parked; the word as the caller may park on it.
    std::uint32_t MarkParked() const { return m_word.fetch_or(kParked) | kParked; }

    template <class Ready> static bool ReadyOrWoken(std::uint32_t seen, Ready isReady)
    {
        return (seen & kWoken) != 0 || isReady();
    }

    // On the host's clocks the spin ends at the deadline too; on a clock that moves only when told, time does not
    // pass while the thread spins.
    static std::chrono::steady_clock::time_point SpinDeadline(PAL::EngineClock::time_point deadline)
    {
        // A wait without a deadline reads no clock.
        if (deadline == PAL::EngineClock::time_point::max() || !PAL::ClockMovesByItself())
        {
            return std::chrono::steady_clock::time_point::max();
        }
        return std::chrono::steady_clock::now() + (deadline - PAL::EngineClock::now());
    }

    mutable std::atomic<std::uint32_t> m_word{0};
};
}  // namespace Library::Internal
