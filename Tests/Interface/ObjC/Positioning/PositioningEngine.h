#pragma once

// The engine under the Objective-C positioning and driving tests, kept out of their .mm files: an engine with its
// position module on a virtual clock over fresh roots, the main thread's dispatcher provided, the clock moved on
// with the engine idle. At its end the process-wide positioning manager is left without a source.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace InterfaceTest
{
class PositioningEngine
{
public:
    // Started, or the test has a fatal failure.
    PositioningEngine();
    ~PositioningEngine();
    PositioningEngine(const PositioningEngine&) = delete;
    PositioningEngine& operator=(const PositioningEngine&) = delete;

    // What the engine was handed has run and the clock moved on, event by event; with deliver, what the engine
    // queued for the main thread then runs there.
    testing::AssertionResult Advance(std::chrono::milliseconds time, bool deliver = true);
    // The absolute path of a file below the engine's writable root, and its content ("" when there is none).
    std::string WritablePath(const std::string& name) const;
    std::string ReadWritable(const std::string& name) const;
    void WriteWritable(const std::string& name, const std::string& content) const;
    // The names of the files directly below the writable root.
    std::vector<std::string> WritableFiles() const;
    // An NMEA log below the writable root of fixes a second apart at 7.42 E, 36 km/h, at these latitudes; its path.
    std::string WriteNmeaLog(const std::string& name, const std::vector<double>& latitudes) const;

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
}  // namespace InterfaceTest
