#include "PAL/System/CClockCondition.h"

#include "PAL/System/ClockWait.h"
#include "PAL/System/ParkOnWord.h"

namespace PAL
{
void CClockCondition::NotifyOne()
{
    Notify(/*all=*/false);
}

void CClockCondition::NotifyAll()
{
    Notify(/*all=*/true);
}

void CClockCondition::Notify(bool all)
{
    // Every listed waiter is counted as woken: then every one wakes, to look again and wait anew. Marked with the
    // bump in one step: a waiter that arms after it sees both, and is not counted as woken for a change it saw.
    const bool listed = BumpClockWord(this, m_nSequence);
    if (m_nWaiters.load() == 0)
        return;
    if (all || listed)
        WakeParked(m_nSequence);
    else
        WakeOneParked(m_nSequence);
}

void CClockCondition::Wait(std::unique_lock<std::mutex>& lock)
{
    WaitUntil(lock, CClockWait::kNever);
}

bool CClockCondition::WaitUntil(std::unique_lock<std::mutex>& lock, EngineClock::time_point deadline)
{
    CClockWait wait(this, m_nSequence, 1, deadline);
    // Counted before the sequence is read, both under the caller's lock: a notifier that changed what the caller
    // waits for after this either changes the sequence first or sees the waiter and wakes it.
    m_nWaiters.fetch_add(1);
    const std::uint32_t seen = wait.Arm();
    if (wait.Due())
    {
        m_nWaiters.fetch_sub(1);
        return false;
    }
    lock.unlock();
    wait.Park(seen);
    lock.lock();
    m_nWaiters.fetch_sub(1);
    return !wait.Due();
}
}  // namespace PAL
