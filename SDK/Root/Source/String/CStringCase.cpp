/*
 * Implements the case-insensitive, trimming and filtering operations of CString. They work on
 * decoded characters through CCharacterWalk, except that FindNoCase searches bytes when both texts
 * are ASCII. Trimming computes a byte offset with StartOfKept or EndOfKept and then erases in
 * place, while case changes and ANFilter build a second string through Rebuilt and assign it over
 * m_str.
 */
#include "Root/Source/String/CString.h"

#include "Root/Source/String/Internal/CCharacterWalk.h"
#include "Root/Source/String/Internal/Utf8Codec.h"

#include "PAL/System/CLowString.h"

#include <algorithm>
#include <string_view>

namespace Root
{
namespace
{
bool Contains(const CString& set, char32_t c)
{
    for (Utf8Iterator it = set.begin(); it != set.end(); ++it)
    {
        if (*it == c)
        {
            return true;
        }
    }
    return false;
}

bool IsAscii(std::string_view text)
{
    // The cast matters where char is signed: byte 0xC3 would be negative there and pass as less
    // than 0x80.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsSpace(char32_t c)
{
    return CLowString::StrIsSpace(int(c)) != 0;
}

// A new text built by `rewrite`, which appends what each character becomes.
template <typename Rewrite> std::string Rebuilt(const std::string& text, Rewrite rewrite)
{
    std::string out;
    // Only a first estimate, since a character may take more or fewer bytes once its case changes.
    out.reserve(text.size());
    for (CCharacterWalk walk = Walk(text); !walk.AtEnd(); walk.Advance())
    {
        // The callback gets the walk rather than just the code, so that ANFilter can copy the
        // original bytes.
        rewrite(out, walk);
    }
    return out;
}

// Offset of the end of the last character not matching `drop`.
template <typename Drop> size_t EndOfKept(const std::string& text, Drop drop)
{
    // Stays 0 when every character is dropped, so the caller's erase empties the text. For "a b "
    // it becomes 1, then 3: the inner space is kept because a kept character follows it.
    size_t end = 0;
    for (CCharacterWalk walk = Walk(text); !walk.AtEnd(); walk.Advance())
    {
        if (!drop(walk.Code()))
        {
            end = size_t(walk.Next() - text.data());
        }
    }
    return end;
}

template <typename Drop> size_t StartOfKept(const std::string& text, Drop drop)
{
    CCharacterWalk walk = Walk(text);
    while (!walk.AtEnd() && drop(walk.Code()))
    {
        walk.Advance();
    }
    return size_t(walk.Position() - text.data());
}
}  // namespace

// Orders by the code points of the upper-cased characters, so "abc" against "ABD" gives -1 at the
// third pair, and '_' (0x5F) sorts after the letters A to Z. FindNoCase compares lower case
// instead, so the two can differ on a character such as U+0130.
int CString::CompareNoCase(const CString& s) const
{
    CCharacterWalk a = Walk(m_str);
    CCharacterWalk b = Walk(s.m_str);
    for (; !a.AtEnd() && !b.AtEnd(); a.Advance(), b.Advance())
    {
        const char32_t upperA = CLowString::StrToUpper(a.Code());
        const char32_t upperB = CLowString::StrToUpper(b.Code());
        if (upperA != upperB)
        {
            return upperA < upperB ? -1 : 1;
        }
    }
    // At least one text has ended here; when one is a prefix of the other, the longer one is
    // greater.
    return !a.AtEnd() ? 1 : !b.AtEnd() ? -1 : 0;
}

Utf8Iterator CString::FindNoCase(const CString& s) const
{
    return FindNoCase(s, begin());
}

Utf8Iterator CString::FindNoCase(const CString& s, Utf8Iterator from) const
{
    // Every path opened is searched for ".pak/" this way. In ASCII text each byte is a character whose simple lower
    // case is its ASCII one, so a byte search answers as the character walk does; a non-ASCII character (U+0130,
    // which lowers to "i") needs the walk.
    const size_t start = OffsetOf(from);
    const std::string_view tail = std::string_view(m_str).substr(start);
    // Only the part from the start position has to be ASCII; earlier characters do not force the
    // slower walk.
    if (IsAscii(s.m_str) && IsAscii(tail))
    {
        const auto found =
            std::search(tail.begin(), tail.end(), s.m_str.begin(), s.m_str.end(),
                        [](char a, char b) { return CLowString::StrToLower(a) == CLowString::StrToLower(b); });
        return found == tail.end() ? end() : At(start + size_t(found - tail.begin()));
    }
    std::u32string needle;
    for (CCharacterWalk walk = Walk(s.m_str); !walk.AtEnd(); walk.Advance())
    {
        needle += CLowString::StrToLower(walk.Code());
    }
    // This start is a walk that hides the byte offset of the same name above. The loop has no
    // condition because the end is tested only after a match attempt, which lets an empty needle
    // match at the end of the text.
    for (CCharacterWalk start = Walk(m_str, OffsetOf(from));; start.Advance())
    {
        // A copy, so a failed partial match leaves start where it was and the next attempt begins
        // one character later.
        CCharacterWalk walk = start;
        size_t matched = 0;
        while (matched < needle.size() && !walk.AtEnd() && CLowString::StrToLower(walk.Code()) == needle[matched])
        {
            ++matched;
            walk.Advance();
        }
        if (matched == needle.size())
        {
            return At(size_t(start.Position() - m_str.data()));
        }
        if (start.AtEnd())
        {
            return end();
        }
    }
}

void CString::MakeUpper()
{
    m_str = Rebuilt(m_str, [](std::string& out, const CCharacterWalk& walk)
                    { Utf8Codec::Append(out, CLowString::StrToUpper(walk.Code())); });
}

void CString::MakeLower()
{
    m_str = Rebuilt(m_str, [](std::string& out, const CCharacterWalk& walk)
                    { Utf8Codec::Append(out, CLowString::StrToLower(walk.Code())); });
}

void CString::TrimLeft()
{
    m_str.erase(0, StartOfKept(m_str, IsSpace));
}

void CString::TrimRight()
{
    m_str.erase(EndOfKept(m_str, IsSpace));
}

void CString::Trim()
{
    TrimLeft();
    TrimRight();
}

void CString::TrimLeft(const CString& set)
{
    // The offset is known before erase changes the text, so set may even be this same string.
    m_str.erase(0, StartOfKept(m_str, [&set](char32_t c) { return Contains(set, c); }));
}

void CString::TrimRight(const CString& set)
{
    m_str.erase(EndOfKept(m_str, [&set](char32_t c) { return Contains(set, c); }));
}

void CString::ANFilter(const char* keep)
{
    const CString kept(keep);
    m_str =
        Rebuilt(m_str,
                [&kept](std::string& out, const CCharacterWalk& walk)
                {
                    const int c = int(walk.Code());
                    if (CLowString::StrIsAlpha(c) != 0 || CLowString::StrIsDigit(c) != 0 || Contains(kept, walk.Code()))
                    {
                        // Copies the bytes as they stand, without encoding again. With keep "_",
                        // the text "a-b_c" becomes "ab_c".
                        out.append(walk.Position(), walk.Next());
                    }
                });
}
}  // namespace Root
