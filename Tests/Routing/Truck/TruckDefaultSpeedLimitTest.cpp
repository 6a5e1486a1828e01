/*
 * Checks the speed GetDefaultSpeedLimit gives for a road and vehicle, from the road's own speed
 * and the country's limits. The constructor gives each country one peculiarity, and a case picks
 * it by its iso code. Each case asks twice, in km/h and in the map's units, and the two answers
 * differ only where the map counts in miles.
 */
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "Routing/Truck/TruckFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MorvaTest::Truck::Element;
using MorvaTest::Truck::EVehicle;
using RouteCompute::Truck::CLabelSetTruckProcesser;

// Returned by value, so a country can alter its own copy while "deu" keeps the plain set.
MapReader::CSpeedLimitInfo KilometreLimits()
{
    MapReader::CSpeedLimitInfo limits;
    limits.bPresent = true;
    limits.nCarMotorway = 130;
    limits.nCarOther = 100;
    limits.nBuiltUp = 50;
    limits.nBuiltUpMotorwayLight = 80;
    limits.nBuiltUpMotorwayHeavy = 60;
    limits.nMotorwayLight = 110;
    limits.nOtherLight = 90;
    limits.nMotorwayHeavy = 80;
    limits.nOtherHeavy = 60;
    limits.nCamperMotorway = 100;
    limits.fWeightThresholdTonnes = 7.5f;
    return limits;
}

class TruckDefaultSpeedLimitTest : public ::testing::Test
{
protected:
    TruckDefaultSpeedLimitTest()
    {
        m_facts.m_limits[Library::CIso("deu")] = KilometreLimits();
        // With this flag, road class 0 counts as a motorway if the road is one-way and not a ramp:
        // 80 for the heavy truck. Two-way roads and ramps get the limit for other roads, 60.
        MapReader::CSpeedLimitInfo byClass = KilometreLimits();
        byClass.bMotorwayByRoadClass = true;
        m_facts.m_limits[Library::CIso("aut")] = byClass;
        // A heavy limit of 0 means none is given; the truck then gets the car's 130, not the light
        // truck's 110.
        MapReader::CSpeedLimitInfo noHeavy = KilometreLimits();
        noHeavy.nMotorwayHeavy = 0;
        m_facts.m_limits[Library::CIso("che")] = noHeavy;
        // The 12 t truck is expected to get the 65 here; 65 mph is 104.6 km/h, rounded to 105.
        MapReader::CSpeedLimitInfo miles;
        miles.bPresent = miles.bMph = miles.bMapMph = true;
        miles.nCarMotorway = 70;
        miles.nCarOther = 55;
        miles.nMotorwayLight = 65;
        m_facts.m_limits[Library::CIso("usa")] = miles;
        // Limits in km/h on a map in miles: the 80 stays 80 in km/h and becomes 49.7, rounded to
        // 50, in map units. The country is not in m_mileMaps, so bMapMph alone brings this about.
        MapReader::CSpeedLimitInfo kilometresOnMileMap = KilometreLimits();
        kilometresOnMileMap.bMapMph = true;
        m_facts.m_limits[Library::CIso("irl")] = kilometresOnMileMap;
        // The values stay filled in, so the expected 0 shows that bPresent decides whether they
        // count.
        MapReader::CSpeedLimitInfo absent = KilometreLimits();
        absent.bPresent = false;
        m_facts.m_limits[Library::CIso("ita")] = absent;
        // "gbr" has no limits at all; it serves the car whose own speed of 50 mph becomes 80 km/h.
        m_facts.m_mileMaps = {Library::CIso("gbr"), Library::CIso("usa")};
    }

    MorvaTest::Truck::MapFacts m_facts;
};

