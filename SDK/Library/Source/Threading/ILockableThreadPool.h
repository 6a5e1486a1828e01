#pragma once

#include "Library/Source/Threading/IThreadPool.h"

namespace Library
{
// A pool the pool manager can stop (drop queued tasks, join the workers) and start again around map loads.
class ILockableThreadPool : public virtual IThreadPool
{
public:
    // Stops the queue and drops what waits in it; throws work_queue_done when already stopped.
    virtual void InvalidateWorkContainer() = 0;
    virtual bool TryInvalidateWorkContainer() = 0;
    // Joins the workers; throws threads_joined when already joined.
    virtual void Destroy() = 0;
    virtual bool TryDestroy() = 0;
    // Starts fresh workers with empty queues; false when the pool still runs.
    virtual bool Renew() = 0;
};
}  // namespace Library
