/*
 * Checks how ParseDomain splits the text of a time domain into numbered groups and an expression
 * that combines them, and how the codes inside a group fill the start, end and duration fields of
 * its intervals. The tests parse literal texts and inspect the returned structure, sharing no
 * state. Odd input is not reported as an error here: a text without a term gives an empty
 * expression and no groups, and numbers out of range are bounded.
 */
#include "MapReader/Source/MapReader/Internal/TimeDomainParser.h"

#include <gtest/gtest.h>

#include <string>

using MapReader::TimeDomain::ParseDomain;
using MapReader::TimeDomain::SIntervalSpec;
using MapReader::TimeDomain::TIMESTRUCT;

TEST(TimeDomainParserTest, TermsBecomeGroupsAndTheirNumbersTheExpression)
{
    struct Case
    {
        const char* text;
        const char* expression;
        size_t groups;
    } const cases[] = {
        {"[(h8){h2}]", "E((0))", 1},
        {"[(h8){h2}]+[(h20){h2}]", "E((0)+(1))", 2},
        {"[(h8){h2}]-[(h20){h2}]*[(t1){d1}]", "E((0)-(1)*(2))", 3},
        // A term that closes nothing adds no group; the next one gets its number as well.
        {"[(h8)]+[(h9){h1}]", "E((0)+(0))", 1},
        {"[(h8){h2}]+[(z7){z57}]+[(z99){z149}]", "E((0)+(1)+(2))", 2},
        {"no term", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto domain = ParseDomain(c.text);
        EXPECT_EQ(c.expression, domain.m_strExpression);
        EXPECT_EQ(c.groups, domain.m_vecGroups.size());
    }
}

TEST(TimeDomainParserTest, StartsDurationsEndsAndWeekdays)
{
    const auto hours = ParseDomain("[(h8m30){h2}]");
    ASSERT_EQ(1u, hours.m_vecGroups[0].m_vecIntervals.size());
    const SIntervalSpec& interval = hours.m_vecGroups[0].m_vecIntervals[0];
    EXPECT_EQ(8, interval.m_start.m_nHour);
    EXPECT_EQ(30, interval.m_start.m_nMinute);
    // A unit that the text leaves out reads kNotGiven, so it stays distinct from a written 0.
    EXPECT_EQ(TIMESTRUCT::kNotGiven, interval.m_start.m_nSecond);
    EXPECT_EQ(SIntervalSpec::EEnd::Duration, interval.m_eEnd);
    EXPECT_EQ(2, interval.m_endOrDuration.m_nHour);
    EXPECT_FALSE(interval.m_bNegative);

    // The three t codes give three intervals, and the duration in weeks is stored as days with its
    // sign: -w2 becomes -14.
    const auto weekdays = ParseDomain("[(t1t3t5h7){-w2}]");
    ASSERT_EQ(3u, weekdays.m_vecGroups[0].m_vecIntervals.size());
    EXPECT_EQ(5, weekdays.m_vecGroups[0].m_vecIntervals[2].m_start.m_nWeekday);
    EXPECT_EQ(-14, weekdays.m_vecGroups[0].m_vecIntervals[2].m_endOrDuration.m_nDay);
    EXPECT_TRUE(weekdays.m_vecGroups[0].m_vecIntervals[2].m_bNegative);

    // Eight codes that name seven different weekdays, t1 twice, give seven intervals.
    const auto eightWeekdays = ParseDomain("[(t1t2t3t4t5t6t7t1){d1}]");
    EXPECT_EQ(7u, eightWeekdays.m_vecGroups[0].m_vecIntervals.size());

    // The end names only f11, so its year 2025 and month 3 are taken over from the start.
    const auto ended = ParseDomain("[(y2025M3l17)(f11)]");
    const SIntervalSpec& range = ended.m_vecGroups[0].m_vecIntervals[0];
    EXPECT_EQ(SIntervalSpec::EEnd::End, range.m_eEnd);
    EXPECT_EQ(17, range.m_start.m_nLastCode);
    EXPECT_EQ(11, range.m_endOrDuration.m_nFirstCode);
    EXPECT_EQ(2025, range.m_endOrDuration.m_nYear);
    EXPECT_EQ(3, range.m_endOrDuration.m_nMonth);
}

TEST(TimeDomainParserTest, OffsetAndHugeNumbersStayBounded)
{
    // The offset is the number before the first bracket; nan and a value too large for a double
    // count as 0.
    EXPECT_EQ(-90.5, ParseDomain("-90.5[(h8){h2}]").m_dOffsetMinutes);
    EXPECT_EQ(0.0, ParseDomain("nan[(h8){h2}]").m_dOffsetMinutes);
    EXPECT_EQ(0.0, ParseDomain("1e999[(h8){h2}]").m_dOffsetMinutes);
    // Numbers beyond the field's range stop at 65535 instead of wrapping round.
    const auto huge = ParseDomain("[(h99999999999999999999){d99999999999}]");
    EXPECT_EQ(65535, huge.m_vecGroups[0].m_vecIntervals[0].m_start.m_nHour);
    EXPECT_EQ(65535, huge.m_vecGroups[0].m_vecIntervals[0].m_endOrDuration.m_nDay);
}
