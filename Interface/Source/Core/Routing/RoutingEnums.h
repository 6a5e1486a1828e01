#pragma once

// The public enumerations of route computation. Their numbers are fixed: the conversions to the engine's settings
// and the option classes work on them.

#include <cstdint>

namespace Morva::Router
{
enum class ERoutingType : int32_t
{
    Shortest = 0,
    Fastest = 1,
    Economic = 2,
};

// The vehicle.
enum class ETransportMode : int32_t
{
    Unknown = 0,
    Pedestrian = 1,
    Bicycle = 2,
    Car = 3,
    CarAdvanced = 4,
    PublicBus = 5,
    Taxi = 6,
    HighOccupancyVehicle = 7,
    TransportTruck = 8,
    DeliveryTruck = 9,
    EmergencyVehicle = 10,
};

enum class ERoutingService : int32_t
{
    Offline = 0,
    Morva = 1,  // the system's own online directions
    Google = 2,
    Tomtom = 3,
    Automatic = 4,
};

// Which waypoints get nearest-accessible-point handling.
enum class ENearestAccessiblePointSetup : int32_t
{
    OnlyStartingPoint = 0,
    OnlyEndingPoint = 1,
    Endpoints = 2,
    AllPoints = 3,
};

enum class ENearestAccessiblePointStrategy : int32_t
{
    ChangeWaypointTargetRoads = 0,
    UsePedestrianArtificialRouteParts = 1,
};

// An avoid option.
enum class ERoutingOption : int32_t
{
    Ferries = 0,
    UnpavedRoads = 1,
    Motorways = 2,
    TollRoads = 3,
    SpecialAreas = 4,
};

// A kind of alternative route asked for besides the primary one.
enum class ERoutingAlternatives : int32_t
{
    Shortest = 0,
    Fastest = 1,
    Economic = 2,
    AvoidLongestRoads = 3,
};

// A truck dimension, numbered as the engine's; a mode's value counts kilograms for the weights (0 to 5) and
// centimetres for the lengths and sizes (6 to 15).
enum class EVehicleRestrictions : int32_t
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
}  // namespace Morva::Router
