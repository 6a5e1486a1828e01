#pragma once

#include "Library/Source/Async/Internal/CCallbackList.h"
#include "Library/Source/Async/Internal/CReadySignal.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>

namespace Library::Internal
{
// What a shared state (CSharedState) is but for its value, compiled once for every value type: the count of its
// owners (CStatePtr), the outcome's claim, the exception, the callbacks and the waiting threads. It takes no lock:
// one resolver claims the state, stores the outcome and closes the callback list, which publishes the outcome.
// Callbacks run on the resolving thread, or at once on the attaching thread when the state is already resolved.
class CSharedStateCore
{
public:
    CSharedStateCore(const CSharedStateCore&) = delete;
    CSharedStateCore& operator=(const CSharedStateCore&) = delete;

    // False when the state was already resolved (nothing changes then). The caller owns the state.
    bool SetException(std::exception_ptr exception);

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

    // True when resolved within the time, on the engine's clock.
    bool WaitFor(std::chrono::milliseconds timeout) const;

    // Waits; null when the state holds a value.
    std::exception_ptr GetException() const
    {
        Wait();
        return m_exception;
    }

    // The failure of a promise that went unfulfilled.
    static std::exception_ptr BrokenPromise();

    // For CStatePtr. Only an owner adds one, so the last owner is alone with the state and needs no atomic step.
    void AddOwner() { m_nOwners.fetch_add(1, std::memory_order_relaxed); }
    void RemoveOwner()
    {
        if (m_nOwners.load(std::memory_order_acquire) == 1 || m_nOwners.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            m_destroy(this);
        }
    }

protected:
    // Deletes the whole object that holds the state. A function rather than a virtual destructor: the
    // states stay without a vtable, whose checks the sanitizers would add to every cast of a state.
    using DestroyFunction = void (*)(CSharedStateCore* state);

    // Made with its first owner (CStatePtr::Adopt).
    explicit CSharedStateCore(DestroyFunction destroy) : m_destroy(destroy) {}
    // Resolved with a value from the start: nothing can wait on it or be attached to it yet, so it needs none of
    // the atomic steps of a resolve.
    struct TResolved
    {
    };
    CSharedStateCore(TResolved, DestroyFunction destroy)
        : m_bClaimed(true), m_callbacks(CCallbackList::TClosed{}), m_destroy(destroy)
    {
    }
    ~CSharedStateCore() = default;

    // Set by the one resolver before it stores the outcome; false when another resolver has it.
    bool Claim() { return !m_bClaimed.exchange(true, std::memory_order_acquire); }
    // A value whose move throws was not stored: the state stays open, so that the promise can still be
    // fulfilled, or breaks when it goes.
    void Unclaim() { m_bClaimed.store(false, std::memory_order_release); }

    // After the claimed outcome is stored: wakes the waiters and runs the callbacks. The caller owns the state.
    void Publish();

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

    std::atomic<std::uint32_t> m_nOwners{1};
    std::atomic<bool> m_bClaimed{false};
    std::atomic<bool> m_bValueTaken{false};
    CCallbackList m_callbacks;
    CReadySignal m_ready;
    std::exception_ptr m_exception;
    DestroyFunction m_destroy;
};
}  // namespace Library::Internal
