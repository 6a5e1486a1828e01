#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteControlFolders.h"

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Routing
{
class IRoutingSignals;
}  // namespace Routing

namespace Online
{
constexpr int kRemoteControlWebPort = 7777;
constexpr int kRemoteControlSocketPort = 18279;

// What the remote control is handed by the engine that makes it: the dispatcher its commands run on, the folders
// its file server answers from, its two loopback ports, and the routing signals its route notifications follow
// (none: no notifications).
struct RemoteControlServices
{
    Library::IExecutor& dispatcher;
    RemoteControlFolders folders;
    int webPort = kRemoteControlWebPort;
    int socketPort = kRemoteControlSocketPort;
    Routing::IRoutingSignals* routing = nullptr;
};
}  // namespace Online
