#include "Library/Source/Dispatcher/TimerQueue.h"

#include "Library/Source/Dispatcher/CTimerEvent.h"
#include <algorithm>
#include <chrono>
#include <utility>

namespace Library
{
void TimerQueue::Push(const std::shared_ptr<CTimerEvent>& event)
{
    {
        std::lock_guard lock(m_mutex);
        m_heap.push_back({event->GetDue(), m_nPushes++, event});
        std::push_heap(m_heap.begin(), m_heap.end(), CTimerComparison{});
    }
    m_wakeup.NotifyOne();
}

std::shared_ptr<CTimerEvent> TimerQueue::Pop()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        const CTimerEntry* top = GetFirstValid(lock);
        if (top == nullptr)
            return nullptr;
        // The due millisecond on the engine's clock, so that the thread wakes at it rather than up to one early.
        const PAL::EngineClock::time_point due(std::chrono::milliseconds(top->m_nDue));
        if (PAL::EngineClock::now() >= due)
            return TakeTop();
        // A push of an earlier event or the stop ends the wait early; then look again.
        m_wakeup.WaitUntil(lock, due);
    }
}

void TimerQueue::WakeupAndStop()
{
    std::vector<CTimerEntry> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_bRunning = false;
        dropped.swap(m_heap);
    }
    m_wakeup.NotifyAll();
}

void TimerQueue::Reset()
{
    std::vector<CTimerEntry> dropped;
    std::lock_guard lock(m_mutex);
    m_bRunning = true;
    dropped.swap(m_heap);
}

const CTimerEntry* TimerQueue::GetFirstValid(std::unique_lock<std::mutex>& lock)
{
    for (;;)
    {
        m_wakeup.Wait(lock, [this] { return !m_heap.empty() || !m_bRunning; });
        if (!m_bRunning)
            return nullptr;
        if (!m_heap.front().m_pEvent->IsCancelled())
            return &m_heap.front();
        TakeTop();
    }
}

std::shared_ptr<CTimerEvent> TimerQueue::TakeTop()
{
    std::pop_heap(m_heap.begin(), m_heap.end(), CTimerComparison{});
    std::shared_ptr<CTimerEvent> event = std::move(m_heap.back().m_pEvent);
    m_heap.pop_back();
    return event;
}
}  // namespace Library
