#pragma once

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/MovableFunc.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Library::Internal
{
// The one-shot state between a promise and its futures: a value or an exception, waiters, and the
// callbacks to run once it is resolved. Callbacks run after the lock is released, on the resolving
// thread, or at once on the attaching thread when the state is already resolved.
template <class T>
class CSharedState : public std::enable_shared_from_this<CSharedState<T>>
{
public:
    using Callback = MovableFunc<void(const std::shared_ptr<CSharedState>&)>;

    // False when the state was already resolved (nothing changes then).
    bool SetValue(T&& value)
    {
        return Resolve([&] { m_value.emplace(std::move(value)); });
    }

    bool SetException(std::exception_ptr exception)
    {
        return Resolve([&] { m_exception = std::move(exception); });
    }

    void AddCallback(Callback&& callback)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_bReady)
            {
                m_vecCallbacks.push_back(std::move(callback));
                return;
            }
        }
        callback(this->shared_from_this());
    }

    bool IsReady() const
    {
        std::lock_guard lock(m_mutex);
        return m_bReady;
    }

    // Does not wait: false while pending.
    bool HasException() const
    {
        std::lock_guard lock(m_mutex);
        return m_bReady && m_exception;
    }

    void Wait() const
    {
        std::unique_lock lock(m_mutex);
        m_cvReady.wait(lock, [this] { return m_bReady; });
    }

    // True when resolved within the time (steady clock).
    bool WaitFor(std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(m_mutex);
        return m_cvReady.wait_for(lock, timeout, [this] { return m_bReady; });
    }

    // Waits; null when the state holds a value.
    std::exception_ptr GetException() const
    {
        std::unique_lock lock(m_mutex);
        m_cvReady.wait(lock, [this] { return m_bReady; });
        return m_exception;
    }

    // Waits, then moves the value out once; a stored exception is rethrown on every call.
    T TakeValue()
    {
        std::unique_lock lock(m_mutex);
        m_cvReady.wait(lock, [this] { return m_bReady; });
        if (m_exception)
        {
            std::rethrow_exception(m_exception);
        }
        if (!m_value)
        {
            throw CFutureError(EFutureError::FutureAlreadyRetrieved);
        }
        T value = std::move(*m_value);
        m_value.reset();
        return value;
    }

private:
    template <class Store>
    bool Resolve(Store&& store)
    {
        std::vector<Callback> callbacks;
        {
            std::lock_guard lock(m_mutex);
            if (m_bReady)
            {
                return false;
            }
            store();
            m_bReady = true;
            callbacks.swap(m_vecCallbacks);
        }
        const auto self = this->shared_from_this();
        m_cvReady.notify_all();
        for (Callback& callback : callbacks)
        {
            callback(self);
        }
        return true;
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cvReady;
    bool m_bReady = false;
    std::optional<T> m_value;
    std::exception_ptr m_exception;
    std::vector<Callback> m_vecCallbacks;
};
}  // namespace Library::Internal
