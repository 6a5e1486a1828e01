/*
 * Shuts the queue down and holds the one instantiation of its thread pool.
 */
#include "Library/Source/File/Online/OnlineMapQueue.h"

#include "Library/Source/Dispatcher/Internal/CThreadPoolImpl.h"

namespace Library
{
OnlineMapQueue::~OnlineMapQueue()
{
    // Stopping first makes Push refuse, so no task can slip in after the clearing.
    Stop();
    Clear();
}

template class CThreadPool<OnlineMapQueue>;
}  // namespace Library
