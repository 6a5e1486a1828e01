#pragma once

// A value loaded once, on first demand, and shared by everyone who asks for it. While the load runs, further
// requests wait for its outcome instead of starting loads of their own; a failed load leaves the slot empty,
// so the next request loads again.
//
//   Library::CacheFutureData<LEVELHEADER, Library::CacheFutureDataHolderProvidePtr<LEVELHEADER>> m_levelHeader;
//   Library::CFuture<const LEVELHEADER*> header = m_levelHeader.Get([&] { return ReadLevelHeader(file); });
//
// The request that ran the load receives the load's own failure; requests that waited for it fail with
// ReadDataError. The cache must outlive the loads it starts (CacheFutureDataShared keeps itself alive instead).

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CacheFutureDataHolders.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Library
{
// What a request that waited for a load receives when that load failed; it carries no text of its own.
class CacheReadDataError : public std::exception
{
};

template <class T, class Holder = CacheFutureDataHolderGeneric<T>> class CacheFutureData
{
public:
    using ReadDataError = CacheReadDataError;
    using Provided = typename Holder::Provided;

    CacheFutureData() = default;
    CacheFutureData(const CacheFutureData&) = delete;
    CacheFutureData& operator=(const CacheFutureData&) = delete;

    // creator() -> CFuture<T>; called only when the slot is empty, under the slot's lock. An exception it throws
    // counts as a failed load.
    template <class Creator> CFuture<Provided> Get(Creator&& creator)
    {
        return GetKeepingAlive(std::forward<Creator>(creator), nullptr);
    }

    // Empties the slot and fails every waiting request with the exception; a value loaded before stays kept, so
    // pointers handed out remain valid.
    void Reject(std::exception_ptr exception) { FailWaiting(TakeWaiting(), exception); }

protected:
    // keepAlive is held by the load's continuations, so that the slot outlives its load.
    template <class Creator> CFuture<Provided> GetKeepingAlive(Creator&& creator, std::shared_ptr<void> keepAlive);

private:
    enum EState : uint32_t
    {
        Idle = 0,
        Pending = 1,
        Done = 2,
    };
    using Waiting = std::vector<CPromise<Provided>>;

    Provided Loaded(T value);
    Waiting TakeWaiting();
    static void FailWaiting(Waiting waiting, const std::exception_ptr& exception);

    std::atomic<uint32_t> m_nState{Idle};
    Holder m_holder;
    Waiting m_waiting;
    std::recursive_mutex m_mutex;
};

template <class T, class Holder>
template <class Creator>
CFuture<typename Holder::Provided> CacheFutureData<T, Holder>::GetKeepingAlive(Creator&& creator,
                                                                               std::shared_ptr<void> keepAlive)
{
    static_assert(std::is_same_v<std::invoke_result_t<Creator&>, CFuture<T>>, "a creator returns CFuture<T>");
    if (m_nState.load(std::memory_order_acquire) == Done)
    {
        return MakeReadyFuture(m_holder.Provide());
    }

    // A load that has already completed runs both continuations right here, taking the lock again.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    switch (m_nState.load(std::memory_order_acquire))
    {
    case Done:
        return MakeReadyFuture(m_holder.Provide());
    case Pending:
        return m_waiting.emplace_back().GetFuture();
    default:
        break;
    }
    m_nState.exchange(Pending, std::memory_order_acq_rel);
    CFuture<T> load = FutureOfCall(creator);
    load.OnFailure([this, keepAlive](std::exception_ptr)
                   { FailWaiting(TakeWaiting(), std::make_exception_ptr(ReadDataError())); },
                   Library::InlineExecutor());
    return load.Then([this, keepAlive](CFuture<T> loaded) { return Loaded(loaded.GetValue()); },
                     Library::InlineExecutor());
}

template <class T, class Holder> typename Holder::Provided CacheFutureData<T, Holder>::Loaded(T value)
{
    Waiting waiting;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_holder.Keep(std::move(value));
        m_nState.exchange(Done, std::memory_order_acq_rel);
        waiting.swap(m_waiting);
    }
    // Outside the lock: a waiter's continuation may block or ask this slot again.
    for (CPromise<Provided>& promise : waiting)
    {
        promise.SetValue(m_holder.Provide());
    }
    return m_holder.Provide();
}

template <class T, class Holder> typename CacheFutureData<T, Holder>::Waiting CacheFutureData<T, Holder>::TakeWaiting()
{
    Waiting waiting;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_nState.exchange(Idle, std::memory_order_acq_rel);
    waiting.swap(m_waiting);
    return waiting;
}

template <class T, class Holder>
void CacheFutureData<T, Holder>::FailWaiting(Waiting waiting, const std::exception_ptr& exception)
{
    for (CPromise<Provided>& promise : waiting)
    {
        promise.SetException(exception);
    }
}

// A CacheFutureData owned through a shared pointer: a load in flight holds the slot, so dropping the slot from
// its cache never ends or invalidates a running load. Made only by Create.
//
//   auto entry = Library::CacheFutureDataShared<Roads>::Create();
//   entry->Get([&] { return ReadRoads(tile); });
template <class T>
class CacheFutureDataShared : public CacheFutureData<T, CacheFutureDataHolderGeneric<T>>,
                              public std::enable_shared_from_this<CacheFutureDataShared<T>>
{
public:
    static std::shared_ptr<CacheFutureDataShared> Create()
    {
        return std::shared_ptr<CacheFutureDataShared>(new CacheFutureDataShared());
    }

    template <class Creator> CFuture<T> Get(Creator&& creator)
    {
        return this->GetKeepingAlive(std::forward<Creator>(creator), this->shared_from_this());
    }

private:
    CacheFutureDataShared() = default;
};
}  // namespace Library
