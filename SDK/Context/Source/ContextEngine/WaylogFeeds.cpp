/*
 * Forwards two navigation signals to the trip log, from construction until destruction, and
 * filters out streets whose country is unknown or malformed.
 */
#include "Context/Source/ContextEngine/WaylogFeeds.h"

#include "Waylog/Source/Waylog/ISDKWaylog.h"

#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace Context
{
WaylogFeeds::WaylogFeeds(Navigation::INavigationSignals& navigation, Waylog::ISDKWaylog& waylog) : m_waylog(waylog)
{
    navigation.m_currentStreetChanged.connect(this, &WaylogFeeds::CurrentStreetChanged);
    navigation.m_vehicleTypeChanged.connect(this, &WaylogFeeds::VehicleTypeChanged);
}

WaylogFeeds::~WaylogFeeds()
{
    disconnect_all();
}

void WaylogFeeds::CurrentStreetChanged(const Navigation::CStreetInfo& street)
{
    if (street.m_strCountryIso.IsEmpty())
        return;
    try
    {
        // CIso throws std::invalid_argument for text that is no country code; caught here, it is
        // logged and does not escape into navigation's signal emission.
        m_waylog.NotifyCurrentMap(Library::CIso(street.m_strCountryIso.GetBuffer()));
    }
    catch (const std::invalid_argument& error)
    {
        MORVA_LOG(Error) << "The current street's country is no code: " << error.what();
    }
}

void WaylogFeeds::VehicleTypeChanged(Routing::ERouteVehicle vehicle)
{
    m_waylog.NotifyVehicleType(vehicle);
}
}  // namespace Context
