#pragma once

// The main loop's side of the main queue (Dispatch/Dispatch.h): what the application's run loop does, for the
// programs and tests of this platform. Each delivery runs on the main thread in an autorelease pool of its own.
//
//   bool finished = false;
//   dispatch_async(dispatch_get_main_queue(), [&] { Start([&] { finished = true; }); });
//   if (!Dispatch::RunMainQueueUntil([&] { return finished; }, std::chrono::seconds(60)))
//       ...   // the time ran out first

#include <chrono>
#include <functional>

namespace Dispatch
{
// Whether the calling thread is the process's main thread, its first one.
bool IsMainThread();

// On the main thread (else it throws std::logic_error): runs the main queue's deliveries one after another, those
// queued meanwhile too, until done() holds, looked at before each delivery and after it; when none is queued, waits
// for one until the timeout has passed on the engine's clock (PAL/System/ClockSource.h), on which a test's virtual
// clock counts the wait as idle. Returns done()'s last answer. A zero timeout runs what is queued and returns.
bool RunMainQueueUntil(const std::function<bool()>& done, std::chrono::nanoseconds timeout);
}  // namespace Dispatch
