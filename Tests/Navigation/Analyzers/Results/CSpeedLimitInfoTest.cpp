/*
 * Checks when a speed limit record counts as speeding and when two records count as equal.
 * IsSpeeding combines the record's own limit, speed and city flag with tolerances read from the
 * process-wide warning settings, so its result can change without the record changing. Equality
 * gives slack to the distance of the next limit, while the other fields tested here must match
 * exactly. The helpers build one baseline record, and most tests alter a single field of it.
 */
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using Navigation::CSpeedLimitInfo;

// The records hold metres per second, hence the division: 180 km/h becomes 50 m/s.
Library::SpeedT<double> Kmh(double kmh)
{
    return Library::SpeedT<double>(kmh / 3.6);
}

// The next limit is fixed at 30 km/h, 500 m ahead, so tests that change it afterwards compare
// against those values.
CSpeedLimitInfo Record(double limitKmh, double speedKmh, bool inCity = false)
{
    return CSpeedLimitInfo(Kmh(limitKmh), Kmh(speedKmh), inCity, CSpeedLimitInfo::RestOfWorld, CSpeedLimitInfo::Kmh,
                           Kmh(30.0), 500.0, Library::LONGPOSITION(742790, 4373960));
}

// The settings are process-wide: each test puts back what it changed.
class CSpeedLimitInfoTest : public testing::Test
{
protected:
    // Resets the whole settings object instead of restoring saved values. It also runs after a
    // failed assertion, so a changed tolerance can't leak into the next test.
    void TearDown() override { Settings().ResetToDefault(); }
    static Navigation::CWarningSettings& Settings() { return Root::CSingleton<Navigation::CWarningSettings>::ref(); }
};

TEST_F(CSpeedLimitInfoTest, SpeedingIsAboveTheLimitPlusTheToleranceOfTheRoad)
{
    Settings().ResetToDefault();
    // Only the city tolerance is changed. The rows outside the city therefore still show the
    // default, and a mix-up of the two would fail: 60.0 km/h outside the city is allowed at a
    // limit of 50, while 55.1 in the city is not.
    Settings().m_speedLimitInCity = 5;
    const struct
    {
        double limit;
        double speed;
        bool inCity;
        bool speeding;
    } cases[] = {
        {50.0, 60.0, false, false},   {50.0, 60.1, false, true},    // the default tolerance of 10 km/h
        {50.0, 55.0, true, false},    {50.0, 55.1, true, true},     // 5 km/h in a built-up area
        {0.0, 120.0, false, false},                                 // no limit
        {180.0, 250.0, false, false}, {179.0, 250.0, false, true},  // 50 m/s and more is no limit watched
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.limit << " km/h, " << c.speed << " km/h, city " << c.inCity);
        EXPECT_EQ(Record(c.limit, c.speed, c.inCity).IsSpeeding(), c.speeding);
    }
}

TEST_F(CSpeedLimitInfoTest, NextLimitDistancesAreEqualWithinOnePercent)
{
    CSpeedLimitInfo far = Record(50.0, 40.0);
    // The baseline distance is 500 m, so 4 m of difference is within one percent and 6 m is beyond
    // it.
    far.m_nextLimitDistance = 504.0;
    EXPECT_EQ(Record(50.0, 40.0), far);
    far.m_nextLimitDistance = 506.0;
    EXPECT_NE(Record(50.0, 40.0), far);
}

TEST_F(CSpeedLimitInfoTest, EveryOtherFieldIsComparedExactly)
{
    const CSpeedLimitInfo base = Record(50.0, 40.0);
    // Each copy differs from the baseline in one field, so a field dropped from the comparison
    // fails on its own entry.
    CSpeedLimitInfo changed[7] = {base, base, base, base, base, base, base};
    changed[0].m_currentLimit = Kmh(51.0);
    // Speeds get no slack: a thousandth of a km/h is already a change.
    changed[1].m_vehicleSpeed = Kmh(40.001);
    changed[2].m_bInCity = true;
    changed[3].m_eCountrySignage = CSpeedLimitInfo::America;
    changed[4].m_eSpeedUnits = CSpeedLimitInfo::Mph;
    changed[5].m_nextLimit = Kmh(31.0);
    changed[6].m_nextLimitPosition = Library::LONGPOSITION(742791, 4373960);
    for (const CSpeedLimitInfo& other : changed)
        EXPECT_NE(other, base);
    CSpeedLimitInfo nan = base;
    nan.m_currentLimit = Library::SpeedT<double>(std::numeric_limits<double>::quiet_NaN());
    // NaN is unequal to itself, so a record holding one differs even from itself and would look
    // changed at every comparison.
    EXPECT_NE(nan, nan);
}

TEST_F(CSpeedLimitInfoTest, ConditionalLimitsAreComparedInOrder)
{
    using Condition = MapReader::ConditionSpeed;
    CSpeedLimitInfo a = Record(50.0, 40.0);
    CSpeedLimitInfo b = a;
    a.m_conditionalSpeeds = {{Condition::TimeDomain, Kmh(30.0)}, {Condition::ECondition(5), Kmh(60.0)}};
    // The same two conditions in swapped order: the lists are compared position by position, not
    // as sets.
    b.m_conditionalSpeeds = {{Condition::ECondition(5), Kmh(60.0)}, {Condition::TimeDomain, Kmh(30.0)}};
    EXPECT_NE(a, b);
    b.m_conditionalSpeeds = a.m_conditionalSpeeds;
    EXPECT_EQ(a, b);
    b.m_conditionalSpeeds.pop_back();
    EXPECT_NE(a, b);
}
}  // namespace
