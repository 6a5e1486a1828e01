#pragma once

#include "PAL/System/ClockSource.h"

#include <chrono>
#include <optional>

namespace Position
{
// When each epoch of a replayed log is due: as far after the last timed epoch emitted as the log's own times say
// (to the millisecond), divided by the speed multiplier. An epoch without a time, the first one, and one whose time
// is not after the last (a new pass, midnight) are due at once.
//
//   if (const auto due = pace.DueTime(epoch.m_timeOfDay, multiplier); due && Clock::now() < *due)
//       WaitUntil(*due);
//   Emit(epoch);
//   pace.Emitted(epoch.m_timeOfDay, Clock::now());
class NmeaReplayPace
{
public:
    using Clock = PAL::EngineClock;
    using TimeOfDay = std::optional<std::chrono::milliseconds>;

    // None when the epoch is due at once. The multiplier must be above 0.
    std::optional<Clock::time_point> DueTime(const TimeOfDay& timeOfDay, float multiplier) const
    {
        if (!timeOfDay || !m_lastTime || *timeOfDay <= *m_lastTime)
            return std::nullopt;
        const std::chrono::duration<double, std::milli> gap = *timeOfDay - *m_lastTime;
        return m_lastEmitted + std::chrono::duration_cast<Clock::duration>(gap / static_cast<double>(multiplier));
    }

    void Emitted(const TimeOfDay& timeOfDay, Clock::time_point at)
    {
        if (!timeOfDay)
            return;
        m_lastTime = timeOfDay;
        m_lastEmitted = at;
    }

    // After a seek: the next epoch is due at once.
    void Restart() { m_lastTime.reset(); }

private:
    TimeOfDay m_lastTime;
    Clock::time_point m_lastEmitted;
};
}  // namespace Position
