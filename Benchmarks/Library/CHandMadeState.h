#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

// What the futures are measured against: a one-shot value with one continuation, written by hand with a
// mutex and a std::function that runs outside the lock. It carries no exceptions, has no waiting and takes
// one continuation only, so it is the least a future could do for the same work.
template <class T> class CHandMadeState
{
public:
    void SetValue(T value)
    {
        std::function<void(T&)> continuation;
        {
            std::lock_guard lock(m_mutex);
            m_value.emplace(std::move(value));
            continuation.swap(m_continuation);
        }
        if (continuation)
        {
            continuation(*m_value);
        }
    }

    // Runs at once when the value is there.
    void OnValue(std::function<void(T&)>&& continuation)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_value)
            {
                m_continuation = std::move(continuation);
                return;
            }
        }
        continuation(*m_value);
    }

    // Only once the value is there.
    T Take()
    {
        std::lock_guard lock(m_mutex);
        return std::move(*m_value);
    }

private:
    std::mutex m_mutex;
    std::optional<T> m_value;
    std::function<void(T&)> m_continuation;
};
