#pragma once

// The main loop's side of the main queue (Dispatch/Dispatch.h): what the application's run loop does, for the
// programs and tests of this platform. Each delivery runs on the main thread in an autorelease pool of its own.
//
//   bool finished = false;
//   dispatch_async(dispatch_get_main_queue(), [&] { Start([&] { finished = true; }); });
//   if (!Dispatch::RunMainQueueUntil([&] { return finished; }, std::chrono::seconds(60)))
//       ...   // the time ran out first

#include "PAL/System/ClockSource.h"

#include <chrono>
#include <functional>
#include <optional>

namespace Dispatch
{
// Whether the calling thread is the process's main thread, its first one.
bool IsMainThread();

// On the main thread (else it throws std::logic_error): runs the main queue's deliveries one after another, those
// queued meanwhile and those come due too, until done() holds, looked at before each delivery and after it; when
// none is there, waits for one until the timeout has passed on the engine's clock (PAL/System/ClockSource.h), on
// which a test's virtual clock counts the wait as idle. Returns done()'s last answer. A zero timeout runs what is
// there and returns.
bool RunMainQueueUntil(const std::function<bool()>& done, std::chrono::nanoseconds timeout);

// On the main thread: runs the first delivery there (queued, or come due); false when there is none. For a loop that
// lets other work settle between deliveries, as one on a clock that moves only when told does.
bool RunOneDelivery();

// When the main queue's next delivery is there: now while one is queued, else when the earliest of dispatch_after
// comes due; none while nothing waits. Whoever moves a clock that moves only when told moves it no further.
std::optional<PAL::EngineClock::time_point> NextDelivery();
}  // namespace Dispatch
