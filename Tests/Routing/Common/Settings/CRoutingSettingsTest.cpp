/*
 * Checks how the routing settings record comes out of the settings store, goes back into it, and
 * answers questions about trucks, loads and dimensions. The store tests share a fixture: each sets
 * up the stored state first, by writing a section or saving a record, and then calls the static
 * load, which reads that state. Loading has two outcomes: a missing or unreadable section gives
 * the fallback values, while a readable one gives a plain record changed only by the keys it
 * names. The remaining tests build the record directly and need no store.
 */
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include "Routing/Support/RoutingSettingsStore.h"

#include "MapReader/Source/MapReader/Logistic/ILogisticOptions.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Routing::CRoutingSettings;
using CRoutingSettingsTest = RoutingTest::RoutingSettingsStore;

TEST_F(CRoutingSettingsTest, WithoutASectionTheFallbackValuesApply)
{
    // The capture must exist before the load, because the error it counts is logged during that
    // call.
    CLogCapture log;
    const CRoutingSettings settings = CRoutingSettings::LoadFromSettingsStore();
    EXPECT_EQ(log.Count("E Unable to deserialize CRoutingSettings"), 1u);
    EXPECT_EQ(settings.m_eVehicle, Routing::CarBasic);
    EXPECT_EQ(settings.m_eRouteComputeType, Routing::Fastest);
    EXPECT_EQ(settings.m_eService, Routing::Automatic);
    EXPECT_EQ(settings.m_eFuelType, Routing::Diesel);
    EXPECT_EQ(settings.m_bTunnelCategory, Routing::Unknown);
    EXPECT_EQ(settings.GetADRCode(), 0u);
    EXPECT_EQ(settings.m_dwVehicleAxles, 2u);
    EXPECT_EQ(settings.m_dwMaxUTurnLength, 500u);
    EXPECT_EQ(settings.GetMaxSpeed(), 205);
    EXPECT_TRUE(settings.m_bComputeAlternatives);
    EXPECT_TRUE(settings.m_bAvoidUnPavedRoads);
    EXPECT_TRUE(settings.m_bUseSpeedProfiles);
    EXPECT_TRUE(settings.m_bCanUseTraffic);
    EXPECT_TRUE(settings.m_EnableNAP);
    EXPECT_EQ(settings.m_eNAPSetup, Routing::AllPoints);
    EXPECT_EQ(settings.m_setAlternativeChoices, CRoutingSettings::AlternativeChoices{Routing::ERouteAlternativeType::Avoid});
    // A 10 t truck, 2.45 m wide.
    EXPECT_EQ(settings.GetDimensionalRestriction(Routing::TotalWeight), 10000u);
    EXPECT_EQ(settings.GetDimensionalRestriction(Routing::Width), 2450u);
}

// A section that can be read does not bring in the fallback values: the speed stays 0 instead of
// 205 and the speed profiles stay off. Traffic and the single alternative choice are there in both
// cases, so they come from the plain record too.
TEST_F(CRoutingSettingsTest, ASectionNamingNothingKeepsThePlainRecord)
{
    WriteRoutingSection("");
    const CRoutingSettings settings = CRoutingSettings::LoadFromSettingsStore();
    EXPECT_EQ(settings.m_eVehicle, Routing::ERouteVehicle(0));
    EXPECT_FALSE(settings.m_bUseSpeedProfiles);
    EXPECT_TRUE(settings.m_bCanUseTraffic);
    EXPECT_EQ(settings.GetMaxSpeed(), 0);
    EXPECT_EQ(settings.m_setAlternativeChoices.size(), 1u);
}

TEST_F(CRoutingSettingsTest, StoredKeysReadTheirQualifiedConstantsAndFixedArrays)
{
    // The keys are matched as the store spells them, not by member name: trailer_axels fills
    // m_dwTrailerAxles, arrive_in_direction fills m_bArriveInDrivingSide and tunnelB the tunnel
    // category. Tidying a spelling here would stop the key from reaching its member.
    WriteRoutingSection(R"(<vehicle value="Routing::ERouteVehicle::Pedestrian"/>
        <vehicle_max_speed value="90"/>
        <trailer_axels value="3"/>
        <arrive_in_direction value="FALSE"/>
        <tunnelB value="Routing::ETunnelType::TunnelCategoryD"/>
        <vehicle_restrictions size="16"><data value="1"/><data value="2"/><data value="3"/></vehicle_restrictions>
        <truck_speed_seetings size="256"><data value="7.5"/></truck_speed_seetings>
        <turn_preference_setting><turn_preference value="Routing::ETurnPreference::NoPreference"/>
          <turn_penalty value="0.5"/></turn_preference_setting>)");
    const CRoutingSettings settings = CRoutingSettings::LoadFromSettingsStore();
    EXPECT_EQ(settings.m_eVehicle, Routing::Pedestrian);
    // The section leaves this key out, so it stays 0, which no constant has. A failed section
    // would show Fastest here, so this also proves that the section itself was read.
    EXPECT_EQ(settings.m_eRouteComputeType, Routing::ERouteComputeType(0));
    EXPECT_EQ(settings.GetMaxSpeed(), 90);
    EXPECT_EQ(settings.m_dwTrailerAxles, 3u);
    EXPECT_FALSE(settings.m_bArriveInDrivingSide);
    // The code is a single bit chosen by the tunnel category: D gives bit 24, and C, in the
    // snapshot test below, bit 23.
    EXPECT_EQ(settings.GetADRCode(), 1u << 24);
    // The list declares 16 places but gives three numbers: they fill indexes 0 to 2 in order, and
    // the places after them, up to index 15, stay 0.
    EXPECT_EQ(settings.m_arrDimensionalRestrictions[2], 3u);
    EXPECT_EQ(settings.m_arrDimensionalRestrictions[15], 0u);
    // The 7.5 in the section does not reach this table, yet its key does not fail the section
    // either.
    EXPECT_EQ(settings.m_lpTruckParams[0], 0.0);
    EXPECT_EQ(settings.m_turnPreference.GetPreference(), Routing::NoPreference);
    EXPECT_DOUBLE_EQ(settings.m_turnPreference.m_penalty, 0.5);
}

