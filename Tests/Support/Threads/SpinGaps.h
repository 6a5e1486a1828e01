#pragma once

#include "PAL/System/BriefSpin.h"

#include <chrono>
#include <vector>

// Keeps the calling thread busy for about the time, without the slack of a sleep.
inline void BusyFor(std::chrono::nanoseconds time)
{
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until)
    {
    }
}

// Gaps after which a step lands while a waiting thread spins, just before and just after its spin ends, and once
// it has parked.
inline std::vector<std::chrono::nanoseconds> GapsAroundTheBriefSpin()
{
    using std::chrono::microseconds;
    using std::chrono::nanoseconds;
    return {nanoseconds(0),
            PAL::kBriefSpin / 2,
            PAL::kBriefSpin - microseconds(1),
            PAL::kBriefSpin,
            PAL::kBriefSpin + microseconds(1),
            2 * PAL::kBriefSpin};
}
