#pragma once

#include <atomic>
#include <forward_list>
#include <utility>

namespace Library
{
namespace Internal
{
// The values a cache slot has loaded. A value, once kept, is never changed or freed before the slot, so a reader
// that saw the slot done may go on using it while a later load (after a Reject) keeps a newer one.
template <class T>
class CCacheValueStore
{
public:
    void Keep(T value)
    {
        m_values.push_front(std::move(value));
        m_pLatest.store(&m_values.front(), std::memory_order_release);
    }
    const T& Latest() const { return *m_pLatest.load(std::memory_order_acquire); }

private:
    std::forward_list<T> m_values;
    std::atomic<const T*> m_pLatest{nullptr};
};
}  // namespace Internal

// Keeps the value in the cache and hands out constant pointers to it, valid as long as the cache lives.
template <class T>
class CacheFutureDataHolderProvidePtr
{
public:
    using Provided = const T*;

    void Keep(T value) { m_store.Keep(std::move(value)); }
    Provided Provide() const { return &m_store.Latest(); }

private:
    Internal::CCacheValueStore<T> m_store;
};

// Keeps the value in the cache and hands out copies of it (a shared pointer's copy shares the object).
template <class T>
class CacheFutureDataHolderGeneric
{
public:
    using Provided = T;

    void Keep(T value) { m_store.Keep(std::move(value)); }
    Provided Provide() const { return m_store.Latest(); }

private:
    Internal::CCacheValueStore<T> m_store;
};
}  // namespace Library
