#pragma once

#include "Root/Source/Containers/Internal/CBlockingDeque.h"

namespace Root::Concurrency
{
enum class EQueueOrder
{
    OldestFirst,
    NewestFirst,
};

// The blocking queue of a worker pool: any thread pushes, several workers wait for items, taken in arrival order
// or newest first. Stop ends every wait and refuses later pushes, Reset takes them again; the queue stops itself
// when destroyed.
//
//   Root::Concurrency::CQueue<std::shared_ptr<Library::ITask>> queue;
//   if (!queue.Push(task)) ...                         // producer; false once stopped
//   std::shared_ptr<Library::ITask> next;
//   while (queue.WaitPop(next)) next->Execute();      // each worker
template <class T, EQueueOrder ORDER = EQueueOrder::OldestFirst> class CQueue : private Internal::CBlockingDeque<T>
{
    using Base = Internal::CBlockingDeque<T>;

public:
    CQueue() = default;
    ~CQueue()
    {
        this->Stop();
        this->Clear();
    }

    using typename Base::Items;

    using Base::Clear;
    using Base::IsRunning;
    using Base::Reset;
    using Base::Size;
    using Base::Stop;
    using Base::StopAndTakeAll;
    using Base::WaitPop;

    // Wakes one waiting worker. False once the queue stopped: the item is destroyed on return, unlocked.
    bool Push(T item)
    {
        return this->PushIfRunning(item, ORDER == EQueueOrder::OldestFirst ? Base::EEnd::Back : Base::EEnd::Front);
    }
};

template <class T> using CNewestFirstQueue = CQueue<T, EQueueOrder::NewestFirst>;
}  // namespace Root::Concurrency
