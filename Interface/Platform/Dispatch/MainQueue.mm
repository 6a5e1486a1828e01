#include "Dispatch/Dispatch.h"
#include "Dispatch/MainQueueLoop.h"

#import "ObjCRuntime/AutoreleasePool.h"

#include "PAL/System/CClockCondition.h"
#include "PAL/System/ClockSource.h"
#include "Root/Source/Debug/Check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <sys/syscall.h>
#include <unistd.h>

struct dispatch_queue_s
{
    std::mutex mutex;
    PAL::CClockCondition queued;
    std::deque<dispatch_block_t> deliveries;
    // By due time; those of one moment in the order they came (a multimap keeps that order).
    std::multimap<PAL::EngineClock::time_point, dispatch_block_t> timed;
};

namespace
{
// Never destroyed: threads may queue deliveries until the process ends.
dispatch_queue_s& MainQueue()
{
    static dispatch_queue_s* queue = new dispatch_queue_s;
    return *queue;
}

// Under the queue's lock: the timed deliveries whose time has come, queued.
void QueueDue(dispatch_queue_s& queue)
{
    const PAL::EngineClock::time_point now = PAL::EngineClock::now();
    while (!queue.timed.empty() && queue.timed.begin()->first <= now)
    {
        queue.deliveries.push_back(std::move(queue.timed.begin()->second));
        queue.timed.erase(queue.timed.begin());
    }
}

std::optional<dispatch_block_t> TakeNextDelivery(dispatch_queue_s& queue, const std::function<bool()>& done,
                                                 PAL::EngineClock::time_point deadline)
{
    std::unique_lock lock(queue.mutex);
    for (QueueDue(queue); queue.deliveries.empty(); QueueDue(queue))
    {
        // done() runs without the lock: it may queue deliveries itself.
        lock.unlock();
        if (done())
            return std::nullopt;
        lock.lock();
        QueueDue(queue);
        if (!queue.deliveries.empty())
            break;
        const PAL::EngineClock::time_point wake =
            queue.timed.empty() ? deadline : std::min(deadline, queue.timed.begin()->first);
        if (!queue.queued.WaitUntil(lock, wake) && PAL::EngineClock::now() >= deadline)
        {
            QueueDue(queue);
            if (queue.deliveries.empty())
                return std::nullopt;
        }
    }
    dispatch_block_t delivery = std::move(queue.deliveries.front());
    queue.deliveries.pop_front();
    return delivery;
}
}  // namespace

dispatch_queue_t dispatch_get_main_queue()
{
    return &MainQueue();
}

void dispatch_async(dispatch_queue_t queue, dispatch_block_t block)
{
    MORVA_CHECK_OR_THROW(queue == &MainQueue() && block, queue, static_cast<bool>(block));
    {
        std::lock_guard lock(queue->mutex);
        queue->deliveries.push_back(std::move(block));
    }
    queue->queued.NotifyAll();
}

dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t delta)
{
    const std::int64_t from = when == DISPATCH_TIME_NOW ? PAL::EngineClock::now().time_since_epoch().count()
                                                        : static_cast<std::int64_t>(when);
    return static_cast<dispatch_time_t>(std::max<std::int64_t>(0, from + delta));
}

void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block)
{
    MORVA_CHECK_OR_THROW(queue == &MainQueue() && block, queue, static_cast<bool>(block));
    const PAL::EngineClock::time_point due(std::chrono::nanoseconds(static_cast<std::int64_t>(when)));
    {
        std::lock_guard lock(queue->mutex);
        queue->timed.emplace(due, std::move(block));
    }
    queue->queued.NotifyAll();
}

void dispatch_once(dispatch_once_t* predicate, const dispatch_block_t& block)
{
    constexpr dispatch_once_t ran = ~0L;
    if (__atomic_load_n(predicate, __ATOMIC_ACQUIRE) == ran)
        return;
    // One lock for every predicate, recursive: a block may pass another dispatch_once, as shared instances that make
    // others do.
    static std::recursive_mutex running;
    std::lock_guard lock(running);
    if (__atomic_load_n(predicate, __ATOMIC_RELAXED) == ran)
        return;
    block();
    __atomic_store_n(predicate, ran, __ATOMIC_RELEASE);
}

namespace Dispatch
{
bool IsMainThread()
{
    return syscall(SYS_gettid) == getpid();
}

bool RunMainQueueUntil(const std::function<bool()>& done, std::chrono::nanoseconds timeout)
{
    MORVA_CHECK_OR_THROW(IsMainThread());
    const auto deadline = PAL::EngineClock::now() + timeout;
    dispatch_queue_s& queue = MainQueue();
    while (!done())
    {
        std::optional<dispatch_block_t> next = TakeNextDelivery(queue, done, deadline);
        if (!next)
            return done();
        // What the delivery holds is released in its pool too.
        ObjCRuntime::AutoreleasePool pool;
        const dispatch_block_t delivery = std::move(*next);
        next.reset();
        delivery();
    }
    return true;
}

bool RunOneDelivery()
{
    MORVA_CHECK_OR_THROW(IsMainThread());
    dispatch_queue_s& queue = MainQueue();
    dispatch_block_t delivery;
    {
        std::lock_guard lock(queue.mutex);
        QueueDue(queue);
        if (queue.deliveries.empty())
            return false;
        delivery = std::move(queue.deliveries.front());
        queue.deliveries.pop_front();
    }
    ObjCRuntime::AutoreleasePool pool;
    delivery();
    return true;
}

std::optional<PAL::EngineClock::time_point> NextDelivery()
{
    dispatch_queue_s& queue = MainQueue();
    std::lock_guard lock(queue.mutex);
    if (!queue.deliveries.empty())
        return PAL::EngineClock::now();
    if (queue.timed.empty())
        return std::nullopt;
    return queue.timed.begin()->first;
}
}  // namespace Dispatch
