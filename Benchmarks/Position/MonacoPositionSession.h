#pragma once

#include "Routing/LoadedRoadMaps.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Support/Traffic/MonacoReferences.h"

#include <functional>

namespace PositionBenchmark
{
// The built Monaco loaded into an engine with the position module (and the search module it reads through). One
// per benchmark case, made before its timed loop and gone after it; the graph is empty when the map did not load.
class PositionSession
{
public:
    PositionSession() = default;
    PositionSession(const PositionSession&) = delete;
    PositionSession& operator=(const PositionSession&) = delete;

    Position::CSDKPosition& Module() const { return maps.Engine().Position(); }
    Search::ISDKReverseGeocoder& ReverseGeocoder() const { return *maps.Engine().Search().GetReverseGeocoder(); }

    // Runs work on the dispatcher and returns once it ran.
    void OnDispatcher(const std::function<void()>& work) const { maps.Engine().OnEngine(work); }

    const RoutingBenchmark::LoadedRoadMaps maps{{{"mco", MorvaTest::Monaco().build}}, {Context::EModule::Position}};
};
}  // namespace PositionBenchmark
