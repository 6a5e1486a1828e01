#pragma once

// Waiting as an application's run loop waits for something another thread brings about, on the main queue's clock,
// which is the engine's (Dispatch/Dispatch.h): a delivery after a time, and a check every 10 ms of that clock until it
// holds or a minute has passed. On the virtual clock (DemoClock.h) the time passes only while nothing else happens.
//
//   MorvaApiDemo::AfterOnMainQueue(std::chrono::seconds(3), [=] { if (!ended) End("no position came"); });
//   MorvaApiDemo::PollMainQueue("no frame was drawn", [&] { return frames > 0; }, [&] { WriteIt(); },
//                               [&](const std::string& reason) { step.Finish(reason); });

#include "Dispatch/Dispatch.h"

#include <chrono>
#include <functional>
#include <string>

namespace MorvaApiDemo
{
// The main queue's clock as a std::chrono clock.
struct MainQueueClock
{
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<MainQueueClock>;
    static constexpr bool is_steady = true;

    static time_point now() { return time_point(duration(dispatch_time(DISPATCH_TIME_NOW, 0))); }
};

// work() on the main queue once the delay has passed.
void AfterOnMainQueue(MainQueueClock::duration delay, dispatch_block_t work);

// then() once done() holds, checked now and on later turns of the main queue; failed("<what> within a minute")
// when a minute passes first.
void PollMainQueue(const char* what, std::function<bool()> done, std::function<void()> then,
                   std::function<void(const std::string& reason)> failed);
}  // namespace MorvaApiDemo
