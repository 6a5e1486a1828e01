#pragma once

#include <mutex>
#include <shared_mutex>

namespace Position::Details
{
// How the steps of a per-fix chain, running on pool threads, reach the interpolator that started them: once it
// is closed (the interpolator stops or goes) a late step does nothing. Closing waits for a step that is running.
template <class TOwner> class ChainLifeline
{
public:
    explicit ChainLifeline(TOwner& owner) : m_pOwner(&owner) {}

    // Runs step(owner) unless closed; false when closed.
    template <class F> bool Run(F&& step)
    {
        std::shared_lock lock(m_mutex);
        if (m_pOwner == nullptr)
            return false;
        step(*m_pOwner);
        return true;
    }

    void Close()
    {
        std::lock_guard lock(m_mutex);
        m_pOwner = nullptr;
    }

private:
    std::shared_mutex m_mutex;
    TOwner* m_pOwner;
};
}  // namespace Position::Details
