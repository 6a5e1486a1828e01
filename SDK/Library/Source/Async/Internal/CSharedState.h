#pragma once

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/Internal/CCallbackList.h"
#include "Library/Source/Async/Internal/CReadySignal.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Library::Internal
{
// The one-shot state between a promise and its futures: a value or an exception, the callbacks to run once
// it is resolved, and the threads blocked on it. It takes no lock: one resolver claims the state, stores the
// outcome and closes the callback list, which publishes the outcome. Callbacks run on the resolving thread,
// or at once on the attaching thread when the state is already resolved.
template <class T>
class CSharedState
{
public:
    CSharedState() = default;
    // Resolved with the value from the start: nothing can wait on it or be attached to it yet, so it needs none
    // of the atomic steps of a resolve.
    template <class U>
    CSharedState(std::in_place_t, U&& value)
        : m_bClaimed(true),
          m_callbacks(typename CCallbackList<T>::TClosed{}),
          m_value(std::in_place, std::forward<U>(value))
    {
    }
    CSharedState(const CSharedState&) = delete;
    CSharedState& operator=(const CSharedState&) = delete;

    // False when the state was already resolved (nothing changes then). self owns this state: the callbacks
    // run under a copy of it, since one of them may release the caller's.
    bool SetValue(T&& value, const std::shared_ptr<CSharedState>& self)
    {
        return Resolve([&] { m_value.emplace(std::move(value)); }, self);
    }

    bool SetException(std::exception_ptr exception, const std::shared_ptr<CSharedState>& self)
    {
        return Resolve([&] { m_exception = std::move(exception); }, self);
    }

    // The callback stays where its maker put it until it has run.
    void AddCallback(CCallback<T>& callback)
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
        m_ready.Wait([this] { return IsReady(); });
    }

    // True when resolved within the time (steady clock).
    bool WaitFor(std::chrono::milliseconds timeout) const
    {
        return m_ready.WaitFor(timeout, [this] { return IsReady(); });
    }

    // Waits; null when the state holds a value.
    std::exception_ptr GetException() const
    {
        Wait();
        return m_exception;
    }

    // Waits, then moves the value out once; a stored exception is rethrown on every call.
    T TakeValue()
    {
        Wait();
        if (m_exception)
        {
            std::rethrow_exception(m_exception);
        }
        if (m_bValueTaken.exchange(true, std::memory_order_acquire))
        {
            throw CFutureError(EFutureError::FutureAlreadyRetrieved);
        }
        T value = MoveValueOut();
        m_value.reset();
        return value;
    }

private:
    // The one move of a take that can fail and leave the value in place.
    T MoveValueOut()
    {
        try
        {
            return std::move(*m_value);
        }
        catch (...)
        {
            // A value whose move throws stays to be taken again.
            m_bValueTaken.store(false, std::memory_order_release);
            throw;
        }
    }

    template <class Store>
    bool Resolve(Store&& store, const std::shared_ptr<CSharedState>& self)
    {
        if (m_bClaimed.exchange(true, std::memory_order_acquire))
        {
            return false;
        }
        try
        {
            store();
        }
        catch (...)
        {
            // A value whose move throws was not stored: the state stays open, so that the promise can still
            // be fulfilled, or breaks when it goes.
            m_bClaimed.store(false, std::memory_order_release);
            throw;
        }
        CCallback<T>* callbacks = m_callbacks.Close();
        m_ready.WakeAll();
        if (callbacks != nullptr)
        {
            const std::shared_ptr<CSharedState> keepAlive = self;
            CCallbackList<T>::RunAll(callbacks, *this);
        }
        return true;
    }

    // Set by the one resolver before it stores the outcome; cleared again when storing fails.
    std::atomic<bool> m_bClaimed{false};
    std::atomic<bool> m_bValueTaken{false};
    CCallbackList<T> m_callbacks;
    CReadySignal m_ready;
    std::optional<T> m_value;
    std::exception_ptr m_exception;
};
}  // namespace Library::Internal
