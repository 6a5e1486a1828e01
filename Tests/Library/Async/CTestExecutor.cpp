/*
 * Runs posted callables one at a time, in posting order, on a thread of its own. The public calls
 * change the queue or the flags under one mutex, and the loop in Run sleeps on a condition
 * variable until there is work it may take or it has to stop.
 */
#include "CTestExecutor.h"

#include <stdexcept>
#include <utility>

CTestExecutor::CTestExecutor() : m_thread([this] { Run(); }) {}

CTestExecutor::~CTestExecutor()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
        // Stopping ends the loop only once the queue is empty, so lifting the pause lets work
        // still queued run before the join.
        m_bPaused = false;
    }
    m_cvWork.notify_all();
    m_thread.join();
}

void CTestExecutor::Post(const char*, unsigned long, unsigned long, std::function<void()>&& work)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_bRefusing)
        {
            throw std::runtime_error("executor refuses work");
        }
        m_queue.push_back(std::move(work));
    }
    m_cvWork.notify_one();
}

void CTestExecutor::Pause()
{
    std::lock_guard lock(m_mutex);
    m_bPaused = true;
}

void CTestExecutor::Resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_bPaused = false;
    }
    m_cvWork.notify_one();
}

void CTestExecutor::Refuse()
{
    std::lock_guard lock(m_mutex);
    m_bRefusing = true;
}

void CTestExecutor::DropQueued()
{
    // Outlives the lock, so the callables are destroyed with the mutex free.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_queue);
    }
}

void CTestExecutor::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_cvWork.wait(lock, [this] { return m_bStopping || (!m_bPaused && !m_queue.empty()); });
        if (m_queue.empty() || m_bPaused)
        {
            return;
        }
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        work();
        // Destroys the callable and its captures before the mutex is taken again.
        work = nullptr;
        lock.lock();
    }
}
