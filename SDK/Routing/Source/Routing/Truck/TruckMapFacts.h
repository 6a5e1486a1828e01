#pragma once

#include "Library/Source/Codes/CIso.h"

#include <memory>

namespace MapReader
{
class IMapManager;
class ISDKMapReader;
struct CSpeedLimitInfo;
}  // namespace MapReader

namespace RouteCompute::Truck
{
// What the truck rules read of the maps besides the element they judge: a country's legal speed limits and the
// speed unit of its map. The rules are handed it, so that tests pass their own.
class ITruckMapFacts
{
public:
    virtual ~ITruckMapFacts() = default;

    // The record of exactly that code; null without one.
    virtual const MapReader::CSpeedLimitInfo* GetSpeedLimits(const Library::CIso& iso) const = 0;
    // Whether the map's speeds are miles per hour; false while the map is not loaded.
    virtual bool AreMapSpeedsInMiles(const Library::CIso& iso) const = 0;
};

// The facts of the loaded maps: the facade's speed-limit table and the manager's maps, which outlive the facts.
std::shared_ptr<const ITruckMapFacts> MakeLoadedMapFacts(const MapReader::ISDKMapReader& facade,
                                                         const MapReader::IMapManager& maps);
}  // namespace RouteCompute::Truck
