/*
 * Checks a text against the JSON grammar with one cursor, m_nPos, that moves from front to back
 * over the bytes and builds nothing. Document runs the loop: it opens containers, hands other
 * values to Scalar, and lets AfterValue close brackets and step to the next value. The open
 * brackets are kept in a string local to Document, not on the call stack. A failed grammar rule
 * ends the whole check, so the cursor is not put back; only Consume is also used to probe for
 * optional bytes, and it leaves the cursor alone when it fails.
 */
#include "Root/Source/Json/Internal/JsonSyntax.h"

#include <array>
#include <cstdint>
#include <string>

namespace Root::Json
{
namespace
{
// Where the second byte of a UTF-8 sequence may lie, by its lead byte; the later ones are 0x80..0xBF.
// The narrow ranges refuse overlong forms, encoded surrogates and code points above U+10FFFF.
struct Utf8Lead
{
    uint8_t m_nFirst;
    uint8_t m_nLast;
    uint8_t m_nSecondMin;
    uint8_t m_nSecondMax;
    int m_nContinuations;
};
// A lead byte in no row is refused: 0x80..0xC1 and 0xF5..0xFF. For example, 0xED 0xA0 would begin
// the surrogate U+D800, so the 0xED row ends its second byte at 0x9F.
constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 1}, {0xE0, 0xE0, 0xA0, 0xBF, 2}, {0xE1, 0xEC, 0x80, 0xBF, 2}, {0xED, 0xED, 0x80, 0x9F, 2},
    {0xEE, 0xEF, 0x80, 0xBF, 2}, {0xF0, 0xF0, 0x90, 0xBF, 3}, {0xF1, 0xF3, 0x80, 0xBF, 3}, {0xF4, 0xF4, 0x80, 0x8F, 3},
};

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainStringBytes = []
{
    // Starts all false, so control bytes and bytes from 0x80 up stop the fast loop in String and
    // are judged one by one.
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[size_t(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char CloserOf(char opener)
{
    return opener == '{' ? '}' : ']';
}

class CScanner
{
public:
    explicit CScanner(std::string_view text) : m_text(text) {}

    bool Document();

private:
    bool AtEnd() const { return m_nPos == m_text.size(); }
    // The caller must have ruled out AtEnd. The cast keeps bytes from 0x80 up positive for the
    // comparisons and for indexing kPlainStringBytes.
    uint8_t Byte() const { return static_cast<uint8_t>(m_text[m_nPos]); }
    bool Consume(char c);
    void SkipWhiteSpace();

    // After a complete value: closes the containers it completes and takes the comma (and key) before the
    // next value. False when the bytes that follow fit no container.
    bool AfterValue(std::string& open);
    bool Key();
    bool Scalar();
    bool Literal(std::string_view word);
    bool Number();
    bool Digits();
    bool String();
    bool Escape();
    bool UnicodeEscape(uint32_t& unit);
    bool Utf8Sequence();

    std::string_view m_text;
    size_t m_nPos = 0;
};

bool CScanner::Document()
{
    // substr shortens itself to the text, so a text of fewer than three bytes just compares
    // unequal.
    if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_nPos = kByteOrderMark.size();
    std::string open;  // the brackets the position lies in, innermost last
    for (;;)
    {
        SkipWhiteSpace();
        // A value is due here, so an empty text and "[1," both fail.
        if (AtEnd())
            return false;
        const char opener = m_text[m_nPos];
        if (opener == '[' || opener == '{')
        {
            // Tested before the push: 1000 open brackets pass and one more fails.
            if (open.size() == kMaxNesting)
                return false;
            ++m_nPos;
            open.push_back(opener);
            SkipWhiteSpace();
            // A closer is accepted without a value only directly behind its opener. In "[1,]" the
            // loop expects a value after the comma, and the bracket ends up in Number, which
            // refuses it.
            if (!Consume(CloserOf(opener)))
            {
                if (opener == '{' && !Key())
                    return false;
                continue;  // the first element or member value follows
            }
            open.pop_back();
        }
        else if (!Scalar())
        {
            return false;
        }
        if (!AfterValue(open))
            return false;
        // With brackets still open, AfterValue has taken a comma and the next value is due. With
        // none open, the top value is complete and only white space may follow, so "1 2" fails.
        if (open.empty())
        {
            SkipWhiteSpace();
            return AtEnd();
        }
    }
}

bool CScanner::Consume(char c)
{
    if (AtEnd() || m_text[m_nPos] != c)
        return false;
    ++m_nPos;
    return true;
}

void CScanner::SkipWhiteSpace()
{
    while (!AtEnd() && (Byte() == ' ' || Byte() == '\t' || Byte() == '\n' || Byte() == '\r'))
        ++m_nPos;
}

bool CScanner::AfterValue(std::string& open)
{
    // In {"a":[1]} the value 1 is followed by two closers, so both brackets are popped in one call
    // and open comes back empty. A comma ends the loop early.
    while (!open.empty())
    {
        SkipWhiteSpace();
        if (Consume(','))
            return open.back() == '[' || Key();
        if (!Consume(CloserOf(open.back())))
            return false;
        open.pop_back();
    }
    return true;
}

bool CScanner::Key()
{
    SkipWhiteSpace();
    if (!String())
        return false;
    SkipWhiteSpace();
    return Consume(':');
}

bool CScanner::Scalar()
{
    switch (Byte())
    {
    case '"':
        return String();
    case 't':
        return Literal("true");
    case 'f':
        return Literal("false");
    case 'n':
        return Literal("null");
    default:
        return Number();
    }
}

bool CScanner::Literal(std::string_view word)
{
    // A longer word such as "truex" passes here; its leftover byte then fits neither AfterValue
    // nor the end of the text.
    if (m_text.substr(m_nPos, word.size()) != word)
        return false;
    m_nPos += word.size();
    return true;
}

bool CScanner::Number()
{
    Consume('-');
    // A zero stands alone; other whole parts start with 1 to 9.
    if (!Consume('0') && !Digits())
        return false;
    if (Consume('.') && !Digits())
        return false;
    if (Consume('e') || Consume('E'))
    {
        // At most one sign is taken, so in "1e+-5" the minus is left to Digits, which refuses it.
        if (!Consume('+'))
            Consume('-');
        return Digits();
    }
    return true;
}

bool CScanner::Digits()
{
    const size_t start = m_nPos;
    while (!AtEnd() && IsDigit(m_text[m_nPos]))
        ++m_nPos;
    return m_nPos > start;
}

bool CScanner::String()
{
    if (!Consume('"'))
        return false;
    for (;;)
    {
        while (!AtEnd() && kPlainStringBytes[Byte()])
            ++m_nPos;
        if (AtEnd())
            return false;
        const uint8_t byte = Byte();
        if (byte == '"')
        {
            ++m_nPos;
            return true;
        }
        // Escape and Utf8Sequence both leave the cursor behind what they accepted, so the loop
        // resumes with the next character.
        if (byte < 0x20 || !(byte == '\\' ? Escape() : Utf8Sequence()))
            return false;
    }
}

bool CScanner::Escape()
{
    ++m_nPos;
    if (AtEnd())
        return false;
    const char kind = m_text[m_nPos++];
    if (kind != 'u')
        return std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos;
    uint32_t unit = 0;
    // A low surrogate may not come first.
    if (!UnicodeEscape(unit) || (unit >= 0xDC00 && unit <= 0xDFFF))
        return false;
    if (unit < 0xD800 || unit > 0xDBFF)
        return true;
    // A high surrogate stands only in front of a low one.
    uint32_t low = 0;
    return Consume('\\') && Consume('u') && UnicodeEscape(low) && low >= 0xDC00 && low <= 0xDFFF;
}

bool CScanner::UnicodeEscape(uint32_t& unit)
{
    // Adds to unit, which must be 0 on entry: "00e9" gives 14 * 16 + 9 = 233. The digit value 16
    // marks a byte that is not hexadecimal.
    for (int i = 0; i < 4; ++i, ++m_nPos)
    {
        if (AtEnd())
            return false;
        const char c = m_text[m_nPos];
        const uint32_t digit = IsDigit(c)               ? uint32_t(c - '0')
                               : (c >= 'a' && c <= 'f') ? uint32_t(c - 'a' + 10)
                               : (c >= 'A' && c <= 'F') ? uint32_t(c - 'A' + 10)
                                                        : 16u;
        if (digit == 16)
            return false;
        unit = unit * 16 + digit;
    }
    return true;
}

bool CScanner::Utf8Sequence()
{
    const uint8_t lead = Byte();
    for (const Utf8Lead& range : kUtf8Leads)
    {
        if (lead < range.m_nFirst || lead > range.m_nLast)
            continue;
        // The lead byte counts too: with two continuations at least three bytes must remain. This
        // makes the byteAt reads below stay inside the text.
        if (m_text.size() - m_nPos <= size_t(range.m_nContinuations))
            return false;
        const auto byteAt = [this](int offset) { return static_cast<uint8_t>(m_text[m_nPos + offset]); };
        if (byteAt(1) < range.m_nSecondMin || byteAt(1) > range.m_nSecondMax)
            return false;
        // Starts at 2 because the second byte had its own range; a two-byte sequence skips the
        // loop.
        for (int i = 2; i <= range.m_nContinuations; ++i)
        {
            if (byteAt(i) < 0x80 || byteAt(i) > 0xBF)
                return false;
        }
        m_nPos += size_t(range.m_nContinuations) + 1;
        return true;
    }
    return false;
}
}  // namespace

bool IsStrictJson(std::string_view text)
{
    return CScanner(text).Document();
}
}  // namespace Root::Json
