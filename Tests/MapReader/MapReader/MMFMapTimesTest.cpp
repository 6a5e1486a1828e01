/*
 * Checks whether moments fall inside time domains, texts such as "[(h8){h2}]" with a start in
 * round brackets and a duration in curly ones. A domain can be evaluated straight from its text,
 * or parsed once into an object that is asked repeatedly. Many tests are tables of domain, moment
 * and expected answer that run through ExpectAll. Moments are engine seconds, built from local
 * calendar fields unless a test pins a zone or works with times counted from UTC. The last test
 * compares both ways of evaluation across threads.
 */
#include "MapReader/Source/MapReader/MMFMapTimes.h"

#include "Root/Source/String/CString.h"
#include "Support/Environment/EngineTime.h"
#include "Support/Environment/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

using MapReader::CMMFMapTimes;

namespace
{
// The texts are evaluated in the host's zone, whichever it is (the time suites run under several).
int32_t At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return MorvaTest::LocalEngineTime(year, month, day, hour, minute, second);
}

// Goes through the static evaluation, which receives the text on each call and keeps no parsed
// object between them.
bool Holds(const char* domain, int32_t time)
{
    return CMMFMapTimes::IsInTimeInterval(Root::CString(domain), time);
}

struct SCase
{
    const char* domain;
    int32_t time;
    bool holds;
};

void ExpectAll(const std::vector<SCase>& cases)
{
    // The trace names the domain and the moment, and a failed row does not stop the rows after it.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.domain) + " at " + std::to_string(c.time));
        EXPECT_EQ(c.holds, Holds(c.domain, c.time));
    }
}

using MMFMapTimesTest = testing::Test;
}  // namespace

TEST_F(MMFMapTimesTest, HoursOfEveryDayIncludeBothEnds)
{
    // The end is the start plus the duration: 8:00 and two hours include 10:00:00 but not
    // 10:00:01, and 8:30 with 1:15 ends at 9:45. Blanks between the parts do not matter.
    ExpectAll({
        {"[(h8){h2}]", At(2025, 1, 6, 8), true},
        {"[(h8){h2}]", At(2025, 1, 6, 9), true},
        {"[(h8){h2}]", At(2025, 1, 6, 10), true},
        {"[(h8){h2}]", At(2025, 1, 6, 10, 0, 1), false},
        {"[(h8){h2}]", At(2025, 1, 6, 11), false},
        {"[(h8){h2}]", At(2025, 1, 6, 7, 59, 59), false},
        {"[(h8m30){h1m15}]", At(2025, 7, 1, 9, 45), true},
        {"[(h8m30){h1m15}]", At(2025, 7, 1, 8, 29), false},
        {"[ (h8) {h2} ]", At(2025, 1, 6, 9), true},
    });
}

TEST_F(MMFMapTimesTest, TermsCombineByPlusMinusAndTimes)
{
    // Plus joins ranges, minus cuts one out and times keeps what both share. 12:30 lies within
    // 8:00 to 18:00 but is removed by the hour from 12:00; the Monday term lets 9:00 pass on the
    // 6th and not on the 7th.
    ExpectAll({
        {"[(h8){h2}]+[(h20){h2}]", At(2025, 1, 6, 9), true},
        {"[(h8){h2}]+[(h20){h2}]", At(2025, 1, 6, 21), true},
        {"[(h8){h2}]+[(h20){h2}]", At(2025, 1, 6, 15), false},
        {"[(h8){h10}]-[(h12){h1}]", At(2025, 1, 6, 9), true},
        {"[(h8){h10}]-[(h12){h1}]", At(2025, 1, 6, 12, 30), false},
        {"[(h8){h10}]*[(t1){d1}]", At(2025, 1, 6, 9), true},
        {"[(h8){h10}]*[(t1){d1}]", At(2025, 1, 7, 9), false},
    });
}

