/*
 * Folds accented letters into class values and compares trie characters with query characters. A
 * class value may take one query character or two, so the match functions come in both widths and
 * the caller decides how far to advance. Range walks build on the one-character form.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/TrieCharacters.h"

#include "PAL/System/CLowString.h"

namespace Search::TrieCharacters
{
char32_t toTrieChar(char32_t c)
{
    // Both cases are listed because nothing here folds case first. For example 0x00F8 becomes 5,
    // which then matches O alone or O followed by E.
    switch (c)
    {
    case 0x00C4:
    case 0x00C6:
    case 0x00E4:
    case 0x00E6:
        return kAUmlaut;
    case 0x00D6:
    case 0x00D8:
    case 0x00F6:
    case 0x00F8:
    case 0x0152:
    case 0x0153:
        return kOUmlaut;
    case 0x00DC:
    case 0x00FC:
        return kUUmlaut;
    case 0x00DE:
    case 0x00FE:
        return kThorn;
    case 0x00DF:
    case 0x1E9E:
        return kSharpS;
    default:
        return c;
    }
}

bool classMatch(char32_t trieChar, char32_t c)
{
    switch (trieChar)
    {
    case kDigitMask:
        return CLowString::StrIsDigit(static_cast<int>(c)) != 0;
    case kNonDigitMask:
        return CLowString::StrIsDigit(static_cast<int>(c)) == 0;
    case kSharpS:
        return c == U'S';
    case kAUmlaut:
        return c == U'A';
    case kOUmlaut:
        return c == U'O';
    case kUUmlaut:
        return c == U'U';
    case kThorn:
        return c == U'T';
    // Through charMatch only 0 arrives here, since values from 8 up are compared inline.
    default:
        return trieChar == c;
    }
}

bool classMatch(char32_t trieChar, char32_t c1, char32_t c2)
{
    switch (trieChar)
    {
    case kSharpS:
        return c1 == U'S' && c2 == U'S';
    case kAUmlaut:
        return c1 == U'A' && c2 == U'E';
    case kOUmlaut:
        return c1 == U'O' && c2 == U'E';
    case kUUmlaut:
        return c1 == U'U' && c2 == U'E';
    case kThorn:
        return c1 == U'T' && c2 == U'H';
    // A mask stands for exactly one character, so it never matches a pair.
    default:
        return false;
    }
}

bool isMask(Root::Utf8Iterator begin, Root::Utf8Iterator end)
{
    for (; begin != end; ++begin)
    {
        if (*begin == kDigitMask || *begin == kNonDigitMask)
            return true;
    }
    return false;
}

bool strMatch(Root::Utf8Iterator trieBegin, Root::Utf8Iterator trieEnd, Root::Utf8Iterator textBegin,
              Root::Utf8Iterator textEnd, unsigned long n)
{
    for (; trieBegin != trieEnd && textBegin != textEnd; ++trieBegin, ++textBegin)
    {
        if (n == 0 || !charMatch(*trieBegin, *textBegin))
            return false;
        --n;
    }
    // With n = 2, AB against ABC is true as n reaches 0; with n = 3 one step is left and only one
    // range has ended, so false.
    return n == 0 || (trieBegin == trieEnd && textBegin == textEnd);
}
}  // namespace Search::TrieCharacters
