/*
 * Converts between UTF-8, UTF-16 and strings of one unit per character. The CLowString members
 * return new strings or fill a caller's buffer, with U+FFFD standing for malformed UTF-8 or a lone
 * UTF-16 surrogate. The two utf8_ functions instead keep UTF-16 pairs in wide buffers, and skip or
 * reject bad input as the flags say. Output to UTF-8 goes through EncodeUtf8, and input from it
 * through CLowUtf8::Decode.
 */
#include "PAL/System/CLowString.h"

#include "PAL/System/CLowUtf8.h"

#include <cstdint>

namespace
{
bool IsLeadSurrogate(uint32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool IsTrailSurrogate(uint32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Expects a checked pair. 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
uint32_t CombineSurrogates(uint32_t lead, uint32_t trail)
{
    return 0x10000 + ((lead & 0x3FF) << 10) + (trail & 0x3FF);
}

int Utf8Length(uint32_t cp)
{
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp <= 0xFFFF ? 3 : 4;
}

// Writes the bytes of cp by the UTF-8 bit pattern without validating it; returns the byte count.
int EncodeUtf8(uint32_t cp, char* out)
{
    const int length = Utf8Length(cp);
    static constexpr unsigned char kLeadMarks[] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
    // Fills from the last byte back, since the lowest six bits of cp belong there. U+20AC takes 3
    // bytes: 0xAC, then 0x82, then the lead 0xE0 | 2 = 0xE2.
    for (int i = length - 1; i > 0; --i)
    {
        out[i] = char(0x80 | (cp & 0x3F));
        cp >>= 6;
    }
    out[0] = char(kLeadMarks[length] | (length == 1 ? cp : cp & (0x7Fu >> length)));
    return length;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    char bytes[4];
    out.append(bytes, size_t(EncodeUtf8(cp, bytes)));
}

// One unit per character, U+FFFD for a malformed one; stops with false when put refuses a unit.
template <typename Sink> bool DecodeToUnits(const std::string& s, Sink put)
{
    for (size_t i = 0; i < s.size();)
    {
        const CLowUtf8::CCharacter c = CLowUtf8::Decode(s.data() + i, s.size() - i);
        if (!put(wchar_t(c.m_code)))
        {
            return false;
        }
        // Progress depends on Decode reporting a length of at least 1, for malformed bytes too.
        i += c.m_nLength;
    }
    return true;
}
}  // namespace

// Surrogates are neither joined nor replaced here: each unit is encoded by itself, so a pair
// becomes two groups of three bytes. With n of 0 or more, zero units are encoded as well.
std::string CLowString::StrWideCharToMultiByte(const wchar_t* s, int n)
{
    std::string out;
    for (int i = 0; n < 0 || i < n; ++i)
    {
        AppendUtf8(out, uint32_t(s[i]));
        // Tested after the append, so the terminator is part of the result: L"ab" with n = -1
        // gives 3 bytes.
        if (n < 0 && s[i] == 0)
        {
            break;
        }
    }
    return out;
}

std::string CLowString::StrUtf16CharToMultiByte(const char16_t* s, int n)
{
    std::string out;
    for (int i = 0; i < n && s[i] != 0; ++i)
    {
        uint32_t cp = s[i];
        if (IsLeadSurrogate(cp) && i + 1 < n && IsTrailSurrogate(s[i + 1]))
        {
            // Steps over the trail unit, which would otherwise be read again as a lone surrogate.
            cp = CombineSurrogates(cp, s[++i]);
        }
        else if (IsLeadSurrogate(cp) || IsTrailSurrogate(cp))
        {
            cp = CLowUtf8::kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::wstring CLowString::StrMultiByteToWideChar(const std::string& s)
{
    std::wstring out;
    DecodeToUnits(s,
                  [&out](wchar_t unit)
                  {
                      out.push_back(unit);
                      return true;
                  });
    return out;
}

int CLowString::StrMultiByteToWideChar(const std::string& s, wchar_t* out, int outLen)
{
    int written = 0;
    const bool fits = DecodeToUnits(s,
                                    [&](wchar_t unit)
                                    {
                                        // Filling out exactly is a success: 3 characters with
                                        // outLen 3 return 3. On refusal, the units already written
                                        // stay in out.
                                        if (written >= outLen)
                                        {
                                            return false;
                                        }
                                        out[written++] = unit;
                                        return true;
                                    });
    return fits ? written : -1;
}

int utf8_wcstombs(int flags, const wchar_t* src, int srclen, char* dst, int dstlen)
{
    int written = 0;
    for (int i = 0; i < srclen; ++i)
    {
        uint32_t cp = uint32_t(src[i]);
        if (IsLeadSurrogate(cp) && i + 1 < srclen && IsTrailSurrogate(uint32_t(src[i + 1])))
        {
            cp = CombineSurrogates(cp, uint32_t(src[++i]));
        }
        else if (IsLeadSurrogate(cp) || IsTrailSurrogate(cp))
        {
            if ((flags & kUtf8FailOnLoneSurrogate) != 0)
            {
                return -2;
            }
            continue;
        }
        // Sizing passes through the same surrogate checks as writing, so the count matches what a
        // later call with the same flags writes.
        if (dstlen <= 0 || dst == nullptr)
        {
            written += Utf8Length(cp);
            continue;
        }
        // Checked before any byte is stored, so dst never ends in part of a character, though
        // earlier ones remain after -1.
        if (Utf8Length(cp) > dstlen - written)
        {
            return -1;
        }
        written += EncodeUtf8(cp, dst + written);
    }
    return written;
}

int utf8_mbstowcs(int flags, const char* src, int srclen, wchar_t* dst, int dstlen)
{
    int written = 0;
    for (int i = 0; i < srclen;)
    {
        const CLowUtf8::CCharacter c = CLowUtf8::Decode(src + i, size_t(srclen - i));
        // Advances before the validity test, so that skipping a malformed sequence cannot stall
        // the loop.
        i += int(c.m_nLength);
        if (!c.m_bValid)
        {
            if ((flags & kUtf8FailOnInvalid) != 0)
            {
                return -2;
            }
            continue;
        }
        const int units = c.m_code > 0xFFFF ? 2 : 1;
        if (dstlen <= 0 || dst == nullptr)
        {
            written += units;
            continue;
        }
        // Both halves of a pair must fit: U+1F600 with one unit left returns -1 and writes
        // neither.
        if (units > dstlen - written)
        {
            return -1;
        }
        if (units == 2)
        {
            // Reverses CombineSurrogates: 0x1F600 less 0x10000 is 0xF600, whose upper bits give
            // 0xD83D and lower ten 0xDE00.
            dst[written++] = wchar_t(0xD800 | ((c.m_code - 0x10000) >> 10));
            dst[written++] = wchar_t(0xDC00 | ((c.m_code - 0x10000) & 0x3FF));
        }
        else
        {
            dst[written++] = wchar_t(c.m_code);
        }
    }
    return written;
}
