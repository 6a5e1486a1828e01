#pragma once

#include "PAL/System/BriefSpin.h"
#include "PAL/System/ParkOnWord.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Library::Internal
{
// Wakes the threads that block until a state resolves. A waiter spins briefly, then parks on the signal's word;
// resolving a state that nobody parked on costs one atomic step here and no system call.
//
// A parking thread marks the word and then tests isReady; the resolving thread makes isReady true and then marks
// the word woken. Both steps are sequentially consistent, so at least one of the two sees the other: either the
// parking thread finds the state ready, or the resolving thread finds the park mark and wakes it. The woken mark
// stays, so a thread that parks after the wake finds the word changed and returns at once.
class CReadySignal
{
public:
    CReadySignal() = default;
    CReadySignal(const CReadySignal&) = delete;
    CReadySignal& operator=(const CReadySignal&) = delete;

    template <class Ready> void Wait(Ready isReady) const
    {
        if (PAL::SpinBriefly(isReady))
        {
            return;
        }
        while (!ReadyOrMarkedParked(isReady))
        {
            PAL::ParkWhileWordIs(m_word, kParked);
        }
    }

    // True when isReady holds within the time.
    template <class Ready> bool WaitFor(std::chrono::milliseconds timeout, Ready isReady) const
    {
        if (isReady())
        {
            return true;
        }
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        if (PAL::SpinBriefly(isReady, deadline))
        {
            return true;
        }
        while (!ReadyOrMarkedParked(isReady))
        {
            if (std::chrono::steady_clock::now() >= deadline)
            {
                return false;
            }
            PAL::ParkWhileWordIs(m_word, kParked, deadline);
        }
        return true;
    }

    // After isReady has become true.
    void WakeAll() const
    {
        if ((m_word.fetch_or(kWoken) & kParked) != 0)
        {
            PAL::WakeParked(m_word);
        }
    }

private:
    static constexpr std::uint32_t kParked = 1;
    static constexpr std::uint32_t kWoken = 2;

    // True when the state is ready; otherwise the word is marked and the caller may park on kParked.
    template <class Ready> bool ReadyOrMarkedParked(Ready isReady) const
    {
        return (m_word.fetch_or(kParked) & kWoken) != 0 || isReady();
    }

    mutable std::atomic<std::uint32_t> m_word{0};
};
}  // namespace Library::Internal
