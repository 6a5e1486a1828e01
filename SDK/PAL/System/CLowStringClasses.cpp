/*
 * Answers case, character-class and script questions from constant tables built at compile time.
 * Case maps and classes use two-level tables read through LookUp, while scripts use bitmaps read
 * through InScript. The public character functions pass their own table or mask to these helpers,
 * and the string forms walk to the terminator with AllInScript or AnyInScript. StrConvertUTA
 * stands apart: it rewrites a string in place from a packed list of replacements. Nothing else
 * here changes its input, and the tables are read-only, so lookups need no locking.
 */
#include "PAL/System/CLowString.h"

#include "PAL/System/Internal/TwoLevelTable.h"
#include "PAL/System/Internal/UnicodeTables50.h"

using namespace LowStringData;

namespace
{
constexpr int kUpperBit = 0x0001;
constexpr int kLowerBit = 0x0002;
constexpr int kDigitBit = 0x0004;
constexpr int kSpaceBit = 0x0008;
constexpr int kHexBit = 0x0080;
constexpr int kAlphaMask = 0x0103;

// Each run holds ten decimal digits, so a superscript such as U+00B2 is not among them.
constexpr TableRun kDigitRuns[] = {
    {0x0030, 0x0039, 1, kDigitBit}, {0x0660, 0x0669, 1, kDigitBit}, {0x06F0, 0x06F9, 1, kDigitBit},
    {0x07C0, 0x07C9, 1, kDigitBit}, {0x0966, 0x096F, 1, kDigitBit}, {0x09E6, 0x09EF, 1, kDigitBit},
    {0x0A66, 0x0A6F, 1, kDigitBit}, {0x0AE6, 0x0AEF, 1, kDigitBit}, {0x0B66, 0x0B6F, 1, kDigitBit},
    {0x0BE6, 0x0BEF, 1, kDigitBit}, {0x0C66, 0x0C6F, 1, kDigitBit}, {0x0CE6, 0x0CEF, 1, kDigitBit},
    {0x0D66, 0x0D6F, 1, kDigitBit}, {0x0E50, 0x0E59, 1, kDigitBit}, {0x0ED0, 0x0ED9, 1, kDigitBit},
    {0x0F20, 0x0F29, 1, kDigitBit}, {0x1040, 0x1049, 1, kDigitBit}, {0x17E0, 0x17E9, 1, kDigitBit},
    {0x1810, 0x1819, 1, kDigitBit}, {0x1946, 0x194F, 1, kDigitBit}, {0x19D0, 0x19D9, 1, kDigitBit},
    {0x1B50, 0x1B59, 1, kDigitBit}, {0xFF10, 0xFF19, 1, kDigitBit},
};

// White_Space of Unicode 5.0.
constexpr TableRun kSpaceRuns[] = {
    {0x0009, 0x000D, 1, kSpaceBit}, {0x0020, 0x0020, 1, kSpaceBit}, {0x0085, 0x0085, 1, kSpaceBit},
    {0x00A0, 0x00A0, 1, kSpaceBit}, {0x1680, 0x1680, 1, kSpaceBit}, {0x180E, 0x180E, 1, kSpaceBit},
    {0x2000, 0x200A, 1, kSpaceBit}, {0x2028, 0x2029, 1, kSpaceBit}, {0x202F, 0x202F, 1, kSpaceBit},
    {0x205F, 0x205F, 1, kSpaceBit}, {0x3000, 0x3000, 1, kSpaceBit},
};

// Covers ASCII and the fullwidth forms only: U+0660 is listed as a digit but not as a hexadecimal
// one. HexToInt is narrower still and reads ASCII alone.
constexpr TableRun kHexRuns[] = {
    {0x0030, 0x0039, 1, kHexBit}, {0x0041, 0x0046, 1, kHexBit}, {0x0061, 0x0066, 1, kHexBit},
    {0xFF10, 0xFF19, 1, kHexBit}, {0xFF21, 0xFF26, 1, kHexBit}, {0xFF41, 0xFF46, 1, kHexBit},
};

// The runs overlap: '5' is in both the digit and the hexadecimal runs, so its table entry has to
// carry both bits.
constexpr auto kClassRuns = JoinRuns(kLetterRuns, kDigitRuns, kSpaceRuns, kHexRuns);

// Entries are signed 32-bit because one array holds both the block positions and the case deltas,
// which may be negative.
constexpr auto casemap_lower = BuildTwoLevelTable<int32_t, CountBlocks(kLowerDeltaRuns)>(kLowerDeltaRuns);
constexpr auto casemap_upper = BuildTwoLevelTable<int32_t, CountBlocks(kUpperDeltaRuns)>(kUpperDeltaRuns);
constexpr auto wctype_table = BuildTwoLevelTable<uint16_t, CountBlocks(kClassRuns)>(kClassRuns);
// The first level stores positions within this same array as uint16_t, so a larger table could not
// be addressed.
static_assert(wctype_table.size() <= 0x10000, "16-bit block indexes");

// InScript resolves 16 characters at a time, so every range in these lists starts at a multiple of
// 16 and ends just before one. A block may belong to several scripts: U+20A0 to U+20CF is in this
// list and in the CJK one.
constexpr BlockRange kLgcBlocks[] = {
    {0x0000, 0x02AF}, {0x0300, 0x052F}, {0x1E00, 0x206F}, {0x20A0, 0x20CF}, {0x2100, 0x214F},
    {0x2C60, 0x2C7F}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F}, {0xA720, 0xA7FF},
};
constexpr BlockRange kCjkBlocks[] = {
    {0x1100, 0x11FF}, {0x20A0, 0x20CF}, {0x2E80, 0x2FDF}, {0x2FF0, 0x318F}, {0x31A0, 0x31FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FCF}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF},
};
constexpr BlockRange kArabicBlocks[] = {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};
constexpr BlockRange kHebrewBlocks[] = {{0x0590, 0x05FF}, {0xFB00, 0xFB4F}};
constexpr BlockRange kThaiBlocks[] = {{0x0E00, 0x0E7F}};
constexpr BlockRange kHindiBlocks[] = {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}};
// The first range makes StrIsPrivate true for the ASCII digits and for : ; < = > ? as well.
constexpr BlockRange kPrivateBlocks[] = {{0x0030, 0x003F}, {0xE000, 0xF8FF}};

