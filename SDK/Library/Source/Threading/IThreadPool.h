#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Root
{
class CString;
}  // namespace Root

namespace Library
{
class ITask;
class IThreadPoolStats;

class IThreadPool
{
public:
    virtual ~IThreadPool() = default;

    virtual void Post(std::shared_ptr<ITask> task) = 0;
    virtual const Root::CString& GetName() const = 0;
    virtual bool IsEmpty() const = 0;
    // Number of worker threads.
    virtual size_t Size() const = 0;
    virtual size_t GetPendingTasks() const = 0;
    // Tasks taken from the queue and not finished; a task is counted here before it leaves the queue, so that a
    // look at the queue and then here never misses it (Library::CIdleBarrier).
    virtual size_t GetRunningTasks() const = 0;
    // Grows with every post: equal at two reads, nothing was posted between.
    virtual uint64_t GetPostCount() const = 0;
    virtual const IThreadPoolStats* GetStats() const = 0;
};
}  // namespace Library
