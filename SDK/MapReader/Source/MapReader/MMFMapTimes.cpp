/*
 * Decides whether a time lies in a time domain given as text. Parsing yields interval groups and
 * an expression over them; an evaluation splits the time into calendar fields, settles each group
 * to true or false and lets the expression combine the results. The static forms clean and check
 * the text and parse it anew on each call, while the member forms reuse the domain the object
 * holds. Both end in the same evaluation and choose only how the calendar fields are made.
 */
#include "MapReader/Source/MapReader/MMFMapTimes.h"

#include "MapReader/Source/MapReader/Internal/CTimeEval.h"
#include "MapReader/Source/MapReader/Internal/TimeDomainParser.h"
#include "MapReader/Source/MapReader/Internal/TimeDomainVerifier.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/String/CString.h"

#include <chrono>
#include <string>
#include <vector>

namespace MapReader
{
// The parsed text with its expression ready to evaluate.
struct CMMFMapTimes::SDomain
{
    SDomain() = default;
    explicit SDomain(std::string_view text) : m_parsed(TimeDomain::ParseDomain(text)), m_expression(m_parsed.m_strExpression)
    {
    }

    // Must stay declared before m_expression, which is constructed from its m_strExpression:
    // members are initialised in declaration order.
    TimeDomain::SParsedDomain m_parsed;
    TimeDomain::CTimeEval m_expression;
};

namespace
{
using TimeDomain::SActualTime;

enum class ECalendar
{
    HostLocal,
    AsGiven,
};

// Local times are shifted engine times and may leave the 32-bit range, so their fields come from the whole value.
SActualTime FieldsAsGiven(int64_t time)
{
    using namespace std::chrono;
    // Engine time counts from 2001 and sys_seconds from 1970, hence the offset. Time 90061 is one
    // day, one hour, one minute and one second, so it gives 2001-01-02 01:01:01, a Tuesday,
    // weekday 2.
    const sys_seconds at{seconds{time + int64_t(CLowTime::kUnixOffset)}};
    // Rounds down, not toward zero, so the time of day stays non-negative before 1970 too.
    const sys_days date = floor<days>(at);
    const year_month_day ymd{date};
    const hh_mm_ss clock{at - date};
    return SActualTime{int32_t(ymd.year()),          int(unsigned(ymd.month())),   int(unsigned(ymd.day())),
                       int(clock.hours().count()),   int(clock.minutes().count()), int(clock.seconds().count()),
                       int(weekday{date}.iso_encoding())};
}

SActualTime FieldsOf(int64_t time, ECalendar calendar)
{
    if (calendar == ECalendar::AsGiven)
        return FieldsAsGiven(time);
    uint32_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0, weekday = 0;
    CLowTime::TimeGetTime(uint32_t(time), year, month, day, hour, minute, second, &weekday, /*utc=*/false);
    return SActualTime{int32_t(year), month, day, hour, minute, second, weekday};
}

bool GroupHolds(const TimeDomain::SIntervalGroup& group, const SActualTime& actual)
{
    // A group without intervals sets no condition and so holds.
    if (group.m_vecIntervals.empty())
        return true;
    for (const TimeDomain::SIntervalSpec& spec : group.m_vecIntervals)
    {
        // One matching interval is enough. A fuzzy one counts as matching without a look at the
        // time; the static forms refuse such texts beforehand, so this matters for parsed objects.
        if (spec.m_nFuzzyDomain != TimeDomain::SIntervalSpec::kNoFuzzyDomain ||
            TimeDomain::ContainsActualTime(TimeDomain::Complete(spec, actual), actual))
            return true;
    }
    return false;
}

bool Holds(const TimeDomain::SParsedDomain& domain, const TimeDomain::CTimeEval& expression, int64_t time,
           ECalendar calendar)
{
    if (domain.m_strExpression.empty())
        return false;
    // Taken once, so that all groups are judged by the same fields.
    const SActualTime actual = FieldsOf(time, calendar);
    std::vector<bool> groupHolds;
    groupHolds.reserve(domain.m_vecGroups.size());
    // Results are stored in group order, which ties each to its place in the expression. For
    // "[(h8){h2}]+[(h20){h2}]" at 09:00 they are true and false, and the whole holds.
    for (const TimeDomain::SIntervalGroup& group : domain.m_vecGroups)
        groupHolds.push_back(GroupHolds(group, actual));
    return expression.Holds(groupHolds);
}
}  // namespace

// Each constructor allocates a domain and no move is declared, so m_pDomain is not null and the
// members use it without a test.
CMMFMapTimes::CMMFMapTimes() : m_pDomain(std::make_unique<SDomain>()) {}

// Defined here because unique_ptr needs the complete SDomain to delete it.
CMMFMapTimes::~CMMFMapTimes() = default;

CMMFMapTimes::CMMFMapTimes(const CMMFMapTimes& other) : m_pDomain(std::make_unique<SDomain>(*other.m_pDomain)) {}

CMMFMapTimes& CMMFMapTimes::operator=(const CMMFMapTimes& other)
{
    *m_pDomain = *other.m_pDomain;
    return *this;
}

bool CMMFMapTimes::VerifyString(Root::CString& text)
{
    std::string cleaned(text.GetBuffer(), text.GetBufferSize());
    const bool accepted = TimeDomain::VerifyDomain(cleaned);
    // Written back even when the text is refused, so the caller's string may change either way.
    text = Root::CString(std::move(cleaned));
    return accepted;
}

bool CMMFMapTimes::IsInTimeInterval(const Root::CString& text, int32_t time)
{
    return TextHolds(text, time, /*hostCalendar=*/true);
}

bool CMMFMapTimes::IsInTimeIntervalAtLocalTime(const Root::CString& text, int64_t localTime)
{
    return TextHolds(text, localTime, /*hostCalendar=*/false);
}

bool CMMFMapTimes::TextHolds(const Root::CString& text, int64_t time, bool hostCalendar)
{
    // A copy, because VerifyString rewrites its argument and the caller's text is const.
    Root::CString cleaned = text;
    if (cleaned.IsEmpty() || !VerifyString(cleaned))
        return false;
    const SDomain domain(std::string_view(cleaned.GetBuffer(), cleaned.GetBufferSize()));
    return Holds(domain.m_parsed, domain.m_expression, time,
                 hostCalendar ? ECalendar::HostLocal : ECalendar::AsGiven);
}

void CMMFMapTimes::ParseDayLightInterval(const Root::CString& text)
{
    // An empty text leaves the domain parsed earlier in place.
    if (!text.IsEmpty())
        *m_pDomain = SDomain(std::string_view(text.GetBuffer(), text.GetBufferSize()));
}

bool CMMFMapTimes::IsInTimeInterval(int32_t time) const
{
    return Holds(m_pDomain->m_parsed, m_pDomain->m_expression, time, ECalendar::HostLocal);
}

bool CMMFMapTimes::IsInTimeIntervalAtLocalTime(int64_t localTime) const
{
    return Holds(m_pDomain->m_parsed, m_pDomain->m_expression, localTime, ECalendar::AsGiven);
}

int CMMFMapTimes::GetIntervalsCount() const
{
    // Counts groups, so a group with several intervals adds one.
    return int(m_pDomain->m_parsed.m_vecGroups.size());
}

uint32_t CMMFMapTimes::GetFuzzyDomain() const
{
    for (const TimeDomain::SIntervalGroup& group : m_pDomain->m_parsed.m_vecGroups)
    {
        for (const TimeDomain::SIntervalSpec& spec : group.m_vecIntervals)
        {
            if (spec.m_nFuzzyDomain != TimeDomain::SIntervalSpec::kNoFuzzyDomain)
                return spec.m_nFuzzyDomain;
        }
    }
    return kNoFuzzyDomain;
}

double CMMFMapTimes::GetOffsetMinutes() const
{
    return m_pDomain->m_parsed.m_dOffsetMinutes;
}
}  // namespace MapReader
