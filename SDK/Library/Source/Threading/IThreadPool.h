#pragma once

#include <cstddef>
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
    virtual const IThreadPoolStats* GetStats() const = 0;
};
}  // namespace Library
