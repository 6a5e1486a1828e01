#pragma once

// The engine under the Objective-C search's, places' and custom content's tests, kept out of their .mm files (the
// engine's headers use names that are Objective-C's keywords): Monaco loaded with the search, the main thread's
// dispatcher provided, a copy of the same map for the host's search and reverse commands
// (Interface/Core/Search/HostAnswers.h), and what the tests read of the engine's side: the POIs and icons of the maps,
// the log.

#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/ObjectId.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    // The engine idle, what it handed the main thread run, and what that handed the engine done.
    void Settle();
    // A file below the engine's writable root, which the file layer reads by the relative path.
    void WriteFile(const std::string& path, const std::string& content) const;
    // The names and ids of the named POIs of Monaco's POI tiles (the maps' and the registered content's), in tile
    // order.
    std::vector<std::pair<std::string, Morva::ObjectId>> NamedPois() const;
    // The names and ids of Monaco's named city labels.
    std::vector<std::pair<std::string, Morva::ObjectId>> NamedCities() const;
    // The icons of the POIs of the names, asked of their providers: the pixel size of each image that came; nothing
    // when the request failed. A request left unanswered fails the test.
    std::optional<std::vector<std::pair<uint32_t, uint32_t>>> IconsOf(const std::vector<std::string>& names);
    // The log lines written since the start or the last call.
    std::vector<std::string> TakeLog();

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
}  // namespace InterfaceTest
