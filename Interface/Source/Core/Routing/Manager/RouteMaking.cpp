/*
 * Copies a route of the engine into the public Route: waypoints and maneuvers from its parts, then
 * the compute mode, with length, duration, id and bounding box taken from the route as a whole.
 * MakeRoute drives this, with AddParts walking the parts and SetComputeMode translating the
 * engine's settings back into a public mode. That mode matters beyond display, since
 * RecalculateRoute starts its new job from the waypoints and mode stored here. Several engine
 * values without a public counterpart are skipped or leave the mode's setting as it was, while an
 * unknown vehicle becomes a car.
 */
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Routing/SettingsConversions.h"
#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Routing/Manager/Internal/RouteManagerImp.h"
#include "Core/Routing/ManeuverFactory.h"
#include "Core/Routing/TruckDimensions.h"
#include "Core/Routing/WholeUnits.h"
#include "Core/Routing/RouteImpl.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/Route/RoundaboutManoeuvre.h"
#include "Root/Source/Log/Log.h"

#include <optional>

namespace Morva::Router
{
namespace
{
Position::GeoCoordinates GeoOf(const Library::LONGPOSITION& position)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(position);
}
}  // namespace

// A request does not say where it stands in the route, so the caller supplies type and status;
// both AddParts and the brief-form reader build their waypoints here.
std::shared_ptr<Waypoint> PublicWaypoint(const Routing::CComputeRequest& request, EWaypointType type,
                                         EWaypointStatus status)
{
    return Waypoint::WaypointWithPosition(GeoOf(request.GetReferencePosition()), GeoOf(request.GetSnappedPosition()),
                                          GeoOf(request.GetNAPPosition()), type, request.GetPayload().GetBuffer(),
                                          status);
}

RoutePtr PublicRoute(const std::shared_ptr<Routing::IRoute>& route)
{
    return RouteManagerImp::MakeRoute(route);
}

namespace
{
// Each part runs from one waypoint to the next, so n parts give n + 1 waypoints: the first part
// adds its origin, and each part its destination. Two parts give Start, Via, End; a route without
// parts gives none.
void AddParts(Route& made, const Routing::IRoute& route)
{
    const size_t parts = route.PartCount();
    for (size_t index = 0; index < parts; ++index)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route.At(index);
        if (index == 0)
            made.waypoints.push_back(
                PublicWaypoint(part->GetFromRequest(), EWaypointType::Start, EWaypointStatus::Reached));
        made.waypoints.push_back(PublicWaypoint(part->GetToRequest(),
                                                index + 1 == parts ? EWaypointType::End : EWaypointType::Via,
                                                part->IsPassed() ? EWaypointStatus::Reached : EWaypointStatus::Ahead));
        // A roundabout is one maneuver, at its entry, which names the exit taken; the junction of its exit is none.
        for (size_t junction = 0; junction < part->GetJunctionsCount();
             junction = Routing::NextManoeuvre(*part, junction))
        {
            // Made anew for each junction, since the previous one may have been moved away. A
            // junction that yields no maneuver is skipped, so positions in the list are not
            // junction indexes.
            Maneuver maneuver;
            if (ManeuverFactory::CreateManeuver(maneuver, part->GetJunctionAt(static_cast<int>(junction))))
                made.maneuvers.push_back(std::move(maneuver));
        }
    }
}

