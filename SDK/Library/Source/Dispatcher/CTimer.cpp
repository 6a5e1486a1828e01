/*
 * Keeps timer events by id and passes each one that comes due to the dispatcher, where its
 * callback runs. An armed event sits both in the id map and in the due queue; the timer thread
 * pops the queue and never looks at the map. Cancel therefore leaves the queue alone: it drops the
 * map entry and marks the event, which does nothing if it still comes due. A repeating event
 * returns to the queue through Reschedule, called by its own after-step.
 */
#include "Library/Source/Dispatcher/CTimer.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/Internal/TimerTick.h"
#include "PAL/System/ClockWait.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Library
{
CTimer::CTimer()
{
    m_events.max_load_factor(1.0f);
}

CTimer::~CTimer()
{
    Terminate();
}

uint32_t CTimer::Schedule(const char* name, int32_t period, std::function<void()> callback, bool repeat)
{
    return Add(std::make_shared<CTimerEvent>(*this, name, period, std::move(callback), repeat));
}

uint32_t CTimer::ScheduleEx(const char* name, int32_t period, TimerIdDeltaFunction callback, bool repeat)
{
    return Add(std::make_shared<CTimerEvent>(*this, name, period, std::move(callback), repeat));
}

uint32_t CTimer::Add(std::shared_ptr<CTimerEvent> event)
{
    const uint32_t id = event->GetId();
    std::lock_guard lock(m_mutex);
    StartThreadLocked();
    // The event may come due at once, but its re-arm waits for this lock and so finds the id in
    // the map.
    m_queue.Push(event);
    m_events[id] = std::move(event);
    return id;
}

std::shared_ptr<CTimerEvent> CTimer::Find(uint32_t id) const
{
    const auto found = m_events.find(id);
    return found == m_events.end() ? nullptr : found->second;
}

void CTimer::Cancel(uint32_t id)
{
    std::shared_ptr<CTimerEvent> event;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_events.find(id);
        if (found == m_events.end())
            return;
        event = std::move(found->second);
        m_events.erase(found);
    }
    event->SetCancelled();
}

void CTimer::Reschedule(uint32_t id)
{
    std::lock_guard lock(m_mutex);
    const std::shared_ptr<CTimerEvent> event = Find(id);
    if (!event)
        return;
    // With due 1000 and period 100, a re-arm at 1040 gives 1100, which keeps the rhythm; at 1350
    // it gives 1350, and the missed periods are skipped.
    event->SetDue(std::max(event->GetDue() + event->GetPeriod(), Internal::TimerNow()));
    m_queue.Push(event);
}

void CTimer::Fire(uint32_t id)
{
    std::shared_ptr<CTimerEvent> event;
    {
        std::lock_guard lock(m_mutex);
        event = Find(id);
    }
    if (!event)
        return;
    // Set before the hand-over, since the dispatcher may run the step before RunAsync returns.
    if (!event->IsRepeating())
        event->SetFired();
    // The wrapper calls RunStep alone, without the re-arm, so an extra firing leaves the event's
    // place in the queue as it was.
    Root::CSingleton<CDispatcher>::ref().RunAsync(
        CDispatchedHandler::Create(nullptr, [event = std::move(event)] { event->RunStep(); }));
}

bool CTimer::SetDelta(int32_t period, uint32_t id)
{
    std::lock_guard lock(m_mutex);
    const std::shared_ptr<CTimerEvent> old = Find(id);
    if (!old)
        return false;
    // The old event may still be queued or running. Marked, it neither calls back nor re-arms, so
    // only the replacement carries on under this id.
    old->SetCancelled();
    std::shared_ptr<CTimerEvent> replacement = CTimerEvent::Create(period, old);
    m_queue.Push(replacement);
    m_events[id] = std::move(replacement);
    return true;
}

int32_t CTimer::GetDelta(uint32_t id) const
{
    std::lock_guard lock(m_mutex);
    const std::shared_ptr<CTimerEvent> event = Find(id);
    return event ? event->GetPeriod() : -1;
}

void CTimer::CreateThread()
{
    std::lock_guard lock(m_mutex);
    StartThreadLocked();
}

void CTimer::StartThreadLocked()
{
    if (m_bThreadCreated)
        return;
    m_queue.Reset();
    m_thread = PAL::StartClockThread([this] { Run(); }, "CTimer", CLowThread::Priority::Normal);
    // A start that gave no thread leaves the flag false, and the next Schedule tries again.
    m_bThreadCreated = m_thread != nullptr;
}

void CTimer::Terminate()
{
    // Declared before the lock: the events, and what their callbacks hold, are released after it.
    std::unordered_map<uint32_t, std::shared_ptr<CTimerEvent>> events;
    // Held through the join, so that no Schedule starts a second thread meanwhile; the timer thread never
    // takes this lock.
    std::lock_guard lock(m_mutex);
    m_queue.WakeupAndStop();
    events.swap(m_events);
    for (const auto& entry : events)
        entry.second->SetCancelled();
    CLowThread::ThreadJoin(std::move(m_thread));
    m_bThreadCreated = false;
}

void CTimer::Run()
{
    auto& dispatcher = Root::CSingleton<CDispatcher>::ref();
    // Pop gives null once Terminate has stopped the queue, which ends the thread and lets the join
    // return.
    while (std::shared_ptr<CTimerEvent> event = m_queue.Pop())
    {
        try
        {
            dispatcher.RunAsync(std::move(event));
        }
        catch (const std::runtime_error&)
        {
            // The dispatcher is stopping: the firing is dropped, like every handler queued now.
        }
    }
}
}  // namespace Library
