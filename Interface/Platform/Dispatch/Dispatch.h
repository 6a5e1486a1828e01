#pragma once

// Grand Central Dispatch as far as the public interface uses it: the main queue, which carries every delivery to
// the application's main thread, and the one-time initialiser of the shared instances. A block is a std::function.
//
//   dispatch_async(dispatch_get_main_queue(), [] { ... });   // runs later, on the main thread, never inline
//   static dispatch_once_t once;
//   dispatch_once(&once, [] { shared = [MVThing new]; });    // once = 0 arms it again (destroySharedInstance)
//
// The program's main loop runs the main queue's deliveries (Dispatch/MainQueueLoop.h), as the application's run
// loop does.

#include <functional>

using dispatch_block_t = std::function<void()>;
struct dispatch_queue_s;
using dispatch_queue_t = dispatch_queue_s*;

// The queue of the process's main thread, its first one.
dispatch_queue_t dispatch_get_main_queue();
// Queues block on queue from any thread, the main thread included; it runs after every block queued before it.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);

// 0 until the block of a dispatch_once with it has run.
using dispatch_once_t = long;
// Runs block once for all threads that pass predicate: one runs it, the others wait until it has run. Setting the
// predicate to 0 again (never while a dispatch_once with it runs) arms it for one more run.
void dispatch_once(dispatch_once_t* predicate, const dispatch_block_t& block);
