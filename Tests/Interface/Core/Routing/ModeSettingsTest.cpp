/*
 * Checks how SettingsFromMode turns a RouteComputeMode into the engine's CRoutingSettings. The
 * tests build a mode through RouteComputeModeFactory, change it with its setters, convert it and
 * compare the result with fixed values or with CRoutingSettings::GetDefaultSettings(). Values
 * outside an enum are made by casting integers, to pin down whether the conversion drops them,
 * keeps the engine's default or picks a fallback. Where log lines belong to the expected result,
 * the CLogCapture is created after the mode is filled and before it is converted, so that it sees
 * the conversion's own output.
 */
#include "Core/Routing/ModeSettings.h"
#include "Core/Routing/RouteComputeMode.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Router;
using Routing::CRoutingSettings;
using AlternativeKinds = CRoutingSettings::AlternativeChoices;

// Starts with no avoids, alternatives or dimensional restrictions, so a test sees just what it
// adds. The default mode would not do for the dimension cases: it already holds all sixteen, and
// adding a dimension does not replace a stored one.
RouteComputeMode::Ptr PlainMode()
{
    return RouteComputeModeFactory::CreateRouteComputeMode(ERoutingType::Fastest, ETransportMode::Car, {}, {});
}

// The default mode gives back the engine's defaults, but for the maximum speed and whether alternatives run.
TEST(ModeSettingsTest, DefaultModeGivesBackTheEngineDefaults)
{
    const CRoutingSettings& defaults = CRoutingSettings::GetDefaultSettings();
    const CRoutingSettings settings = SettingsFromMode(RouteComputeModeFactory::CreateDefaultRouteComputeMode());
    EXPECT_EQ(settings.m_eRouteComputeType, defaults.m_eRouteComputeType);
    // A mode built from engine settings keeps pedestrian and turns other vehicles into a car, and
    // a car converts to CarBasic. An engine default of TransportTruck would thus come back as
    // CarBasic.
    EXPECT_EQ(settings.m_eVehicle, defaults.m_eVehicle == Routing::Pedestrian ? Routing::Pedestrian : Routing::CarBasic);
    EXPECT_EQ(settings.m_eService, defaults.m_eService);
    EXPECT_EQ(settings.m_bAvoidTollRoads, defaults.m_bAvoidTollRoads);
    EXPECT_EQ(settings.m_bAvoidFerries, defaults.m_bAvoidFerries);
    EXPECT_EQ(settings.m_arrDimensionalRestrictions, defaults.m_arrDimensionalRestrictions);
    EXPECT_EQ(settings.m_EnableNAP, defaults.m_EnableNAP);
    EXPECT_EQ(settings.m_eNAPSetup, defaults.m_eNAPSetup);
    EXPECT_EQ(settings.m_eNAPStrategy, defaults.m_eNAPStrategy);
    EXPECT_EQ(settings.m_bCanUseTraffic, defaults.m_bCanUseTraffic);
    EXPECT_EQ(settings.m_bUseSpeedProfiles, defaults.m_bUseSpeedProfiles);
    EXPECT_EQ(settings.m_setAlternativeChoices, defaults.m_setAlternativeChoices);
    // The flag is derived from whether the mode asks for alternatives, not copied from the
    // engine's own flag.
    EXPECT_EQ(settings.m_bComputeAlternatives, !defaults.m_setAlternativeChoices.empty());
    // 255 is the mode's own starting speed; the engine's m_cbVehicleMaxSpeed is not taken over
    // into a default mode.
    EXPECT_EQ(settings.GetMaxSpeed(), 255);
}

