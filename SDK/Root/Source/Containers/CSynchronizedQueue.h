#pragma once

#include "Root/Source/Containers/Internal/CBlockingDeque.h"

#include <mutex>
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

    // Throws std::runtime_error "Dispatcher not running anymore." once the queue is stopped.
    void Push(T&& item)
    {
        ThrowIfStopped();
        bool bWasEmpty = false;
        {
            std::lock_guard lock(this->m_mutex);
            ThrowIfStopped();
            bWasEmpty = this->m_items.empty();
            this->m_items.push_back(std::move(item));
        }
        // Only the consumer waits, and only on an empty queue.
        if (bWasEmpty)
            this->m_cvWakeup.notify_all();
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

private:
    void ThrowIfStopped() const
    {
        if (!this->m_bRunning.load())
            throw std::runtime_error("Dispatcher not running anymore.");
    }
};
}  // namespace Root
