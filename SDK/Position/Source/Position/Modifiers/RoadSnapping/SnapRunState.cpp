/*
 * A mutex guards the flag and both counters, so the dispatcher and pool threads see them change
 * together. The run number tells runs apart; the epoch tells whether a Reset came in between.
 */
#include "Position/Source/Position/Modifiers/RoadSnapping/SnapRunState.h"

namespace Position::MapMatching
{
uint64_t SnapRunState::TryStart()
{
    std::lock_guard lock(m_mutex);
    if (m_running)
        return 0;
    m_running = true;
    // Incremented first, so runs count from 1 and 0 can mean refused.
    return ++m_run;
}

bool SnapRunState::Finish(uint64_t run)
{
    std::lock_guard lock(m_mutex);
    if (!m_running || m_run != run)
        return false;
    m_running = false;
    return true;
}

bool SnapRunState::IsCurrent(uint64_t run, uint64_t epoch) const
{
    std::lock_guard lock(m_mutex);
    return m_running && m_run == run && m_epoch == epoch;
}

bool SnapRunState::IsRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

void SnapRunState::Invalidate()
{
    std::lock_guard lock(m_mutex);
    // The flag stays set: the run must still be finished.
    ++m_epoch;
}

uint64_t SnapRunState::Epoch() const
{
    std::lock_guard lock(m_mutex);
    return m_epoch;
}
}  // namespace Position::MapMatching
