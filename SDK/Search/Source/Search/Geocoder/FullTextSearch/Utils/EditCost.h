#pragma once

#include "Root/Source/String/Utf8Iterator.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The weighted edit distance of search: an optimal-string-alignment distance (insertions, deletions, substitutions
// and swaps of two neighbours) in which an edit costs less the further into the words it happens, and the trie
// character classes count as matches (a sharp s, an umlaut or a thorn also matching its two letters for free).
// All costs are 32-bit floats.
//
//   unsigned long length = 0;
//   const float cost = EditCost::GetPrefixCost(query.begin(), query.end(), word.begin(), word.end(),
//                                              /*exact=*/true, length, 1.7f);   // BERLN, BERLIN: 0.6696
namespace Search::EditCost
{
// 0.4 + 0.6 e^(-0.1 max(i + j - 1, 0)): i the position (from 1) in the index word, j in the query. 1.0 at the start,
// falling towards 0.4.
float GetEditCost(int i, int j);
// The smaller of limit and half the length, 0 for a negative length.
float GetMaxCost(int length, float limit);

using Row = std::vector<float>;
using SharedRow = std::shared_ptr<const Row>;

// A position in the alignment of a query with the index word read so far.
struct Alignment
{
    SharedRow older;     // the row before the previous one (for swaps)
    SharedRow previous;  // the row after the last word character
    char32_t lastCharacter = 0;
    int depth = 0;      // word characters consumed
    float cost = 0.0f;  // the smallest value of the previous row: a bound of every continuation
};

// The row after word character c at depth (of c) into current; returns its smallest value.
float UpdateRow(const Row& older, const Row& previous, Row& current, const std::u32string& query, char32_t last,
                char32_t c, int depth);

// The alignment of the query against nothing yet: the previous row deletes the query's characters one by one.
Alignment StartAlignment(const std::u32string& query);

// Walks the word's characters on from the alignment. exact: the cost of the whole word, stopping once the row is
// over limit; else of the best prefix, stopping once no longer prefix can be better. Returns the word characters
// of the result and its cost; the alignment keeps what the walk reached.
std::pair<unsigned long, float> TraverseWord(Alignment& alignment, const std::u32string& query,
                                             Root::Utf8Iterator wordBegin, Root::Utf8Iterator wordEnd, bool exact,
                                             float limit);

// The cost of the query against the word (exact) or against its best prefix; length receives the word characters
// that match.
float GetPrefixCost(Root::Utf8Iterator queryBegin, Root::Utf8Iterator queryEnd, Root::Utf8Iterator wordBegin,
                    Root::Utf8Iterator wordEnd, bool exact, unsigned long& length, float limit);

// The code points of a range.
std::u32string Decode(Root::Utf8Iterator begin, Root::Utf8Iterator end);
}  // namespace Search::EditCost
