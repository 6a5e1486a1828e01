#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Codes/CIso.h"
#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Network/LandArea.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapWriter/Folder/MapFileKind.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the checks of a built map share: the engine that reads it back, the map's code, the network, city centres, areas
// and POIs it was built from, the offsets the build gave them, and the failures found so far.
namespace MapReader
{
class IMapManager;
class IRoadExtended;
class ISDKMapReader;
}  // namespace MapReader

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
    // The engine the map is read back through.
    MapReader::IMapManager& maps;
    MapReader::ISDKMapReader& reader;
    std::vector<std::string> failures;
    // What the checks tell beside failures.
    std::vector<std::string> notes;

    void Fail(std::string failure) { failures.push_back(std::move(failure)); }

    // Runs one check; an error on the way (a read the engine fails, an answer that does not come) fails the check
    // with what it was and the error, and the verification goes on with the next.
    template <class Check> void Run(const std::string& what, Check check)
    {
        try
        {
            check();
        }
        catch (...)
        {
            Fail(what + ": " + Library::ErrorText(std::current_exception()));
        }
    }

    MapReader::CObjectId RoadId(uint32_t road) const;
    // The road read back by its id through the engine's facade; null, and a failure, when it is not found.
    std::shared_ptr<MapReader::IRoadExtended> ReadRoad(uint32_t road);
    // "road 12 (way 4711)"
    std::string Describe(uint32_t road) const;
};

// " at level of detail 1 (.lv1)": where a failure of one level was found.
std::string LevelLabel(int lod, MapWriter::EMapFileKind kind);

// The engine's answer; a read that takes longer than a minute is an error, not a hang.
template <class T> T Take(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::minutes(1)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("the engine gave no answer within a minute");
    return future.GetValue();
}
}  // namespace MapBuilder
