/*
 * Reads just the service and vehicle numbers from the stored text, checks them and has the
 * engine's factory make a route with them; the route data itself is not read here.
 */
#include "Core/Routing/Manager/FullFormRoute.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

namespace Morva::Router
{
std::shared_ptr<Routing::IRoute> EmptyRouteForFullForm(const std::string& text)
{
    Root::JSONObject json;
    if (!json.Load(text.c_str()))
    {
        MORVA_LOG(Warn) << "Route de-serialization: Trying to load invalid JSON!";
        return nullptr;
    }
    const Root::JSONObject* service = json.GetNode("service");
    const Root::JSONObject* vehicle = json.GetNode("vehicleType");
    // A flag stays false when its node is absent, so the substitute 0 is rejected even if 0 is a
    // valid number.
    bool serviceRead = false, vehicleRead = false;
    const int serviceNumber = service ? service->GetValueAsInt(&serviceRead) : 0;
    const int vehicleNumber = vehicle ? vehicle->GetValueAsInt(&vehicleRead) : 0;
    // Must come before the casts below. Both bounds are inclusive and rest on the order of the
    // enumerators, so one added outside them would be refused here.
    if (!serviceRead || !vehicleRead || serviceNumber < Routing::Offline || serviceNumber > Routing::Automatic ||
        vehicleNumber < Routing::CarBasic || vehicleNumber > Routing::Bicycle)
    {
        MORVA_LOG(Warn) << "Route de-serialization: the text names no routing service and vehicle";
        return nullptr;
    }
    Routing::CRoutingSettings settings(true);
    settings.m_eService = static_cast<Routing::ERouteService>(serviceNumber);
    settings.m_eVehicle = static_cast<Routing::ERouteVehicle>(vehicleNumber);
    return Routing::RouteFactory::CreateRoute(settings.m_eService, settings);
}
}  // namespace Morva::Router
