#pragma once

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <array>
#include <cstdint>

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
// What one search works with: a copy of the routing settings, the speed of each road speed level capped by the
// vehicle's maximum speed, speed and to-end factors by road class (0 to 5), and the switches that follow from the
// vehicle.
//
//   Routing::CRouteComputeSettings compute(settings);
//   compute.SetVehicleInfo(Routing::Pedestrian, 4);   // every level 4 km/h, one-ways and bans ignored
class CRouteComputeSettings
{
public:
    static constexpr size_t kSpeedLevels = 8;
    static constexpr size_t kRoadClasses = 6;

    explicit CRouteComputeSettings(const CRoutingSettings& settings);

    // The map's speed levels, each capped at maxSpeed (km/h); 0 means no cap. Pedestrians and bicycles ignore
    // one-ways and banned turns; a vehicle outside the enumeration is logged and counted as CarBasic.
    void SetVehicleInfo(ERouteVehicle vehicle, uint8_t maxSpeed);
    void ResetSpeed();
    // U-turns avoided, one-ways and bans respected, then SetVehicleInfo from settings; the embedded copy stays.
    void ResetOther(const CRoutingSettings& settings);
    // The speed factors fall by change (clamped to 0..0.19) per road class; the to-end factors are reset.
    void ResetSpeedChangeConst(double change);

    const std::array<uint8_t, kSpeedLevels>& SpeedLevels() const { return m_arrSpeedLevels; }

    // "routeComputeType", "routeVehicle" (qualified constant names) and the three switches.
    void SerializeToJson(Root::JSONObject& json) const;
    // A name that is no qualified constant leaves the value as it was; missing switches read as false.
    void DeserializeFromJson(Root::JSONObject& json);

    std::array<uint8_t, kSpeedLevels> m_arrSpeedLevels{};  // km/h by speed category
    CRoutingSettings m_routingSettings;
    std::array<float, kRoadClasses> m_arrSpeedChange{};
    std::array<float, kRoadClasses> m_arrToEndFactor{};
    bool m_bAvoidsUTurns = true;
    bool m_bIgnoreOneWays = false;
    bool m_bIgnoreProhibited = false;
    // Raised before each recompute of the part; past 2 no partial recompute is tried. Not stored.
    uint8_t m_nRecomputeCounter = 0;
    // The graph levels a car search takes (a walk keeps to level 0 whatever this says). Not stored.
    enum class EGraphLevels
    {
        // Level 0 alone: the search again on level 0 after one that climbed ran out.
        Level0,
        // Level 0 within T3 of the target, where a coarse branch comes down at its first junction: a coarse
        // element that reaches a junction first refuses the fine arrivals there, and between T1 and T3 it could
        // not come down onto the local roads that leave it (cheaper drives lost on Liechtenstein and Baltimore).
        // Farther, the coarse levels, whose roads replace their twins on level 0: on level 0 alone a long drive
        // expanded every junction on its way.
        FarFromTarget,
        // The thresholds' rules throughout (from T1 on level 1, T2 on level 2, T3 on level 3).
        Thresholds,
    };
    EGraphLevels m_eGraphLevels = EGraphLevels::FarFromTarget;

private:
    void SetMaximumSpeed(uint8_t maxSpeed);
};
}  // namespace Routing
