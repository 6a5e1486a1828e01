/*
 * Keeps a table of UTF-8 texts, valid and broken, with the code points expected from each, and
 * turns such code points into UTF-16 units. A test can thus check decoders to either form against
 * the same table.
 */
#include "Support/Samples/Utf8StressCases.h"

namespace MorvaTest
{
namespace
{
std::u32string Replacements(size_t count)
{
    return std::u32string(count, U'\uFFFD');
}
}  // namespace

// The byte texts are made from plain literals, so a zero byte in one would cut it short there.
const std::vector<Utf8StressCase>& Utf8StressCases()
{
    // A start byte C0 to F7 and the continuation bytes after it, up to the length it announces,
    // count as one malformed character, also when overlong, a surrogate or above U+10FFFF. Bytes
    // F8 to FF and stray continuation bytes count one each. So F7 BF BF BF gives one U+FFFD, but
    // F8 88 80 80 80 gives five. A new case must follow the same count. Where a letter that is
    // also a hex digit follows an escape, the literal is split, or "\x82a" would be read as a
    // single escape.
    static const std::vector<Utf8StressCase> cases = {
        {"1 kosme", "\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5", U"\u03BA\u1F79\u03C3\u03BC\u03B5", true},
        {"2.1 first sequence of each length", "\x01\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", U"\x01\u0080\u0800\U00010000",
         true},
        {"2.1.5 first five-byte sequence", "\xF8\x88\x80\x80\x80", Replacements(5), false},
        {"2.1.6 first six-byte sequence", "\xFC\x84\x80\x80\x80\x80", Replacements(6), false},
        {"2.2 last sequence of each length", "\x7F\xDF\xBF\xEF\xBF\xBF", U"\x7F\u07FF\uFFFF", true},
        {"2.2.4 last four-byte sequence, above U+10FFFF", "\xF7\xBF\xBF\xBF", Replacements(1), false},
        {"2.3 other boundaries", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF4\x8F\xBF\xBF",
         U"\uD7FF\uE000\uFFFD\U0010FFFF", true},
        {"2.3.5 U+110000", "\xF4\x90\x80\x80", Replacements(1), false},
        {"3.1 unexpected continuation bytes", "\x80\xBF\x80\xBF", Replacements(4), false},
        {"3.2 lonely start characters", "\xC0 \xDF \xE0 \xEF \xF0 \xF7 \xF8 \xFC ",
         U"\uFFFD \uFFFD \uFFFD \uFFFD \uFFFD \uFFFD \uFFFD \uFFFD ", false},
        {"3.3 two-byte sequence without its last byte", "\xDF", Replacements(1), false},
        {"3.3 three-byte sequence without its last byte", "\xEF\xBF", Replacements(1), false},
        {"3.3 four-byte sequence without its last byte", "\xF7\xBF\xBF", Replacements(1), false},
        {"3.4 concatenation of incomplete sequences", "\xC0\xE0\x80\xF0\x80\x80\xDF\xEF\xBF\xF7\xBF\xBF",
         Replacements(6), false},
        {"3.5 impossible bytes", "\xFE\xFE\xFF\xFF", Replacements(4), false},
        {"4.1 overlong '/' in two bytes", "\xC0\xAF", Replacements(1), false},
        {"4.1 overlong '/' in three bytes", "\xE0\x80\xAF", Replacements(1), false},
        {"4.1 overlong '/' in four bytes", "\xF0\x80\x80\xAF", Replacements(1), false},
        {"4.1 overlong '/' in five bytes", "\xF8\x80\x80\x80\xAF", Replacements(5), false},
        {"4.2 maximum overlong sequences", "\xC1\xBF\xE0\x9F\xBF\xF0\x8F\xBF\xBF", Replacements(3), false},
        {"4.3 overlong NUL in two bytes", "\xC0\x80", Replacements(1), false},
        {"4.3 overlong NUL in three bytes", "\xE0\x80\x80", Replacements(1), false},
        {"4.3 overlong NUL in four bytes", "\xF0\x80\x80\x80", Replacements(1), false},
        {"5.1 single surrogates",
         "\xED\xA0\x80\xED\xAD\xBF\xED\xAE\x80\xED\xAF\xBF\xED\xB0\x80\xED\xBE\x80\xED\xBF\xBF", Replacements(7),
         false},
        {"5.2 paired surrogates", "\xED\xA0\x80\xED\xB0\x80\xED\xAF\xBF\xED\xBF\xBF", Replacements(4), false},
        {"5.3 noncharacters", "\xEF\xBF\xBE\xEF\xBF\xBF", U"\uFFFE\uFFFF", true},
        {"a path with an overlong slash", "a/\xC0\xAF/b", U"a/\uFFFD/b", false},
        {"a cut sequence does not swallow the character after it",
         "\xE2\x82"
         "a\xC3"
         "/",
         U"\uFFFDa\uFFFD/", false},
        {"stray continuation bytes after a character", "\xC3\xA9\x80\x80\x80\x80x", U"\u00E9\uFFFD\uFFFD\uFFFD\uFFFDx",
         false},
        {"continuation bytes first", "\x80\x80\xE2\x82\xAC", U"\uFFFD\uFFFD\u20AC", false},
    };
    return cases;
}

std::u16string ToUtf16Units(const std::u32string& codePoints)
{
    std::u16string units;
    for (const char32_t c : codePoints)
    {
        // Code points above U+FFFF need a surrogate pair. The input must not go beyond U+10FFFF,
        // or the offset would no longer fit the pair's 20 bits.
        if (c > 0xFFFF)
        {
            // The upper ten bits of the offset go into the first unit, the lower ten into the
            // second: U+10FFFF has the offset 0xFFFFF and gives DBFF DFFF, U+10000 has 0 and gives
            // D800 DC00.
            units += char16_t(0xD800 | ((c - 0x10000) >> 10));
            units += char16_t(0xDC00 | ((c - 0x10000) & 0x3FF));
        }
        else
        {
            units += char16_t(c);
        }
    }
    return units;
}
}  // namespace MorvaTest
