#pragma once

#include "OnlineServices/OnlineRouting/Source/ISDKOnlineComputing.h"

#include <memory>

namespace Online
{
// Holds the online routing service from routing start-up to routing shutdown: owned, or borrowed from the caller.
class RoutingServiceLocator
{
public:
    RoutingServiceLocator() = delete;

    // Replaces the service; an owned one is deleted when it is replaced or reset.
    static void Provide(std::unique_ptr<ISDKOnlineComputing> service);
    // Borrowed: the caller keeps it alive until it is replaced or reset.
    static void Provide(ISDKOnlineComputing& service);
    // Throws std::runtime_error "RoutingServiceLocator: no service" before one is provided.
    static ISDKOnlineComputing& Service();
    static void Reset();
};
}  // namespace Online