constexpr auto lgcmap = BuildScriptMap(kLgcBlocks);
constexpr auto cjkmap = BuildScriptMap(kCjkBlocks);
constexpr auto arabicmap = BuildScriptMap(kArabicBlocks);
constexpr auto hebrewmap = BuildScriptMap(kHebrewBlocks);
constexpr auto thaimap = BuildScriptMap(kThaiBlocks);
constexpr auto hindimap = BuildScriptMap(kHindiBlocks);
constexpr auto specialmap = BuildScriptMap(kPrivateBlocks);

bool InTables(long c)
{
    return c >= 0 && c <= 0xFFFF;
}

// The high byte of c picks one of the first 256 entries, which gives the position where that
// block's 256 values start; the low byte picks the value. For U+0416 that is entry 0x04, then 0x16
// places into the block. c must have passed InTables, or the index leaves the table.
template <typename Table> auto LookUp(const Table& table, long c)
{
    return table[table[c >> 8] + (c & 0xFF)];
}

// The table holds the distance to the mapped character, so 0 means no change. With a distance of
// 32, 0x41 becomes 0x61. The mask keeps the sum within 16 bits, and values outside the tables come
// back as they are.
long MapCase(const auto& table, long c)
{
    return InTables(c) ? (c + LookUp(table, c)) & 0xFFFF : c;
}

// Returns the matching bits, not 1: StrIsDigit gives 4 and StrIsSpace 8. Callers should test for
// nonzero.
int ClassBits(int c, int mask)
{
    return InTables(c) ? LookUp(wctype_table, c) & mask : 0;
}

// Each word covers 512 characters with its low 32 bits, one bit per 16 characters. U+0590 is word
// 2, bit 25. The range test goes first because a negative c would give a negative index.
bool InScript(const std::array<uint64_t, 128>& map, int c)
{
    return InTables(c) && ((map[c >> 9] >> ((c >> 4) & 31)) & 1) != 0;
}

