#pragma once

#include "PAL/System/CClockCondition.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
class CTimerEvent;

// One armed firing: the due time is copied in, so that re-arming an event never reorders the heap under
// the timer thread.
struct CTimerEntry
{
    int64_t m_nDue = 0;
    // The order of the pushes, which orders the events due at one millisecond: first armed, first fired.
    uint64_t m_nSequence = 0;
    std::shared_ptr<CTimerEvent> m_pEvent;
};

// Heap order: the entry due first is on top.
struct CTimerComparison
{
    bool operator()(const CTimerEntry& a, const CTimerEntry& b) const
    {
        return a.m_nDue > b.m_nDue || (a.m_nDue == b.m_nDue && a.m_nSequence > b.m_nSequence);
    }
};

// The timer thread's queue of armed events by due time, on the engine's clock. Cancelled events are not searched
// for: they are discarded when they reach the top.
class TimerQueue
{
public:
    // Arms the event at its current due time and wakes the timer thread.
    void Push(const std::shared_ptr<CTimerEvent>& event);
    // Sleeps until the earliest live event is due and takes it; empty once stopped.
    std::shared_ptr<CTimerEvent> Pop();
    // Empties the heap, stops and wakes the timer thread.
    void WakeupAndStop();
    // Running and empty again, for a new timer thread.
    void Reset();

private:
    // The top live entry, waiting while the heap is empty; null once stopped. Called with the lock held.
    const CTimerEntry* GetFirstValid(std::unique_lock<std::mutex>& lock);
    std::shared_ptr<CTimerEvent> TakeTop();

    bool m_bRunning = true;
    uint64_t m_nPushes = 0;
    std::vector<CTimerEntry> m_heap;
    std::mutex m_mutex;
    PAL::CClockCondition m_wakeup;
};
}  // namespace Library
