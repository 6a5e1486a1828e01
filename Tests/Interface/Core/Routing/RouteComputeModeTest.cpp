/*
 * Checks the RouteComputeMode object itself and how engine settings are written into it. The first
 * tests create modes through RouteComputeModeFactory and follow their setters and getters,
 * including the rules that a start time turns traffic off and that a stored dimension is not
 * overwritten. The last one runs ResetModeToDefaultRouteComputeSettings over a table: each case
 * alters a neutral CRoutingSettings, has it written into a mode, then checks the mode and the
 * exact log lines.
 */
#include "Core/Routing/Internal/RouteComptueModeImpl.h"
#include "Core/Routing/RouteComputeMode.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Router;
using namespace std::chrono_literals;

TEST(RouteComputeModeTest, CreatedModeHoldsTheGivenValuesOverThePlainOnes)
{
    // Fastest is passed twice on purpose: the alternatives are kept as a set, so one entry is
    // expected below.
    const RouteComputeMode::Ptr mode = RouteComputeModeFactory::CreateRouteComputeMode(
        ERoutingType::Shortest, ETransportMode::Pedestrian, {ERoutingOption::TollRoads},
        {ERoutingAlternatives::Fastest, ERoutingAlternatives::Fastest});
    EXPECT_EQ(mode->GetRouteComputeType(), ERoutingType::Shortest);
    EXPECT_EQ(mode->GetRouteComputeMode(), ETransportMode::Pedestrian);
    // From here to the speed, the values were not passed to the factory and show what a newly
    // created mode starts with.
    EXPECT_EQ(mode->GetRouteComputeService(), ERoutingService::Automatic);
    EXPECT_EQ(mode->GetNearestAccessiblePointSetup(), ENearestAccessiblePointSetup::AllPoints);
    EXPECT_EQ(mode->GetNearestAccessiblePointStrategy(), ENearestAccessiblePointStrategy::ChangeWaypointTargetRoads);
    EXPECT_TRUE(mode->GetUseTraffic());
    EXPECT_TRUE(mode->GetEnableNearestAccessiblePoint());
    EXPECT_FALSE(mode->GetShouldGenerateExtendedInfo());
    EXPECT_TRUE(mode->GetShouldUseSpeedProfiles());
    EXPECT_TRUE(mode->AreAlternativesEnabled());
    EXPECT_EQ(mode->GetMaxSpeed(), 255);
    EXPECT_EQ(mode->GetGlobalAvoidsRaw(), RouteComputeMode::Options{ERoutingOption::TollRoads});
    EXPECT_EQ(mode->GetAlternativeSetRaw(), RouteComputeMode::Alternatives{ERoutingAlternatives::Fastest});
    EXPECT_TRUE(mode->GetCountryRouteComputeOptionsRaw().empty());
    EXPECT_TRUE(mode->GetDimensionalRestrictionRaw().empty());
}

TEST(RouteComputeModeTest, StartTimeIsNowUntilSetAndThenTurnsTrafficOff)
{
    const RouteComputeMode::Ptr mode =
        RouteComputeModeFactory::CreateRouteComputeMode(ERoutingType::Fastest, ETransportMode::Car, {}, {});
    const auto before = std::chrono::system_clock::now();
    // The mode was created before this moment, so a time stored at creation could fall behind it.
    // While no start time is set, the getter has to read the clock when it is called.
    EXPECT_GE(mode->GetStartTime(), before);
    EXPECT_TRUE(mode->GetUseTraffic());

    // A departure in the past is kept as given, not moved up to the present.
    const std::chrono::system_clock::time_point departure = before - 24h;
    mode->SetStartTime(departure);
    // Asking for traffic after the start time is set does not bring it back, so the order of the
    // two setters does not matter here.
    mode->SetUseTraffic(true);
    EXPECT_EQ(mode->GetStartTime(), departure);
    EXPECT_FALSE(mode->GetUseTraffic());
}

// A code in any letter case names one country ("DE" and "de"), kept in lower case.
TEST(RouteComputeModeTest, CountryEntriesStayUntilRemovedWhole)
{
    const RouteComputeMode::Ptr mode =
        RouteComputeModeFactory::CreateRouteComputeMode(ERoutingType::Fastest, ETransportMode::Car, {}, {});
    mode->AddCountryRouteComputeOption("DE", ERoutingOption::TollRoads);
    mode->AddCountryRouteComputeOption("de", ERoutingOption::Ferries);
    // Stops the test if the spellings were stored apart or not at all, since the lookup with at()
    // would throw on a missing key.
    ASSERT_EQ(mode->GetCountryRouteComputeOptionsRaw().size(), 1u);
    EXPECT_EQ(mode->GetCountryRouteComputeOptionsRaw().at("de"),
              (RouteComputeMode::Options{ERoutingOption::TollRoads, ERoutingOption::Ferries}));
    mode->RemoveCountryRouteComputeOption("De", ERoutingOption::Ferries);
    mode->RemoveCountryRouteComputeOption("de", ERoutingOption::TollRoads);
    // Removing an option from a country without an entry does nothing; in particular it must not
    // create an empty "fr" entry, as the size check shows.
    mode->RemoveCountryRouteComputeOption("fr", ERoutingOption::TollRoads);
    ASSERT_EQ(mode->GetCountryRouteComputeOptionsRaw().size(), 1u);
    // Taking out the last option leaves the country in place with an empty set. Only
    // RemoveAllCountryRouteComputeOption drops the entry itself.
    EXPECT_TRUE(mode->GetCountryRouteComputeOptionsRaw().at("de").empty());
    mode->RemoveAllCountryRouteComputeOption("DE");
    EXPECT_TRUE(mode->GetCountryRouteComputeOptionsRaw().empty());
}

