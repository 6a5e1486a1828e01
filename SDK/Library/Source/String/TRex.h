#pragma once

#include <cstdint>

// A small regular-expression engine over code points. Dialect: ^ and $, ., [...] and [^...] with ranges,
// \a \A \c \C \d \D \l \p \P \s \S \u \w \W \x \X classes, \b \B word boundaries, (...) capturing and
// (?:...) plain groups, | and the greedy quantifiers * + ? {n} {n,} {n,m}. Unescaped pattern characters must
// lie in 32-255. Repetitions stop at the first count after which the rest can match and never give
// characters back, so "a*ab" finds "aab" inside "aaab".
//
// A search gives up (no match) after a fixed number of matching steps, so no pattern can make it run away.
//
//   const char32_t* error = nullptr;
//   Library::TRex* rex = Library::trex_compile(U"^([a-z]{3}):(tolls|ferries)$", &error);
//   const char32_t *begin, *end;
//   bool found = rex && Library::trex_search(rex, U"svk:tolls", &begin, &end);
//   Library::trex_free(rex);
namespace Library
{
// One node of a compiled pattern; -1 marks a missing node or value, next links the nodes of a sequence.
struct tagTRexNode
{
    int32_t type;  // a code point, or one of the operators above the Unicode range
    int32_t left;
    int32_t right;
    int32_t next;
};

// A captured text: where it starts in the subject (null when nothing was captured) and its length.
struct TRexMatch
{
    const char32_t* begin;
    int32_t len;
};

struct TRex;

// Null for an invalid pattern; *error (when error is given) then names the fault, for example "empty class".
TRex* trex_compile(const char32_t* pattern, const char32_t** error);
void trex_free(TRex* rex);
// Whether the whole text matches.
bool trex_match(TRex* rex, const char32_t* text);
// The leftmost match; false for an empty text.
bool trex_search(TRex* rex, const char32_t* text, const char32_t** outBegin, const char32_t** outEnd);
bool trex_searchrange(TRex* rex, const char32_t* begin, const char32_t* end, const char32_t** outBegin,
                      const char32_t** outEnd);
// Capture 0 is the whole match, then the groups in the order of their opening parentheses.
int trex_getsubexpcount(TRex* rex);
bool trex_getsubexp(TRex* rex, int n, TRexMatch* out);
}  // namespace Library
