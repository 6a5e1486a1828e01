#pragma once

#include <string>
#include <vector>

// Regular expressions (ECMAScript, as std::regex reads them) over what tests print and record, compiled in one
// place rather than in every test binary that checks a text's shape.
namespace MorvaTest
{
// One match: the matched text first, then each group in order, a group that took no part empty.
using MatchGroups = std::vector<std::string>;

// Whether pattern matches the whole of text.
bool MatchesWhole(const std::string& text, const std::string& pattern);
// The match of pattern over the whole of text; empty when it does not match.
MatchGroups WholeMatch(const std::string& text, const std::string& pattern);
// Whether pattern matches somewhere in text.
bool ContainsMatch(const std::string& text, const std::string& pattern);
// Each match of pattern in text, in order.
std::vector<MatchGroups> MatchesIn(const std::string& text, const std::string& pattern);
}  // namespace MorvaTest
