#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// How far a house-number text (12a, 12 B, 3/1) is from the words typed for it: 0 for an exact match, differences in
// earlier words weighing far more than in later ones. Texts split into numbers and upper-case words at the search's
// delimiters and at every change between digits and other characters ("Rue 7b": RUE, 7, B).
//
// Name tokens before the first paired one are left out freely ("Rue 7b" is 7b); each one after it costs 1, so a
// lettered sibling is near but never exact.
//
//   Search::ComputeNameDistance("14", {"12"});   // 2000000
//   Search::ComputeNameDistance("12", {"12a"});  // 990000: the letter left unpaired
//   Search::ComputeNameDistance("12a", {"12"});  // 1: the name's letter left out
namespace Search
{
// (number, "") or (-1, the word upper-cased).
using AddressToken = std::pair<int32_t, Root::CString>;

inline constexpr uint64_t kUnalignedDistance = std::numeric_limits<int64_t>::max();

void tokenizeAddress(const Root::CString& text, std::vector<AddressToken>& tokens);
// At most eight tokens of each side count; a name without tokens is kUnalignedDistance from any word.
uint64_t ComputeNameDistance(const Root::CString& name, const std::vector<Root::CString>& words);
// The tokens of the words in order, made once for the distances of many names.
std::vector<AddressToken> tokenizeWords(const std::vector<Root::CString>& words);
uint64_t ComputeNameDistance(const Root::CString& name, const std::vector<AddressToken>& wordTokens);
}  // namespace Search