// The default mode holds all sixteen dimensions: a new value only replaces one that was removed.
TEST(RouteComputeModeTest, DefaultModeKeepsAStoredDimensionUntilRemoved)
{
    const RouteComputeMode::Ptr mode = RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    ASSERT_EQ(mode->GetDimensionalRestrictionRaw().size(), 16u);
    const unsigned stored = mode->GetDimensionalRestrictionRaw().at(EVehicleRestrictions::TotalWeight);
    // The value is built from the stored one so that it differs from it whatever the engine's
    // default is; otherwise an overwrite could go unnoticed.
    mode->AddDimensionalRestrictionOption(EVehicleRestrictions::TotalWeight, stored + 40000);
    EXPECT_EQ(mode->GetDimensionalRestrictionRaw().at(EVehicleRestrictions::TotalWeight), stored);
    // Removal erases the entry instead of setting it to zero, which is why the next add takes
    // effect. A caller who wants to change a dimension of the default mode needs this remove and
    // add pair.
    mode->RemoveDimensionalRestrictionOption(EVehicleRestrictions::TotalWeight);
    mode->AddDimensionalRestrictionOption(EVehicleRestrictions::TotalWeight, stored + 40000);
    EXPECT_EQ(mode->GetDimensionalRestrictionRaw().at(EVehicleRestrictions::TotalWeight), stored + 40000);
}

