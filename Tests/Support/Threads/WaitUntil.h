#pragma once

#include <chrono>
#include <thread>

// Polls condition until it holds; false when the time ran out first, so that the test fails instead of hanging.
// A zero poll spins, for steps that must land within microseconds of what another thread does.
template <class CONDITION>
bool WaitUntil(CONDITION&& condition, std::chrono::milliseconds timeout = std::chrono::seconds(20),
               std::chrono::nanoseconds poll = std::chrono::milliseconds(1))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        if (poll > std::chrono::nanoseconds(0))
            std::this_thread::sleep_for(poll);
    }
    return true;
}
