#pragma once

#include "Root/Source/String/Utf8Iterator.h"

// The characters of the search trie. Index words are stored as upper-case ASCII after folding, except that the
// seven values below 8 stand for classes of query characters:
//
//   1 digit mask      any digit                2 non-digit mask   any other character
//   3 sharp s         S, or S S                4 a umlaut         A, or A E
//   5 o umlaut        O, or O E                6 u umlaut         U, or U E
//   7 thorn           T, or T H                8 and above        the same code point
//
// The query characters compared are folded upper-case ASCII (StringUtils::toUpperAscii); the two-character forms
// match in that order only.
namespace Search::TrieCharacters
{
inline constexpr char32_t kDigitMask = 1;
inline constexpr char32_t kNonDigitMask = 2;
inline constexpr char32_t kSharpS = 3;
inline constexpr char32_t kAUmlaut = 4;
inline constexpr char32_t kOUmlaut = 5;
inline constexpr char32_t kUUmlaut = 6;
inline constexpr char32_t kThorn = 7;
// Trie characters below this match by class, not by equality.
inline constexpr char32_t kFirstPlain = 8;

// The trie character of a letter with an umlaut, a sharp s or a thorn (either case); any other code point as it is.
char32_t toTrieChar(char32_t c);
// Whether a trie character below 8 matches the one query character, and the two.
bool classMatch(char32_t trieChar, char32_t c);
bool classMatch(char32_t trieChar, char32_t c1, char32_t c2);

// Whether the trie character matches the one query character. Inline: the edit distance asks it for every cell.
inline bool charMatch(char32_t trieChar, char32_t c)
{
    return trieChar >= kFirstPlain ? trieChar == c : classMatch(trieChar, c);
}
// Whether the trie character (3 to 7) matches the two query characters.
inline bool charMatch(char32_t trieChar, char32_t c1, char32_t c2)
{
    return trieChar >= kSharpS && trieChar < kFirstPlain && classMatch(trieChar, c1, c2);
}
// Whether a code point of the range is a digit or non-digit mask.
bool isMask(Root::Utf8Iterator begin, Root::Utf8Iterator end);
// Walks both ranges together, one character each by the one-character match, at most n steps: false on a
// mismatch or when n runs out before a step; true when exactly n matched or both ranges ended together.
bool strMatch(Root::Utf8Iterator trieBegin, Root::Utf8Iterator trieEnd, Root::Utf8Iterator textBegin,
              Root::Utf8Iterator textEnd, unsigned long n);
}  // namespace Search::TrieCharacters
