#pragma once

#include "Library/Source/Async/CFuture.h"

#include <exception>
#include <mutex>
#include <utility>

namespace Library::Internal
{
// The race between a source future and its time limit: the first outcome resolves the timed future, the
// second is dropped. The promise is fulfilled outside the lock, since the continuations behind it run there.
template <class T> class CTimeoutRace
{
public:
    CFuture<T> GetFuture() { return m_promise.GetFuture(); }

    bool IsPending()
    {
        std::lock_guard lock(m_mutex);
        return m_outcome == EOutcome::Pending;
    }

    void Deliver(T value)
    {
        if (Claim(EOutcome::Completed))
            m_promise.SetValue(std::move(value));
    }

    void Fail(std::exception_ptr failure)
    {
        if (Claim(EOutcome::Completed))
            m_promise.SetException(std::move(failure));
    }

    void Expire(std::exception_ptr timeout)
    {
        if (Claim(EOutcome::TimedOut))
            m_promise.SetException(std::move(timeout));
    }

private:
    enum class EOutcome
    {
        Pending,
        TimedOut,
        Completed,
    };

    bool Claim(EOutcome outcome)
    {
        std::lock_guard lock(m_mutex);
        if (m_outcome != EOutcome::Pending)
            return false;
        m_outcome = outcome;
        return true;
    }

    std::mutex m_mutex;
    EOutcome m_outcome = EOutcome::Pending;
    CPromise<T> m_promise;
};
}  // namespace Library::Internal
