#pragma once

#include <functional>

namespace Library
{
// Somewhere a continuation or an Async function can be sent to run: a worker pool or the engine
// dispatcher. Post queues the work and returns at once; it may throw when the executor no longer takes
// work (a stopped pool throws work_queue_done), and work it drops is destroyed without running.
class IExecutor
{
public:
    virtual ~IExecutor() = default;

    // name (may be null), taskId and taskData only label the work for statistics.
    virtual void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) = 0;
};
}  // namespace Library
