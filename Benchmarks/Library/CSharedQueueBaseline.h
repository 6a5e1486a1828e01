#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The plain design the worker pools are measured against: one queue under one mutex shared by all workers. Every
// push signals after the unlock, which wakes one worker only when one sleeps, the wake-up policy of the pools.
class CSharedQueueBaseline
{
public:
    explicit CSharedQueueBaseline(size_t workers)
    {
        for (size_t i = 0; i < workers; ++i)
        {
            m_vecWorkers.emplace_back([this] { Run(); });
        }
    }

    ~CSharedQueueBaseline()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bStopping = true;
        }
        m_cvWork.notify_all();
        for (std::thread& worker : m_vecWorkers)
        {
            worker.join();
        }
    }

    void Post(std::function<void()>&& work)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(work));
        }
        m_cvWork.notify_one();
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        for (;;)
        {
            m_cvWork.wait(lock, [this] { return m_bStopping || !m_queue.empty(); });
            if (m_queue.empty())
            {
                return;
            }
            std::function<void()> work = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cvWork;
    std::deque<std::function<void()>> m_queue;
    bool m_bStopping = false;
    std::vector<std::thread> m_vecWorkers;
};
