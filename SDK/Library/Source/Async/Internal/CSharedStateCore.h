#pragma once

#include "Library/Source/Async/Internal/CCallbackList.h"
#include "Library/Source/Async/Internal/CReadySignal.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <utility>

namespace Library::Internal
{
// What a shared state (CSharedState) is but for its value, compiled once for every value type: the outcome's
// claim, the exception, the callbacks and the waiting threads. It takes no lock: one resolver claims the state,
// stores the outcome and closes the callback list, which publishes the outcome. Callbacks run on the resolving
// thread, or at once on the attaching thread when the state is already resolved.
class CSharedStateCore
{
public:
    CSharedStateCore(const CSharedStateCore&) = delete;
    CSharedStateCore& operator=(const CSharedStateCore&) = delete;

    // False when the state was already resolved (nothing changes then). self owns this state: the callbacks
    // run under a copy of it, since one of them may release the caller's.
    template <class Owner> bool SetException(std::exception_ptr exception, const std::shared_ptr<Owner>& self)
    {
        if (!Claim())
        {
            return false;
        }
        m_exception = std::move(exception);
        Publish(self);
        return true;
    }

    // The callback stays where its maker put it until it has run.
    void AddCallback(CCallback& callback)
    {
        if (!m_callbacks.Add(callback))
        {
            callback.OnResolved(*this);
        }
    }

    bool IsReady() const { return m_callbacks.IsClosed(); }

    // Does not wait: false while pending.
    bool HasException() const { return IsReady() && m_exception; }

    void Wait() const
    {
        if (!IsReady())
        {
            WaitPending();
        }
    }

    // True when resolved within the time (steady clock).
    bool WaitFor(std::chrono::milliseconds timeout) const;

    // Waits; null when the state holds a value.
    std::exception_ptr GetException() const
    {
        Wait();
        return m_exception;
    }

    // The failure of a promise that went unfulfilled.
    static std::exception_ptr BrokenPromise();

protected:
    CSharedStateCore() = default;
    // Resolved with a value from the start: nothing can wait on it or be attached to it yet, so it needs none of
    // the atomic steps of a resolve.
    struct TResolved
    {
    };
    explicit CSharedStateCore(TResolved) : m_bClaimed(true), m_callbacks(CCallbackList::TClosed{}) {}
    ~CSharedStateCore() = default;

    // Set by the one resolver before it stores the outcome; false when another resolver has it.
    bool Claim() { return !m_bClaimed.exchange(true, std::memory_order_acquire); }
    // A value whose move throws was not stored: the state stays open, so that the promise can still be
    // fulfilled, or breaks when it goes.
    void Unclaim() { m_bClaimed.store(false, std::memory_order_release); }

    // After the claimed outcome is stored: wakes the waiters and runs the callbacks.
    template <class Owner> void Publish(const std::shared_ptr<Owner>& self)
    {
        CCallback* callbacks = Close();
        if (callbacks != nullptr)
        {
            const std::shared_ptr<Owner> keepAlive = self;
            CCallbackList::RunAll(callbacks, *this);
        }
    }

    // Waits, then claims the one take of the value; a stored exception is rethrown on every call.
    void ClaimTake()
    {
        Wait();
        if (m_exception)
        {
            std::rethrow_exception(m_exception);
        }
        if (m_bValueTaken.exchange(true, std::memory_order_acquire))
        {
            ThrowTaken();
        }
    }
    // A value whose move throws stays to be taken again.
    void ReleaseTake() { m_bValueTaken.store(false, std::memory_order_release); }

private:
    void WaitPending() const;
    [[noreturn]] static void ThrowTaken();

    // Closes the callback list, wakes the waiters and gives the callbacks to run.
    CCallback* Close()
    {
        CCallback* callbacks = m_callbacks.Close();
        m_ready.WakeAll();
        return callbacks;
    }

    std::atomic<bool> m_bClaimed{false};
    std::atomic<bool> m_bValueTaken{false};
    CCallbackList m_callbacks;
    CReadySignal m_ready;
    std::exception_ptr m_exception;
};
}  // namespace Library::Internal
