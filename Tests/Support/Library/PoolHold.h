#pragma once

#include "Library/Source/Threading/LFThreadPool.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace MorvaTest
{
// Every worker of a pool held until Release (or the hold's end), so that what is posted meanwhile queues behind
// them. Held() once every worker has arrived, so that no later work slips past a worker still on its way.
//
//   MorvaTest::PoolHold hold(Library::CThreadPoolManager::CommonThreadPool());
//   ASSERT_TRUE(hold.Held());
//   auto request = StartWork();  // cannot run on that pool before
//   hold.Release();
class PoolHold
{
public:
    explicit PoolHold(Library::LFThreadPool& pool) : m_nWorkers(pool.Size())
    {
        for (size_t worker = 0; worker < m_nWorkers; ++worker)
            pool.Post("Hold", 0, 0, [state = m_state] { state->Arrive(); });
    }
    ~PoolHold() { Release(); }
    PoolHold(const PoolHold&) = delete;
    PoolHold& operator=(const PoolHold&) = delete;

    // False when the workers did not all arrive within 20 s.
    bool Held() { return m_state->WaitForArrivals(m_nWorkers); }
    void Release() { m_state->Open(); }

private:
    // Shared with the workers: one may arrive only after the hold has ended, and a worker waits at most 20 s, so
    // that a test that fails before its release leaves no worker held for ever.
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        size_t arrived = 0;
        bool open = false;

        void Arrive()
        {
            std::unique_lock lock(mutex);
            ++arrived;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(20), [this] { return open; });
        }
        bool WaitForArrivals(size_t workers)
        {
            std::unique_lock lock(mutex);
            return changed.wait_for(lock, std::chrono::seconds(20), [&] { return arrived >= workers; });
        }
        void Open()
        {
            {
                std::lock_guard lock(mutex);
                open = true;
            }
            changed.notify_all();
        }
    };

    const std::shared_ptr<State> m_state = std::make_shared<State>();
    const size_t m_nWorkers;
};
}  // namespace MorvaTest
