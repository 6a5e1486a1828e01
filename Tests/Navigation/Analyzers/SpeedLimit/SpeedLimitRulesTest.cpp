/*
 * Checks the speed limit rules with plain numbers: turning a raw limit into a speed, picking the
 * limit that holds among conditional ones, and warning of speeding. The first two are single
 * static calls on CSpeedLimitTask. The third feeds a SpeedingWarning step by step together with
 * the info of the step before, so the order of the steps in a case matters.
 */
#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitAnalyzer.h"
#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitTask.h"

#include <gtest/gtest.h>

#include <vector>

// The rules of the speed limit that need no map: raw limits in the map's units, the limit that holds among the
// time-dependent ones, and when speeding is warned of.
namespace
{
using Navigation::CSpeedLimitAnalyzer;
using Navigation::CSpeedLimitInfo;
using Navigation::CSpeedLimitTask;
using Condition = MapReader::ConditionSpeed;

// SpeedT counts in metres per second, so 50 km/h becomes about 13.89.
Library::SpeedT<double> Kmh(double kmh)
{
    return Library::SpeedT<double>(kmh / 3.6);
}

TEST(SpeedLimitRulesTest, ARawLimitIsReadInTheUnitsOfItsMap)
{
    EXPECT_DOUBLE_EQ(CSpeedLimitTask::RawToSpeed(50, 0).value(), 13.88888888888889);
    // Unit 1 is miles per hour: 50 / 2.2369 is about 22.35 m/s, where unit 0 gives 50 / 3.6.
    EXPECT_DOUBLE_EQ(CSpeedLimitTask::RawToSpeed(50, 1).value(), 50 / 2.236936292054402);
    EXPECT_EQ(CSpeedLimitTask::RawToSpeed(0, 0).value(), 0.0);
}

TEST(SpeedLimitRulesTest, TheLastPlainTimeDomainLimitHoldsAndTheOthersAreConditions)
{
    // The plain limit of 100 gives way to 80 and then to 70, while the 60 of the other condition
    // is only listed and does not touch m_speed.
    const CSpeedLimitTask::ElementSpeedRestriction held =
        CSpeedLimitTask::Restriction(Kmh(100.0), true,
                                     {{Condition::ECondition(5), Kmh(60.0)},
                                      {Condition::TimeDomain, Kmh(80.0)},
                                      {Condition::TimeDomain, Kmh(70.0)}});
    EXPECT_EQ(held.m_speed.value(), Kmh(70.0).value());
    EXPECT_TRUE(held.m_bInCity);
    ASSERT_EQ(held.m_conditions.size(), 1u);
    EXPECT_EQ(held.m_conditions[0].m_eCondition, Condition::ECondition(5));
    EXPECT_EQ(held.m_conditions[0].m_speed.value(), Kmh(60.0).value());

    // Neither a limit of its own nor one in force: none.
    EXPECT_EQ(CSpeedLimitTask::Restriction(Kmh(0.0), false, {{Condition::ECondition(7), Kmh(30.0)}}).m_speed.value(),
              0.0);
}

TEST(SpeedLimitRulesTest, SpeedingIsWarnedOfOncePerEpisode)
{
    struct Step
    {
        double limit;
        double speed;
        bool warns;
    };
    // At a limit of 50 the line for re-arming is 40: 39 re-arms, 41 does not, and 55 is still the
    // same episode.
    const struct
    {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"slowing to 10 km/h below re-arms",
         {{50, 65, true}, {50, 55, false}, {50, 45, false}, {50, 39, false}, {50, 65, true}}},
        {"slowing just short of it does not", {{50, 65, true}, {50, 41, false}, {50, 65, false}}},
        {"a new limit re-arms", {{50, 85, true}, {70, 85, true}, {70, 86, false}}},
        {"no limit, no warning", {{0, 120, false}, {50, 120, true}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The warning remembers its episode between steps, so each case needs a fresh one.
        CSpeedLimitAnalyzer::SpeedingWarning warning;
        CSpeedLimitInfo last;
        for (const Step& step : c.steps)
        {
            SCOPED_TRACE(testing::Message() << step.limit << " km/h at " << step.speed << " km/h");
            CSpeedLimitInfo info;
            info.m_currentLimit = Kmh(step.limit);
            info.m_vehicleSpeed = Kmh(step.speed);
            EXPECT_EQ(warning.Warns(info, last), step.warns);
            last = info;
        }
    }
}
}  // namespace
