#pragma once

#include <cstdint>
#include <mutex>

namespace Position::MapMatching
{
// Whether a snap runs, and which: at most one at a time. Every run has its own number, so that a run the chain's
// deadline or a Reset has overtaken can neither clear the flag of a later run nor have its outcome kept.
class SnapRunState
{
public:
    // Test and set in one step: the number of the run started, 0 while one runs.
    uint64_t TryStart();
    // Clears the flag when the run is the one running; false otherwise.
    bool Finish(uint64_t run);
    // The run is running and no Reset came since it started.
    bool IsCurrent(uint64_t run, uint64_t epoch) const;
    bool IsRunning() const;
    // Outcomes of the run in flight are not kept any more.
    void Invalidate();
    uint64_t Epoch() const;

private:
    mutable std::mutex m_mutex;
    bool m_running = false;
    uint64_t m_run = 0;
    uint64_t m_epoch = 0;
};
}  // namespace Position::MapMatching
