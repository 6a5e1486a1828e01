#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// What the coordinate notations share: whole-text patterns over UTF-8 bytes, numbers in the "C" locale's form,
// and degrees to 1e-5 degree units.
namespace Search::CoordinateText
{
// An ECMAScript pattern whose classes (\s, \d) are those of the "C" locale, whatever the global one.
std::regex Pattern(const char* pattern);
// When the pattern covers the whole text: the whole match, then each group (empty for one that took no part).
bool MatchAll(const std::string& text, const std::regex& pattern, std::vector<std::string>& groups);
// The number of the whole text (leading white space, a sign, a decimal point and an exponent allowed); nothing
// when it is unreadable or leaves characters over.
std::optional<double> ReadNumber(std::string_view text);
// degrees × 100000 to the nearest unit: truncated, the double nearest to a typed value of five decimals often lands a
// unit short of it (151.2 at 151.19999, 55.811 at 55.81099). Nothing when that is not a finite value of 32 bits other
// than the invalid marker.
std::optional<int32_t> ToUnits(double degrees);
Library::LONGPOSITION ToPosition(double longitude, double latitude);
}  // namespace Search::CoordinateText
