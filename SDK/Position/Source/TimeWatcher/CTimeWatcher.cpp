/*
 * Runs time-limit actions on one thread that sleeps until the earliest deadline. AddRecord puts
 * records into a heap under m_mutex and wakes that thread, which takes them off one at a time and
 * runs each with the lock released. On stop, the thread empties the heap and runs what is left
 * before the destructor's join returns.
 */
#include "Position/Source/TimeWatcher/CTimeWatcher.h"

#include "PAL/System/CLowThread.h"
#include "PAL/System/ClockWait.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Library
{
namespace
{
// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest deadline there. With equal deadlines, sequence 3 runs before sequence 4.
bool LaterDeadline(const CTimeWatcher::record& a, const CTimeWatcher::record& b)
{
    return a.deadline > b.deadline || (a.deadline == b.deadline && a.sequence > b.sequence);
}

// An action that throws must not end the thread, which the remaining limits depend on.
void RunAction(const CTimeWatcher::record& due)
{
    try
    {
        due.action();
    }
    catch (const std::exception& e)
    {
        MORVA_LOG(Error) << "CTimeWatcher: a time-limit action threw: " << e.what();
    }
    catch (...)
    {
        MORVA_LOG(Error) << "CTimeWatcher: a time-limit action threw";
    }
}
}  // namespace

CTimeWatcher::CTimeWatcher(const Root::CString& name)
{
    m_thread = PAL::StartClockThread([this] { Run(); }, name.GetBuffer(), CLowThread::Priority::Normal);
    if (!m_thread)
        MORVA_LOG(Error) << "CTimeWatcher: thread " << name << " did not start; limits expire at once";
}

CTimeWatcher::~CTimeWatcher()
{
    {
        // Setting the flag under the lock keeps it from falling between Run's check and its wait,
        // where the notification would be lost.
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_wake.NotifyOne();
    CLowThread::ThreadJoin(std::move(m_thread));
}

void CTimeWatcher::AddRecord(std::chrono::milliseconds duration, std::function<void()> action)
{
    // The deadline is taken before the lock, so waiting for the mutex does not lengthen the limit.
    record added{Clock::now() + duration, 0, std::move(action)};
    {
        std::lock_guard lock(m_mutex);
        if (m_thread && !m_bStop)
        {
            added.sequence = m_nAdded++;
            m_records.push_back(std::move(added));
            std::push_heap(m_records.begin(), m_records.end(), LaterDeadline);
            m_wake.NotifyOne();
            return;
        }
    }
    // Nobody would watch this limit: it has run out.
    RunAction(added);
}

CTimeWatcher::record CTimeWatcher::PopEarliest()
{
    std::pop_heap(m_records.begin(), m_records.end(), LaterDeadline);
    record earliest = std::move(m_records.back());
    m_records.pop_back();
    return earliest;
}

void CTimeWatcher::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStop)
    {
        if (m_records.empty())
        {
            m_wake.Wait(lock);
            continue;
        }
        // A copy: the records move while the wait lets others add to them.
        const Clock::time_point earliest = m_records.front().deadline;
        // Every wake-up comes back through this test, so a spurious one, or a newly added earlier
        // record, just leads to a new wait.
        if (Clock::now() < earliest)
        {
            m_wake.WaitUntil(lock, earliest);
            continue;
        }
        const record due = PopEarliest();
        lock.unlock();
        RunAction(due);
        lock.lock();
    }
    // Stopping: the pending limits run out now, earliest first.
    std::vector<record> pending;
    while (!m_records.empty())
        pending.push_back(PopEarliest());
    lock.unlock();
    // An action that adds a record here finds m_bStop set, so AddRecord runs the new action at
    // once instead of queueing it.
    for (const record& due : pending)
        RunAction(due);
}
}  // namespace Library