TEST_F(TruckDefaultSpeedLimitTest, OwnSpeedOrTheCountrysLimitForTheRoadAndVehicle)
{
    constexpr int speed = MapReader::SpeedRestriction;
    constexpr int motorway = MapReader::ControlledAccess;
    constexpr int builtUp = MapReader::Urban;
    struct Case
    {
        const char* name;
        EVehicle vehicle;
        uint32_t kilograms;
        std::vector<std::pair<int, int>> attributes;
        const char* iso;
        int32_t kmh;
        int32_t mapUnits;
    };
    // A truck of exactly 7500 kg is already heavy. On a motorway the lower of own speed and limit
    // counts, as with 70 against 110. On a built-up road the own speed replaces the country's 50
    // even when higher, so 70 stays 70.
    const Case cases[] = {
        {"car, own speed on a mile map", EVehicle::Car, 0, {{speed, 50}}, "gbr", 80, 50},
        {"car, own speed", EVehicle::Car, 0, {{speed, 50}}, "deu", 50, 50},
        {"car, motorway", EVehicle::Car, 0, {{motorway, 1}}, "deu", 130, 130},
        {"car, built-up", EVehicle::Car, 0, {{builtUp, 1}}, "deu", 50, 50},
        {"heavy truck, motorway", EVehicle::Truck, 12000, {{motorway, 1}}, "deu", 80, 80},
        {"light truck, motorway", EVehicle::Truck, 5000, {{motorway, 1}}, "deu", 110, 110},
        {"truck of the weight threshold", EVehicle::Truck, 7500, {{motorway, 1}}, "deu", 80, 80},
        {"light truck, motorway of 70", EVehicle::Truck, 5000, {{motorway, 1}, {speed, 70}}, "deu", 70, 70},
        {"heavy truck, built-up motorway", EVehicle::Truck, 12000, {{motorway, 1}, {builtUp, 1}}, "deu", 60, 60},
        {"truck, built-up road of 40", EVehicle::Truck, 12000, {{builtUp, 1}, {speed, 40}}, "deu", 40, 40},
        {"truck, built-up road of 70", EVehicle::Truck, 12000, {{builtUp, 1}, {speed, 70}}, "deu", 70, 70},
        {"truck, built-up road", EVehicle::Truck, 12000, {{builtUp, 1}}, "deu", 50, 50},
        {"heavy truck, other road", EVehicle::Truck, 12000, {}, "deu", 60, 60},
        {"truck, country without limits", EVehicle::Truck, 12000, {}, "fra", 0, 0},
        {"truck, limits not present", EVehicle::Truck, 12000, {{motorway, 1}}, "ita", 0, 0},
        {"truck, no heavy limit: the car's", EVehicle::Truck, 12000, {{motorway, 1}}, "che", 130, 130},
        {"truck, motorway by class, one-way",
         EVehicle::Truck,
         12000,
         {{MapReader::RoadClass, 0}, {MapReader::DirectionTraffic, 1}},
         "aut",
         80,
         80},
        {"truck, motorway by class, both ways", EVehicle::Truck, 12000, {{MapReader::RoadClass, 0}}, "aut", 60, 60},
        {"truck, motorway by class, ramp",
         EVehicle::Truck,
         12000,
         {{MapReader::RoadClass, 0}, {MapReader::DirectionTraffic, 1}, {MapReader::Ramp, 1}},
         "aut",
         60,
         60},
        {"truck, limits in miles", EVehicle::Truck, 12000, {{motorway, 1}}, "usa", 105, 65},
        {"truck, limits in km/h on a mile map", EVehicle::Truck, 12000, {{motorway, 1}}, "irl", 80, 50},
        {"camper, motorway", EVehicle::Camper, 3000, {{motorway, 1}}, "deu", 100, 100},
        {"camper, motorway of 70", EVehicle::Camper, 3000, {{motorway, 1}, {speed, 70}}, "deu", 70, 70},
        {"camper, own speed off motorways", EVehicle::Camper, 3000, {{speed, 60}}, "fra", 60, 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MorvaTest::Truck::TruckOptions options(c.vehicle);
        options.m_dimensions[MapReader::LogisticAttribute::TotalWeight] = c.kilograms;
        const CGraphElement element = Element(c.attributes, c.iso);
        // The function is static and takes the facts as an argument, so no processor or settings
        // are needed.
        EXPECT_EQ(CLabelSetTruckProcesser::GetDefaultSpeedLimit(element, options, /*inKmh=*/true, m_facts), c.kmh);
        EXPECT_EQ(CLabelSetTruckProcesser::GetDefaultSpeedLimit(element, options, /*inKmh=*/false, m_facts),
                  c.mapUnits);
    }
}
}  // namespace