// Weekdays count from 1 for Monday to 7 for Sunday. A range may run across the end of its cycle:
// 22:00 and eight hours reach 6:00 the next day, and November and four months reach into the next
// year. A negative duration runs back from the start, so 2:00 and minus four hours cover 22:00 to
// 2:00. A year in the start ties the range to that year, while without one it returns yearly.
TEST_F(MMFMapTimesTest, WeekdaysDatesAndWrappingRanges)
{
    // 2025-01-06 is a Monday.
    ExpectAll({
        {"[(t1){d1}]", At(2025, 1, 6, 0), true},
        {"[(t1){d1}]", At(2025, 1, 6, 23, 59), true},
        {"[(t1){d1}]", At(2025, 1, 7, 0, 0, 1), false},
        {"[(t1){d1}]", At(2025, 1, 12, 12), false},
        {"[(t1t7){d1}]", At(2025, 1, 12, 12), true},
        {"[(t6h20){h12}]", At(2025, 1, 12, 7), true},
        {"[(t6h20){h12}]", At(2025, 1, 12, 9), false},
        {"[(h22){h8}]", At(2025, 1, 6, 23), true},
        {"[(h22){h8}]", At(2025, 1, 6, 5), true},
        {"[(h22){h8}]", At(2025, 1, 6, 12), false},
        {"[(h2){-h4}]", At(2025, 1, 6, 23), true},
        {"[(h2){-h4}]", At(2025, 1, 6, 3), false},
        {"[(M11){M4}]", At(2025, 1, 6), true},
        {"[(M11){M4}]", At(2025, 4, 6), false},
        {"[(M12d24){d3}]", At(2025, 12, 25, 18), true},
        {"[(M12d24){d3}]", At(2025, 12, 28, 1), false},
        {"[(y2025M3){M2}]", At(2025, 4, 15), true},
        {"[(y2025M3){M2}]", At(2025, 5, 1, 0, 0, 1), false},
        {"[(y2025M3){M2}]", At(2026, 4, 15), false},
        {"[(M2){w1}]", At(2025, 2, 5), true},
        {"[(M2){w1}]", At(2025, 2, 9), false},
    });
}

// Two starts without a duration span from the first to the second. In "l17" the 1 counts from the
// end of the month and the 7 is Sunday; "f" counts from the beginning. A start without an hour
// means the midnight that begins the day, so the range ending on Sunday 26 January still holds at
// 0:00 and no longer at noon.
TEST_F(MMFMapTimesTest, WeekdayOccurrencesFollowTheYearEvaluated)
{
    // The summer time rule: last Sunday of March 02:00 to last Sunday of October 03:00; those Sundays are
    // 2025-03-30, 2025-10-26, 2026-03-29 and 2026-10-25.
    const char* summer = "[(M3l17h2)(M10l17h3)]";
    ExpectAll({
        {summer, At(2025, 3, 30, 2), true},
        {summer, At(2025, 3, 30, 1, 59, 59), false},
        {summer, At(2025, 6, 1), true},
        {summer, At(2025, 10, 26, 3), true},
        {summer, At(2025, 10, 26, 3, 0, 1), false},
        {summer, At(2025, 12, 1), false},
        {summer, At(2026, 3, 29, 12), true},
        {summer, At(2026, 3, 28, 12), false},
    });

    // The object is parsed once and then asked about two years. It must work out the Sunday for
    // each moment: the last one of March is the 29th in 2026 and the 30th in 2031.
    CMMFMapTimes parsed;
    parsed.ParseDayLightInterval(Root::CString(summer));
    EXPECT_TRUE(parsed.IsInTimeInterval(At(2026, 3, 29, 12)));
    EXPECT_FALSE(parsed.IsInTimeInterval(At(2026, 3, 28, 12)));
    EXPECT_TRUE(parsed.IsInTimeInterval(At(2031, 3, 30, 12)));
    EXPECT_FALSE(parsed.IsInTimeInterval(At(2031, 3, 29, 12)));

    // From the first to the last Sunday of any month: 2025-01-05 and 2025-01-26.
    ExpectAll({
        {"[(f17)(l17)]", At(2025, 1, 5, 12), true},
        {"[(f17)(l17)]", At(2025, 1, 15), true},
        {"[(f17)(l17)]", At(2025, 1, 26), true},
        {"[(f17)(l17)]", At(2025, 1, 26, 12), false},
        {"[(f17)(l17)]", At(2025, 1, 3), false},
        {"[(f17)(l17)]", At(2025, 1, 30), false},
        {"[(M5f11){d1}]", At(2025, 5, 5, 10), true},
        {"[(M5f11){d1}]", At(2025, 5, 12, 10), false},
    });
}

