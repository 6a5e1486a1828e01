#pragma once

// The engine under the Objective-C map view's tests, kept out of their .mm files (the engine's headers use names
// that are Objective-C's keywords): Monaco loaded with the map views on a virtual clock, the main thread's dispatcher
// provided, the clock moved on with the engine idle, and a Morva:: view's frame for comparison.

#include "Core/Map/Camera/Camera.h"

#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace InterfaceTest
{
class MonacoMapViewEngine
{
public:
    // With navigation too, for the views that follow it (the lane-assist view).
    explicit MonacoMapViewEngine(bool withNavigation = false);
    ~MonacoMapViewEngine();
    MonacoMapViewEngine(const MonacoMapViewEngine&) = delete;
    MonacoMapViewEngine& operator=(const MonacoMapViewEngine&) = delete;

    // Started, or the test has a fatal failure.
    void Start();
    // Waits for the engine's idleness first: its tile caches do not yet outlive a view destroyed under a load.
    void Stop();
    testing::AssertionResult WaitForIdle();
    // The clock moved on a frame step at a time with the engine idle; then what the engine queued for the main
    // thread is delivered.
    testing::AssertionResult Advance(std::chrono::milliseconds time);
    // The same but for the delivery: what the engine queued for the main thread waits there.
    testing::AssertionResult AdvanceEngine(std::chrono::milliseconds time);
    // Navigation's next speed limit at the place, as its analyzer publishes it on the engine thread (with
    // navigation).
    void PublishSpeedLimit(double metresPerSecond, double latitude, double longitude);
    // The texts of the markers that the engine's map views hold and have not marked removed, in the order added.
    std::vector<std::string> MarkerTexts();
    // What a Morva:: map view on a host view of the size draws with the values once the time has passed.
    MorvaTest::CPicture DrawMorvaView(const Morva::Map::Camera::Values& values, int width, int height,
                                      std::chrono::milliseconds time);

    static constexpr std::chrono::milliseconds kFrameStep{40};

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
}  // namespace InterfaceTest
