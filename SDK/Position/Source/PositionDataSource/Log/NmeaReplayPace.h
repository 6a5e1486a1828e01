#pragma once

#include "PAL/System/ClockSource.h"

#include <chrono>
#include <optional>

namespace Position
{
// When each epoch of a replayed log is due: as far after the last timed epoch emitted as the log's own times say
// (to the millisecond), divided by the speed multiplier. A time of day more than half a day before the last is the
// next day's (a log across midnight). An epoch without a time, the first one, and one whose time is otherwise not
// after the last are due at once.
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
        if (!timeOfDay || !m_lastTime)
            return std::nullopt;
        std::chrono::milliseconds gap = *timeOfDay - *m_lastTime;
        if (gap < -kHalfDay)
            gap += kDay;
        if (gap <= std::chrono::milliseconds::zero())
            return std::nullopt;
        const std::chrono::duration<double, std::milli> paced = gap / static_cast<double>(multiplier);
        return m_lastEmitted + std::chrono::duration_cast<Clock::duration>(paced);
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
    static constexpr std::chrono::milliseconds kDay = std::chrono::hours(24);
    static constexpr std::chrono::milliseconds kHalfDay = kDay / 2;

    TimeOfDay m_lastTime;
    Clock::time_point m_lastEmitted;
};
}  // namespace Position
