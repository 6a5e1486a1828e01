#pragma once

#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>
#include <functional>

// The enumerations that configure a route computation. Each is registered for reflection with every constant under
// its qualified name ("Routing::ERouteVehicle::CarBasic"), which is how the settings store writes them.
namespace Routing
{
enum EDebugRouting : int32_t
{
    DRDisabled = 0,
    DREnabled = 1,
};

// 0 is no constant: a record built without defaults holds it until the settings name one.
enum ERouteComputeType : int32_t
{
    Shortest = 1,
    Fastest = 2,
    Economic = 3,
};

enum ERouteVehicle : int32_t
{
    CarBasic = 1,
    CarAdvanced = 2,
    PublicBus = 3,
    Taxi = 4,
    HighOccupancyVehicle = 5,
    Pedestrian = 6,
    TransportTruck = 7,
    DeliveryTruck = 8,
    EmergencyVehicle = 9,
    Bicycle = 10,
};

enum ERouteService : int32_t
{
    Offline = 0,
    Morva = 1,
    Google = 2,
    Tomtom = 3,
    Automatic = 4,
};

// Indexes the truck's dimensions; numbered as the map's dimensional limits.
enum ETruckDimensionalRestrictions : int32_t
{
    TotalWeight = 0,
    AxleWeight = 1,
    TandemWeight = 2,
    TridemWeight = 3,
    OtherWeight = 4,
    UnladenWeight = 5,
    TotalLength = 6,
    AxleLength = 7,
    TrailerLength = 8,
    TractorLength = 9,
    KingpinLastAxle = 10,
    KingpinLastTandem = 11,
    KingpinEndTrailer = 12,
    OtherLength = 13,
    Width = 14,
    Height = 15,
};

enum ETruckMode : int32_t
{
    Car = 0,
    Truck = 1,
    Camper = 2,
    Van = 3,
};

enum EFuelTypes : int32_t
{
    Petrol = 0,
    PetrolPremium = 1,
    Diesel = 2,
    LPG = 3,
    Ethanol = 4,
    Methane = 5,
};

enum ETunnelType : int32_t
{
    TunnelCategoryB = 0,
    TunnelCategoryC = 1,
    TunnelCategoryD = 2,
    TunnelCategoryE = 3,
    Unknown = 4,
};

enum ETurnPreference : int32_t
{
    CrossoverLineTurn = 0,
    AdjacentRoadTurn = 1,
    NoPreference = 2,
};

// Which waypoints are examined for a nearest accessible point.
enum ENearestAccessiblePointSetup : int32_t
{
    OnlyStartingPoint = 0,
    OnlyEndingPoint = 1,
    Endpoints = 2,
    AllPoints = 3,
};

// What is done with a waypoint the vehicle cannot leave or reach.
enum ENearestAccessiblePointStrategy : int32_t
{
    ChangeWaypointTargetRoads = 0,
    UsePedestrianArtificialRouteParts = 1,
};

// The kinds of alternative route the compute orchestration offers.
enum class ERouteAlternativeType : int32_t
{
    Shortest = 1,
    Fastest = 2,
    Economic = 3,
    Avoid = 4,
};

enum EComputeWayPointType : int32_t
{
    Exact = 0,      // the route must reach the point
    TravelVia = 1,  // a point to pass near
};
}  // namespace Routing

template <> struct std::hash<Routing::ERouteAlternativeType>
{
    size_t operator()(Routing::ERouteAlternativeType type) const noexcept { return size_t(type); }
};

DECLARE_ENUM(Routing::EDebugRouting)
DECLARE_ENUM(Routing::ERouteComputeType)
DECLARE_ENUM(Routing::ERouteVehicle)
DECLARE_ENUM(Routing::ERouteService)
DECLARE_ENUM(Routing::ETruckDimensionalRestrictions)
DECLARE_ENUM(Routing::ETruckMode)
DECLARE_ENUM(Routing::EFuelTypes)
DECLARE_ENUM(Routing::ETunnelType)
DECLARE_ENUM(Routing::ETurnPreference)
DECLARE_ENUM(Routing::ENearestAccessiblePointSetup)
DECLARE_ENUM(Routing::ENearestAccessiblePointStrategy)
DECLARE_ENUM(Routing::EComputeWayPointType)
