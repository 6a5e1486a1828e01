#pragma once

#include "Core/Debug/RemoteCommandsHelper.h"
#include "Core/MapLoader/MapLoaderServices.h"

#include <functional>
#include <memory>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Online
{
class ISDKOnlineRemoteControl;
}  // namespace Online

namespace Morva::Debug
{
// What the debug interface works with while a framework runs, handed to it by the public context once the engine has
// started and taken back on the engine thread before it stops: the engine thread, the map manager and the online
// session's map loader (whose installed packages name the maps; none: no map is listed), the engine's remote control
// (null when it made none) and the maker of the command interpreter, which stands above the map views the interface
// is told of.
struct DebugServices
{
    Library::CDispatcher& engine;
    std::shared_ptr<const MapLoader::MapLoaderServices> maps;
    ::Online::ISDKOnlineRemoteControl* remoteControl = nullptr;
    std::function<std::shared_ptr<RemoteCommandsHelper>()> makeCommands;
};
}  // namespace Morva::Debug
