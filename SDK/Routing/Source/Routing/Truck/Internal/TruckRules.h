#pragma once

#include "MapReader/Source/MapReader/Logistic/ILogisticOptions.h"
#include "MapReader/Source/MapReader/Logistic/LogisticAttribute.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

#include <array>
#include <cstdint>

// Small pieces the truck rules share.
namespace RouteCompute::Truck::Rules
{
// The vehicle profiles the rules tell apart.
struct Profile
{
    bool usesTruckAttributes = false;
    bool van = false;
    bool camper = false;

    bool Any() const { return usesTruckAttributes || van || camper; }
};

inline Profile ProfileOf(const MapReader::ILogisticOptions& options)
{
    return {options.IsUsingTruckAttributes(), options.IsVan(), options.IsCamper()};
}

struct OpenDirections
{
    bool positive = true;
    bool negative = true;
};

// 1 along only, 2 against only, 3 neither, any other value both.
inline OpenDirections OpenDirectionsOf(uint32_t direction)
{
    switch (direction)
    {
    case MapReader::LogisticAttribute::AlongElement:
        return {true, false};
    case MapReader::LogisticAttribute::AgainstElement:
        return {false, true};
    case MapReader::LogisticAttribute::NoDirection:
        return {false, false};
    default:
        return {true, true};
    }
}

// The vehicle's total weight in tonnes (the options give kilograms).
inline float WeightTonnes(const MapReader::ILogisticOptions& options)
{
    return static_cast<float>(options.GetDimensionalRestriction(MapReader::LogisticAttribute::TotalWeight)) / 1000.0f;
}

// The dimensions judged, in the order they are judged.
inline constexpr std::array<MapReader::LogisticAttribute::EType, 5> kJudgedDimensions = {
    MapReader::LogisticAttribute::Width, MapReader::LogisticAttribute::Height, MapReader::LogisticAttribute::AxleWeight,
    MapReader::LogisticAttribute::TotalWeight, MapReader::LogisticAttribute::TotalLength};

// Vehicle masks of the logistic records. The vehicle-specific queries of the rules ask for kind 16.
inline constexpr uint16_t kVehicleKind = 16;
inline constexpr uint16_t kCamperMask = 256;
inline constexpr uint16_t kTruckMask = 1024;
inline constexpr uint16_t kAnyVehicleMask = 0xFFFF;

// Parkways carry the scenic-route attribute.
inline constexpr int kParkwayAttribute = MapReader::ScenicRoute;
// A record with an attribute of this type makes its road preferred for trucks.
inline constexpr int8_t kPreferredLogisticType = 20;
}  // namespace RouteCompute::Truck::Rules
