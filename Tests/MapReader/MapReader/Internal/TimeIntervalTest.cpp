#include "MapReader/Source/MapReader/Internal/TimeInterval.h"

#include <gtest/gtest.h>

#include <optional>

using MapReader::TimeDomain::DayOfCode;
using MapReader::TimeDomain::DaysInMonth;
using MapReader::TimeDomain::WeekdayOf;

TEST(TimeIntervalTest, CalendarOfOccurrenceCodes)
{
    EXPECT_EQ(1, WeekdayOf(2025, 1, 6));
    EXPECT_EQ(7, WeekdayOf(2025, 3, 30));
    EXPECT_EQ(6, WeekdayOf(2000, 1, 1));
    EXPECT_EQ(29, DaysInMonth(2024, 2));
    EXPECT_EQ(28, DaysInMonth(1900, 2));
    EXPECT_EQ(29, DaysInMonth(2000, 2));

    struct Case
    {
        uint8_t code;
        bool fromEnd;
        int year, month;
        std::optional<int> day;
    } const cases[] = {
        {17, true, 2025, 3, 30},   // last Sunday of March
        {17, true, 2025, 10, 26},  // last Sunday of October
        {11, false, 2025, 9, 1},   // first Monday of September
        {17, false, 2025, 6, 1},   // first Sunday of June, the 1st itself
        {37, false, 2025, 6, 15},  // third Sunday of June
        {53, false, 2025, 1, 29},  // fifth Wednesday of January
        {54, false, 2025, 2, 34},  // fifth Tuesday of February lies in March
        {27, true, 2025, 2, 16},   // second-to-last Sunday of February
        {57, true, 2025, 2, -5},   // fifth-to-last Sunday of February lies in January
        {53, true, 2025, 4, 2},    // fifth-to-last Wednesday of April
        {18, false, 2025, 1, {}},  // weekday 8 names none
        {67, false, 2025, 1, {}},  // sixth occurrence
        {7, false, 2025, 1, {}},   // occurrence 0
        {11, false, 2025, 13, {}}, // no month 13
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.day, DayOfCode(c.code, c.fromEnd, c.year, c.month)) << int(c.code) << " " << c.month;
}
