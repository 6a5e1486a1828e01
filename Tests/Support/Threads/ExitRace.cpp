/*
 * Sets a running task against the exit of its process: ExitWhileRunning exits only once g_bEntered
 * shows the task has begun, and the task later reads g_bLateObjectGone to learn whether static
 * destruction overtook it.
 */
#include "Support/Threads/ExitRace.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace MorvaTest
{
namespace
{
using namespace std::chrono_literals;

std::atomic<bool> g_bEntered{false};
std::atomic<bool> g_bLateObjectGone{false};

struct CLateObject
{
    ~CLateObject() { g_bLateObjectGone = true; }
};
}  // namespace

void RunningAtExit()
{
    g_bEntered = true;
    std::this_thread::sleep_for(300ms);
    if (g_bLateObjectGone)
        _exit(3);
}

void ExitWhileRunning()
{
    static const CLateObject late;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!g_bEntered)
    {
        if (std::chrono::steady_clock::now() > deadline)
            _exit(4);
        std::this_thread::sleep_for(1ms);
    }
    // Unlike _exit, this runs the destructors of statics, late among them.
    std::exit(0);
}
}  // namespace MorvaTest
