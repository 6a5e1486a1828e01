#pragma once

#include "PAL/System/CClockCondition.h"

#include <cstdint>
#include <mutex>

namespace PAL::Sound
{
// Where the sinks read the time and wait while a sound is heard: the engine's application tick, so that a virtual
// clock (PAL/System/CVirtualClock.h) plays sounds in no time at all. The one place to move sound playback onto
// another clock.
class SoundClock
{
public:
    SoundClock() = delete;

    // Milliseconds of the application tick.
    static uint64_t NowMs();
    // Waits until the tick reaches deadline or stopped() holds (checked under lock, woken through wake); true when
    // it was stopped.
    template <class Stopped>
    static bool WaitUntil(std::unique_lock<std::mutex>& lock, CClockCondition& wake, uint64_t deadline, Stopped stopped)
    {
        const EngineClock::time_point due{std::chrono::milliseconds(deadline)};
        return wake.WaitUntil(lock, due, stopped);
    }
};
}  // namespace PAL::Sound
