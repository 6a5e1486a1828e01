#pragma once

#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Threading/ITask.h"
#include "Root/Source/Containers/Internal/CBlockingDeque.h"

#include <memory>

namespace Library
{
// The queue of "Online map thread pool": last in, first out, so that while the map moves the chunks of the
// newest view are fetched before older requests that still wait, and a synchronisation step runs before the
// downloads already queued. The priority of a post is not used.
class OnlineMapQueue : private Root::Concurrency::Internal::CBlockingDeque<std::shared_ptr<ITask>>
{
    using Base = Root::Concurrency::Internal::CBlockingDeque<std::shared_ptr<ITask>>;

public:
    OnlineMapQueue() = default;
    ~OnlineMapQueue();

    using Base::Clear;
    using Base::IsRunning;
    using Base::Size;
    using Base::Stop;
    using Base::WaitPop;

    // To the front; wakes one waiting worker. False once the queue stopped: the task is destroyed on return.
    bool Push(std::shared_ptr<ITask> task) { return PushIfRunning(task, EEnd::Front); }
};

extern template class CThreadPool<OnlineMapQueue>;
}  // namespace Library
