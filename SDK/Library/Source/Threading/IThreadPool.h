#pragma once

#include "Library/Source/Threading/ThreadPoolName.h"

#include <cstddef>
#include <memory>

namespace Library
{
class ITask;
class IThreadPoolStats;

class IThreadPool
{
public:
    virtual ~IThreadPool() = default;

    virtual void Post(std::shared_ptr<ITask> task) = 0;
    virtual const ThreadPoolName& GetName() const = 0;
    virtual bool IsEmpty() const = 0;
    // Number of worker threads.
    virtual size_t Size() const = 0;
    virtual size_t GetPendingTasks() const = 0;
    virtual const IThreadPoolStats* GetStats() const = 0;
};
}  // namespace Library
