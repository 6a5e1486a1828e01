#include "Dispatch/Dispatch.h"
#include "Dispatch/MainQueueLoop.h"

#import "ObjCRuntime/AutoreleasePool.h"

#include "PAL/System/CClockCondition.h"
#include "PAL/System/ClockSource.h"
#include "Root/Source/Debug/Check.h"

#include <deque>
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
};

namespace
{
// Never destroyed: threads may queue deliveries until the process ends.
dispatch_queue_s& MainQueue()
{
    static dispatch_queue_s* queue = new dispatch_queue_s;
    return *queue;
}

std::optional<dispatch_block_t> NextDelivery(dispatch_queue_s& queue, const std::function<bool()>& done,
                                             PAL::EngineClock::time_point deadline)
{
    std::unique_lock lock(queue.mutex);
    while (queue.deliveries.empty())
    {
        // done() runs without the lock: it may queue deliveries itself.
        lock.unlock();
        if (done())
            return std::nullopt;
        lock.lock();
        if (!queue.deliveries.empty())
            break;
        if (!queue.queued.WaitUntil(lock, deadline) && queue.deliveries.empty())
            return std::nullopt;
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
        std::optional<dispatch_block_t> next = NextDelivery(queue, done, deadline);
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
}  // namespace Dispatch