// The job's own choices, which a recomputation makes again: service, alternatives, truck dimensions, maximum speed,
// nearest-accessible-point handling and the switches. No start time: a recomputation leaves now.
void SetJobChoices(RouteComputeMode& mode, const Routing::CRoutingSettings& settings)
{
    // The cast relies on both enums numbering the services alike, and the range check keeps other
    // engine values out; for those the mode's service stays as it was.
    if (settings.m_eService >= Routing::Offline && settings.m_eService <= Routing::Automatic)
        mode.SetRouteComputeService(static_cast<ERoutingService>(settings.m_eService));
    mode.EnableAlternatives(settings.m_bComputeAlternatives);
    // The options a mode already holds would otherwise mix with the job's. The same clearing comes
    // before the dimensions below, and before the avoids in SetComputeMode.
    mode.RemoveAllAltertiveOptions();
    for (const Routing::ERouteAlternativeType type : settings.m_setAlternativeChoices)
        if (const std::optional<ERoutingAlternatives> alternative = AlternativeOfEngine(type))
            mode.AddAltertiveOption(*alternative);
    mode.RemoveAllDimensionalRestrictionOptions();
    // The index in the array is itself the number of the restriction, so the order of
    // EVehicleRestrictions must match the engine's array. ModeDimension gets the kind along with
    // the value to convert it.
    for (size_t kind = 0; kind < settings.m_arrDimensionalRestrictions.size(); ++kind)
    {
        const auto restriction = static_cast<EVehicleRestrictions>(kind);
        mode.AddDimensionalRestrictionOption(restriction,
                                             ModeDimension(restriction, settings.m_arrDimensionalRestrictions[kind]));
    }
    mode.SetMaxSpeed(settings.m_cbVehicleMaxSpeed);
    if (settings.m_eNAPSetup >= Routing::OnlyStartingPoint && settings.m_eNAPSetup <= Routing::AllPoints)
        mode.SetNearestAccessiblePointSetup(static_cast<ENearestAccessiblePointSetup>(settings.m_eNAPSetup));
    // Tested by name, not by range: just these two strategies are carried over, and another value
    // leaves the mode's strategy alone.
    if (settings.m_eNAPStrategy == Routing::ChangeWaypointTargetRoads ||
        settings.m_eNAPStrategy == Routing::UsePedestrianArtificialRouteParts)
        mode.SetNearestAccessiblePointStrategy(static_cast<ENearestAccessiblePointStrategy>(settings.m_eNAPStrategy));
    mode.SetEnableNearestAccessiblePoint(settings.m_EnableNAP);
    mode.SetUseTraffic(settings.m_bCanUseTraffic);
    mode.SetShouldUseSpeedProfiles(settings.m_bUseSpeedProfiles);
    mode.SetShouldGenerateExtendedInfo(settings.m_GenerateExtendedInfo);
}

// Type, vehicle and the job's choices as the first part was computed with; the avoids of the whole route in place of
// the default mode's (an avoid the job left out stays out).
void SetComputeMode(RouteComputeMode& mode, Routing::IRoute& route)
{
    // Without parts there are no first settings to copy: type, vehicle and choices stay at the
    // mode's defaults, but the avoids below are still replaced.
    if (route.PartCount() > 0)
    {
        const Routing::CRoutingSettings& first = route.At(0)->GetRCSettings().m_routingSettings;
        if (const std::optional<ERoutingType> type = RoutingTypeOfEngine(first.m_eRouteComputeType))
            mode.SetRouteComputeType(*type);
        // An unknown route type above keeps the default, whereas an unknown vehicle is set to Car
        // explicitly.
        std::optional<ETransportMode> vehicle = TransportModeOfVehicle(first.m_eVehicle);
        if (!vehicle)
        {
            MORVA_LOG(Debug) << "Attempting to call unknown car type - fall back to CarBasic";
            vehicle = ETransportMode::Car;
        }
        mode.SetRouteComputeMode(*vehicle);
        SetJobChoices(mode, first);
    }
    const Routing::CRoutingSettings& settings = route.GetRoutingSettings();
    mode.RemoveAllGlobalAvoidOptions();
    mode.RemoveAllCountryRouteComputeOption();
    // Each table row pairs a flag member of the engine's settings with its public option, so an
    // avoid without a row would be lost when the route is recomputed.
    for (const GlobalAvoidFlag& avoid : kGlobalAvoidFlags)
        if (settings.*avoid.flag)
            mode.AddGlobalAvoidOption(avoid.option);
    ApplyCountryAvoids(mode, settings.m_mapCountryAvoids, /*onUnknown=*/nullptr);
}
}  // namespace

// Null in gives null out, which LoadRouteFromJson relies on for a text that could not be read.
RoutePtr RouteManagerImp::MakeRoute(const EngineRoute& route)
{
    if (!route)
        return nullptr;
    auto made = std::make_shared<RouteImpl>(route);
    made->length = TruncatedToInt32(route->Length());
    made->duration = TruncatedToInt32(route->Duration());
    made->routeId = route->GetId();
    AddParts(*made, *route);
    SetComputeMode(*made->computeMode, *route);
    // The engine writes its box into this variable, so it must be converted after the call; the
    // box is the engine's own, not one derived from the waypoints.
    Library::LONGRECT boundary;
    route->Boundary(boundary);
    made->boundingBox = TypeLinkerTempl<Library::LONGRECT, Position::GeoBoundingBox>()(boundary);
    return made;
}
}  // namespace Morva::Router
