#pragma once

namespace Library
{
class CDispatcher;
}  // namespace Library
namespace MapReader
{
class IMapManager;
}  // namespace MapReader
namespace Online
{
class ISDKOnlineMapLoader;
}  // namespace Online

namespace Morva::MapLoader
{
// What the map loader and its packages work with: the engine's map manager and the online session's map loader,
// both used only on the engine thread whose dispatcher is given. All outlive the map loader.
struct MapLoaderServices
{
    MapReader::IMapManager& maps;
    ::Online::ISDKOnlineMapLoader& loader;
    Library::CDispatcher& engine;
};
}  // namespace Morva::MapLoader