TEST_F(MMFMapTimesTest, RefusedAndEmptyDomainsDoNotHold)
{
    const int32_t noon = At(2025, 1, 6, 12);
    // The refused texts are a duration without a start, one without square brackets, one with an
    // unclosed bracket and one with two hours in the same start. The domain with "z" does not hold
    // here either, although a parsed object answers differently for it.
    for (const char* domain : {"[{h24}]", "", "(h8){h2}", "[(z1){z51}]", "[(h8){h2}", "[(h8h9){h2}]"})
    {
        EXPECT_FALSE(Holds(domain, noon)) << domain;
    }
}

// A duration that reaches round the cycle its start repeats in holds at every moment of it; one a minute short
// leaves that minute out.
TEST_F(MMFMapTimesTest, ADurationOfAWholeCycleHoldsThroughout)
{
    struct Moment
    {
        int day, hour, minute, second;
    };
    // Around and across the midnight from Sunday 12 to Monday 13 January 2025, and through the day.
    const Moment allDay[] = {{12, 23, 59, 0}, {12, 23, 59, 59}, {13, 0, 0, 0},   {13, 0, 0, 1},
                             {13, 0, 30, 0},  {13, 7, 59, 0},   {13, 12, 0, 0}, {13, 23, 58, 59}};
    // The durations match or exceed the cycle of their start: a day for an hour, a week for a
    // weekday, a month for a day and a year for a month. The start then no longer matters, and 24
    // hours backwards count just as much as forwards.
    for (const char* domain : {"[(h0){h24}]", "[(h0){d1}]", "[(h8){d1}]", "[(h22){h24m30}]", "[(t1){w1}]",
                               "[(d5){M1}]", "[(M3){y1}]", "[(h2){-h24}]"})
    {
        for (const Moment& m : allDay)
        {
            SCOPED_TRACE(std::string(domain) + " on " + std::to_string(m.day) + " at " + std::to_string(m.hour) + ":" +
                         std::to_string(m.minute) + ":" + std::to_string(m.second));
            EXPECT_TRUE(Holds(domain, At(2025, 1, m.day, m.hour, m.minute, m.second)));
        }
    }
    // 23 hours and 59 minutes from midnight end at 23:59:00, so the second after it is outside.
    // 8:00 and 23 hours end at 7:00 the next day, which leaves 7:30 out and 6:30 in.
    ExpectAll({
        {"[(h0){h23m59}]", At(2025, 1, 13, 0), true},
        {"[(h0){h23m59}]", At(2025, 1, 13, 12), true},
        {"[(h0){h23m59}]", At(2025, 1, 13, 23, 59), true},
        {"[(h0){h23m59}]", At(2025, 1, 13, 23, 59, 1), false},
        {"[(h8){h23}]", At(2025, 1, 13, 7, 30), false},
        {"[(h8){h23}]", At(2025, 1, 13, 6, 30), true},
        // A start of the next coarser field bounds the whole cycle: one Monday, or March of 2025 alone.
        {"[(t1h0){h24}]", At(2025, 1, 13, 23, 59), true},
        {"[(t1h0){h24}]", At(2025, 1, 14, 12), false},
        {"[(h8m30){h1}]", At(2025, 1, 13, 9, 15), true},
        {"[(h8m30){h1}]", At(2025, 1, 13, 9, 45), false},
        {"[(y2025M3d1){M2}]", At(2025, 4, 15), true},
        {"[(y2025M3d1){M2}]", At(2026, 4, 15), false},
    });
}

