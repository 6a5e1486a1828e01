#pragma once

#include "PAL/System/ClockSource.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace PAL
{
// A clock that holds a tick and a wall time and moves only when told: both move together, and every wait on the
// engine's clock looks at the time again. Installed (CInstalledClock), it makes timed work repeatable: a test or
// the host moves it only while the engine is idle (Library::CIdleBarrier), so nothing depends on the machine's speed.
//
//   PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(10));
//   PAL::CInstalledClock installed(clock);
//   timer.Schedule("Tick", 100, [] { ... }, /*repeat=*/false);
//   clock.Advance(std::chrono::milliseconds(100));   // the timer is due now
class CVirtualClock final : public IClockSource
{
public:
    explicit CVirtualClock(std::chrono::system_clock::time_point wall, std::chrono::nanoseconds tick = {});

    // Time never goes back: a step of 0 or less, or a tick not ahead, only wakes the waits.
    void Advance(std::chrono::nanoseconds step);
    void AdvanceTo(EngineClock::time_point tick);

    // A clock thread that a hold keeps back (CClockHold) reads the time before the move.
    int64_t TickNs() const override;
    int64_t UnixNs() const override;
    bool MovesByItself() const override { return false; }

private:
    // Both written only by Advance, which one thread calls at a time.
    std::atomic<int64_t> m_nTickNs;
    std::atomic<int64_t> m_nUnixNs;
};
}  // namespace PAL
