#pragma once

#include <chrono>
#include <thread>

// Polls condition until it holds; false when the time ran out first, so that the test fails instead of hanging.
template <class CONDITION>
bool WaitUntil(CONDITION&& condition, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
