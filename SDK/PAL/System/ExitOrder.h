#pragma once

// Engine threads end before the objects with static storage do: their work may use any of them (the log
// manager, the dispatcher), and static objects go in the reverse order of their making, which no owner of a
// thread controls. Each owner registers how to stop its threads; when the main thread leaves main (or calls
// exit), the stops run before the first static object is destroyed, stage by stage in the order below, so that
// each stage's threads can still hand work to the later ones while they finish.
//
//   PAL::StopAtExit(PAL::EExitStage::Sources, [this] { Stop(); });  // in the owner's constructor
//
// An owner still stops its threads in its destructor: for a process that ends another way, and for owners that
// go before the exit.

#include <functional>

namespace PAL
{
enum class EExitStage
{
    Sources,  // threads that bring work in from outside: the network callbacks
    Engine,   // the engine thread that handles it
    Workers,  // the pools the engine hands work to
};

// stop is called once, on the main thread, and must join what it stops. One registered after the stops ran
// (during the exit itself) is dropped: its owner's destructor stops it.
void StopAtExit(EExitStage stage, std::function<void()> stop);
}  // namespace PAL
