#pragma once

// What a package is on this device: its installation state from the online map loader, and for an installed one
// whether its maps are loaded from the maps folder (a map streamed from the server does not count), from the map
// manager. Read on the engine thread.
//
//   Online::EMapPackageState state = Online::MapPackageState(loader, maps, package);
//   const Online::MapPackage* country = Online::CountryOfSameState(loader, maps, records, region);

#include "OnlineServices/OnlineServices/Source/MapLoader/ISDKOnlineMapLoader.h"

#include <cstdint>

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Online
{
enum class EMapPackageState : uint32_t
{
    Unknown = 0,  // an installation state the loader does not name
    Loaded = 1,
    Unloaded = 2,  // installed; a map of it not loaded, or only streamed
    NotInstalled = 3,  // also a country in regions of which some are missing or have an update
    UpdateAvailable = 4,
    Installing = 5,
    Uninstalling = 6,
};

EMapPackageState MapPackageState(const ISDKOnlineMapLoader& loader, const MapReader::IMapManager& maps,
                                 const MapPackage& package);
// The country of the region in the records when every region of it is now in the region's state; null for a
// package that is no region, or whose country's regions differ.
const MapPackage* CountryOfSameState(const ISDKOnlineMapLoader& loader, const MapReader::IMapManager& maps,
                                     const MapPackages& records, const MapPackage& region);
}  // namespace Online