// The road-local times of the map data are counted from UTC: their calendar fields are taken as they stand.
TEST_F(MMFMapTimesTest, ALocalTimeIsEvaluatedAsItStandsWhateverTheHostsZone)
{
    CMMFMapTimes morning;
    morning.ParseDayLightInterval(Root::CString("[(h8){h2}]"));
    // The bounds lie at 8:00 and 10:00 of the given fields in January as well as in July, so
    // neither the host's zone nor its summer time moves them.
    EXPECT_FALSE(morning.IsInTimeIntervalAtLocalTime(MorvaTest::UtcEngineTime(2025, 1, 6, 7, 59)));
    EXPECT_TRUE(morning.IsInTimeIntervalAtLocalTime(MorvaTest::UtcEngineTime(2025, 1, 6, 8)));
    EXPECT_TRUE(morning.IsInTimeIntervalAtLocalTime(MorvaTest::UtcEngineTime(2025, 7, 6, 10)));
    EXPECT_FALSE(morning.IsInTimeIntervalAtLocalTime(MorvaTest::UtcEngineTime(2025, 7, 6, 10, 0, 1)));
}

// A road time shifted by its zone can fall outside the engine's 32-bit clock; its fields must not wrap.
TEST_F(MMFMapTimesTest, ALocalTimeOutsideTheEngineClockKeepsItsCalendar)
{
    CMMFMapTimes lateEvening;
    lateEvening.ParseDayLightInterval(Root::CString("[(h23){h1}]"));
    // Zero is midnight at the start of 2001, so -1800 seconds is 23:30 on the evening before,
    // within the hour from 23:00. Taken as an unsigned 32-bit number it would become a date far in
    // the future.
    const int64_t newYearsEve2000At2330 = -30 * 60;  // a Sunday
    EXPECT_TRUE(lateEvening.IsInTimeIntervalAtLocalTime(newYearsEve2000At2330));

    CMMFMapTimes thursdayMorning;
    thursdayMorning.ParseDayLightInterval(Root::CString("[(t4h6){h1}]"));
    // The cast comes before the addition; in 32 bits the sum would wrap to 0, a Monday at
    // midnight. In 64 bits it is a Thursday at 6:28:16, inside the hour from 6:00.
    const int64_t thursday2137At0628 = int64_t(UINT32_MAX) + 1;  // 2137-02-07 06:28:16
    EXPECT_TRUE(thursdayMorning.IsInTimeIntervalAtLocalTime(thursday2137At0628));
}

TEST_F(MMFMapTimesTest, ParsedDomainKeepsItsGroupsFuzzyDomainAndOffset)
{
    CMMFMapTimes times;
    // Before anything is parsed there is no group, and an object without groups holds at no
    // moment.
    EXPECT_FALSE(times.IsInTimeInterval(At(2025, 1, 6)));
    EXPECT_EQ(0, times.GetIntervalsCount());
    EXPECT_EQ(CMMFMapTimes::kNoFuzzyDomain, times.GetFuzzyDomain());

    times.ParseDayLightInterval(Root::CString("[(z1){z51}]"));
    EXPECT_EQ(1, times.GetIntervalsCount());
    EXPECT_EQ(22u, times.GetFuzzyDomain());
    // The parsed object holds for this fuzzy domain, whereas evaluation from the text refuses it.
    // Callers of the two ways cannot expect the same answer for such domains.
    EXPECT_TRUE(times.IsInTimeInterval(At(2025, 1, 6, 3)));

    // The number before the first bracket is the offset in minutes. Parsing again replaces the
    // earlier group, so the count is 2 and not 3.
    times.ParseDayLightInterval(Root::CString("60[(h8){h2}]+[(z32){Z82}]"));
    EXPECT_EQ(2, times.GetIntervalsCount());
    EXPECT_EQ(0u, times.GetFuzzyDomain());
    EXPECT_EQ(60.0, times.GetOffsetMinutes());

    // An empty text leaves the earlier result in place, while a text without brackets clears the
    // groups. Only the second one can be used to empty the object.
    times.ParseDayLightInterval(Root::CString(""));
    EXPECT_EQ(2, times.GetIntervalsCount());
    times.ParseDayLightInterval(Root::CString("no brackets"));
    EXPECT_EQ(0, times.GetIntervalsCount());
    EXPECT_FALSE(times.IsInTimeInterval(At(2025, 1, 6, 9)));
}

TEST_F(MMFMapTimesTest, CleaningDropsUnknownWeekdayAndBlanks)
{
    // VerifyString edits the text it is given. Weekdays end at 7, so "t8" is dropped while the
    // hour beside it stays, and the blanks are removed.
    Root::CString text("[ (t8h8) {h2} ]");
    EXPECT_TRUE(CMMFMapTimes::VerifyString(text));
    EXPECT_STREQ("[(h8){h2}]", text.GetBuffer());
}

