#pragma once

#include "PAL/System/BriefSpin.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Library::Internal
{
// Wakes the threads that block until a state resolves. A waiter spins briefly before it blocks; the mutex and
// condition variable are made by the first thread that has to block, so a state that nobody blocks on never has
// them and resolving it costs one load here.
//
// A blocking thread publishes the signal and then tests isReady under its mutex; the resolving thread makes
// isReady true and then looks for the signal. Both steps are sequentially consistent, so at least one of the
// two sees the other: either the blocking thread finds the state ready, or the resolving thread wakes it.
class CReadySignal
{
public:
    CReadySignal() = default;
    CReadySignal(const CReadySignal&) = delete;
    CReadySignal& operator=(const CReadySignal&) = delete;
    ~CReadySignal();

    template <class Ready> void Wait(Ready isReady) const
    {
        if (PAL::SpinBriefly(isReady))
        {
            return;
        }
        CSleep& sleep = Sleep();
        std::unique_lock lock(sleep.m_mutex);
        sleep.m_cvWoken.wait(lock, isReady);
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
        CSleep& sleep = Sleep();
        std::unique_lock lock(sleep.m_mutex);
        return sleep.m_cvWoken.wait_until(lock, deadline, isReady);
    }

    // After isReady has become true.
    void WakeAll() const;

private:
    struct CSleep
    {
        std::mutex m_mutex;
        std::condition_variable m_cvWoken;
    };

    // Made by the first caller.
    CSleep& Sleep() const;

    mutable std::atomic<CSleep*> m_pSleep{nullptr};
};
}  // namespace Library::Internal
