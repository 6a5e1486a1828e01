#pragma once

#include "PAL/System/CLowThread.h"

#include <thread>

// The scheduling priority that `priority` stands for in a policy ranging from lowest to highest:
// Highest -> highest, High -> middle + third, Low -> middle - third, Normal -> current, where
// middle = lowest + range / 2 and third = range / 3 (truncating). 0..99 gives High 82 and Low 16.
int ScaledThreadPriority(CLowThread::Priority priority, int lowest, int highest, int current);

// Moves a started thread to `priority` within the scheduling policy it already has; a refusal by the host
// leaves the thread as it was.
void SetThreadPriority(std::thread& thread, CLowThread::Priority priority);
