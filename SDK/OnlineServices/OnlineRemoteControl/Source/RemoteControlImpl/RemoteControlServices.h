#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteControlFolders.h"

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Routing
{
class IRoutingSignals;
}  // namespace Routing

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Traffic
{
class ISDKTraffic;
}  // namespace Traffic

namespace Online
{
constexpr int kRemoteControlWebPort = 7777;
constexpr int kRemoteControlSocketPort = 18279;

// What the remote control is handed by the engine that makes it: the dispatcher its commands run on, the folders
// its file server answers from, its two loopback ports, and the routing signals its route notifications follow
// (none: no notifications). AddTraffic needs the reverse geocoder, the traffic module, the maps and the workers it
// continues on; GetRoute and AddRouteDuration the position module's current route (AddRouteDuration the traffic
// module too). A command whose modules are missing answers that it is not available. All outlive the service and
// the work it hands the workers.
struct RemoteControlServices
{
    Library::IExecutor& dispatcher;
    RemoteControlFolders folders;
    int webPort = kRemoteControlWebPort;
    int socketPort = kRemoteControlSocketPort;
    Routing::IRoutingSignals* routing = nullptr;
    Search::ISDKReverseGeocoder* reverseGeocoder = nullptr;
    Traffic::ISDKTraffic* traffic = nullptr;
    MapReader::IMapManager* maps = nullptr;
    Position::ISDKPosition* position = nullptr;
    Library::IExecutor* workers = nullptr;
};
}  // namespace Online
