#pragma once

#include <functional>

namespace Morva::Position
{
// The running engine's dispatcher, as the public sources reach it. Both throw std::logic_error while no engine runs.

// Returns once the work ran on the dispatcher (at once on the dispatcher thread); what the work throws reaches the
// caller, and std::runtime_error says that the dispatcher stopped before running it.
void RunOnEngine(const char* name, const std::function<void()>& work);
// Queued in call order; dropped when the dispatcher stops first.
void QueueOnEngine(const char* name, std::function<void()> work);
}  // namespace Morva::Position
