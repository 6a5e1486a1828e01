#pragma once

#include <functional>
#include <memory>

namespace Library
{
class ITask;

// Something work can be queued to; both Post forms return at once (a stopped pool throws work_queue_done).
class ISynchronizationContext
{
public:
    virtual ~ISynchronizationContext() = default;

    virtual void Post(std::function<void()>&& work) = 0;
    virtual void Post(std::shared_ptr<ITask> task) = 0;
};
}  // namespace Library
