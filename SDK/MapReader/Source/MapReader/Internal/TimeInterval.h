#pragma once

#include <climits>
#include <cstdint>
#include <optional>

namespace MapReader::TimeDomain
{
// A point or a length in calendar fields, as a time domain writes them. Year, month, day and weekday 0, and
// hour, minute and second kNotGiven, mean the field is not given. Fields are wide enough for lengths such as
// 52 weeks; the parser keeps every number within +-65535.
struct TIMESTRUCT
{
    static constexpr int32_t kNotGiven = INT32_MIN;

    int32_t m_nYear = 0;
    int32_t m_nMonth = 0;
    int32_t m_nDay = 0;
    int32_t m_nHour = kNotGiven;
    int32_t m_nMinute = kNotGiven;
    int32_t m_nSecond = kNotGiven;
    int32_t m_nWeekday = 0;    // 1 Monday .. 7 Sunday
    uint8_t m_nFirstCode = 0;  // n*10 + w: the n-th weekday w of the month
    uint8_t m_nLastCode = 0;   // the same, counted from the end of the month
};

// The moment an evaluation asks about, in local calendar fields.
struct SActualTime
{
    int32_t m_nYear;
    int m_nMonth;
    int m_nDay;
    int m_nHour;
    int m_nMinute;
    int m_nSecond;
    int m_nWeekday;  // 1 Monday .. 7 Sunday
};

// One interval of a time domain, completed for one actual time: codes turned into days, open fields flagged,
// and for weekday codes without year and month a table of the days of the month before, of and after the actual
// month (31 entries each): 1 a start day, 2 an end day, 3 a day between, 0 any other.
struct TIMEINTERVAL
{
    enum EFlag
    {
        YearOpen,
        MonthOpen,
        DayOpen,
        HourOpen,
        MinuteOpen,
        Unused,
        WeekdayOpen,
        DayTableInUse,
        FlagCount,
    };
    static constexpr int kDayTableSize = 93;

    TIMESTRUCT m_start;
    TIMESTRUCT m_end;
    bool m_arrFlags[FlagCount] = {true, true, true, true, true, true, true, false};
    uint8_t m_arrDayTable[kDayTableSize] = {};
};

// How one interval is written: its start and either a duration or an end. The intervals of a domain are kept in
// this form and completed for each evaluation, since weekday codes and month lengths depend on the actual time.
struct SIntervalSpec
{
    enum class EEnd
    {
        Duration,
        End,
    };

    TIMESTRUCT m_start;
    TIMESTRUCT m_endOrDuration;
    EEnd m_eEnd = EEnd::Duration;
    bool m_bNegative = false;  // a duration backwards: start and end swap
    // One of the named fuzzy domains (dawn, dusk, ...), which hold at any time; kNoFuzzyDomain for a plain one.
    uint32_t m_nFuzzyDomain = kNoFuzzyDomain;

    static constexpr uint32_t kNoFuzzyDomain = 0xFFFFFFFF;
};

// The interval as it stands at the actual time.
TIMEINTERVAL Complete(const SIntervalSpec& spec, const SActualTime& actual);
// Both ends are inside.
bool ContainsActualTime(const TIMEINTERVAL& interval, const SActualTime& actual);

// The day of month of an occurrence code (n*10 + w) in the month, counted from its first day or, for the last
// form, back from its last; none for a code that names no weekday or no occurrence 1 to 5. A day outside the
// month is returned as it is (beyond its length or below 1; the caller moves it on).
std::optional<int> DayOfCode(uint8_t code, bool fromEnd, int32_t year, int month);
int DaysInMonth(int32_t year, int month);
// 1 Monday .. 7 Sunday.
int WeekdayOf(int32_t year, int month, int day);
}  // namespace MapReader::TimeDomain
