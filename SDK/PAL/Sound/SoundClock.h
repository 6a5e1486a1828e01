#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace PAL::Sound
{
// Where the sinks read the time and wait while a sound is heard: the engine's application tick. The one place to
// move sound playback onto another clock.
class SoundClock
{
public:
    SoundClock() = delete;

    // Milliseconds of the application tick.
    static uint64_t NowMs();
    // Waits until the tick reaches deadline or stopped() holds (checked under lock, woken through wake); true when
    // it was stopped.
    template <class Stopped>
    static bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, uint64_t deadline,
                          Stopped stopped)
    {
        while (!stopped())
        {
            const uint64_t now = NowMs();
            if (now >= deadline)
                return false;
            wake.wait_for(lock, std::chrono::milliseconds(deadline - now));
        }
        return true;
    }
};
}  // namespace PAL::Sound