bool AllInScript(const std::array<uint64_t, 128>& map, const wchar_t* s)
{
    if (s == nullptr)
    {
        return false;
    }
    for (; *s != 0; ++s)
    {
        if (!InScript(map, int(*s)))
        {
            return false;
        }
    }
    return true;
}

bool AnyInScript(const std::array<uint64_t, 128>& map, const wchar_t* s)
{
    for (; s != nullptr && *s != 0; ++s)
    {
        if (InScript(map, int(*s)))
        {
            return true;
        }
    }
    return false;
}
}  // namespace

// Maps ASCII letters only and ignores the locale, so the bytes of a multi-byte UTF-8 character
// pass through unchanged.
char CLowString::StrToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char CLowString::StrToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

wchar_t CLowString::StrToLower(wchar_t c)
{
    return wchar_t(MapCase(casemap_lower, c));
}

wchar_t CLowString::StrToUpper(wchar_t c)
{
    return wchar_t(MapCase(casemap_upper, c));
}

char32_t CLowString::StrToLower(char32_t c)
{
    return char32_t(MapCase(casemap_lower, long(c)));
}

char32_t CLowString::StrToUpper(char32_t c)
{
    return char32_t(MapCase(casemap_upper, long(c)));
}

int CLowString::StrIsDigit(int c)
{
    return ClassBits(c, kDigitBit);
}

int CLowString::StrIsXDigit(int c)
{
    return ClassBits(c, kHexBit);
}

int CLowString::StrIsAlpha(int c)
{
    // Ties the mask to the named case bits, so changing one of them without the mask fails to
    // compile.
    static_assert((kUpperBit | kLowerBit | 0x0100) == kAlphaMask);
    return ClassBits(c, kAlphaMask);
}

int CLowString::StrIsSpace(int c)
{
    return ClassBits(c, kSpaceBit);
}

bool CLowString::StrIsLgc(int c)
{
    return InScript(lgcmap, c);
}

bool CLowString::StrIsCjk(int c)
{
    return InScript(cjkmap, c);
}

bool CLowString::StrIsArabic(int c)
{
    return InScript(arabicmap, c);
}

bool CLowString::StrIsHebrew(int c)
{
    return InScript(hebrewmap, c);
}

bool CLowString::StrIsThai(int c)
{
    return InScript(thaimap, c);
}

bool CLowString::StrIsHindi(int c)
{
    return InScript(hindimap, c);
}

bool CLowString::StrIsPrivate(int c)
{
    return InScript(specialmap, c);
}

bool CLowString::StrIsLgc(const wchar_t* s)
{
    return AllInScript(lgcmap, s);
}

bool CLowString::StrIsCjk(const wchar_t* s)
{
    return AnyInScript(cjkmap, s);
}

bool CLowString::StrIsArabic(const wchar_t* s)
{
    return AnyInScript(arabicmap, s);
}

bool CLowString::StrIsHebrew(const wchar_t* s)
{
    return AnyInScript(hebrewmap, s);
}

bool CLowString::StrIsThai(const wchar_t* s)
{
    return AnyInScript(thaimap, s);
}

bool CLowString::StrIsHindi(const wchar_t* s)
{
    return AnyInScript(hindimap, s);
}

bool CLowString::StrIsPrivate(const wchar_t* s)
{
    return AnyInScript(specialmap, s);
}

void CLowString::StrConvertUTA(wchar_t* s)
{
    for (; s != nullptr && *s != 0; ++s)
    {
        // Replacements for all ranges lie end to end in kAsciiFold, and offset counts those of the
        // ranges already passed. If the first range has 10 characters, the fourth character of the
        // second range reads entry 13.
        size_t offset = 0;
        for (const auto& range : kAsciiFoldRanges)
        {
            if (long(*s) >= range[0] && long(*s) <= range[1])
            {
                *s = wchar_t(kAsciiFold[offset + size_t(*s - range[0])]);
                // Leaving here matters: the replaced unit would otherwise be tested against the
                // later ranges.
                break;
            }
            offset += size_t(range[1] - range[0] + 1);
        }
    }
}
