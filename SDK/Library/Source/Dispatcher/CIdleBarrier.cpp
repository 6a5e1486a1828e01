#include "Library/Source/Dispatcher/CIdleBarrier.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/IThreadPool.h"
#include "PAL/System/CVirtualClock.h"
#include "PAL/System/ClockWait.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace Library
{
// Everything that grows when work moves: equal before and after a look at the activity, nothing moved meanwhile.
struct CIdleBarrier::Counts
{
    uint64_t clockWaits = 0;
    size_t handlers = 0;
    std::vector<std::pair<const IThreadPool*, uint64_t>> posts;

    bool operator==(const Counts&) const = default;
};

struct CIdleBarrier::Activity
{
    struct Pool
    {
        std::string name;
        size_t queued = 0;
        size_t running = 0;
    };

    size_t clockBusy = 0;
    size_t away = 0;
    size_t handlers = 0;
    std::vector<Pool> busyPools;

    bool Idle() const { return clockBusy == 0 && away == 0 && handlers == 0 && busyPools.empty(); }
};

CIdleBarrier::CIdleBarrier()
    : CIdleBarrier(Root::CSingleton<CDispatcher>::ref(), Root::CSingleton<CThreadPoolManager>::ref())
{
}

CIdleBarrier::CIdleBarrier(const CDispatcher& dispatcher, const CThreadPoolManager& pools)
    : m_dispatcher(dispatcher), m_pools(pools)
{
}

CIdleBarrier::Counts CIdleBarrier::ReadCounts() const
{
    Counts counts;
    counts.clockWaits = PAL::ReadClockWaits().changes;
    counts.handlers = m_dispatcher.JobCounter();
    m_pools.VisitPools([&counts](const IThreadPool& pool) { counts.posts.emplace_back(&pool, pool.GetPostCount()); });
    std::sort(counts.posts.begin(), counts.posts.end());
    return counts;
}

// The waits first, then the dispatcher, then each pool's queue before its running tasks: work that moves from one
// to the next while they are read changes the counts read around them.
CIdleBarrier::Activity CIdleBarrier::ReadActivity() const
{
    Activity activity;
    const PAL::ClockWaitsState waits = PAL::ReadClockWaits();
    activity.clockBusy = waits.busy - waits.away;
    activity.away = waits.away;
    activity.handlers = m_dispatcher.UnfinishedHandlers();
    m_pools.VisitPools(
        [&activity](const IThreadPool& pool)
        {
            const size_t queued = pool.GetPendingTasks();
            const size_t running = pool.GetRunningTasks();
            if (queued + running > 0)
                activity.busyPools.push_back({pool.GetName().GetBuffer(), queued, running});
        });
    return activity;
}

bool CIdleBarrier::IsIdle() const
{
    return IdleNextDue().has_value();
}

// The next due deadline read inside the same look as the idleness: a clock thread that wakes for nothing between two
// looks (a spurious wake) takes its deadline out of the list until it waits again, and a look at the deadlines
// alone would miss it then.
std::optional<std::optional<PAL::EngineClock::time_point>> CIdleBarrier::IdleNextDue() const
{
    const Counts before = ReadCounts();
    if (!ReadActivity().Idle())
        return std::nullopt;
    std::optional<PAL::EngineClock::time_point> next = PAL::ReadClockWaits().nextDue;
    if (!(ReadCounts() == before))
        return std::nullopt;
    return next;
}

bool CIdleBarrier::WaitForIdle(std::chrono::milliseconds limit) const
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (int looks = 0; !IsIdle(); ++looks)
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // A few looks at once catch work that ends within microseconds; then the host's time, in short naps.
        if (looks >= 8)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        else
            std::this_thread::yield();
    }
    return true;
}

std::optional<PAL::EngineClock::time_point> CIdleBarrier::NextDue() const
{
    return PAL::ReadClockWaits().nextDue;
}

CIdleBarrier::ERun CIdleBarrier::RunUntil(PAL::CVirtualClock& clock, const std::function<bool()>& done,
                                          std::chrono::nanoseconds timeout, std::chrono::milliseconds limit) const
{
    const PAL::EngineClock::time_point end =
        PAL::EngineClock::time_point(std::chrono::nanoseconds(clock.TickNs())) + timeout;
    for (;;)
    {
        if (!WaitForIdle(limit))
            return ERun::NotIdle;
        if (done())
            return ERun::Done;
        const std::optional<std::optional<PAL::EngineClock::time_point>> settled = IdleNextDue();
        if (!settled)
            continue;
        const PAL::EngineClock::time_point now(std::chrono::nanoseconds(clock.TickNs()));
        if (now >= end)
            return ERun::TimeRanOut;
        if (!MoveTo(clock, std::min(settled->value_or(end), end), limit))
            return ERun::NotIdle;
    }
}

bool CIdleBarrier::MoveTo(PAL::CVirtualClock& clock, PAL::EngineClock::time_point moment,
                          std::chrono::milliseconds limit) const
{
    const PAL::CClockHold hold(moment);
    clock.AdvanceTo(moment);
    do
    {
        if (!WaitForIdle(limit))
            return false;
    } while (hold.ReleaseNext());
    return true;
}

bool CIdleBarrier::Advance(PAL::CVirtualClock& clock, std::chrono::nanoseconds step,
                           std::chrono::milliseconds limit) const
{
    return RunUntil(
               clock, [] { return false; }, step, limit) == ERun::TimeRanOut;
}

std::string CIdleBarrier::Describe() const
{
    const Activity activity = ReadActivity();
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    if (activity.clockBusy > 0)
        add(std::to_string(activity.clockBusy) + " clock waits woken or due, or clock threads at work");
    if (activity.away > 0)
        add(std::to_string(activity.away) + " requests on the network");
    if (activity.handlers > 0)
        add("dispatcher: " + std::to_string(activity.handlers) + " handlers");
    for (const Activity::Pool& pool : activity.busyPools)
        add(pool.name + ": " + std::to_string(pool.queued) + " queued, " + std::to_string(pool.running) + " running");
    return text;
}
}  // namespace Library
