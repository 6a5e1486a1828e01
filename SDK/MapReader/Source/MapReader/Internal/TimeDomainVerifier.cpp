/*
 * Decides whether a time domain follows the notation. VerifyDomain first tests length, outer
 * brackets and fuzzy names, then cleans the text in place and hands it to a fresh CRules. That
 * walks the text once, with a stack of open brackets and a few flags about the current term, and
 * stops at the first broken rule.
 */
#include "MapReader/Source/MapReader/Internal/TimeDomainVerifier.h"

#include <string_view>
#include <vector>

namespace MapReader::TimeDomain
{
namespace
{
// The unit letters, from the coarsest to the finest.
constexpr std::string_view kUnitOrder = "yMwfltdhmsz";

bool IsUnit(char c)
{
    return kUnitOrder.find(c) != std::string_view::npos;
}

// The searched text must not be empty, or the loop would match the same place forever.
void RemoveAll(std::string& text, std::string_view what)
{
    for (size_t found = text.find(what); found != std::string::npos; found = text.find(what, found))
        text.erase(found, what.size());
}

char OpeningOf(char closing)
{
    switch (closing)
    {
    case ')':
        return '(';
    case ']':
        return '[';
    default:
        return '{';
    }
}

// The character rules, over the cleaned text.
class CRules
{
public:
    // The stack and flags are not reset here, so each text needs a new object.
    bool Accepts(const std::string& text)
    {
        for (size_t i = 0; i < text.size(); ++i)
        {
            const char c = text[i];
            const char before = i > 0 ? text[i - 1] : 0;
            const char after = i + 1 < text.size() ? text[i + 1] : 0;
            if (!Step(c, before, after))
                return false;
        }
        return m_vecOpen.empty();
    }

private:
    bool Step(char c, char before, char after)
    {
        switch (c)
        {
        case '(':
        case '[':
        case '{':
            Open(c);
            return true;
        case ')':
        case ']':
        case '}':
            return Close(c);
        case '*':
        case '+':
            // The neighbours can be compared directly because blanks are already gone: "] + ["
            // arrives as "]+[".
            return before == ']' && after == '[';
        default:
            break;
        }
        if (IsUnit(c))
            return Unit(c);
        // A digit counts only after a unit letter, so "{h2}" has a number and "{2}" has none.
        if (c >= '0' && c <= '9' && m_cLastUnit != 0 && InDuration())
            m_bDurationHasNumber = true;
        return true;
    }

    bool InDuration() const { return !m_vecOpen.empty() && m_vecOpen.back() == '{'; }

    void Open(char c)
    {
        m_vecOpen.push_back(c);
        m_cLastUnit = 0;
        // The start mark lasts from "(" to the next "[", so it still holds when the duration
        // behind the ")" is closed.
        if (c == '[')
            m_bHasStart = false;
        if (c == '(')
            m_bHasStart = true;
        if (c == '{')
            m_bDurationHasNumber = false;
    }

    bool Close(char c)
    {
        if (m_vecOpen.empty() || m_vecOpen.back() != OpeningOf(c))
            return false;
        if (c == '}' && !DurationFits())
            return false;
        m_vecOpen.pop_back();
        m_cLastUnit = 0;
        return true;
    }

    // A duration may be coarser than its start ((h0){d1}, all day): the evaluation carries it over whole cycles.
    bool DurationFits() const { return m_bHasStart && m_bDurationHasNumber; }

    bool Unit(char c)
    {
        // Digits do not clear the last unit, so "h1h2" is refused. The letters f, l and t may
        // repeat, which lets a start list several weekdays, as in "(t2t3)".
        const bool repeated = c != 'f' && c != 'l' && c != 't' && c == m_cLastUnit;
        const bool weekdayInDuration = InDuration() && (c == 'f' || c == 'l' || c == 't');
        const bool occurrenceOfWeeks = (c == 'f' || c == 'l') && m_cLastUnit == 'w';
        if (repeated || weekdayInDuration || occurrenceOfWeeks)
            return false;
        m_cLastUnit = c;
        return true;
    }

    std::vector<char> m_vecOpen;
    char m_cLastUnit = 0;
    bool m_bHasStart = false;
    bool m_bDurationHasNumber = false;
};
}  // namespace

bool VerifyDomain(std::string& text)
{
    if (text.size() < 3 || text.front() != '[' || text.back() != ']')
        return false;
    if (text.find('z') != std::string::npos)
        return false;
    // From here on the caller's text is changed even when the rules then reject it; the returns
    // above leave it as it was.
    RemoveAll(text, "t8");
    RemoveAll(text, " ");
    return CRules().Accepts(text);
}
}  // namespace MapReader::TimeDomain
