#pragma once

#include "Library/Source/Time/Runtime.h"

#include <cstdint>

namespace Navigation
{
// Milliseconds of application run time in 64 bits: differences never wrap, however long the engine runs.
int64_t MonotonicNow();
// A 32-bit run-time stamp of the recent past (a fix's) on the same 64-bit scale.
int64_t MonotonicOf(Library::Timestamp::Runtime_t stamp);
}  // namespace Navigation