// Engine settings as a default mode, unknown values replaced by the fallbacks with one error line each.
TEST(RouteComputeModeTest, EngineSettingsBecomeTheDefaultMode)
{
    struct Case
    {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; whatever a case
        // needs must come from its argument.
        void (*change)(Routing::CRoutingSettings&);
        void (*expect)(RouteComputeMode&);
        // The complete log expected for the case, in order; an empty list demands that nothing is
        // logged.
        std::vector<std::string> errors;
    };
    const std::string prefix = "E Routing mode initialization: trying to ";
    // A vehicle the engine knows can still be unsupported here: a truck falls back to Car like the
    // unknown vehicle 0, but with a different message. Pedestrian is taken over without an error.
    const Case cases[] = {
        {"pedestrian", [](Routing::CRoutingSettings& s) { s.m_eVehicle = Routing::Pedestrian; },
         [](RouteComputeMode& m) { EXPECT_EQ(m.GetRouteComputeMode(), ETransportMode::Pedestrian); }, {}},
        {"truck", [](Routing::CRoutingSettings& s) { s.m_eVehicle = Routing::TransportTruck; },
         [](RouteComputeMode& m) { EXPECT_EQ(m.GetRouteComputeMode(), ETransportMode::Car); },
         {prefix + "set routing type to unsupported vehicle! Fall back to default."}},
        {"vehicle 0", [](Routing::CRoutingSettings& s) { s.m_eVehicle = Routing::ERouteVehicle(0); },
         [](RouteComputeMode& m) { EXPECT_EQ(m.GetRouteComputeMode(), ETransportMode::Car); },
         {prefix + "set routing type to unknown value! Fall back to default."}},
        {"economic", [](Routing::CRoutingSettings& s) { s.m_eRouteComputeType = Routing::Economic; },
         [](RouteComputeMode& m) { EXPECT_EQ(m.GetRouteComputeType(), ERoutingType::Economic); }, {}},
        {"type 7", [](Routing::CRoutingSettings& s) { s.m_eRouteComputeType = Routing::ERouteComputeType(7); },
         [](RouteComputeMode& m) { EXPECT_EQ(m.GetRouteComputeType(), ERoutingType::Fastest); },
         {prefix + "set routing type to unknown value! Fall back to default."}},
        {"service 9", [](Routing::CRoutingSettings& s) { s.m_eService = Routing::ERouteService(9); },
         [](RouteComputeMode& m) { EXPECT_EQ(m.GetRouteComputeService(), ERoutingService::Automatic); },
         {prefix + "set routing service to unknown value! Fall back to default."}},
        {"NAP 4 and 2",
         [](Routing::CRoutingSettings& s)
         {
             // Both values lie outside their enums, and each gets its own fallback and error line,
             // the setup's first.
             s.m_eNAPSetup = Routing::ENearestAccessiblePointSetup(4);
             s.m_eNAPStrategy = Routing::ENearestAccessiblePointStrategy(2);
         },
         [](RouteComputeMode& m)
         {
             EXPECT_EQ(m.GetNearestAccessiblePointSetup(), ENearestAccessiblePointSetup::AllPoints);
             EXPECT_EQ(m.GetNearestAccessiblePointStrategy(),
                       ENearestAccessiblePointStrategy::ChangeWaypointTargetRoads);
         },
         {prefix + "add unknown NAP setup type! Fall back to default.",
          prefix + "add unknown NAP strategy! Fall back to default."}},
        {"avoids and alternatives",
         [](Routing::CRoutingSettings& s)
         {
             s.m_bAvoidFerries = s.m_bAvoidSpecialArea = true;
             // The unknown alternative 9 is not dropped: it becomes AvoidLongestRoads and logs an
             // error, so the mode still ends up with two alternatives.
             s.m_setAlternativeChoices = {Routing::ERouteAlternativeType::Shortest, Routing::ERouteAlternativeType(9)};
         },
         [](RouteComputeMode& m)
         {
             EXPECT_EQ(m.GetGlobalAvoidsRaw(),
                       (RouteComputeMode::Options{ERoutingOption::Ferries, ERoutingOption::SpecialAreas}));
             EXPECT_EQ(m.GetAlternativeSetRaw(), (RouteComputeMode::Alternatives{
                                                     ERoutingAlternatives::Shortest,
                                                     ERoutingAlternatives::AvoidLongestRoads}));
         },
         {prefix + "add unknown alternative type! Fall back to default."}},
        {"country avoids",
         [](Routing::CRoutingSettings& s)
         {
             // CAvoids::country and the value 64 have no matching option. Together they log one
             // line, and neither adds anything to the mode.
             s.m_mapCountryAvoids = {{Library::CIso("deu"), {Routing::CAvoids::country}},
                                     {Library::CIso("aut"), {Routing::CAvoids::tolls, Routing::CAvoids::unpaved,
                                                             Routing::CAvoids::ECountryAvoid(64)}}};
         },
         [](RouteComputeMode& m)
         {
             // Germany is missing altogether, not present with an empty set, because its one avoid
             // gave no option. Austria keeps its two known avoids despite the unknown third one.
             EXPECT_EQ(m.GetCountryRouteComputeOptionsRaw(),
                       (RouteComputeMode::CountryOptions{
                           {"at", {ERoutingOption::TollRoads, ERoutingOption::UnpavedRoads}}}));
         },
         {prefix + "set unknown avoid type!"}},
        {"dimensions and speed",
         [](Routing::CRoutingSettings& s)
         {
             // The engine's array is filled by number here and read back by name below, which ties
             // index 0 to TotalWeight and index 15 to Height.
             s.m_arrDimensionalRestrictions[0] = 12000;  // kg
             s.m_arrDimensionalRestrictions[15] = 4000;  // mm
             s.m_cbVehicleMaxSpeed = 90;
             s.m_bCanUseTraffic = false;
         },
         [](RouteComputeMode& m)
         {
             EXPECT_EQ(m.GetDimensionalRestrictionRaw().at(EVehicleRestrictions::TotalWeight), 12000u);
             // Lengths are divided by ten on the way into the mode, so 4000 mm reads as 400 cm,
             // while the weight above keeps its number.
             EXPECT_EQ(m.GetDimensionalRestrictionRaw().at(EVehicleRestrictions::Height), 400u);  // cm
             // A dimension of zero is stored too, or at() would throw. Such an entry counts as
             // present and has to be removed before another value can be added.
             EXPECT_EQ(m.GetDimensionalRestrictionRaw().at(EVehicleRestrictions::Width), 0u);
             // The engine's speed of 90 is not taken over; the mode keeps its own 255.
             EXPECT_EQ(m.GetMaxSpeed(), 255);
             EXPECT_FALSE(m.GetUseTraffic());
         },
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts from settings without the engine's defaults and then gives type and vehicle
        // values that convert without an error. Each case's log therefore holds only what its own
        // change causes.
        Routing::CRoutingSettings settings(/*useDefaults=*/false);
        settings.m_eRouteComputeType = Routing::Fastest;
        settings.m_eVehicle = Routing::CarBasic;
        // Runs after the neutral values are set, so a case can replace the type or the vehicle.
        c.change(settings);
        const RouteComputeMode::Ptr mode =
            RouteComputeModeFactory::CreateRouteComputeMode(ERoutingType::Fastest, ETransportMode::Car, {}, {});
        CLogCapture log;
        // Overwrites the existing mode in place, so what the factory call put into it does not
        // survive where the settings say otherwise.
        ResetModeToDefaultRouteComputeSettings(*mode, settings);
        c.expect(*mode);
        EXPECT_EQ(log.Lines(), c.errors);
    }
}
}  // namespace
