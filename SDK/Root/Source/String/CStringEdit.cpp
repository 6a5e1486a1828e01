/*
 * Searches, cuts and edits the UTF-8 bytes held in m_str. Positions come in as iterators, are
 * turned into byte offsets by OffsetOf, and go back out through At. Character searches decode as
 * they walk, while text searches compare bytes, and replacements or removals that cannot be done
 * in place end in ReplaceBytes.
 */
#include "Root/Source/String/CString.h"

#include "Root/Source/String/Internal/CCharacterWalk.h"
#include "Root/Source/String/Internal/Utf8Codec.h"

#include <cstring>

namespace Root
{
namespace
{
std::string Encoded(char32_t c)
{
    std::string bytes;
    Utf8Codec::Append(bytes, c);
    return bytes;
}
}  // namespace

Utf8Iterator CString::Find(char32_t c) const
{
    return Find(c, begin());
}

Utf8Iterator CString::Find(char32_t c, Utf8Iterator from) const
{
    for (CCharacterWalk walk = Walk(m_str, OffsetOf(from)); !walk.AtEnd(); walk.Advance())
    {
        if (walk.Code() == c)
        {
            return At(size_t(walk.Position() - m_str.data()));
        }
    }
    return end();
}

Utf8Iterator CString::Find(const char* s) const
{
    return Find(s, begin());
}

Utf8Iterator CString::Find(const CString& s) const
{
    // Passed on as a C string, so the search text ends at its first zero byte; ReplaceAll uses the
    // full stored text instead.
    return Find(s.GetBuffer(), begin());
}

Utf8Iterator CString::Find(const char* s, Utf8Iterator from) const
{
    // In valid UTF-8 a lead byte cannot be mistaken for a continuation byte, so a byte match of
    // whole characters starts at a character. An empty s matches at from.
    const size_t found = m_str.find(s, OffsetOf(from));
    return found == std::string::npos ? end() : At(found);
}

Utf8Iterator CString::FindLast(char32_t c) const
{
    Utf8Iterator last = end();
    for (CCharacterWalk walk = Walk(m_str); !walk.AtEnd(); walk.Advance())
    {
        if (walk.Code() == c)
        {
            last = At(size_t(walk.Position() - m_str.data()));
        }
    }
    return last;
}

Utf8Iterator CString::FindLast(const char* s) const
{
    if (*s == 0)
    {
        return end();
    }
    const size_t found = m_str.rfind(s);
    return found == std::string::npos ? end() : At(found);
}

Utf8Iterator CString::FindLast(const CString& s) const
{
    return FindLast(s.GetBuffer());
}

CString CString::Left(Utf8Iterator pos) const
{
    // Left and Right of the same position split the text without loss; the character at pos
    // belongs to Right.
    return CString(m_str.substr(0, OffsetOf(pos)));
}

CString CString::Right(Utf8Iterator pos) const
{
    return CString(m_str.substr(OffsetOf(pos)));
}

void CString::Insert(Utf8Iterator pos, const char* s)
{
    m_str.insert(OffsetOf(pos), s);
}

void CString::Insert(Utf8Iterator pos, const CString& s)
{
    Insert(pos, s.GetBuffer());
}

void CString::Replace(Utf8Iterator pos, char32_t c)
{
    const size_t offset = OffsetOf(pos);
    // Old and new character may differ in length: putting U+00E9 over "e" replaces one byte with
    // two.
    m_str.replace(offset, Utf8Codec::StepLength(m_str.data() + offset), Encoded(c));
}

void CString::ReplaceAll(char32_t from, char32_t to)
{
    // Bytes below 0x80 do not occur inside a multi-byte character, so they can be overwritten in
    // place without decoding or moving anything.
    if (from < 0x80 && to < 0x80)
    {
        // Every path made is corrected this way, and most hold no byte to replace: the search is what runs.
        for (size_t found = m_str.find(char(from)); found != std::string::npos;
             found = m_str.find(char(from), found + 1))
        {
            m_str[found] = char(to);
        }
        return;
    }
    ReplaceBytes(Encoded(from), Encoded(to));
}

void CString::ReplaceAll(const CString& from, const CString& to)
{
    ReplaceBytes(from.m_str, to.m_str);
}

Utf8Iterator CString::Remove(Utf8Iterator pos)
{
    const size_t offset = OffsetOf(pos);
    m_str.erase(offset, Utf8Codec::StepLength(m_str.data() + offset));
    return At(offset);
}

Utf8Iterator CString::Remove(Utf8Iterator first, Utf8Iterator last)
{
    const size_t offset = OffsetOf(first);
    m_str.erase(offset, OffsetOf(last) - offset);
    return At(offset);
}

Utf8Iterator CString::Remove(ReverseUtf8Iterator pos)
{
    int length = 0;
    // The pointer leads into the present buffer, so the offset is taken before erase changes it.
    const size_t offset = size_t(pos.GetData(length) - m_str.data());
    m_str.erase(offset, size_t(length));
    return At(offset);
}

void CString::RemoveAll(char32_t c)
{
    if (c == 0)
    {
        return;
    }
    if (c < 0x80)
    {
        std::erase(m_str, char(c));
        return;
    }
    ReplaceBytes(Encoded(c), {});
}

void CString::RemoveAll(const char* s)
{
    ReplaceBytes(s, {});
}

void CString::RemoveAll(const CString& s)
{
    ReplaceBytes(s.m_str, {});
}

// Left to right, never searching the inserted text again, so occurrences do not overlap.
void CString::ReplaceBytes(std::string_view from, std::string_view to)
{
    // An empty search text would be found at offset 0 again and again, and the loop would not end.
    if (from.empty())
    {
        return;
    }
    std::string out;
    size_t copied = 0;
    // Resuming at copied skips the whole match: replacing "aa" by "b" in "aaa" gives "ba". m_str
    // stays unchanged until the loop is over, so from and to may view its own bytes.
    for (size_t found = m_str.find(from); found != std::string::npos; found = m_str.find(from, copied))
    {
        // Sized for one replacement, the usual case, so that the appends do not grow it step by step.
        if (copied == 0)
        {
            out.reserve(m_str.size() - from.size() + to.size());
        }
        out.append(m_str, copied, found - copied).append(to);
        copied = found + from.size();
    }
    // Since from is not empty, any match moves copied past 0; here there was none, and the text
    // stays as it is.
    if (copied == 0)
    {
        return;
    }
    out.append(m_str, copied);
    m_str = std::move(out);
}
}  // namespace Root
