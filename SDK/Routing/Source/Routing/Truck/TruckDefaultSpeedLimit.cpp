/*
 * Works out the speed a vehicle may drive on an element from the element's own speed and the
 * country's legal limits. GetDefaultSpeedLimit picks a profile, returns the element's speed where
 * that is enough, and otherwise classifies the road and asks LegalLimit. The result is then
 * capped, replaced by a car limit if the record has none, and converted to the wanted unit last,
 * so the steps before compare unconverted numbers.
 */
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "Routing/Source/Routing/Truck/Internal/TruckRules.h"
#include "Routing/Source/Routing/Truck/TruckMapFacts.h"

#include "MapReader/Source/MapReader/Facade/SpeedLimitInfo.h"

#include <algorithm>

namespace RouteCompute::Truck
{
namespace
{
constexpr double kKilometresPerMile = 1.60934;

enum class ESpeedProfile
{
    Car,
    Truck,
    Camper,
};

// Adding 0.5 before the cut rounds to the nearest value for speeds from 0 up: 55 gives 88.51 and
// so 89.
int32_t MilesToKilometres(int32_t speed)
{
    return static_cast<int32_t>(speed * kKilometresPerMile + 0.5);
}

// Rounds the same way: 80 gives 49.71 and so 50.
int32_t KilometresToMiles(int32_t speed)
{
    return static_cast<int32_t>(speed / kKilometresPerMile + 0.5);
}

// The lower limit when speed is unknown, at most the lower limit or the upper limit is unset; else speed capped
// by the upper limit.
int32_t Clamp(int32_t speed, int32_t lower, int32_t upper)
{
    if (speed == 0 || speed <= lower || upper == 0)
        return lower;
    return std::min(speed, upper);
}

struct RoadKind
{
    bool motorway = false;
    bool builtUp = false;
    bool light = true;  // the vehicle keeps the light-vehicle limits
};

// The limit of the country's record for the road kind, before the element's speed caps it.
int32_t LegalLimit(const MapReader::CSpeedLimitInfo& limits, ESpeedProfile profile, const RoadKind& road, int32_t speed)
{
    if (profile == ESpeedProfile::Car)
    {
        if (road.builtUp)
            return road.motorway ? limits.nBuiltUpMotorwayLight : limits.nBuiltUp;
        return road.motorway ? limits.nCarMotorway : limits.nCarOther;
    }
    if (road.builtUp)
    {
        if (road.motorway)
            return road.light ? limits.nBuiltUpMotorwayLight : limits.nBuiltUpMotorwayHeavy;
        // With 50 built-up and 80 for light vehicles, a speed of 70 gives 70, 100 gives 80, and 40
        // or an unknown speed gives 50.
        return Clamp(speed, limits.nBuiltUp, limits.nOtherLight);
    }
    if (road.motorway)
    {
        // A camper limit of 0 means the country states none, and the weight-based motorway limits
        // apply.
        if (profile == ESpeedProfile::Camper && limits.nCamperMotorway != 0)
            return limits.nCamperMotorway;
        return road.light ? limits.nMotorwayLight : limits.nMotorwayHeavy;
    }
    return road.light ? limits.nOtherLight : limits.nOtherHeavy;
}
}  // namespace

int32_t CLabelSetTruckProcesser::GetDefaultSpeedLimit(const CGraphElement& element,
                                                      const MapReader::ILogisticOptions& options, bool inKmh,
                                                      const ITruckMapFacts& facts)
{
    const Rules::Profile vehicle = Rules::ProfileOf(options);
    ESpeedProfile profile = ESpeedProfile::Car;
    // Vans, and trucks restricted by their dimensions only, keep the Car profile unless the
    // vehicle is also a camper.
    if (vehicle.usesTruckAttributes && !options.IsOnlyDimensionallyRestricted())
        profile = ESpeedProfile::Truck;
    else if (vehicle.camper)
        profile = ESpeedProfile::Camper;

    const MapReader::CRoadFerryAttribute& attributes = element.m_attributes;
    const auto speed = static_cast<int32_t>(attributes.GetAttribute(MapReader::SpeedRestriction));
    const bool motorwayAttribute = attributes.GetAttribute(MapReader::ControlledAccess) != 0;
    if (speed != 0 && (profile == ESpeedProfile::Car || (profile == ESpeedProfile::Camper && !motorwayAttribute)))
        return inKmh && facts.AreMapSpeedsInMiles(element.GetIso()) ? MilesToKilometres(speed) : speed;

    const MapReader::CSpeedLimitInfo* limits = facts.GetSpeedLimits(element.GetIso());
    if (limits == nullptr || !limits->bPresent)
        return 0;

    RoadKind road;
    // In such countries the controlled-access attribute is ignored: a motorway is a road of class
    // 0 or 1, no ramp, whose two direction attributes differ.
    if (limits->bMotorwayByRoadClass)
        road.motorway =
            attributes.GetAttribute(MapReader::RoadClass) < 2 && attributes.GetAttribute(MapReader::Ramp) == 0 &&
            attributes.GetAttribute(MapReader::PosDirection) != attributes.GetAttribute(MapReader::NegDirection);
    else
        road.motorway = motorwayAttribute;
    road.builtUp = attributes.GetAttribute(MapReader::Urban) > 0;
    // Without a threshold, or for a vehicle that is no truck, light keeps its initial true.
    if (options.IsTruck() && limits->fWeightThresholdTonnes > 0)
        road.light = Rules::WeightTonnes(options) < limits->fWeightThresholdTonnes;

    int32_t limit = LegalLimit(*limits, profile, road, speed);
    const bool capped = profile == ESpeedProfile::Truck || (profile == ESpeedProfile::Camper && !road.builtUp);
    if (capped && speed > 0)
        limit = std::min(limit, speed);
    // Zero means that the record has no value for this profile, so the car limits step in, and a
    // second zero means unknown.
    if (limit == 0)
        limit = road.builtUp ? limits->nBuiltUp : road.motorway ? limits->nCarMotorway : limits->nCarOther;
    if (limit == 0)
        return 0;

    if (inKmh)
        return limits->bMph ? MilesToKilometres(limit) : limit;
    // Converts only where the legal limit and the map use different units: 50 mph becomes 80 for a
    // map in km/h, and 80 km/h becomes 50 for a map in mph.
    if (limits->bMph && !limits->bMapMph)
        return MilesToKilometres(limit);
    if (!limits->bMph && limits->bMapMph)
        return KilometresToMiles(limit);
    return limit;
}
}  // namespace RouteCompute::Truck
