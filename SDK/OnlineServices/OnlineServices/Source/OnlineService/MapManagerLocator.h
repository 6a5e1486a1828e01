#pragma once

#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Online
{
// Holds the engine's map manager while it runs, for the online session and its map loader: start-up makes them
// before the map manager, and they load and unload maps through it when one runs. The engine context provides it
// once its map manager has started and takes it away before stopping it.
//
//   if (MapReader::IMapManager* maps = Online::MapManagerLocator::Find())
//       maps->LoadMaps({iso});
class MapManagerLocator : public ServiceLocator<MapReader::IMapManager, MapManagerLocator>
{
public:
    static constexpr const char* kName = "MapManagerLocator";
};
}  // namespace Online
