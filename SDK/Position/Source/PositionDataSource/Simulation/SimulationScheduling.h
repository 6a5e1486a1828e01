#pragma once

namespace Library
{
class CDispatcher;
class CTimer;
class IExecutor;
}  // namespace Library

namespace Position
{
// What a simulated source runs on, handed in by whoever makes it (the engine context): the dispatcher its hand-overs
// and ticks run on, the timer of its ticks and the pool its log is read on. All three outlive the source.
struct SimulationScheduling
{
    Library::CDispatcher& dispatcher;
    Library::CTimer& timer;
    Library::IExecutor& pool;
};
}  // namespace Position
