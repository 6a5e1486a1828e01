#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The baseline of the dispatcher benchmarks: one consumer thread over a mutex, a condition variable and a
// deque of functions. Every push signals after the unlock, which wakes the consumer only when it sleeps (the C
// library returns at once when nobody waits), the wake-up policy of the engine's queues.
class CBareQueue
{
public:
    CBareQueue() : m_consumer([this] { Consume(); }) {}
    ~CBareQueue()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bStopping = true;
        }
        m_cv.notify_one();
        m_consumer.join();
    }

    void Post(std::function<void()> work)
    {
        {
            std::lock_guard lock(m_mutex);
            m_items.push_back(std::move(work));
        }
        m_cv.notify_one();
    }

private:
    void Consume()
    {
        std::unique_lock lock(m_mutex);
        for (;;)
        {
            m_cv.wait(lock, [this] { return !m_items.empty() || m_bStopping; });
            if (m_items.empty())
                return;
            std::function<void()> work = std::move(m_items.front());
            m_items.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_items;
    bool m_bStopping = false;
    std::thread m_consumer;
};
