#pragma once

#include <chrono>
#include <cstdint>

// Where the engine reads the time: CLowTime, EngineClock and every timed wait of the engine (CClockCondition, the
// futures' WaitFor, CTimer, the time watchers, the log replay, the sound sink). The host's steady and system clocks
// unless a test or the host installs another source, such as a CVirtualClock, whose time moves only when told.
//
//   PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1});
//   PAL::CInstalledClock installed(clock);     // the engine reads it until this scope ends
//   clock.Advance(std::chrono::milliseconds(300));   // every wait whose deadline passed ends
namespace PAL
{
class IClockSource
{
public:
    virtual ~IClockSource() = default;

    // Nanoseconds of the application tick (CLowTime::TimeGetTickAppPrecise): never going back.
    virtual int64_t TickNs() const = 0;
    // Nanoseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t UnixNs() const = 0;
    // The host's timeouts measure a clock that moves by itself; one that does not wakes the waits on it when it
    // is moved.
    virtual bool MovesByItself() const = 0;
};

// The installed source, or the host's clocks.
const IClockSource& ClockSource();
// MovesByItself of the installed source, read without the source: what a wait without a deadline asks.
bool ClockMovesByItself();

// Where the application tick counts from on the host's clocks: now (CLowTime::TimeInitialize), or the host's own
// origin of its steady clock, as before any initialisation (CLowTime::TimeDeinitialize).
enum class EHostTickOrigin
{
    Now,
    Host,
};
void SetHostTickOrigin(EHostTickOrigin origin);

// Installs a source for the scope's life, then puts back the one before. Every wait on the engine's clock looks at
// the time again at both ends. Install it while the engine is quiet: what was armed before keeps its due time, now
// read on the new tick. The source must outlive the scope.
class CInstalledClock
{
public:
    explicit CInstalledClock(const IClockSource& clock);
    ~CInstalledClock();
    CInstalledClock(const CInstalledClock&) = delete;
    CInstalledClock& operator=(const CInstalledClock&) = delete;

private:
    const IClockSource* const m_pBefore;
    const bool m_bMovedBefore;
};

// The application tick as a steady std::chrono clock, for deadlines.
struct EngineClock
{
    using rep = int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<EngineClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept { return time_point(duration(ClockSource().TickNs())); }
};
}  // namespace PAL
