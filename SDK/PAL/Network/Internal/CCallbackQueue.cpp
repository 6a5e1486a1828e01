/*
 * Passes callbacks from posting threads to one worker: Post appends under the mutex and signals,
 * and Run takes the front one and calls it with the mutex released, so a callback may itself post.
 * Stop sets a flag under the same mutex, which Run checks before it takes the next callback.
 */
#include "PAL/Network/Internal/CCallbackQueue.h"

namespace PalInternal
{
// Run may start at once, so m_thread has to stay the last member: the others are then initialized
// before it.
CCallbackQueue::CCallbackQueue() : m_thread(&CCallbackQueue::Run, this) {}

CCallbackQueue::~CCallbackQueue()
{
    Stop();
}

void CCallbackQueue::Stop()
{
    // Declared outside the lock, so the dropped callbacks are destroyed after it is released; a
    // destructor that posts would otherwise lock the mutex twice.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
        dropped.swap(m_callbacks);
    }
    m_posted.notify_one();
    // False on a second Stop, such as the destructor's after an explicit one.
    if (m_thread.joinable())
        m_thread.join();
}

void CCallbackQueue::Post(std::function<void()> callback)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_bStopping)
            return;
        m_callbacks.push_back(std::move(callback));
    }
    m_posted.notify_one();
}

void CCallbackQueue::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_posted.wait(lock, [this] { return m_bStopping || !m_callbacks.empty(); });
        if (m_bStopping)
            return;
        std::function<void()> callback = std::move(m_callbacks.front());
        m_callbacks.pop_front();
        lock.unlock();
        callback();
        // Released before the lock is taken again: what it holds may post or cancel in its destructor.
        callback = nullptr;
        lock.lock();
    }
}
}  // namespace PalInternal
