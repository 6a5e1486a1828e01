#include "PAL/System/CVirtualClock.h"

#include "PAL/System/ClockWait.h"

#include <optional>

namespace PAL
{
CVirtualClock::CVirtualClock(std::chrono::system_clock::time_point wall, std::chrono::nanoseconds tick)
    : m_nTickNs(tick.count()),
      m_nUnixNs(std::chrono::duration_cast<std::chrono::nanoseconds>(wall.time_since_epoch()).count())
{
}

void CVirtualClock::Advance(std::chrono::nanoseconds step)
{
    if (step.count() > 0)
    {
        // The wall time first: a wait reads the tick, and once it sees the new tick the wall time is there too.
        m_nUnixNs.fetch_add(step.count());
        m_nTickNs.fetch_add(step.count());
    }
    WakeClockWaits();
}

int64_t CVirtualClock::TickNs() const
{
    if (const std::optional<HeldTime> held = HeldTimeOfThisThread())
        return held->tickNs;
    return m_nTickNs.load();
}

int64_t CVirtualClock::UnixNs() const
{
    if (const std::optional<HeldTime> held = HeldTimeOfThisThread())
        return held->unixNs;
    return m_nUnixNs.load();
}

void CVirtualClock::AdvanceTo(EngineClock::time_point tick)
{
    Advance(tick.time_since_epoch() - std::chrono::nanoseconds(m_nTickNs.load()));
}
}  // namespace PAL
