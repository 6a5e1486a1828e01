#pragma once

#include "Root/Source/Containers/Internal/CBlockingDeque.h"

namespace Root::Concurrency
{
// The blocking first-in first-out queue of a worker pool: any thread pushes, several workers wait for
// items. Stop ends every wait and refuses later pushes; the queue stops itself when destroyed.
//
//   Root::Concurrency::CQueue<std::shared_ptr<Library::ITask>> queue;
//   if (!queue.Push(task)) ...                         // producer; false once stopped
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

    // Wakes one waiting worker. False once the queue stopped: the item is destroyed on return, unlocked.
    bool Push(T item) { return this->PushIfRunning(item, Base::EEnd::Back); }
};
}  // namespace Root::Concurrency
