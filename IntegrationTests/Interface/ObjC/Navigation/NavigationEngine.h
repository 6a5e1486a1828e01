#pragma once

// The engine under the Objective-C navigation tests, kept out of their .mm files (the engine's headers use names that
// are Objective-C's keywords): a drive's engine on the virtual clock over the built Monaco, speaking through a null
// sound output with the test voices, its public navigation manager provided as the framework provides it, the main
// thread's dispatcher provided, and every signal of the manager written as a line, as the Objective-C delegate is to
// receive it converted ("direction 423@120 then 1170@747 tunnel 0 0", "speedlimit nil").

#include "Core/Routing/Route.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace InterfaceTest
{
class NavigationEngine
{
public:
    NavigationEngine();
    ~NavigationEngine();
    NavigationEngine(const NavigationEngine&) = delete;
    NavigationEngine& operator=(const NavigationEngine&) = delete;

    // Started, or the test has a fatal failure.
    void Start();
    // The positioning manager left without a source and the manager withdrawn first.
    void Stop();

    // The fastest car route from Boulevard Albert 1er to the far end of Avenue de la Costa, as the route manager makes
    // public routes; empty, logged, when it was not found.
    std::shared_ptr<Morva::Router::Route> HarbourToCosta();
    // The engine's clock moved on in steps, each once the engine is idle, and what it queued for the main thread run
    // there after each step, until done() holds, at most the timeout of the clock; false when it did not hold by then.
    testing::AssertionResult RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    // Each signal of the manager so far, in the order the main thread received them.
    const std::vector<std::string>& Lines() const;
    // The sounds of the kind ("instruction", "warning") the engine's audio was given to play.
    size_t Queued(const std::string& kind) const;

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
}  // namespace InterfaceTest
