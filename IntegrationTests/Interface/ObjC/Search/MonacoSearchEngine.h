#pragma once

// The engine under the Objective-C search's tests, kept out of their .mm files (the engine's headers use names that
// are Objective-C's keywords): Monaco loaded with the search, the main thread's dispatcher provided, and a copy of the
// same map for the host's search and reverse commands (Interface/Core/Search/HostAnswers.h).

#include "Core/Position/GeoCoordinates.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace InterfaceTest
{
class MonacoSearchEngine
{
public:
    MonacoSearchEngine();
    ~MonacoSearchEngine();
    MonacoSearchEngine(const MonacoSearchEngine&) = delete;
    MonacoSearchEngine& operator=(const MonacoSearchEngine&) = delete;

    // Started, or the test has a fatal failure.
    void Start();
    void Stop();
    // The centre of Monaco's map rectangle, around which the host searches.
    Morva::Position::GeoCoordinates MapCentre() const;
    // The host's data folder, with the same map.
    const MorvaTest::TempFolder& HostData() const;

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
}  // namespace InterfaceTest
