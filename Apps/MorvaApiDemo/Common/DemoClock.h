#pragma once

// The clock the demo's steps run on. By default the host's, as an application's run loop runs; after a leading
// "--virtual" the engine's virtual clock, which starts at one fixed moment and moves, to one due event after another,
// only while the engine is idle (Library::CIdleBarrier) and the main queue has nothing to deliver: what the steps
// print then depends on their input alone, the same on one loaded core as on fifteen quiet ones, and a drive takes
// no longer than its work. scripts/api-demo.sh checks the demo so.
//
//   std::vector<char*> words = MorvaApiDemo::WordsAfterTheClockChoice(argc, argv);   // before the first start
//   if (!MorvaApiDemo::RunMainQueueUntil([&] { return finished; }, std::chrono::minutes(10))) ...

#include "Dispatch/Dispatch.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace MorvaApiDemo
{
// The words of the command line without a leading "--virtual", which puts the process on the virtual clock.
std::vector<char*> WordsAfterTheClockChoice(int argc, char** argv);

// The time a step of a run may take.
constexpr std::chrono::minutes kStepTime{10};
// On the virtual clock, when the step of the number (from 0) starts: kStepTime apart from the clock's start, so that
// each starts at the same moment in both flavours, whatever the steps before took. None on the host's clock.
std::optional<dispatch_time_t> StepStart(std::size_t step);

// On the main thread: runs the main queue's deliveries until done() holds, at most timeout of the engine's clock;
// false when the time ran out first. On the virtual clock, std::runtime_error when the engine does not become idle.
bool RunMainQueueUntil(const std::function<bool()>& done, std::chrono::nanoseconds timeout);
}  // namespace MorvaApiDemo
