#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// What the checks of a built map share: the map's code, the network, city centres, areas and POIs it was built from,
// the offsets the build gave them, and the failures found so far.
namespace MapBuilder
{
struct Verification
{
    Library::CIso iso;
    const RoadNetwork& network;
    const std::vector<CityCentre>& centres;
    const std::vector<LandArea>& areas;
    const std::vector<Poi>& pois;
    const MapBuild& map;
    std::vector<std::string> failures;

    static constexpr size_t kMaxFailures = 50;
    void Fail(std::string failure)
    {
        if (failures.size() < kMaxFailures)
            failures.push_back(std::move(failure));
    }

    MapReader::CObjectId RoadId(uint32_t road) const;
    // "road 12 (way 4711)"
    std::string Describe(uint32_t road) const;
};

// The engine's answer; a read that takes longer than a minute is an error, not a hang.
template <class T> T Take(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::minutes(1)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("the engine gave no answer within a minute");
    return future.GetValue();
}
}  // namespace MapBuilder
