#include "MapReader/Source/MapReader/Internal/TimeInterval.h"

#include <cstdlib>
#include <tuple>
#include <utility>

namespace MapReader::TimeDomain
{
namespace
{
constexpr int32_t kNotGiven = TIMESTRUCT::kNotGiven;
constexpr int kDaysPerTableMonth = 31;

bool IsGiven(int32_t clockField)
{
    return clockField != kNotGiven;
}

bool IsLeapYear(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Floor division, so that negative amounts borrow from the next coarser field.
int64_t FloorDiv(int64_t value, int64_t unit)
{
    return value >= 0 ? value / unit : -((-value + unit - 1) / unit);
}

int RotateWeekday(int weekday, int64_t days)
{
    const int64_t index = weekday - 1 + days;
    return int(index - FloorDiv(index, 7) * 7) + 1;
}

// The month `offset` months from (year, month).
std::pair<int32_t, int> MonthFrom(int32_t year, int month, int64_t offset)
{
    const int64_t index = int64_t(year) * 12 + (month - 1) + offset;
    const int64_t newYear = FloorDiv(index, 12);
    return {int32_t(newYear), int(index - newYear * 12) + 1};
}

// The code that gives a point its day (the first-weekday form first), and whether it counts from the end.
std::pair<uint8_t, bool> CodeOf(const TIMESTRUCT& point)
{
    return point.m_nFirstCode != 0 ? std::make_pair(point.m_nFirstCode, false) : std::make_pair(point.m_nLastCode, true);
}

// Turns the occurrence code of a point into its day of month, in its own month or, without one, in the actual
// month. A day outside the month moves to the neighbouring month.
void ConvertCodes(TIMESTRUCT& point, const SActualTime& actual)
{
    const auto [code, fromEnd] = CodeOf(point);
    const int32_t year = point.m_nYear != 0 ? point.m_nYear : actual.m_nYear;
    const int month = point.m_nMonth != 0 ? point.m_nMonth : actual.m_nMonth;
    const std::optional<int> dayOfCode = DayOfCode(code, fromEnd, year, month);
    if (!dayOfCode)
        return;
    int day = *dayOfCode;
    int offset = 0;
    if (day > DaysInMonth(year, month))
    {
        day -= DaysInMonth(year, month);
        offset = 1;
    }
    else if (day < 1)
    {
        const auto [previousYear, previousMonth] = MonthFrom(year, month, -1);
        day += DaysInMonth(previousYear, previousMonth);
        offset = -1;
    }
    point.m_nDay = int32_t(day);
    if (offset != 0 && point.m_nMonth != 0)
    {
        const auto [movedYear, movedMonth] = MonthFrom(year, month, offset);
        point.m_nMonth = int32_t(movedMonth);
        point.m_nYear = point.m_nYear != 0 ? movedYear : 0;
    }
}

// An end in wide fields, brought into range by Normalize.
struct SWideEnd
{
    int64_t m_nSecond, m_nMinute, m_nHour, m_nDay, m_nMonth, m_nYear;
};

// Carries each field into the next coarser one where that is given and drops the carry where it is not, so that
// hour 22 + 8 of any day becomes 6.
void Normalize(SWideEnd& wide, TIMESTRUCT& end, const SActualTime& actual)
{
    const auto carry = [](int64_t& value, int64_t unit, int64_t* next)
    {
        const int64_t over = FloorDiv(value, unit);
        value -= over * unit;
        if (next)
            *next += over;
    };
    if (IsGiven(end.m_nSecond))
        carry(wide.m_nSecond, 60, IsGiven(end.m_nMinute) ? &wide.m_nMinute : nullptr);
    if (IsGiven(end.m_nMinute))
        carry(wide.m_nMinute, 60, IsGiven(end.m_nHour) ? &wide.m_nHour : nullptr);
    if (IsGiven(end.m_nHour))
    {
        int64_t days = 0;
        carry(wide.m_nHour, 24, &days);
        if (end.m_nDay != 0)
            wide.m_nDay += days;
        else if (end.m_nWeekday != 0)
            end.m_nWeekday = int32_t(RotateWeekday(end.m_nWeekday, days));
    }
    // Months first (a month of 14 is February of the next year), then days by the lengths of the end's month, or of
    // the actual month when the end has none, then the months the days moved into.
    const bool hasMonth = end.m_nMonth != 0;
    const auto carryMonths = [&]
    {
        if (!hasMonth)
            return;
        int64_t years = 0;
        wide.m_nMonth -= 1;
        carry(wide.m_nMonth, 12, &years);
        wide.m_nMonth += 1;
        wide.m_nYear += years;
    };
    carryMonths();
    if (end.m_nDay != 0)
    {
        int32_t year = end.m_nYear != 0 ? int32_t(wide.m_nYear) : actual.m_nYear;
        int month = hasMonth ? int(wide.m_nMonth) : actual.m_nMonth;
        while (wide.m_nDay > DaysInMonth(year, month))
        {
            wide.m_nDay -= DaysInMonth(year, month);
            std::tie(year, month) = MonthFrom(year, month, 1);
            ++wide.m_nMonth;
        }
        while (wide.m_nDay < 1)
        {
            std::tie(year, month) = MonthFrom(year, month, -1);
            wide.m_nDay += DaysInMonth(year, month);
            --wide.m_nMonth;
        }
    }
    carryMonths();
}

// The end is the start plus the duration, field by field. A duration field whose start field is not given counts
// from the beginning of the start's coarser field: the hours of (d1){h2} from 0, the days of (M3){d10} from the 1st.
TIMESTRUCT AddDuration(TIMESTRUCT& start, const TIMESTRUCT& duration, const SActualTime& actual)
{
    int32_t* const startClock[3] = {&start.m_nSecond, &start.m_nMinute, &start.m_nHour};
    const int32_t durationClock[3] = {duration.m_nSecond, duration.m_nMinute, duration.m_nHour};
    for (int i = 0; i < 3; ++i)
    {
        if (IsGiven(durationClock[i]) && !IsGiven(*startClock[i]))
            *startClock[i] = 0;
    }
    if (duration.m_nDay != 0 && start.m_nDay == 0 && start.m_nWeekday == 0 && start.m_nMonth != 0)
        start.m_nDay = 1;
    if (duration.m_nMonth != 0 && start.m_nMonth == 0 && start.m_nYear != 0)
        start.m_nMonth = 1;

    TIMESTRUCT end = start;
    end.m_nFirstCode = end.m_nLastCode = 0;
    const auto sum = [](int32_t from, int32_t by) { return int64_t(from) + (IsGiven(by) ? by : 0); };
    SWideEnd wide{sum(start.m_nSecond, duration.m_nSecond), sum(start.m_nMinute, duration.m_nMinute),
                  sum(start.m_nHour, duration.m_nHour),     int64_t(start.m_nDay) + duration.m_nDay,
                  int64_t(start.m_nMonth) + duration.m_nMonth,
                  int64_t(start.m_nYear) + (start.m_nYear != 0 ? duration.m_nYear : 0)};
    if (duration.m_nDay != 0 && start.m_nDay == 0 && start.m_nWeekday != 0)
        end.m_nWeekday = int32_t(RotateWeekday(start.m_nWeekday, duration.m_nDay));
    Normalize(wide, end, actual);
    if (IsGiven(end.m_nSecond))
        end.m_nSecond = int32_t(wide.m_nSecond);
    if (IsGiven(end.m_nMinute))
        end.m_nMinute = int32_t(wide.m_nMinute);
    if (IsGiven(end.m_nHour))
        end.m_nHour = int32_t(wide.m_nHour);
    if (end.m_nDay != 0)
        end.m_nDay = int32_t(wide.m_nDay);
    if (end.m_nMonth != 0)
        end.m_nMonth = int32_t(wide.m_nMonth);
    if (end.m_nYear != 0)
        end.m_nYear = int32_t(wide.m_nYear < 1 ? 1 : wide.m_nYear);
    return end;
}

// A duration that reaches once round the cycle in which its start repeats (a day for a time of day, a week for a
// weekday, a month for a day of month, a year for a date without a year) covers every moment: the carry into the
// field that the start leaves open would be lost and the interval shrink to nothing, as (h0){h24} did.
bool CoversWholeCycle(const TIMESTRUCT& start, const TIMESTRUCT& duration)
{
    constexpr int64_t kDay = 86400;
    const auto clock = [](int32_t field) { return IsGiven(field) ? int64_t{field} : 0; };
    const int64_t seconds =
        std::abs(((int64_t{duration.m_nDay} * 24 + clock(duration.m_nHour)) * 60 + clock(duration.m_nMinute)) * 60 +
                 clock(duration.m_nSecond));
    const int64_t months = std::abs(int64_t{duration.m_nYear} * 12 + duration.m_nMonth);
    if (start.m_nYear != 0)
        return false;
    if (start.m_nMonth != 0)
        return months >= 12 || seconds >= 366 * kDay;
    if (start.m_nDay != 0 || start.m_nFirstCode != 0 || start.m_nLastCode != 0)
        return months > 0 || seconds >= 31 * kDay;
    if (start.m_nWeekday != 0)
        return months > 0 || seconds >= 7 * kDay;
    return months > 0 || seconds >= kDay;
}

// A field that only one end gives: the other end takes fill, or the given value when fill is notGiven. False when
// neither end gives the field.
template <class T>
bool CompleteFromOther(T& a, T& b, T notGiven, T fill)
{
    if (a == notGiven && b == notGiven)
        return false;
    if (a == notGiven)
        a = fill == notGiven ? b : fill;
    if (b == notGiven)
        b = fill == notGiven ? a : fill;
    return true;
}

// Sets the open flags and fills the fields that only one end gives.
void ControlInterval(TIMEINTERVAL& interval)
{
    bool* flags = interval.m_arrFlags;
    for (int flag = TIMEINTERVAL::YearOpen; flag <= TIMEINTERVAL::WeekdayOpen; ++flag)
        flags[flag] = false;
    TIMESTRUCT& s = interval.m_start;
    TIMESTRUCT& e = interval.m_end;

    flags[TIMEINTERVAL::YearOpen] = !CompleteFromOther<int32_t>(s.m_nYear, e.m_nYear, 0, 0);
    if (!CompleteFromOther<int32_t>(s.m_nMonth, e.m_nMonth, 0, 0))
    {
        if (flags[TIMEINTERVAL::YearOpen])
            flags[TIMEINTERVAL::MonthOpen] = true;
        else
            s.m_nMonth = e.m_nMonth = 1;
    }
    flags[TIMEINTERVAL::WeekdayOpen] = !CompleteFromOther<int32_t>(s.m_nWeekday, e.m_nWeekday, 0, 0);
    if (!flags[TIMEINTERVAL::DayTableInUse] && !CompleteFromOther<int32_t>(s.m_nDay, e.m_nDay, 0, 1))
    {
        if (s.m_nMonth != 0 && flags[TIMEINTERVAL::WeekdayOpen])
            s.m_nDay = e.m_nDay = 1;
        else
            flags[TIMEINTERVAL::DayOpen] = true;
    }
    if (!CompleteFromOther<int32_t>(s.m_nHour, e.m_nHour, kNotGiven, 0))
    {
        if (flags[TIMEINTERVAL::DayOpen] && flags[TIMEINTERVAL::WeekdayOpen] && !flags[TIMEINTERVAL::DayTableInUse])
            flags[TIMEINTERVAL::HourOpen] = true;
        else
            s.m_nHour = e.m_nHour = 0;
    }
    if (!CompleteFromOther<int32_t>(s.m_nMinute, e.m_nMinute, kNotGiven, 0))
    {
        if (flags[TIMEINTERVAL::HourOpen])
            flags[TIMEINTERVAL::MinuteOpen] = true;
        else
            s.m_nMinute = e.m_nMinute = 0;
    }
    if (!CompleteFromOther<int32_t>(s.m_nSecond, e.m_nSecond, kNotGiven, 0) && !flags[TIMEINTERVAL::MinuteOpen])
        s.m_nSecond = e.m_nSecond = 0;
}

// The table position of a day counted in the month `block` of the three (0 before, 1 actual, 2 after); -1
// outside them.
int TablePosition(const SActualTime& actual, int block, int day)
{
    auto [year, month] = MonthFrom(actual.m_nYear, actual.m_nMonth, block - 1);
    while (day > DaysInMonth(year, month))
    {
        day -= DaysInMonth(year, month);
        std::tie(year, month) = MonthFrom(year, month, 1);
        ++block;
    }
    while (day < 1)
    {
        std::tie(year, month) = MonthFrom(year, month, -1);
        day += DaysInMonth(year, month);
        --block;
    }
    return block >= 0 && block <= 2 ? block * kDaysPerTableMonth + day - 1 : -1;
}

void MarkCodeDays(TIMEINTERVAL& interval, const TIMESTRUCT& point, uint8_t mark, const SActualTime& actual)
{
    const auto [code, fromEnd] = CodeOf(point);
    for (int block = 0; block < 3; ++block)
    {
        const auto [year, month] = MonthFrom(actual.m_nYear, actual.m_nMonth, block - 1);
        const std::optional<int> day = DayOfCode(code, fromEnd, year, month);
        const int position = day ? TablePosition(actual, block, *day) : -1;
        if (position >= 0)
            interval.m_arrDayTable[position] = mark;
    }
}

// A start and an end given: completes the interval; days of weekday codes in a year and month that are open
// become the day table of the months around the actual one.
void ControlStartEndInterval(TIMEINTERVAL& interval, const SActualTime& actual)
{
    ControlInterval(interval);
    TIMESTRUCT& s = interval.m_start;
    TIMESTRUCT& e = interval.m_end;
    const bool byCodes = CodeOf(s).first != 0 && CodeOf(e).first != 0;
    if (!interval.m_arrFlags[TIMEINTERVAL::YearOpen] || !interval.m_arrFlags[TIMEINTERVAL::MonthOpen] || !byCodes)
        return;
    MarkCodeDays(interval, s, 1, actual);
    MarkCodeDays(interval, e, 2, actual);
    bool between = false;
    for (uint8_t& entry : interval.m_arrDayTable)
    {
        if (entry == 1)
            between = true;
        else if (entry == 2)
            between = false;
        else if (between)
            entry = 3;
    }
    s.m_nFirstCode = s.m_nLastCode = e.m_nFirstCode = e.m_nLastCode = 0;
    s.m_nDay = e.m_nDay = 0;
    interval.m_arrFlags[TIMEINTERVAL::DayTableInUse] = true;
    interval.m_arrFlags[TIMEINTERVAL::DayOpen] = true;
}

// Walks the fields from coarse to fine while the actual time still equals the start or the end there. A field
// whose end lies before its start, with the next coarser field open, wraps around (hours 22 to 6 of any day).
class CContainment
{
public:
    // True once the answer is known; then Inside() holds it.
    bool Field(int value, int start, int end, bool wraps)
    {
        if (wraps && end < start && m_bAtStart && m_bAtEnd)
        {
            if (value > end && value < start)
                return Decide(false);
            if (value != start && value != end)
                return Decide(true);
            m_bAtStart = value == start;
            m_bAtEnd = value == end;
            return false;
        }
        if (m_bAtStart && value < start)
            return Decide(false);
        if (m_bAtEnd && value > end)
            return Decide(false);
        m_bAtStart = m_bAtStart && value == start;
        m_bAtEnd = m_bAtEnd && value == end;
        return !m_bAtStart && !m_bAtEnd && Decide(true);
    }
    void CompareWithStartOnly() { m_bAtEnd = false; }
    void CompareWithEndOnly() { m_bAtStart = false; }
    bool Inside() const { return m_bDecided ? m_bInside : true; }

private:
    bool Decide(bool inside)
    {
        m_bDecided = true;
        m_bInside = inside;
        return true;
    }

    bool m_bAtStart = true;
    bool m_bAtEnd = true;
    bool m_bDecided = false;
    bool m_bInside = false;
};
}  // namespace

int DaysInMonth(int32_t year, int month)
{
    static constexpr int kLengths[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                            {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
    return month >= 1 && month <= 12 ? kLengths[IsLeapYear(year) ? 1 : 0][month - 1] : 31;
}

int WeekdayOf(int32_t year, int month, int day)
{
    // Days from 1970-01-01 (a Thursday) of the proleptic Gregorian calendar.
    const int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = era * 146097 + dayOfEra - 719468;
    return RotateWeekday(4, days);
}

std::optional<int> DayOfCode(uint8_t code, bool fromEnd, int32_t year, int month)
{
    const int occurrence = code / 10;
    const int weekday = code % 10;
    if (occurrence < 1 || occurrence > 5 || weekday < 1 || weekday > 7 || month < 1 || month > 12)
        return std::nullopt;
    if (!fromEnd)
    {
        const int first = WeekdayOf(year, month, 1);
        return (weekday - first + 7) % 7 + 1 + 7 * (occurrence - 1);
    }
    const int length = DaysInMonth(year, month);
    const int last = WeekdayOf(year, month, length);
    return length - (last - weekday + 7) % 7 - 7 * (occurrence - 1);
}

TIMEINTERVAL Complete(const SIntervalSpec& spec, const SActualTime& actual)
{
    TIMEINTERVAL interval;
    interval.m_start = spec.m_start;
    ConvertCodes(interval.m_start, actual);
    if (spec.m_eEnd == SIntervalSpec::EEnd::End)
    {
        interval.m_end = spec.m_endOrDuration;
        ConvertCodes(interval.m_end, actual);
        ControlStartEndInterval(interval, actual);
        return interval;
    }
    if (CoversWholeCycle(spec.m_start, spec.m_endOrDuration))
        return TIMEINTERVAL();  // every field open
    interval.m_end = AddDuration(interval.m_start, spec.m_endOrDuration, actual);
    if (spec.m_bNegative)
        std::swap(interval.m_start, interval.m_end);
    ControlInterval(interval);
    return interval;
}

bool ContainsActualTime(const TIMEINTERVAL& interval, const SActualTime& actual)
{
    const bool* open = interval.m_arrFlags;
    const TIMESTRUCT& s = interval.m_start;
    const TIMESTRUCT& e = interval.m_end;
    CContainment walk;
    const bool byTable = open[TIMEINTERVAL::DayTableInUse];
    if (byTable)
    {
        switch (interval.m_arrDayTable[kDaysPerTableMonth + actual.m_nDay - 1])
        {
        case 0:
            return false;
        case 1:
            walk.CompareWithStartOnly();
            break;
        case 2:
            walk.CompareWithEndOnly();
            break;
        default:
            return true;
        }
    }
    struct SField
    {
        bool m_bCompared;
        int m_nValue, m_nStart, m_nEnd;
        bool m_bWraps;
    };
    const bool secondsOpen = open[TIMEINTERVAL::MinuteOpen] || !IsGiven(s.m_nSecond) || !IsGiven(e.m_nSecond);
    const SField fields[] = {
        {!byTable && !open[TIMEINTERVAL::YearOpen], int(actual.m_nYear), int(s.m_nYear), int(e.m_nYear), false},
        {!byTable && !open[TIMEINTERVAL::MonthOpen], actual.m_nMonth, s.m_nMonth, e.m_nMonth,
         open[TIMEINTERVAL::YearOpen]},
        {!byTable && !open[TIMEINTERVAL::DayOpen], actual.m_nDay, s.m_nDay, e.m_nDay, open[TIMEINTERVAL::MonthOpen]},
        {!byTable && !open[TIMEINTERVAL::WeekdayOpen], actual.m_nWeekday, s.m_nWeekday, e.m_nWeekday,
         open[TIMEINTERVAL::DayOpen]},
        {!open[TIMEINTERVAL::HourOpen], actual.m_nHour, s.m_nHour, e.m_nHour,
         open[TIMEINTERVAL::DayOpen] && open[TIMEINTERVAL::WeekdayOpen]},
        {!open[TIMEINTERVAL::MinuteOpen], actual.m_nMinute, s.m_nMinute, e.m_nMinute, open[TIMEINTERVAL::HourOpen]},
        {!secondsOpen, actual.m_nSecond, s.m_nSecond, e.m_nSecond, open[TIMEINTERVAL::MinuteOpen]},
    };
    for (const SField& field : fields)
    {
        if (field.m_bCompared && walk.Field(field.m_nValue, field.m_nStart, field.m_nEnd, field.m_bWraps))
            break;
    }
    return walk.Inside();
}
}  // namespace MapReader::TimeDomain
