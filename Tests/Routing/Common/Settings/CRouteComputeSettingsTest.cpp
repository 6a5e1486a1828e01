/*
 * Checks how compute settings are derived from a routing settings record and how they change
 * afterwards. The vehicle and its maximum speed decide the speed levels and the one-way and
 * prohibited-road switches at construction. Later calls may replace the vehicle, the per-class
 * speed factors or, from JSON, the names and switches, and each test shows what such a call
 * updates and what it keeps.
 */
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include "Root/Source/Json/JSONObject.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
using Routing::CRouteComputeSettings;
using Routing::CRoutingSettings;
using Levels = std::array<uint8_t, 8>;

CRoutingSettings Vehicle(Routing::ERouteVehicle vehicle, uint8_t maxSpeed)
{
    CRoutingSettings settings(false);
    settings.m_eVehicle = vehicle;
    settings.m_cbVehicleMaxSpeed = maxSpeed;
    return settings;
}

TEST(CRouteComputeSettings, SpeedLevelsAreCappedByTheVehicle)
{
    // Each level is the smaller of the table's speed and the vehicle's maximum: a truck at 90
    // turns 131, 115 and 95 into 90 and keeps 80 and below.
    const struct
    {
        Routing::ERouteVehicle vehicle;
        uint8_t maxSpeed;
        Levels levels;
        bool ignoresOneWays;
    } cases[] = {
        {Routing::CarBasic, 205, {131, 115, 95, 80, 60, 40, 20, 8}, false},
        {Routing::TransportTruck, 90, {90, 90, 90, 80, 60, 40, 20, 8}, false},
        {Routing::Pedestrian, 4, {4, 4, 4, 4, 4, 4, 4, 4}, true},
        {Routing::Bicycle, 25, {25, 25, 25, 25, 25, 25, 20, 8}, true},
        // A record whose stored section names no maximum speed: no cap, not a speed of 0 everywhere.
        {Routing::CarBasic, 0, {131, 115, 95, 80, 60, 40, 20, 8}, false},
    };
    for (const auto& c : cases)
    {
        // The speed is cast to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.vehicle << " at " << int(c.maxSpeed));
        const CRouteComputeSettings compute(Vehicle(c.vehicle, c.maxSpeed));
        EXPECT_EQ(compute.SpeedLevels(), c.levels);
        EXPECT_EQ(compute.m_bIgnoreOneWays, c.ignoresOneWays);
        EXPECT_EQ(compute.m_bIgnoreProhibited, c.ignoresOneWays);
        EXPECT_TRUE(compute.m_bAvoidsUTurns);
    }
}

TEST(CRouteComputeSettings, AnUnknownVehicleIsLoggedAndCountsAsACar)
{
    // Starts from a pedestrian, whose switches are on, so that a switch kept by the failed change
    // can be told from one derived for a car.
    CRouteComputeSettings compute(Vehicle(Routing::Pedestrian, 4));
    CLogCapture log;
    compute.SetVehicleInfo(Routing::ERouteVehicle(0), 50);
    EXPECT_EQ(log.Count("E Vehicle type was set to unknown type. Initialization problem?"), 1u);
    EXPECT_EQ(compute.m_routingSettings.m_eVehicle, Routing::CarBasic);
    EXPECT_TRUE(compute.m_bIgnoreOneWays);  // kept

    // Unlike the call above, a reset derives the switches again from the new vehicle.
    compute.ResetOther(Vehicle(Routing::Taxi, 0));
    EXPECT_EQ(compute.m_routingSettings.m_eVehicle, Routing::Taxi);
    EXPECT_FALSE(compute.m_bIgnoreOneWays);
}

TEST(CRouteComputeSettings, SpeedChangeFallsPerRoadClassWithinItsBounds)
{
    CRouteComputeSettings compute(Vehicle(Routing::CarBasic, 0));
    // The default step is 0.11 a class: class 3 gets 1 - 3 * 0.11 = 0.67.
    const std::vector<float> expected = {1.0f, 0.89f, 0.78f, 0.67f, 0.56f, 0.45f};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(compute.m_arrSpeedChange[i], expected[i], 1e-6);
    // A negative step is raised to 0; otherwise the factors would grow above 1 with the class.
    compute.ResetSpeedChangeConst(-1.0);
    for (const float factor : compute.m_arrSpeedChange)
        EXPECT_EQ(factor, 1.0f);
    // A step of 0.5 is cut to 0.19, which leaves class 5 at 1 - 5 * 0.19 = 0.05. Uncut, it would
    // give -1.5, a negative speed.
    compute.ResetSpeedChangeConst(0.5);
    const auto clamped = compute.m_arrSpeedChange;
    compute.ResetSpeedChangeConst(0.19);
    EXPECT_EQ(compute.m_arrSpeedChange, clamped);
    EXPECT_NEAR(clamped[5], 0.05f, 1e-6);
    EXPECT_EQ(compute.m_arrToEndFactor[1], 0.999f);
}

TEST(CRouteComputeSettings, JsonCarriesTheQualifiedNamesAndSwitchesOnly)
{
    CRoutingSettings settings = Vehicle(Routing::Pedestrian, 4);
    settings.m_eRouteComputeType = Routing::Shortest;
    const CRouteComputeSettings written(settings);
    Root::JSONObject json;
    written.SerializeToJson(json);
    EXPECT_EQ(std::string(json.ToCString().GetBuffer()),
              R"({"avoidsUTurns" : "true","ignoreOneWays" : "true","ignoreProhibited" : "true",)"
              R"("routeComputeType" : "Routing::ERouteComputeType::Shortest",)"
              R"("routeVehicle" : "Routing::ERouteVehicle::Pedestrian"})");

    // The target starts as a car, with both ignore switches off, so the values read below can only
    // come from the JSON.
    CRouteComputeSettings read(Vehicle(Routing::CarBasic, 90));
    read.DeserializeFromJson(json);
    EXPECT_EQ(read.m_routingSettings.m_eVehicle, Routing::Pedestrian);
    EXPECT_EQ(read.m_routingSettings.m_eRouteComputeType, Routing::Shortest);
    EXPECT_TRUE(read.m_bIgnoreOneWays);
    EXPECT_EQ(read.SpeedLevels()[0], 90);  // not derived again

    // Only the qualified form of a name is recognised, so the short one leaves the vehicle as it
    // was. A switch missing from the object is not kept: it reads as false.
    Root::JSONObject shortName;
    shortName["routeVehicle"] = "CarBasic";
    read.DeserializeFromJson(shortName);
    EXPECT_EQ(read.m_routingSettings.m_eVehicle, Routing::Pedestrian);
    EXPECT_FALSE(read.m_bAvoidsUTurns);
}
}  // namespace
