#include "Library/Source/String/Internal/TRexProgram.h"

#include "PAL/System/CLowString.h"

#include <algorithm>
#include <string>

namespace Library
{
namespace
{
// Guards of one search. Matching never backtracks, yet a chain of repetitions tries the rest of the
// pattern after every step and so grows with a power of the text length; the budget bounds that.
constexpr int64_t kStepBudget = 1 << 20;
constexpr int32_t kMaxDepth = 1000;

bool IsAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool MatchClassEscape(int32_t letter, char32_t c)
{
    switch (letter)
    {
    case 'a':
        return IsAsciiLetter(c);
    case 'A':
        return !IsAsciiLetter(c);
    case 'c':
        return c < 32;
    case 'C':
        return c >= 32;
    case 'd':
        return IsAsciiDigit(c);
    case 'D':
        return !IsAsciiDigit(c);
    case 'p':
        return !IsAsciiLetter(c) && !IsAsciiDigit(c);
    case 'P':
        return IsAsciiLetter(c) || IsAsciiDigit(c);
    case 's':
        return IsSpace(c);
    case 'S':
        return !IsSpace(c);
    case 'w':
        return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
    case 'W':
        return !(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_');
    case 'x':
        return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    case 'X':
        return !(IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    case 'l':
        return CLowString::StrToLower(c) == c;
    case 'u':
        return CLowString::StrToUpper(c) == c;
    default:
        return false;
    }
}

bool WithinBounds(int32_t count, int32_t min, int32_t max)
{
    return (min == max && count == min) || (count >= min && max == kTRexUnbounded) || (count >= min && count <= max);
}

class CTRexMatcher
{
public:
    explicit CTRexMatcher(TRex& rex) : m_rex(rex) {}

    // The position after node matched at str, or null. next is the node after it in the enclosing sequence,
    // which repetitions try as their stop test.
    const char32_t* Match(const tagTRexNode* node, const char32_t* str, const tagTRexNode* next)
    {
        if (m_rex.bGaveUp || --m_rex.nStepsLeft < 0 || m_rex.nDepth >= kMaxDepth)
        {
            m_rex.bGaveUp = true;
            return nullptr;
        }
        ++m_rex.nDepth;
        const char32_t* result = MatchNode(*node, str, next);
        --m_rex.nDepth;
        return result;
    }

private:
    const tagTRexNode* At(int32_t index) const { return index == -1 ? nullptr : &m_rex.arrNodes[size_t(index)]; }

    // The character at p, the terminator at the end.
    char32_t CharAt(const char32_t* p) const { return p < m_rex.pEol ? *p : 0; }

    const char32_t* MatchNode(const tagTRexNode& node, const char32_t* str, const tagTRexNode* next)
    {
        switch (node.type)
        {
        case OpGreedy:
            return MatchRepetition(node, str, next);
        case OpOr:
        {
            const char32_t* end = MatchSequence(node.left, str);
            return end != nullptr ? end : MatchSequence(node.right, str);
        }
        case OpExpr:
        case OpNoCapExpr:
            return MatchGroup(node, str, next);
        case OpWordBoundary:
            return (IsWordBoundary(str) == (node.left == 'b')) ? str : nullptr;
        case OpBol:
            return str == m_rex.pBol ? str : nullptr;
        case OpEol:
            return str == m_rex.pEol ? str : nullptr;
        default:
            break;
        }
        if (str == m_rex.pEol)
            return nullptr;
        return MatchesCharacter(node, *str) ? str + 1 : nullptr;
    }

    bool MatchesCharacter(const tagTRexNode& node, char32_t c) const
    {
        switch (node.type)
        {
        case OpDot:
            return true;
        case OpClass:
            return MatchesMember(node.left, c);
        case OpNClass:
            return !MatchesMember(node.left, c);
        case OpCClass:
            return MatchClassEscape(node.left, c);
        default:
            return char32_t(node.type) == c;
        }
    }

    bool MatchesMember(int32_t member, char32_t c) const
    {
        for (const tagTRexNode* node = At(member); node != nullptr; node = At(node->next))
        {
            if (MatchesClassMember(*node, c))
                return true;
        }
        return false;
    }

    static bool MatchesClassMember(const tagTRexNode& member, char32_t c)
    {
        switch (member.type)
        {
        case OpRange:
            return c >= char32_t(member.left) && c <= char32_t(member.right);
        case OpCClass:
            return MatchClassEscape(member.left, c);
        default:
            return char32_t(member.type) == c;
        }
    }

    // Spaces here are blank, tab, line feed and carriage return only.
    bool IsWordBoundary(const char32_t* str) const
    {
        if (str == m_rex.pBol && !IsSpace(CharAt(str)))
            return true;
        if (str == m_rex.pEol)
            return str > m_rex.pBol && !IsSpace(str[-1]);
        return IsSpace(CharAt(str)) != IsSpace(CharAt(str + 1));
    }

    // A branch of an alternation, node by node without a stop node.
    const char32_t* MatchSequence(int32_t first, const char32_t* str)
    {
        for (const tagTRexNode* node = At(first); node != nullptr && str != nullptr; node = At(node->next))
            str = Match(node, str, nullptr);
        return str;
    }

    const char32_t* MatchGroup(const tagTRexNode& group, const char32_t* str, const tagTRexNode* next)
    {
        int32_t capture = -1;
        if (group.type == OpExpr && group.right == m_rex.nCurrSubExp)
        {
            capture = m_rex.nCurrSubExp++;
            m_rex.arrMatches[size_t(capture)].begin = str;
        }
        const char32_t* cur = str;
        for (const tagTRexNode* node = At(group.left); node != nullptr; node = At(node->next))
        {
            const tagTRexNode* after = node->next != -1 ? At(node->next) : next;
            cur = Match(node, cur, after);
            if (cur == nullptr)
            {
                if (capture != -1)
                    m_rex.arrMatches[size_t(capture)] = TRexMatch{nullptr, 0};
                return nullptr;
            }
        }
        if (capture != -1)
            m_rex.arrMatches[size_t(capture)].len = int32_t(cur - str);
        return cur;
    }

    // Greedy, stopping at the first count within bounds after which the stop node matches; never gives
    // characters back.
    const char32_t* MatchRepetition(const tagTRexNode& repetition, const char32_t* str, const tagTRexNode* next)
    {
        const int32_t min = int32_t((uint32_t(repetition.right) >> 16) & 0xFFFF);
        const int32_t max = repetition.right & 0xFFFF;
        const tagTRexNode* stop = repetition.next != -1 ? At(repetition.next) : next;
        const bool testStop =
            stop != nullptr && !(stop->type == OpGreedy && ((uint32_t(stop->right) >> 16) & 0xFFFF) == 0);
        const tagTRexNode* afterStop = nullptr;
        if (testStop)
            afterStop = stop->next != -1 ? At(stop->next) : (next != nullptr ? At(next->next) : nullptr);

        int32_t count = 0;
        const char32_t* s = str;
        while (count == kTRexUnbounded || count < max)
        {
            const char32_t* after = Match(At(repetition.left), s, stop);
            if (after == nullptr)
                break;
            ++count;
            const bool empty = after == s;
            s = after;
            if (testStop && LooksAhead(stop, s, afterStop) && WithinBounds(count, min, max))
                break;
            // Another round at the same place would only repeat this one, up to the bound.
            if (empty)
            {
                count = std::max(count, min);
                break;
            }
            if (s >= m_rex.pEol)
                break;
        }
        return WithinBounds(count, min, max) ? s : nullptr;
    }

    // Whether node matches at str, leaving the captures and the capture counter as they were, so that the
    // groups the test passes are recorded when the match really gets there. Only captures from the counter
    // on can be recorded, and within one attempt those are still empty.
    bool LooksAhead(const tagTRexNode* node, const char32_t* str, const tagTRexNode* next)
    {
        const int32_t counter = m_rex.nCurrSubExp;
        const bool matched = Match(node, str, next) != nullptr;
        m_rex.nCurrSubExp = counter;
        std::fill(m_rex.arrMatches.begin() + counter, m_rex.arrMatches.end(), TRexMatch{nullptr, 0});
        return matched;
    }

    TRex& m_rex;
};

void StartSearch(TRex& rex, const char32_t* begin, const char32_t* end)
{
    rex.pBol = begin;
    rex.pEol = end;
    rex.nStepsLeft = kStepBudget;
    rex.nDepth = 0;
    rex.bGaveUp = false;
}

// Group 0 at start, with every capture cleared first so that none keeps text of an earlier attempt.
const char32_t* MatchAt(TRex& rex, const char32_t* start)
{
    rex.nCurrSubExp = 0;
    std::fill(rex.arrMatches.begin(), rex.arrMatches.end(), TRexMatch{nullptr, 0});
    return CTRexMatcher(rex).Match(&rex.arrNodes[size_t(rex.nFirst)], start, nullptr);
}
}  // namespace

bool trex_match(TRex* rex, const char32_t* text)
{
    if (rex == nullptr || text == nullptr)
        return false;
    const char32_t* end = text + std::char_traits<char32_t>::length(text);
    StartSearch(*rex, text, end);
    return MatchAt(*rex, text) == end;
}

bool trex_search(TRex* rex, const char32_t* text, const char32_t** outBegin, const char32_t** outEnd)
{
    if (text == nullptr)
        return false;
    return trex_searchrange(rex, text, text + std::char_traits<char32_t>::length(text), outBegin, outEnd);
}

bool trex_searchrange(TRex* rex, const char32_t* begin, const char32_t* end, const char32_t** outBegin,
                      const char32_t** outEnd)
{
    if (rex == nullptr || begin >= end)
        return false;
    StartSearch(*rex, begin, end);
    for (const char32_t* start = begin; start != end && !rex->bGaveUp; ++start)
    {
        if (const char32_t* matchEnd = MatchAt(*rex, start))
        {
            if (outBegin != nullptr)
                *outBegin = start;
            if (outEnd != nullptr)
                *outEnd = matchEnd;
            return true;
        }
    }
    return false;
}

int trex_getsubexpcount(TRex* rex)
{
    return rex == nullptr ? 0 : rex->nSubExpr;
}

bool trex_getsubexp(TRex* rex, int n, TRexMatch* out)
{
    if (rex == nullptr || n < 0 || n >= rex->nSubExpr)
        return false;
    *out = rex->arrMatches[size_t(n)];
    return true;
}
}  // namespace Library