TEST(MMFMapTimesZoneTest, EvaluatesInLocalTime)
{
    // 7:30 UTC is 8:30 in Prague in January, inside the range from 8:00, but in the UTC zone it is
    // still before it. The summer moment becomes 9:30.
    const int32_t utcHalfPastSeven = MorvaTest::UtcEngineTime(2025, 1, 6, 7, 30);
    {
        // The inner block ends this zone before the next one is set, so the two are never in force
        // together.
        const MorvaTest::ScopedTimeZone prague("Europe/Prague");
        EXPECT_TRUE(Holds("[(h8){h2}]", utcHalfPastSeven));
        // In summer Prague is two hours ahead.
        EXPECT_TRUE(Holds("[(h9){h1}]", MorvaTest::UtcEngineTime(2025, 7, 1, 7, 30)));
    }
    const MorvaTest::ScopedTimeZone utc("UTC");
    EXPECT_FALSE(Holds("[(h8){h2}]", utcHalfPastSeven));
}

// The answers are first computed on one thread and then by eight at once, which share the same
// parsed objects. A difference would mean that evaluation depends on state the threads disturb.
TEST_F(MMFMapTimesTest, ManyThreadsEvaluatingAtOnceGetTheSingleThreadAnswers)
{
    struct SDomain
    {
        const char* text;
        CMMFMapTimes parsed;
    };
    std::vector<SDomain> domains{{"[(h8){h2}]+[(h20){h2}]", {}},  {"[(M3l17h2)(M10l17h3)]", {}},
                                 {"[(f17)(l17)]", {}},            {"[(t1t3t5){d1}]-[(h12){h1}]", {}},
                                 {"[(h22){h8}]*[(M11){M4}]", {}}, {"[(M2){w1}]", {}}};
    std::vector<int32_t> times;
    // The step of 7919 minutes is close to five and a half days, so the samples move through
    // weekdays, hours and months over the year.
    for (int32_t time = At(2025, 1, 1); time < At(2026, 1, 1); time += 7919 * 60)
        times.push_back(time);
    // One flat list with the answers of a domain side by side: domain d at moment i has the index
    // d * times.size() + i. A char also has room for a third value beside false and true.
    std::vector<char> expected;
    for (SDomain& domain : domains)
    {
        domain.parsed.ParseDayLightInterval(Root::CString(domain.text));
        for (const int32_t time : times)
            expected.push_back(char(domain.parsed.IsInTimeInterval(time)));
    }

    constexpr int kThreads = 8;
    // Sized before the threads start, so each thread stores into its own element and the outer
    // vector does not move.
    std::vector<std::vector<char>> answers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        // The thread number is captured by value because the loop changes it while threads already
        // run. The rest is captured by reference and has to outlive the joins.
        threads.emplace_back(
            [&, t]
            {
                // Each thread starts at another domain, so that different domains run at the same moment.
                std::vector<char> mine(expected.size());
                for (size_t d = 0; d < domains.size(); ++d)
                {
                    // With six domains thread 0 starts at the first and thread 7 at the second,
                    // each going once round the list.
                    const size_t domain = (d + size_t(t)) % domains.size();
                    for (size_t i = 0; i < times.size(); ++i)
                    {
                        const bool byText = Holds(domains[domain].text, times[i]);
                        const bool parsed = domains[domain].parsed.IsInTimeInterval(times[i]);
                        // If text and parsed object disagree, 2 is stored. It equals neither 0 nor
                        // 1, so the comparison with the expected list fails. The index uses the
                        // domain itself and not the order of the visit, which differs between
                        // threads.
                        mine[domain * times.size() + i] = char(byText == parsed ? parsed : 2);
                    }
                }
                answers[t] = std::move(mine);
            });
    }
    // The joins make each thread's answers complete and visible before they are compared.
    for (std::thread& thread : threads)
        thread.join();
    for (const std::vector<char>& answer : answers)
        EXPECT_EQ(expected, answer);
}