TEST(ModeSettingsTest, AlternativesRunOnlyWhenEnabledAndAsked)
{
    struct Case
    {
        bool enabled;
        std::vector<ERoutingAlternatives> asked;
        AlternativeKinds kinds;
        // Follows the asked list and the switch, not the translated kinds: the unknown alternative
        // 7 yields no kind, yet the list is not empty, so the computation is still turned on.
        bool compute;
    };
    const std::vector<ERoutingAlternatives> shortestAndAvoid{ERoutingAlternatives::Shortest,
                                                             ERoutingAlternatives::AvoidLongestRoads};
    const Case cases[] = {
        {true, {}, {}, false},
        {false, shortestAndAvoid, {}, false},
        {true, shortestAndAvoid,
         {Routing::ERouteAlternativeType::Shortest, Routing::ERouteAlternativeType::Avoid}, true},
        {true, {ERoutingAlternatives(7)}, {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.asked.size());
        const RouteComputeMode::Ptr mode = RouteComputeModeFactory::CreateRouteComputeMode(
            ERoutingType::Fastest, ETransportMode::Car, {}, c.asked);
        // A created mode has alternatives enabled, so the disabled case has to switch them off
        // explicitly.
        mode->EnableAlternatives(c.enabled);
        const CRoutingSettings settings = SettingsFromMode(mode);
        EXPECT_EQ(settings.m_setAlternativeChoices, c.kinds);
        EXPECT_EQ(settings.m_bComputeAlternatives, c.compute);
    }
}

TEST(ModeSettingsTest, TransportModesBecomeVehicles)
{
    const Routing::ERouteVehicle defaultVehicle = CRoutingSettings::GetDefaultSettings().m_eVehicle;
    struct Case
    {
        // A plain int, so that the table can also hold 11, which lies past the known transport
        // modes.
        int mode;
        Routing::ERouteVehicle vehicle;
        size_t errors;
    };
    // The two odd values take different paths: 0 gives CarBasic and logs one error, while 11 keeps
    // the engine's default vehicle without that error line.
    const Case cases[] = {
        {0, Routing::CarBasic, 1},       {1, Routing::Pedestrian, 0},        {2, Routing::Bicycle, 0},
        {3, Routing::CarBasic, 0},       {4, Routing::CarAdvanced, 0},       {5, Routing::PublicBus, 0},
        {6, Routing::Taxi, 0},           {7, Routing::HighOccupancyVehicle, 0}, {8, Routing::TransportTruck, 0},
        {9, Routing::DeliveryTruck, 0},  {10, Routing::EmergencyVehicle, 0}, {11, defaultVehicle, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        const RouteComputeMode::Ptr mode = PlainMode();
        mode->SetRouteComputeMode(ETransportMode(c.mode));
        CLogCapture log;
        EXPECT_EQ(SettingsFromMode(mode).m_eVehicle, c.vehicle);
        EXPECT_EQ(log.Count("E Unknown routing vehicle type"), c.errors);
    }
}

TEST(ModeSettingsTest, AvoidsAreSetEverywhereAndPerCountry)
{
    const RouteComputeMode::Ptr mode = PlainMode();
    mode->AddGlobalAvoidOption(ERoutingOption::TollRoads);
    // An unknown option is accepted by the mode and turns on none of the avoid flags checked
    // below.
    mode->AddGlobalAvoidOption(ERoutingOption(7));
    mode->AddCountryRouteComputeOption("de", ERoutingOption::TollRoads);
    mode->AddCountryRouteComputeOption("de", ERoutingOption(9));
    mode->AddCountryRouteComputeOption("", ERoutingOption::Ferries);
    const CRoutingSettings settings = SettingsFromMode(mode);
    EXPECT_TRUE(settings.m_bAvoidTollRoads);
    EXPECT_FALSE(settings.m_bAvoidFerries || settings.m_bAvoidMotorways || settings.m_bAvoidSpecialArea ||
                 settings.m_bAvoidUnPavedRoads);
    // The two-letter "de" becomes the key "deu". Unlike the unknown global option, the unknown
    // country option 9 leaves a trace: it is stored as CAvoids::none beside the tolls.
    EXPECT_EQ(settings.m_mapCountryAvoids,
              (CRoutingSettings::CountryAvoids{{Library::CIso("deu"), {Routing::CAvoids::tolls, Routing::CAvoids::none}},
                                               {Library::CIso::GetInvalid(), {Routing::CAvoids::ferries}}}));

    // The mode takes any country text; a code that cannot be resolved surfaces only at conversion,
    // as an exception. Callers of SettingsFromMode must be ready for it.
    mode->AddCountryRouteComputeOption("zz", ERoutingOption::Ferries);
    CLogCapture log;
    EXPECT_THROW(SettingsFromMode(mode), std::invalid_argument);
}

// The mode's kilograms and centimetres become the maps' kilograms and millimetres, which the route search compares
// with the roads' limits: a 4.00 m truck is 4000 mm high, a 40 t one 40000 kg heavy.
TEST(ModeSettingsTest, TruckDimensionsBecomeTheMapsForm)
{
    // Weights pass through unchanged and lengths are multiplied by ten, so 1650 becomes 16500. The
    // largest width stays at 4294967295, because ten times that does not fit into 32 bits and
    // would wrap to 4294967286.
    const struct
    {
        EVehicleRestrictions kind;
        unsigned int value;
        uint32_t stored;
    } cases[] = {
        {EVehicleRestrictions::TotalWeight, 40000, 40000u},   {EVehicleRestrictions::UnladenWeight, 7, 7u},
        {EVehicleRestrictions::Height, 400, 4000u},           {EVehicleRestrictions::TotalLength, 1650, 16500u},
        {EVehicleRestrictions::Width, 4294967295u, 4294967295u},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const RouteComputeMode::Ptr mode = PlainMode();
        mode->AddDimensionalRestrictionOption(c.kind, c.value);
        // The public enum value is used directly as the index into the engine's array, so both
        // numberings must stay the same, for example TotalWeight at 0 and Height at 15.
        EXPECT_EQ(SettingsFromMode(mode).m_arrDimensionalRestrictions[static_cast<size_t>(c.kind)], c.stored);
    }
    const RouteComputeMode::Ptr defaults = RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    const CRoutingSettings& engine = CRoutingSettings::GetDefaultSettings();
    // Checks the way back, from engine to mode. Whole centimetres times ten can only match an
    // engine default that is a multiple of ten millimetres.
    EXPECT_EQ(defaults->GetDimensionalRestrictionRaw().at(EVehicleRestrictions::Height) * 10,
              engine.m_arrDimensionalRestrictions[Routing::Height]);
    EXPECT_EQ(defaults->GetDimensionalRestrictionRaw().at(EVehicleRestrictions::TotalWeight),
              engine.m_arrDimensionalRestrictions[Routing::TotalWeight]);
}

TEST(ModeSettingsTest, ValuesOutOfRangeKeepDefaultsOrFallBack)
{
    const CRoutingSettings& defaults = CRoutingSettings::GetDefaultSettings();
    const RouteComputeMode::Ptr mode = PlainMode();
    mode->SetRouteComputeType(ERoutingType(5));
    mode->SetRouteComputeService(ERoutingService(8));
    mode->AddDimensionalRestrictionOption(EVehicleRestrictions(16), 5);
    mode->SetNearestAccessiblePointSetup(ENearestAccessiblePointSetup(4));
    mode->SetNearestAccessiblePointStrategy(ENearestAccessiblePointStrategy(2));
    // A set start time wins over the traffic switch, even though SetUseTraffic(true) comes after
    // it; m_bCanUseTraffic is therefore expected to be false.
    mode->SetStartTime(std::chrono::system_clock::now());
    mode->SetUseTraffic(true);
    mode->SetMaxSpeed(90);
    CLogCapture log;
    const CRoutingSettings settings = SettingsFromMode(mode);
    EXPECT_EQ(settings.m_eRouteComputeType, defaults.m_eRouteComputeType);
    EXPECT_EQ(settings.m_eService, defaults.m_eService);
    // The two NAP values fall back to fixed constants, whereas the unknown type and service above
    // leave the engine's defaults in place.
    EXPECT_EQ(settings.m_eNAPSetup, Routing::AllPoints);
    EXPECT_EQ(settings.m_eNAPStrategy, Routing::ChangeWaypointTargetRoads);
    EXPECT_FALSE(settings.m_bCanUseTraffic);
    EXPECT_EQ(settings.GetMaxSpeed(), 90);
    // Compares the whole log, so the unknown type, service and dimension must pass without a line,
    // and the setup error must come before the strategy error.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "E Inconsistency detected between routing mode and routing settings - NAP setup "
                               "strategy. Fall back to default",
                               "E Inconsistency detected between routing mode and routing settings - NAP overall "
                               "strategy. Fall back to default"}));
}
}  // namespace
