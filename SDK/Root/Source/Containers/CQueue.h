#pragma once

#include "Root/Source/Containers/Internal/CBlockingDeque.h"

#include <mutex>
#include <utility>

namespace Root::Concurrency
{
// The blocking first-in first-out queue of a worker pool: any thread pushes, several workers wait for
// items. Stop ends every wait; the queue stops itself when destroyed.
//
//   Root::Concurrency::CQueue<std::shared_ptr<Library::ITask>> queue;
//   queue.Push(task);                                  // producer
//   std::shared_ptr<Library::ITask> next;
//   while (queue.WaitPop(next)) next->Execute();      // each worker
template <class T> class CQueue : private Internal::CBlockingDeque<T>
{
    using Base = Internal::CBlockingDeque<T>;

public:
    CQueue() = default;
    ~CQueue()
    {
        this->Stop();
        this->Clear();
    }

    using Base::Clear;
    using Base::IsRunning;
    using Base::Size;
    using Base::Stop;
    using Base::WaitPop;

    // Wakes one waiting worker.
    void Push(T item)
    {
        {
            std::lock_guard lock(this->m_mutex);
            this->m_items.push_back(std::move(item));
        }
        this->m_cvWakeup.notify_one();
    }
};
}  // namespace Root::Concurrency
