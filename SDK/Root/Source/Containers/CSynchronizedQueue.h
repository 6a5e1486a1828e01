#pragma once

#include "Root/Source/Containers/Internal/CBlockingDeque.h"

#include <stdexcept>
#include <utility>

namespace Root
{
// The dispatcher's queue: any thread pushes, one consumer pops, first in first out. A stopped queue refuses
// new items until Reset.
//
//   Root::CSynchronizedQueue<std::shared_ptr<CDispatchedHandler>> queue;
//   queue.Push(std::move(handler));            // producer
//   while (auto next = queue.Pop()) Run(next);  // consumer, until WakeupAndStop
template <class T> class CSynchronizedQueue : private Concurrency::Internal::CBlockingDeque<T>
{
    using Base = Concurrency::Internal::CBlockingDeque<T>;

public:
    using Base::IsRunning;
    using Base::Reset;
    using Base::Size;
    using Base::TryPop;

    // Throws std::runtime_error "Dispatcher not running anymore." once the queue is stopped.
    void Push(T&& item)
    {
        if (!this->PushIfRunning(item, Base::EEnd::Back))
            throw std::runtime_error("Dispatcher not running anymore.");
    }

    // Blocks while the queue is empty and running; an empty item once it is stopped.
    T Pop()
    {
        T item{};
        this->WaitPop(item);
        return item;
    }

    // Stops the queue, drops what it holds and wakes the consumer.
    void WakeupAndStop()
    {
        this->Stop();
        this->Clear();
    }
};
}  // namespace Root
