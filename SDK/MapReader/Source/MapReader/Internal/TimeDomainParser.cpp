/*
 * Turns the text of a time domain into groups of intervals and an expression over their numbers.
 * ParseDomain cuts the text at its square brackets, copies operator terms into the expression, and
 * replaces each other term by a group number. A fresh CTermReader then reads that term and appends
 * to the shared group list. The reader is a state machine driven by single characters: a start
 * opens a group, an end or a duration completes it, and a known fuzzy name forms one by itself.
 * Input it cannot read is skipped, not reported.
 */
#include "MapReader/Source/MapReader/Internal/TimeDomainParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace MapReader::TimeDomain
{
namespace
{
// Numbers are kept within this, so that no sum of fields overflows.
constexpr int64_t kLargestNumber = 65535;
// Bounds the intervals one start can create, since each listed weekday becomes an interval of its
// own.
constexpr size_t kMostWeekdays = 7;

// The fuzzy domains by index: "(zA){zB}" with B = A + 50.
constexpr std::array<int, 46> kFuzzyStarts = {32, 21, 31, 41, 30, 47, 16, 42, 45, 8,  24, 6,  44, 7,  43, 5,
                                              36, 46, 4,  14, 3,  9,  1,  11, 2,  10, 33, 12, 34, 48, 25, 13,
                                              37, 40, 26, 38, 28, 35, 27, 39, 22, 49, 23, 17, 18, 19};

// The result is the position in kFuzzyStarts, not the number in the name: "(z21){z71}" gives 1,
// because 21 is the second entry and 71 = 21 + 50. Reordering the table would change the index a
// name gets.
uint32_t FuzzyDomainOf(std::string term)
{
    std::transform(term.begin(), term.end(), term.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    for (size_t index = 0; index < kFuzzyStarts.size(); ++index)
    {
        const int start = kFuzzyStarts[index];
        if (term == "(z" + std::to_string(start) + "){z" + std::to_string(start + 50) + "}")
            return uint32_t(index);
    }
    return SIntervalSpec::kNoFuzzyDomain;
}

// The term must not be empty, since its front is read. A minus counts only in first place, because
// inside a term it is the sign of a duration, as in "(h8){-h2}".
bool IsOperatorTerm(std::string_view term)
{
    return term.find_first_of("*+[]") != std::string_view::npos || term.front() == '-';
}

// Reads the characters of one term into groups. A group is complete after its duration "}", its end ")" or a
// fuzzy name; a term that stops before that adds nothing.
class CTermReader
{
public:
    explicit CTermReader(std::vector<SIntervalGroup>& groups) : m_groups(groups) {}

    void Read(std::string_view term)
    {
        for (const char c : term)
        {
            // The fuzzy name is matched against the whole term, so what Step did with the
            // characters before the "z" is discarded.
            if (c == 'z')
            {
                ReadFuzzy(term);
                return;
            }
            Step(c);
        }
    }

private:
    enum class EPhase
    {
        Between,
        Start,
        AfterStart,
        End,
        Duration,
    };

    void Step(char c)
    {
        switch (c)
        {
        case '(':
            // A parenthesis after a finished start opens the end, like the second one in
            // "(h8)(h10)"; otherwise it begins a new start and drops a group left unfinished.
            // Clearing the point and weekdays keeps the start's fields out of the end.
            m_ePhase = m_ePhase == EPhase::AfterStart ? EPhase::End : EPhase::Start;
            if (m_ePhase == EPhase::Start)
                m_group = SIntervalGroup();
            m_point = TIMESTRUCT();
            m_vecWeekdays.clear();
            m_cUnit = 0;
            break;
        case ')':
            CloseParenthesis();
            break;
        case '{':
            m_ePhase = EPhase::Duration;
            m_point = TIMESTRUCT();
            m_nWeeks = 0;
            m_bNegativeDuration = m_bMinusPending = false;
            m_cUnit = 0;
            break;
        case '}':
            CloseDuration();
            break;
        case '-':
            // A minus outside a duration is ignored; inside one it waits for the next unit letter.
            m_bMinusPending = m_ePhase == EPhase::Duration;
            break;
        case 'y':
        case 'M':
        case 'w':
        case 'd':
        case 'h':
        case 'm':
        case 's':
        case 'f':
        case 'l':
        case 't':
            SelectUnit(c);
            break;
        default:
            if (c >= '0' && c <= '9')
                AddDigit(c - '0');
            break;
        }
    }

    void SelectUnit(char unit)
    {
        m_cUnit = unit;
        m_nNumber = 0;
        // The sign belongs to this one unit, while the negative mark stays for the whole duration:
        // "{-h2m30}" stores -2 hours and +30 minutes, and the mark makes Complete swap start and
        // end.
        m_bNegativeUnit = m_bMinusPending;
        m_bNegativeDuration = m_bNegativeDuration || m_bMinusPending;
        m_bMinusPending = false;
        if (unit == 't')
        {
            // A weekday beyond the seventh is left out.
            m_bWeekdayTaken = m_vecWeekdays.size() < kMostWeekdays;
            if (m_bWeekdayTaken)
                m_vecWeekdays.push_back(0);
        }
    }

    void AddDigit(int digit)
    {
        if (m_cUnit == 0)
            return;
        // The field is rewritten after each digit, so "h12" stores 1 and then 12, and a unit
        // without digits leaves its field at the default.
        m_nNumber = std::min(m_nNumber * 10 + digit, kLargestNumber);
        const int32_t value = int32_t(m_bNegativeUnit ? -m_nNumber : m_nNumber);
        switch (m_cUnit)
        {
        case 'y':
            m_point.m_nYear = value;
            break;
        case 'M':
            m_point.m_nMonth = value;
            break;
        case 'd':
            m_point.m_nDay = value;
            break;
        case 'h':
            m_point.m_nHour = value;
            break;
        case 'm':
            m_point.m_nMinute = value;
            break;
        case 's':
            m_point.m_nSecond = value;
            break;
        case 'w':
            m_nWeeks = value;
            break;
        case 'f':
            // Capped before narrowing to a byte: 267 would wrap to 11, a valid code, whereas 255
            // reads as occurrence 25, which DayOfCode turns down.
            m_point.m_nFirstCode = uint8_t(std::min<int64_t>(m_nNumber, 255));
            break;
        case 'l':
            m_point.m_nLastCode = uint8_t(std::min<int64_t>(m_nNumber, 255));
            break;
        case 't':
            if (m_bWeekdayTaken)
                m_vecWeekdays.back() = value;
            break;
        default:
            break;
        }
    }

    void CloseParenthesis()
    {
        if (m_ePhase == EPhase::Start)
        {
            // One interval per listed weekday, or one without.
            if (m_vecWeekdays.empty())
                m_vecWeekdays.push_back(0);
            // The intervals differ only in their weekday: "(t2t3h8)" gives two that both begin at
            // hour 8. The group is not handed over until its end or duration arrives.
            for (const int32_t weekday : m_vecWeekdays)
            {
                SIntervalSpec interval;
                interval.m_start = m_point;
                interval.m_start.m_nWeekday = weekday;
                m_group.m_vecIntervals.push_back(interval);
            }
            m_ePhase = EPhase::AfterStart;
        }
        else if (m_ePhase == EPhase::End)
        {
            TIMESTRUCT end = m_point;
            end.m_nWeekday = m_vecWeekdays.empty() ? 0 : m_vecWeekdays.front();
            // The list cannot be empty here: the End phase follows only a closed start, which adds
            // at least one interval. The intervals share year and month, so the first stands for
            // them all.
            const TIMESTRUCT& first = m_group.m_vecIntervals.front().m_start;
            // A year or month left out of the end comes from the start: "(M5d1)(d10)" ends on day
            // 10 of month 5.
            end.m_nYear = end.m_nYear != 0 ? end.m_nYear : first.m_nYear;
            end.m_nMonth = end.m_nMonth != 0 ? end.m_nMonth : first.m_nMonth;
            for (SIntervalSpec& interval : m_group.m_vecIntervals)
            {
                interval.m_endOrDuration = end;
                interval.m_eEnd = SIntervalSpec::EEnd::End;
            }
            CloseGroup();
        }
    }

    void CloseDuration()
    {
        if (m_ePhase != EPhase::Duration)
            return;
        TIMESTRUCT duration = m_point;
        // Weeks are folded into days, so "{w1d2}" is 9 days and "{-w1}" is -7.
        duration.m_nDay = int32_t(std::clamp<int64_t>(int64_t(duration.m_nDay) + 7 * int64_t(m_nWeeks),
                                                      -kLargestNumber, kLargestNumber));
        for (SIntervalSpec& interval : m_group.m_vecIntervals)
        {
            interval.m_endOrDuration = duration;
            interval.m_eEnd = SIntervalSpec::EEnd::Duration;
            interval.m_bNegative = m_bNegativeDuration;
        }
        CloseGroup();
    }

    void ReadFuzzy(std::string_view term)
    {
        const uint32_t fuzzy = FuzzyDomainOf(std::string(term));
        if (fuzzy == SIntervalSpec::kNoFuzzyDomain)
            return;
        m_group = SIntervalGroup();
        SIntervalSpec interval;
        interval.m_nFuzzyDomain = fuzzy;
        m_group.m_vecIntervals.push_back(interval);
        CloseGroup();
    }

    void CloseGroup()
    {
        m_groups.push_back(std::move(m_group));
        // A moved-from group has unspecified content, and a "{" without a start would go on using
        // it.
        m_group = SIntervalGroup();
        m_ePhase = EPhase::Between;
    }

    // Owned by the caller; it must outlive the reader.
    std::vector<SIntervalGroup>& m_groups;
    SIntervalGroup m_group;
    EPhase m_ePhase = EPhase::Between;
    TIMESTRUCT m_point;
    std::vector<int32_t> m_vecWeekdays;
    char m_cUnit = 0;
    int64_t m_nNumber = 0;
    int32_t m_nWeeks = 0;
    bool m_bNegativeUnit = false;
    bool m_bNegativeDuration = false;
    bool m_bMinusPending = false;
    bool m_bWeekdayTaken = false;
};

double OffsetOf(std::string_view prefix)
{
    // strtod needs a terminated string, hence the copy. A prefix without a number gives 0.
    const std::string text(prefix);
    const double offset = std::strtod(text.c_str(), nullptr);
    return std::isfinite(offset) ? offset : 0;
}
}  // namespace

SParsedDomain ParseDomain(std::string_view text)
{
    SParsedDomain domain;
    const size_t first = text.find('[');
    // The expression stays empty here, which CTimeEval::Holds answers with false.
    if (first == std::string_view::npos)
        return domain;
    domain.m_dOffsetMinutes = OffsetOf(text.substr(0, first));

    // Each term between "[" and "]" becomes the number of the group it starts; the brackets become parentheses.
    std::string expression = "E(";
    const std::string_view rest = text.substr(first);
    size_t position = 0;
    while (position < rest.size())
    {
        // When no bracket is left, the limit makes the remainder the final term, and position then
        // passes the end and stops the loop.
        const size_t delimiter = std::min(rest.find_first_of("[]", position), rest.size());
        const std::string_view term = rest.substr(position, delimiter - position);
        if (!term.empty() && IsOperatorTerm(term))
        {
            expression += term;
        }
        else if (!term.empty())
        {
            // Taken before the term is read, so the number equals the index its first group will
            // get. Counting groups, not terms, keeps later numbers right when one term adds
            // several.
            expression += std::to_string(domain.m_vecGroups.size());
            CTermReader(domain.m_vecGroups).Read(term);
        }
        if (delimiter < rest.size())
            expression += rest[delimiter] == '[' ? '(' : ')';
        position = delimiter + 1;
    }
    domain.m_strExpression = expression + ")";
    return domain;
}
}  // namespace MapReader::TimeDomain
