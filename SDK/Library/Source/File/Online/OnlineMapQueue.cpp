#include "Library/Source/File/Online/OnlineMapQueue.h"

#include "Library/Source/Dispatcher/Internal/CThreadPoolImpl.h"

#include <mutex>

namespace Library
{
OnlineMapQueue::~OnlineMapQueue()
{
    Stop();
    Clear();
}

void OnlineMapQueue::Push(std::shared_ptr<ITask> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_items.push_front(std::move(task));
    }
    m_cvWakeup.notify_one();
}

template class CThreadPool<OnlineMapQueue>;
}  // namespace Library