// A member that cannot be read fails the section, whose members then all take the fallback values.
TEST_F(CRoutingSettingsTest, AMemberThatCannotBeReadFailsTheSection)
{
    // One fault each: an array declared with 15 places instead of 16, a constant without its
    // qualifying names, and a qualified constant whose namespace has the wrong case.
    for (const char* bad : {R"(<vehicle_restrictions size="15"><data value="1"/></vehicle_restrictions>)",
                            R"(<route_compute_type value="Shortest"/>)",
                            R"(<fuel_type value="routing::EFuelTypes::LPG"/>)"})
    {
        SCOPED_TRACE(bad);
        // The readable vehicle comes before the bad member, so a load that kept what it had read
        // up to the failure would show Taxi instead of the fallback CarBasic.
        WriteRoutingSection(std::string(R"(<vehicle value="Routing::ERouteVehicle::Taxi"/>)") + bad);
        CLogCapture log;
        const CRoutingSettings settings = CRoutingSettings::LoadFromSettingsStore();
        EXPECT_EQ(settings.m_eVehicle, Routing::CarBasic);
        EXPECT_EQ(settings.m_eRouteComputeType, Routing::Fastest);
        // The fallback weight, not the 1 that the first bad section lists for this place.
        EXPECT_EQ(settings.m_arrDimensionalRestrictions[0], 10000u);
    }
}

TEST_F(CRoutingSettingsTest, SavedSettingsReadBackAndLeaveTheTruckTableOut)
{
    CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::TransportTruck;
    settings.m_eRouteComputeType = Routing::Economic;  // 0, no constant, would be written empty and fail the read
    settings.m_cbVehicleMaxSpeed = 205;
    settings.SetDimensionalRestriction(Routing::Height, 4000);
    settings.m_lpTruckParams[3] = 1.5;
    ASSERT_TRUE(Store().Save(Root::CString("Routing"), settings));
    // The raw text is checked as well as the round trip, since a writer and reader that shared a
    // mistake would still agree with each other.
    const std::string saved = m_roots.Folder().ReadFile("data/sdk/settings.xml");
    EXPECT_NE(saved.find(R"(value="Routing::ERouteVehicle::TransportTruck")"), std::string::npos);
    EXPECT_NE(saved.find(R"(value="205")"), std::string::npos);
    EXPECT_NE(saved.find(R"(value="4000")"), std::string::npos);  // millimetres, as the file keeps them
    EXPECT_EQ(saved.find("truck_speed_seetings"), std::string::npos);

    const CRoutingSettings read = CRoutingSettings::LoadFromSettingsStore();
    EXPECT_EQ(read.m_eVehicle, Routing::TransportTruck);
    EXPECT_EQ(read.GetDimensionalRestriction(Routing::Height), 4000u);
    // The 1.5 set before saving is lost by design of the format: the table is not written, so a
    // loaded record starts with zeros.
    EXPECT_EQ(read.m_lpTruckParams[3], 0.0);
}

TEST(CRoutingSettingsTruck, DecisionsFollowTheVehicleThenTheMode)
{
    CRoutingSettings settings(false);
    const struct
    {
        Routing::ERouteVehicle vehicle;
        Routing::ETruckMode mode;
        // The expected answers. A truck, car, bus or delivery truck settles them whatever the
        // mode: a bus in Van mode still counts as a camper. For a pedestrian, a bicycle or the
        // unlisted value 42 the mode decides, so 42 in Van mode is a van.
        bool truck, van, camper;
    } cases[] = {
        {Routing::TransportTruck, Routing::Car, true, false, false},
        {Routing::CarBasic, Routing::Truck, false, false, false},
        {Routing::Pedestrian, Routing::Truck, true, false, false},
        {Routing::PublicBus, Routing::Van, false, false, true},
        {Routing::DeliveryTruck, Routing::Camper, false, true, false},
        {Routing::Bicycle, Routing::Camper, false, false, true},
        {Routing::ERouteVehicle(42), Routing::Van, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.vehicle << " in mode " << c.mode);
        // The record is shared by the cases, so the mode has to be set anew before each round of
        // questions. The vehicle asked about is the argument, and m_eVehicle is left alone.
        settings.SetRoutingMode(c.mode);
        EXPECT_EQ(settings.IsUsingTruckAttrib(c.vehicle), c.truck);
        EXPECT_EQ(settings.IsVan(c.vehicle), c.van);
        EXPECT_EQ(settings.IsCamper(c.vehicle), c.camper);
        EXPECT_EQ(settings.IsOnlyDimRest(c.vehicle), c.camper);
    }
    settings.SetUseTruckAtt(false);
    EXPECT_EQ(settings.GetRoutingMode(), Routing::Truck);
}

