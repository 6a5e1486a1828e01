#pragma once

// Grand Central Dispatch as far as the public interface and the programs use it: the main queue, which carries every
// delivery to the application's main thread, its deliveries after a time, and the one-time initialiser of the shared
// instances. A block is a std::function. Times are those of the engine's clock (PAL/System/ClockSource.h), as the
// platform's own clock and the engine's are one there.
//
//   dispatch_async(dispatch_get_main_queue(), [] { ... });   // runs later, on the main thread, never inline
//   dispatch_after(dispatch_time(DISPATCH_TIME_NOW, 500'000'000), dispatch_get_main_queue(), [] { ... });
//   static dispatch_once_t once;
//   dispatch_once(&once, [] { shared = [MVThing new]; });    // once = 0 arms it again (destroySharedInstance)
//
// The program's main loop runs the main queue's deliveries (Dispatch/MainQueueLoop.h), as the application's run
// loop does.

#include <cstdint>
#include <functional>

using dispatch_block_t = std::function<void()>;
struct dispatch_queue_s;
using dispatch_queue_t = dispatch_queue_s*;

// The queue of the process's main thread, its first one.
dispatch_queue_t dispatch_get_main_queue();
// Queues block on queue from any thread, the main thread included; it runs after every block queued before it.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);

// A moment of the engine's clock, in nanoseconds of its tick; DISPATCH_TIME_NOW stands for the moment of the call.
using dispatch_time_t = std::uint64_t;
constexpr dispatch_time_t DISPATCH_TIME_NOW = 0;
// when (or now) and delta nanoseconds more; a moment before the clock's start reads as its start.
dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t delta);
// Queues block on queue once when has come, from any thread; blocks due at one moment run in the order they were
// handed over, each after what was queued before it came due.
void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block);

// 0 until the block of a dispatch_once with it has run.
using dispatch_once_t = long;
// Runs block once for all threads that pass predicate: one runs it, the others wait until it has run. Setting the
// predicate to 0 again (never while a dispatch_once with it runs) arms it for one more run.
void dispatch_once(dispatch_once_t* predicate, const dispatch_block_t& block);
