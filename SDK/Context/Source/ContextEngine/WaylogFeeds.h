#pragma once

#include "Navigation/Source/Interface/INavigationSignals.h"

#include "PAL/System/Sigslot.h"

namespace Waylog
{
class ISDKWaylog;
}  // namespace Waylog

namespace Context
{
// What navigation tells the trip log, as the navigation interface of an application hands it on: the country of
// every current street whose country is known, and every vehicle type, both on the dispatcher where navigation
// publishes them. Disconnected when destroyed; both must outlive it.
class WaylogFeeds final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    WaylogFeeds(Navigation::INavigationSignals& navigation, Waylog::ISDKWaylog& waylog);
    ~WaylogFeeds() override;
    WaylogFeeds(const WaylogFeeds&) = delete;
    WaylogFeeds& operator=(const WaylogFeeds&) = delete;

private:
    void CurrentStreetChanged(const Navigation::CStreetInfo& street);
    void VehicleTypeChanged(Routing::ERouteVehicle vehicle);

    Waylog::ISDKWaylog& m_waylog;
};
}  // namespace Context
