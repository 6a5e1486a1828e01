#include "Library/Source/String/Internal/TRexProgram.h"
#include "Library/Source/String/InvalidExpressionException.h"

#include "Root/Source/String/CStringConversion.h"

#include "PAL/System/CLowSystem.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Library
{
namespace
{
// Groups and alternatives nest at most this deep, so that parsing and matching stay within the stack.
constexpr int kMaxNesting = 256;

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

// Characters that stand for themselves without a backslash.
bool IsPlain(char32_t c)
{
    return c >= 32 && c <= 255;
}

bool IsClassEscape(char32_t c)
{
    return std::u32string_view(U"aAcCdDlpPsSuwWxX").find(c) != std::u32string_view::npos;
}

char32_t ControlEscape(char32_t c)
{
    switch (c)
    {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'f':
        return '\f';
    case 'v':
        return '\v';
    default:
        return 0;
    }
}

// Recursive descent over the pattern; the first error throws InvalidExpressionException.
class CTRexParser
{
public:
    CTRexParser(TRex& rex, const char32_t* pattern, const char32_t** error) : m_rex(rex), m_p(pattern), m_ppError(error)
    {
        m_rex.arrNodes.reserve(std::max<size_t>(1, 4 * std::char_traits<char32_t>::length(pattern)));
    }

    void Parse()
    {
        m_rex.nFirst = NewNode(OpExpr);
        const int32_t body = List();
        Node(m_rex.nFirst).left = body;
        if (*m_p != 0)
            Fail(U"unexpected character");
    }

private:
    [[noreturn]] void Fail(const char32_t* message)
    {
        if (m_ppError != nullptr)
            *m_ppError = message;
        throw InvalidExpressionException(message);
    }

    tagTRexNode& Node(int32_t index) { return m_rex.arrNodes[size_t(index)]; }

    int32_t NewNode(int32_t type)
    {
        tagTRexNode node{type, -1, -1, -1};
        if (type == OpExpr)
            node.right = m_rex.nSubExpr++;
        m_rex.arrNodes.push_back(node);
        return int32_t(m_rex.arrNodes.size() - 1);
    }

    void Expect(char32_t c)
    {
        if (*m_p != c)
            Fail(U"expected parenthes");
        ++m_p;
    }

    // [^] chain [| list]: "|" binds loosest and groups to the right.
    int32_t List()
    {
        if (++m_nNesting > kMaxNesting)
            Fail(U"nesting too deep");
        int32_t first = -1;
        if (*m_p == '^')
        {
            ++m_p;
            first = NewNode(OpBol);
        }
        const int32_t chain = Chain();
        if (first != -1)
            Node(first).next = chain;
        else
            first = chain;
        if (*m_p == '|')
        {
            ++m_p;
            const int32_t alternation = NewNode(OpOr);
            Node(alternation).left = first;
            const int32_t right = List();
            Node(alternation).right = right;
            first = alternation;
        }
        --m_nNesting;
        return first;
    }

    // Elements linked through next, up to the end, ")", "|" or a quantifier no element can take.
    int32_t Chain()
    {
        const int32_t first = Element();
        for (int32_t last = first; !IsChainEnd(*m_p);)
        {
            const int32_t next = Element();
            Node(last).next = next;
            last = next;
        }
        return first;
    }

    static bool IsChainEnd(char32_t c) { return c == 0 || c == ')' || c == '|' || c == '*' || c == '+'; }

    int32_t Element()
    {
        const int32_t atom = Atom();
        int32_t min = 0;
        int32_t max = 0;
        switch (*m_p)
        {
        case '*':
            ++m_p;
            max = kTRexUnbounded;
            break;
        case '+':
            ++m_p;
            min = 1;
            max = kTRexUnbounded;
            break;
        case '?':
            ++m_p;
            max = 1;
            break;
        case '{':
            ++m_p;
            Bounds(min, max);
            break;
        default:
            return atom;
        }
        const int32_t repetition = NewNode(OpGreedy);
        Node(repetition).left = atom;
        // Both bounds keep 16 bits.
        Node(repetition).right = int32_t(uint32_t(min & 0xFFFF) << 16 | uint32_t(max & 0xFFFF));
        return repetition;
    }

    // After "{": n} n,} or n,m}.
    void Bounds(int32_t& min, int32_t& max)
    {
        if (!IsDigit(*m_p))
            Fail(U"number expected");
        min = Number();
        if (*m_p == '}')
        {
            ++m_p;
            max = min;
            return;
        }
        if (*m_p != ',')
            Fail(U", or } expected");
        ++m_p;
        max = IsDigit(*m_p) ? Number() : kTRexUnbounded;
        Expect('}');
    }

    int32_t Number()
    {
        int32_t value = 0;
        for (int digits = 1; IsDigit(*m_p); ++digits)
        {
            if (digits > 9)
                Fail(U"overflow in numeric constant");
            value = value * 10 + int32_t(*m_p++ - '0');
        }
        return value;
    }

    int32_t Atom()
    {
        switch (*m_p)
        {
        case '(':
        {
            ++m_p;
            int32_t group = -1;
            if (*m_p == '?')
            {
                ++m_p;
                Expect(':');
                group = NewNode(OpNoCapExpr);
            }
            else
            {
                group = NewNode(OpExpr);
            }
            const int32_t body = List();
            Node(group).left = body;
            Expect(')');
            return group;
        }
        case '[':
        {
            ++m_p;
            const int32_t set = Class();
            Expect(']');
            return set;
        }
        case '$':
            ++m_p;
            return NewNode(OpEol);
        case '.':
            ++m_p;
            return NewNode(OpDot);
        default:
            return Character(/*inClass=*/false);
        }
    }

    // The character after a backslash; a backslash that ends the pattern escapes nothing.
    char32_t Escaped()
    {
        ++m_p;
        if (*m_p == 0)
            Fail(U"letter expected");
        return *m_p++;
    }

    char32_t PlainCharacter()
    {
        if (!IsPlain(*m_p))
            Fail(U"letter expected");
        return *m_p++;
    }

    int32_t Character(bool inClass)
    {
        if (*m_p != '\\')
            return NewNode(int32_t(PlainCharacter()));
        const char32_t c = Escaped();
        if (ControlEscape(c) != 0)
            return NewNode(int32_t(ControlEscape(c)));
        if (IsClassEscape(c))
            return NewNode(OpCClass, int32_t(c));
        if ((c == 'b' || c == 'B') && !inClass)
            return NewNode(OpWordBoundary, int32_t(c));
        return NewNode(int32_t(c));
    }

    int32_t NewNode(int32_t type, int32_t left)
    {
        const int32_t node = NewNode(type);
        Node(node).left = left;
        return node;
    }

    // After "[": members up to "]"; the terminator is read as a member and fails.
    int32_t Class()
    {
        int32_t set = -1;
        if (*m_p == '^')
        {
            ++m_p;
            set = NewNode(OpNClass);
        }
        else
        {
            set = NewNode(OpClass);
        }
        if (*m_p == ']')
            Fail(U"empty class");
        int32_t last = set;
        int32_t pending = -1;  // the latest member, which a "-" can still make the start of a range
        while (*m_p != ']')
        {
            if (*m_p == '-' && pending != -1)
            {
                ++m_p;
                const int32_t range = Range(Node(pending).type);
                Node(last).next = range;
                last = range;
                pending = -1;
                continue;
            }
            if (pending != -1)
            {
                Node(last).next = pending;
                last = pending;
            }
            pending = Character(/*inClass=*/true);
        }
        if (pending != -1)
            Node(last).next = pending;
        Node(set).left = Node(set).next;
        Node(set).next = -1;
        return set;
    }

    // After "-": the start is compared with the pattern character written there, even when that is the
    // backslash of an escape.
    int32_t Range(int32_t start)
    {
        if (start == OpCClass)
            Fail(U"cannot use character classes in ranges");
        if (start > int32_t(*m_p))
            Fail(U"invalid range");
        char32_t last = 0;
        if (*m_p == '\\')
        {
            const char32_t c = Escaped();
            last = ControlEscape(c) != 0 ? ControlEscape(c) : c;
        }
        else
        {
            last = PlainCharacter();
        }
        const int32_t range = NewNode(OpRange, start);
        Node(range).right = int32_t(last);
        return range;
    }

    TRex& m_rex;
    const char32_t* m_p;
    const char32_t** m_ppError;
    int m_nNesting = 0;
};
}  // namespace

TRex* trex_compile(const char32_t* pattern, const char32_t** error)
{
    if (pattern == nullptr)
        return nullptr;
    auto rex = std::make_unique<TRex>();
    try
    {
        CTRexParser(*rex, pattern, error).Parse();
        rex->arrMatches.assign(size_t(rex->nSubExpr), TRexMatch{nullptr, 0});
        return rex.release();
    }
    catch (const std::exception& e)
    {
        CLowSystem::SysDbg("Unexpected error in Regex pattern '%s', exception: %s",
                           Root::CStringConversion::ToUtf8(std::u32string(pattern)).GetBuffer(), e.what());
    }
    catch (...)
    {
        CLowSystem::SysDbg("Unexpected error in Regex pattern '%s'",
                           Root::CStringConversion::ToUtf8(std::u32string(pattern)).GetBuffer());
    }
    return nullptr;
}

void trex_free(TRex* rex)
{
    delete rex;
}
}  // namespace Library
