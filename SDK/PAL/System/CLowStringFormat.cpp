/*
 * Formats wide text printf-style into a buffer of fixed size. __vsnprintfW walks the format and
 * copies plain units itself; at a '%' FormatConversion rebuilds the conversion as a narrow spec.
 * Numbers then pass through std::snprintf in PutFormatted, while characters and strings go
 * straight to the output. All text goes through CWideOutput::Put, whose false result travels back
 * up and stops the loop. The argument list is shared by reference, so arguments must be taken in
 * format order.
 */
#include "PAL/System/CLowString.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace
{
// Output of the wide formatter: a unit is written only while it and the terminator still fit.
class CWideOutput
{
public:
    CWideOutput(wchar_t* buf, size_t len) : m_pBuf(buf), m_nLen(len) {}

    bool Put(wchar_t unit)
    {
        // One place stays reserved for the terminator: with m_nLen 4 the third unit goes to index
        // 2 and the fourth is refused. Adding on the left also handles a length of 0, where m_nLen
        // - 1 would wrap.
        if (m_nPos + 1 >= m_nLen)
        {
            return false;
        }
        m_pBuf[m_nPos++] = unit;
        return true;
    }

    bool PutWide(const wchar_t* s)
    {
        for (; *s != 0; ++s)
        {
            if (!Put(*s))
            {
                return false;
            }
        }
        return true;
    }

    bool PutNarrow(const char* s, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
        {
            // Goes through unsigned char because a plain char may be negative: byte 0xE9 must
            // become unit 0xE9, not a negative one.
            if (!Put(wchar_t(static_cast<unsigned char>(s[i]))))
            {
                return false;
            }
        }
        return true;
    }

    // The C library formats one conversion from the rebuilt narrow spec; long results are not cut.
    template <typename T> bool PutFormatted(const std::string& spec, T value)
    {
        char small[256];
        const int needed = std::snprintf(small, sizeof small, spec.c_str(), value);
        if (needed < 0)
        {
            return false;
        }
        // The count from snprintf leaves out the terminator, so 255 characters still fit here and
        // 256 go to the heap, where a second call repeats the conversion.
        if (size_t(needed) < sizeof small)
        {
            return PutNarrow(small, size_t(needed));
        }
        std::string large(size_t(needed) + 1, '\0');
        std::snprintf(large.data(), large.size(), spec.c_str(), value);
        return PutNarrow(large.data(), size_t(needed));
    }

    int Finish()
    {
        // Put never lets m_nPos reach m_nLen, so this catches only a length of 0, where not even
        // the terminator has room.
        if (m_nPos >= m_nLen)
        {
            return -1;
        }
        m_pBuf[m_nPos] = 0;
        return int(m_nPos);
    }

private:
    wchar_t* m_pBuf;
    size_t m_nLen;
    size_t m_nPos = 0;
};

bool IsDigitUnit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Reads digits or '*' (an int argument) into the narrow spec.
void ReadNumber(const wchar_t*& f, std::string& spec, va_list& args)
{
    if (*f == L'*')
    {
        // The argument is written out as text: "%*d" with 8 and 42 becomes "%8lld" and takes 42
        // next. A negative width turns into the '-' flag, which aligns left.
        spec += std::to_string(va_arg(args, int));
        ++f;
        return;
    }
    for (; IsDigitUnit(*f); ++f)
    {
        spec += char(*f);
    }
}

bool IsFloatLetter(wchar_t c)
{
    // wcschr also finds the terminator, so a zero unit needs its own test.
    return c != 0 && std::wcschr(L"AEFGaefg", c) != nullptr;
}

bool IsSignedLetter(wchar_t c)
{
    return c == L'd' || c == L'i';
}

bool IsUnsignedLetter(wchar_t c)
{
    return c == L'o' || c == L'u' || c == L'x' || c == L'X';
}

// One integer argument as the length modifier says it was passed.
long long SignedArgument(wchar_t length, va_list& args)
{
    // A short arrives promoted to int; narrowing it again makes 70000 under %hd print 4464.
    return length == L'l' ? va_arg(args, long) : length == L'h' ? short(va_arg(args, int)) : va_arg(args, int);
}

unsigned long long UnsignedArgument(wchar_t length, va_list& args)
{
    return length == L'l'   ? va_arg(args, unsigned long)
           : length == L'h' ? (unsigned short)(va_arg(args, unsigned int))
                            : va_arg(args, unsigned int);
}

// Formats the conversion after a '%'; false when the output is full.
bool FormatConversion(const wchar_t*& f, CWideOutput& out, va_list& args)
{
    std::string spec = "%";
    for (; *f != 0 && std::wcschr(L" #+-0", *f) != nullptr; ++f)
    {
        spec += char(*f);
    }
    ReadNumber(f, spec, args);
    if (*f == L'.')
    {
        spec += '.';
        ++f;
        ReadNumber(f, spec, args);
    }
    // The modifier is remembered but not added to the spec: integers are widened to long long, so
    // "%5ld" ends up as "%5lld".
    const wchar_t length = (*f == L'l' || *f == L'h') ? *f++ : 0;
    const wchar_t letter = *f;
    // The format ended inside a conversion: nothing is printed, and f stays on the terminator so
    // that the caller's loop ends.
    if (letter == 0)
    {
        return true;
    }
    ++f;
    if (letter == L'c')
    {
        return out.Put(wchar_t(va_arg(args, int)));
    }
    if (letter == L's')
    {
        const wchar_t* s = va_arg(args, const wchar_t*);
        return out.PutWide(s != nullptr ? s : L"(null)");
    }
    if (letter == L'p')
    {
        return out.PutFormatted("%016lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(va_arg(args, void*))));
    }
    if (IsFloatLetter(letter))
    {
        return out.PutFormatted(spec + char(letter), va_arg(args, double));
    }
    if (IsSignedLetter(letter))
    {
        return out.PutFormatted(spec + "ll" + char(letter), SignedArgument(length, args));
    }
    if (IsUnsignedLetter(letter))
    {
        return out.PutFormatted(spec + "ll" + char(letter), UnsignedArgument(length, args));
    }
    // Any other letter takes an integer argument but prints nothing: %n and unknown conversions never
    // reach the C library.
    SignedArgument(length, args);
    return true;
}
}  // namespace

int __vsnprintfW(wchar_t* buf, size_t len, const wchar_t* fmt, va_list args)
{
    va_list local;
    // A va_list parameter may have decayed to a pointer, which cannot bind to the va_list& of the
    // helpers. The local copy can.
    va_copy(local, args);
    CWideOutput out(buf, len);
    bool fits = true;
    for (const wchar_t* f = fmt; fits && *f != 0;)
    {
        if (*f != L'%')
        {
            fits = out.Put(*f++);
        }
        else if (f[1] == L'%')
        {
            fits = out.Put(L'%');
            f += 2;
        }
        else
        {
            ++f;
            fits = FormatConversion(f, out, local);
        }
    }
    va_end(local);
    // Finish writes the terminator and gives the length without it. It is skipped once a write has
    // failed, so after -1 the buffer must not be read as a string.
    return fits ? out.Finish() : -1;
}
