/*
 * Turns typed text into numbers and positions for the notation parsers. A compiled pattern splits
 * the text into groups, ReadNumber reads a group as a double, and ToPosition rounds degrees to
 * units. Failure travels back as false, nullopt or the invalid position.
 */
#include "Search/Source/Search/Geocoder/Coordinate/Internal/CoordinateText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <locale>

namespace Search::CoordinateText
{
std::regex Pattern(const char* pattern)
{
    std::regex regex;
    // The locale goes in before the pattern: imbue leaves a regex that matches nothing until the
    // next assign.
    regex.imbue(std::locale::classic());
    regex.assign(pattern, std::regex::ECMAScript);
    return regex;
}

bool MatchAll(const std::string& text, const std::regex& pattern, std::vector<std::string>& groups)
{
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return false;
    // The groups are appended, not replaced, so a caller passes an empty vector and stops at its
    // first match.
    for (const auto& group : match)
        groups.push_back(group.matched ? group.str() : std::string());
    return true;
}

std::optional<double> ReadNumber(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<int32_t> ToUnits(double degrees)
{
    const double units = std::round(degrees * 100000);
    if (!std::isfinite(units) || units <= double(INT32_MIN) || units > double(INT32_MAX))
        return std::nullopt;
    return static_cast<int32_t>(units);
}

Library::LONGPOSITION ToPosition(double longitude, double latitude)
{
    // One axis that does not fit is enough to make the whole position invalid.
    const std::optional<int32_t> x = ToUnits(longitude);
    const std::optional<int32_t> y = ToUnits(latitude);
    return x && y ? Library::LONGPOSITION(*x, *y) : Library::LONGPOSITION::Invalid;
}
}  // namespace Search::CoordinateText
