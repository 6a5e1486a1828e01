#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace InterfaceTest
{
// The public audio manager over the engine's audio module on a virtual clock (AudioManagerFixture), provided as the
// public context provides it once the framework runs; for the Objective-C tests, which cannot include the engine's
// headers. Failures of its making are the running test's.
class CAudioManagerEngine
{
public:
    CAudioManagerEngine();
    ~CAudioManagerEngine();
    CAudioManagerEngine(const CAudioManagerEngine&) = delete;
    CAudioManagerEngine& operator=(const CAudioManagerEngine&) = delete;

    // A sound file of the bundle, the samples given at 8 kHz; its whole path.
    std::string WriteSound(const std::string& name, size_t samples) const;
    // The clock moved on, what the engine queued for the main thread run there, until done holds.
    testing::AssertionResult RunUntil(const std::function<bool()>& done);
    // The engine's clock, in milliseconds.
    static uint32_t Now();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
}  // namespace InterfaceTest