// Every kind holds one number, kilograms or millimetres, which the setter stores, the getter reads and the truck
// rules get as they are: a 2.45 m width is 2450 wherever it is read.
TEST(CRoutingSettingsTruck, EachDimensionIsTheOneNumberEveryReaderGets)
{
    CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::TransportTruck;
    // Each kind gets a different number, kind 3 for instance 2000 + 3 * 150 = 2450, so a mix-up
    // between two kinds cannot go unnoticed.
    for (uint32_t kind = 0; kind < CRoutingSettings::kDimensionKinds; ++kind)
        settings.SetDimensionalRestriction(Routing::ETruckDimensionalRestrictions(kind), 2000 + kind * 150);
    // Taken only after the loop has stored the numbers, because the options do not follow later
    // changes to the record.
    const auto options = settings.GetLogisticOptions(Routing::TransportTruck);
    for (uint32_t kind = 0; kind < CRoutingSettings::kDimensionKinds; ++kind)
    {
        SCOPED_TRACE(kind);
        const uint32_t value = 2000 + kind * 150;
        EXPECT_EQ(settings.m_arrDimensionalRestrictions[kind], value);
        EXPECT_EQ(settings.GetDimensionalRestriction(Routing::ETruckDimensionalRestrictions(kind)), value);
        // The same index is cast to the map reader's enum, so both enums must number the dimension
        // kinds alike.
        EXPECT_EQ(options->GetDimensionalRestriction(MapReader::LogisticAttribute::EType(kind)), value);
    }
    // Kind 16 lies just past the last index, 15: the 5 is not kept and the getter answers 0.
    settings.SetDimensionalRestriction(Routing::ETruckDimensionalRestrictions(16), 5);
    EXPECT_EQ(settings.GetDimensionalRestriction(Routing::ETruckDimensionalRestrictions(16)), 0u);
}

// Bit 0 is a class that endangers water, bit 1 another dangerous good (as the maps' bans sort them).
TEST(CRoutingSettingsTruck, LoadsAddUp)
{
    CRoutingSettings settings(false);
    settings.SetLoadRestriction(0x1, false);
    // With false the new bits join those already held, 0x1 and 0x2 giving 0x3; with true, as
    // below, they replace them, so the water bit goes.
    settings.SetLoadRestriction(0x2, false);
    EXPECT_EQ(settings.GetLoadRestriction(), 0x3u);
    EXPECT_TRUE(settings.HasDangerousFlag());
    EXPECT_TRUE(settings.HasWaterFlag());
    settings.SetLoadRestriction(0x2, true);
    EXPECT_EQ(settings.GetLoadRestriction(), 0x2u);
    EXPECT_TRUE(settings.HasDangerousFlag());
    EXPECT_FALSE(settings.HasWaterFlag());
}

TEST(CRoutingSettingsTruck, LogisticOptionsAreASnapshotOfTheRecord)
{
    CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::TransportTruck;
    settings.m_bTunnelCategory = Routing::TunnelCategoryC;
    settings.SetDimensionalRestriction(Routing::Height, 4000);
    const auto options = settings.GetLogisticOptions(Routing::CarBasic);
    // Changed after the options were taken, which must still report 4000.
    settings.SetDimensionalRestriction(Routing::Height, 1);
    EXPECT_EQ(options->GetVehicleType(), 16);
    // Two vehicles are in play: the type comes from the record's transport truck, but the truck
    // decision follows the CarBasic passed to the call.
    EXPECT_FALSE(options->IsUsingTruckAttributes());
    EXPECT_EQ(options->GetADRCode(), 1u << 23);
    EXPECT_EQ(options->GetDimensionalRestriction(MapReader::LogisticAttribute::Height), 4000u);
    EXPECT_EQ(options->GetDimensionalRestriction(MapReader::LogisticAttribute::LoadRestriction), 0u);
}

TEST(CRoutingSettingsNap, PedestriansNeverUseTheVehicleNearestAccessiblePoint)
{
    CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::Pedestrian;
    EXPECT_FALSE(settings.IsUsingVehicleNAP());
    // Only the vehicle changes between the two checks, so the difference in the answer is due to
    // it alone.
    settings.m_eVehicle = Routing::CarBasic;
    EXPECT_TRUE(settings.IsUsingVehicleNAP());
}
}  // namespace
