#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <type_traits>

// C-style string routines of the platform layer. Names ending in A take zero-terminated byte strings;
// the others take zero-terminated wide strings of 32-bit units, one unit per character. Case maps and
// character classes cover U+0000..U+FFFF (Unicode 5.0); anything above is left unchanged and in no class.
//
//   wchar_t name[] = L"Stra\u00DFe";
//   CLowString::StrUpper(name);                                  // L"STRA\u00DFE": simple maps only
//   std::string utf8 = CLowString::StrWideCharToMultiByte(name, int(CLowString::StrLen(name)));
class CLowString
{
public:
    CLowString() = delete;

    // Narrow strings.
    static char* StrCatA(char* dst, const char* src);
    static char* StrCpyA(char* dst, const char* src);
    static int StrCmpA(const char* a, const char* b);
    static int StrICmpA(const char* a, const char* b);
    static int StrNCmpA(const char* a, const char* b, unsigned n);
    static char* StrDupA(const char* s);
    static size_t StrLenA(const char* s);
    static int StrToIntA(const char* s);
    static double StrToDoubleA(const char* s, char** end);
    static const char* StrChrA(const char* s, char c);
    static const char* StrRChrA(const char* s, char c);
    static const char* StrStrA(const char* hay, const char* needle);
    static const char* StrIStrA(const char* hay, const char* needle);
    static int StrFind(const char* needle, const char* buf, int len);
    static char* StrConvertToA(char* dst, const wchar_t* src);
    static int StrSPrintf(char* buf, int size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    static int StrVSPrintf(char* buf, int size, const char* fmt, va_list args) __attribute__((format(printf, 3, 0)));
    static bool StartsWith(const std::string& s, const std::string& prefix);
    static bool EndsWith(const std::string& s, const std::string& suffix);

    // Wide strings.
    static wchar_t* StrCat(wchar_t* dst, const wchar_t* src);
    static wchar_t* StrCpy(wchar_t* dst, const wchar_t* src);
    static int StrCmp(const wchar_t* a, const wchar_t* b);
    static int StrICmp(const wchar_t* a, const wchar_t* b);
    static int StrNCmp(const wchar_t* a, const wchar_t* b, unsigned n);
    static int StrNICmp(const wchar_t* a, const wchar_t* b, unsigned n);
    static unsigned StrICmpDiffChar(const wchar_t* a, const wchar_t* b, unsigned n);
    static int StrHumanCmp(const wchar_t* a, const wchar_t* b);
    static size_t StrLen(const wchar_t* s);
    static size_t StrLenW(const wchar_t* s);
    static size_t StrCLen(const wchar_t* s);
    static const wchar_t* StrInc(const wchar_t* s);
    static const wchar_t* StrChr(const wchar_t* s, wchar_t c);
    static const wchar_t* StrRChr(const wchar_t* s, wchar_t c);
    static const wchar_t* StrStr(const wchar_t* hay, const wchar_t* needle);
    static const wchar_t* StrIStr(const wchar_t* hay, const wchar_t* needle);
    static wchar_t* StrUpper(wchar_t* s);
    static wchar_t* StrLower(wchar_t* s);
    static double StrToDouble(const wchar_t* s, wchar_t** end);
    static long StrToLong(const wchar_t* s, wchar_t** end, int base);
    static int StrToInt(const wchar_t* s, bool* ok);
    static int StrSPrintf(wchar_t* buf, int size, const wchar_t* fmt, ...);
    static int StrVSPrintf(wchar_t* buf, int size, const wchar_t* fmt, va_list args);
    static void StrConvertUTA(wchar_t* s);

    // Characters and classes.
    static char StrToLower(char c);
    static char StrToUpper(char c);
    static wchar_t StrToLower(wchar_t c);
    static wchar_t StrToUpper(wchar_t c);
    static char32_t StrToLower(char32_t c);
    static char32_t StrToUpper(char32_t c);
    static int StrIsDigit(int c);
    static int StrIsXDigit(int c);
    static int StrIsAlpha(int c);
    static int StrIsSpace(int c);
    static bool StrIsLgc(int c);
    static bool StrIsCjk(int c);
    static bool StrIsArabic(int c);
    static bool StrIsHebrew(int c);
    static bool StrIsThai(int c);
    static bool StrIsHindi(int c);
    static bool StrIsPrivate(int c);
    // True when every unit is Latin, Greek or Cyrillic (an empty string is); false for null.
    static bool StrIsLgc(const wchar_t* s);
    // True when at least one unit is in the script.
    static bool StrIsCjk(const wchar_t* s);
    static bool StrIsArabic(const wchar_t* s);
    static bool StrIsHebrew(const wchar_t* s);
    static bool StrIsThai(const wchar_t* s);
    static bool StrIsHindi(const wchar_t* s);
    static bool StrIsPrivate(const wchar_t* s);

    // Conversions. A negative n converts through the terminator, which the result then ends with.
    static std::string StrWideCharToMultiByte(const wchar_t* s, int n);
    // At most n units, up to a zero unit; a surrogate without its partner becomes U+FFFD.
    static std::string StrUtf16CharToMultiByte(const char16_t* s, int n);
    // One unit per character (see CLowUtf8), U+FFFD for a malformed one.
    static std::wstring StrMultiByteToWideChar(const std::string& s);
    // Unit count written (no terminator), 0 for empty input, -1 when outLen units are not enough.
    static int StrMultiByteToWideChar(const std::string& s, wchar_t* out, int outLen);

    // First up to 8 hexadecimal digits of s, 0 when s does not start with one (T is a 32-bit integer).
    template <typename T> static T HexToInt(const char* s);
};

// UTF-16 units held in wide buffers to UTF-8 and back. dstlen 0 asks for the size needed; the result is
// the count written, -1 when dst is full, -2 for invalid input when the flag asks for it (else it is
// skipped). UTF-8 is read by the rule of CLowUtf8.
constexpr int kUtf8FailOnLoneSurrogate = 0x80;
constexpr int kUtf8FailOnInvalid = 8;
int utf8_wcstombs(int flags, const wchar_t* src, int srclen, char* dst, int dstlen);
int utf8_mbstowcs(int flags, const char* src, int srclen, wchar_t* dst, int dstlen);

// printf for wide strings: %s takes a wide string, %c a unit. -1 when the output and its terminator do not fit.
int __vsnprintfW(wchar_t* buf, size_t len, const wchar_t* fmt, va_list args);

template <typename T> T CLowString::HexToInt(const char* s)
{
    static_assert(sizeof(T) == 4, "HexToInt reads 32-bit integers");
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned value = 0;
    for (int i = 0; s != nullptr && i < 8; ++i)
    {
        const char c = s[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
        {
            break;
        }
        value = Unsigned(value << 4) | Unsigned(digit);
    }
    return static_cast<T>(value);
}
