/*
 * Checks how packed 32-bit road words split into a code and a text offset, and how conditions and
 * local times are worked out. The speed and direction tests put a code above an offset with all
 * its bits set, so a mask that is one bit too wide or too narrow shows in one of the halves. The
 * last test pins the time zone to UTC for its own scope, so its results do not depend on the
 * machine.
 */
#include "MapReader/Source/MapReader/Road/RoadTimeWords.h"

#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "Support/Environment/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapReader::ConditionSpeed;
using MapReader::RoadFerryOffsets;
namespace Words = MapReader::RoadTimeWords;

// A speed word of the code s for the condition text at offset: s in bits 22-26.
uint32_t SpeedWord(uint32_t code, uint32_t offset = 0)
{
    // The code is not masked here: a value above 31 would spill into bit 27 and beyond.
    return code << 22 | offset;
}

TEST(RoadTimeWordsTest, SpeedCodesGiveFiveKilometresAStepUpToTwentySixAndTenAbove)
{
    struct Case
    {
        uint32_t code;
        double kilometresPerHour;
    };
    // The step changes at 26: 26 * 5 = 130, then 130 + (31 - 26) * 10 = 180. Speeds come back in
    // metres per second, hence the division by 3.6 below.
    const Case cases[] = {{0, 0}, {10, 50}, {26, 130}, {27, 140}, {31, 180}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(Words::Speed(SpeedWord(c.code, 0x3FFFFF)).value(), c.kilometresPerHour / 3.6, 1e-9);
    }
    EXPECT_NEAR(Words::Speed(SpeedWord(10)).value(), 13.89, 0.005);
    // Bit 27 is not part of the code.
    EXPECT_EQ(Words::Speed(1u << 27 | SpeedWord(10)).value(), Words::Speed(SpeedWord(10)).value());
    EXPECT_EQ(Words::SpeedTextOffset(SpeedWord(31, 0x3FFFFF)), 0x3FFFFF);
}

TEST(RoadTimeWordsTest, DirectionWordsCarryTheirCodeAboveATwentySixBitOffset)
{
    EXPECT_EQ(Words::DirectionTextOffset(3u << 26 | 0x3FFFFFF), 0x3FFFFFF);
    EXPECT_EQ(Words::DirectionCode(3u << 26 | 0x3FFFFFF), 3);
    EXPECT_EQ(Words::DirectionOfCode(0), MapReader::BothWays);
    EXPECT_EQ(Words::DirectionOfCode(1), MapReader::AlongGeometry);
    EXPECT_EQ(Words::DirectionOfCode(2), MapReader::AgainstGeometry);
    EXPECT_EQ(Words::DirectionOfCode(3), MapReader::Closed);
}

TEST(RoadTimeWordsTest, FilledWordsEndAtTheFirstUnsetOne)
{
    RoadFerryOffsets offsets;
    EXPECT_TRUE(
        Words::Filled(offsets, RoadFerryOffsets::FirstDirectionInTime, RoadFerryOffsets::LastDirectionInTime).empty());
    offsets.m_arrEntries[RoadFerryOffsets::FirstSpeedRestriction] = 5;
    offsets.m_arrEntries[RoadFerryOffsets::FirstSpeedRestriction + 1] = 6;
    // Set, but behind a gap: the scan stops at the first unset word, so this 8 must not come back.
    offsets.m_arrEntries[RoadFerryOffsets::LastSpeedRestriction] = 8;
    EXPECT_EQ(Words::Filled(offsets, RoadFerryOffsets::FirstSpeedRestriction, RoadFerryOffsets::LastSpeedRestriction),
              (std::vector<uint32_t>{5, 6}));
    offsets.m_arrEntries.fill(1);
    EXPECT_EQ(
        Words::Filled(offsets, RoadFerryOffsets::FirstDirectionInTime, RoadFerryOffsets::LastDirectionInTime).size(),
        8u);
}

TEST(RoadTimeWordsTest, ConditionsNumberTheFuzzyDomainsAfterThePlainTimeCondition)
{
    EXPECT_EQ(Words::ConditionOf(MapReader::CMMFMapTimes::kNoFuzzyDomain), ConditionSpeed::TimeDomain);
    EXPECT_EQ(Words::ConditionOf(0), 2u);
    // Domain n becomes condition n + 2, so 45 gives 47, the highest accepted; 46 is refused rather
    // than turned into 48.
    EXPECT_EQ(Words::ConditionOf(45), 47u);
    EXPECT_THROW(Words::ConditionOf(46), std::logic_error);
}

TEST(RoadTimeWordsTest, LocalTimeAddsTheOffsetAndTheDaylightShiftOnlyWhenAsked)
{
    const MorvaTest::ScopedTimeZone zone("UTC");
    MapReader::CMMFMapTimes noDaylight;
    constexpr uint32_t kTime = 800000000;
    EXPECT_EQ(Words::LocalTime(kTime, false, 60.0, noDaylight), kTime + 3600);
    EXPECT_EQ(Words::LocalTime(kTime, true, 60.0, noDaylight), kTime + 3600);
    // Parts of a second are cut toward zero.
    EXPECT_EQ(Words::LocalTime(kTime, false, -0.51, noDaylight), kTime - 30);
    // 0.999 minutes are 59.94 seconds, cut to 59. The case above cuts -30.6 to -30, where rounding
    // down would give -31.
    EXPECT_EQ(Words::LocalTime(kTime, false, 0.999, noDaylight), kTime + 59);

    MapReader::CMMFMapTimes morningSummer;  // kTime is at 06:13 UTC
    // The interval holds kTime and shifts by 60 minutes, so asking for it gives 3600 + 3600 = 7200
    // seconds.
    morningSummer.ParseDayLightInterval(Root::CString("60[(h0){h12}]"));
    EXPECT_EQ(Words::LocalTime(kTime, true, 60.0, morningSummer), kTime + 7200);
    EXPECT_EQ(Words::LocalTime(kTime, false, 60.0, morningSummer), kTime + 3600);
}
}  // namespace
