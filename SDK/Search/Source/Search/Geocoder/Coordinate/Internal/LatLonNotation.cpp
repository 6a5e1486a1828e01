/*
 * Reads a latitude and longitude pair out of free text. Parse upper-cases the text, turns unit
 * words into signs and splits it in two by the first pattern that fits; ParseCoordinate then takes
 * the hemisphere letter off each part and reads the rest as spaced numbers or as one of the degree
 * forms. Only when both parts are read does Parse settle which one is the latitude, the scale and
 * the signs. An unreadable part ends the parse, and no later split is tried.
 */
#include "Search/Source/Search/Geocoder/Coordinate/Internal/LatLonNotation.h"

#include "Search/Source/Search/Geocoder/Coordinate/Internal/CoordinateText.h"

#include "Root/Source/String/CString.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string_view>
#include <utility>
#include <vector>

namespace Search::LatLonNotation
{
namespace
{
using CoordinateText::MatchAll;
using CoordinateText::Pattern;
using CoordinateText::ReadNumber;

constexpr std::string_view kDegree = "\xC2\xB0";        // U+00B0
constexpr std::string_view kPrime = "\xE2\x80\xB2";     // U+2032
constexpr std::string_view kDoublePrime = "\xE2\x80\xB3";  // U+2033

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement is not scanned again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Trimmed(std::string text)
{
    // For a text of white space alone, first is the end and last the beginning, hence the
    // comparison before the copy.
    const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// The letters of pattern appear in text in that order, not necessarily side by side.
bool HasInOrder(std::string_view text, std::string_view pattern)
{
    for (const char c : text)
    {
        if (!pattern.empty() && c == pattern.front())
            pattern.remove_prefix(1);
    }
    return pattern.empty();
}

size_t CodePoints(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a code point and are not counted: "48°" is four bytes
    // but three code points.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// d + m/60 + s/3600 with the sign of the degrees (minus zero counting as positive).
std::optional<double> Combine(const std::string& d, const std::string& m, const std::string& s)
{
    const std::optional<double> degrees = ReadNumber(d);
    const std::optional<double> minutes = ReadNumber(m);
    const std::optional<double> seconds = s.empty() ? std::optional<double>(0.0) : ReadNumber(s);
    if (!degrees || !minutes || !seconds)
        return std::nullopt;
    // Minutes and seconds add to the magnitude, so "-48" with "30" gives -48.5 and not -47.5.
    const double rest = *minutes / 60 + *seconds / 3600;
    return *degrees >= 0 ? *degrees + rest : -(-*degrees + rest);
}

// The degree forms of one part, after its units were spelt as signs.
std::optional<Reading> ParseDegreeForms(const std::string& text)
{
    // The forms are tried from the most specific down. MatchAll covers the whole part, so those
    // without anchors are no looser. The classes also let through texts like "1.2.3", which
    // ReadNumber then refuses.
    static const std::regex kSeconds = Pattern("([-+\\.\\d]+)\xC2\xB0([\\.\\d]+)'([\\.\\d]+)\"");
    static const std::regex kSecondsOpen = Pattern("([-+\\.\\d]+)\xC2\xB0([\\.\\d]+)'([\\.\\d]+)");
    static const std::regex kColons = Pattern("([-+\\.\\d]+):([\\.\\d]+):([\\.\\d]+)");
    static const std::regex kUnits = Pattern("^([-\\d]+)$");
    static const std::regex kDecimal = Pattern("^([-+\\.\\d]+)$");
    static const std::regex kMinutes = Pattern("([-+\\d]+)\xC2\xB0([\\.\\d]+)'?$");
    static const std::regex kDegrees = Pattern("([-+\\.\\d]+)\xC2\xB0$");

    std::vector<std::string> groups;
    const auto degrees = [](std::optional<double> value)
    { return value ? std::optional<Reading>(Reading{*value}) : std::nullopt; };
    for (const std::regex* form : {&kSeconds, &kSecondsOpen, &kColons})
    {
        if (MatchAll(text, *form, groups))
            return degrees(Combine(groups[1], groups[2], groups[3]));
    }
    // Has to come before kDecimal, which matches bare digits too but would lose the whole number
    // flag. A plus sign is not in this class, so "+4814000" is read as degrees.
    if (MatchAll(text, kUnits, groups))
    {
        const std::optional<double> number = ReadNumber(groups[1]);
        return number ? std::optional<Reading>(Reading{*number, /*wholeNumber=*/true}) : std::nullopt;
    }
    if (MatchAll(text, kDecimal, groups))
        return degrees(ReadNumber(groups[1]));
    if (MatchAll(text, kMinutes, groups))
        return degrees(Combine(groups[1], groups[2], ""));
    if (MatchAll(text, kDegrees, groups))
        return degrees(ReadNumber(groups[1]));
    return std::nullopt;
}

// A pair of whole numbers is in 1e-5 degree, longitude first: the hemisphere presets trade places.
char UnitsHemisphere(char hemisphere)
{
    return hemisphere == 'E' ? 'N' : hemisphere == 'N' ? 'E' : hemisphere;
}

bool OnEarth(double longitude, double latitude)
{
    // A NaN fails both comparisons and so counts as off the earth.
    return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}
}  // namespace

std::optional<double> ParseSpacedDegrees(std::string part)
{
    static const std::regex kSpaced = Pattern("^[\\d\\s\\.]+$");
    part = Trimmed(std::move(part));
    std::vector<std::string> groups;
    // White space is required: a lone number is left to the degree forms, which tell whole numbers
    // from decimals. Signs are not in the pattern, so a signed part is refused here.
    if (!MatchAll(part, kSpaced, groups) || std::none_of(part.begin(), part.end(), IsSpace))
        return std::nullopt;
    std::vector<double> numbers;
    for (size_t start = 0; start < part.size();)
    {
        // Without a further space, find gives npos and min turns it into the end of the part. Runs
        // of spaces give empty pieces, which are skipped.
        const size_t end = std::min(part.find(' ', start), part.size());
        if (end > start)
        {
            const std::optional<double> number = ReadNumber(std::string_view(part).substr(start, end - start));
            if (!number || *number > 180 || *number < -180)
                return std::nullopt;
            numbers.push_back(*number);
        }
        start = end + 1;
    }
    // "48 8 30" gives 48 + 8/60 + 30/3600 = 48.14167. Any count other than two or three is no
    // reading.
    if (numbers.size() == 3)
        return numbers[0] + numbers[1] / 60 + numbers[2] / 3600;
    if (numbers.size() == 2)
        return numbers[0] + numbers[1] / 60;
    return std::nullopt;
}

std::optional<Reading> ParseCoordinate(std::string part, char& hemisphere)
{
    part = Trimmed(std::move(part));
    // Counted in code points, so that a degree sign is one character. "48" is too short and "48N"
    // is not; front and back below rely on the part not being empty.
    if (CodePoints(part) < 3)
        return std::nullopt;
    // A leading letter wins over a trailing one, and only one is removed. In "N48D08M24S" the N is
    // the hemisphere, and the S stays to become the seconds sign.
    if (IsLetter(part.front()))
    {
        hemisphere = part.front();
        part.erase(0, 1);
    }
    else if (IsLetter(part.back()))
    {
        hemisphere = part.back();
        part.pop_back();
    }
    // Must run while the spaces are still there: the replacements below drop them, and "48 8 30"
    // would become 48830.
    if (const std::optional<double> spaced = ParseSpacedDegrees(part))
        return Reading{*spaced};
    // The order matters: single primes become apostrophes before two apostrophes are joined into
    // the seconds sign. The comma becomes a decimal point, so "48,14 17,10", split at its space,
    // reads as 48.14 and 17.1.
    const std::pair<std::string_view, std::string_view> spellings[] = {
        {" ", ""},  {"D", kDegree}, {"O", kDegree}, {"M", "'"},  {kPrime, "'"},
        {kDoublePrime, "\""}, {"S", "\""}, {"''", "\""}, {",", "."},
    };
    for (const auto& [from, to] : spellings)
        ReplaceAll(part, from, to);
    return ParseDegreeForms(part);
}

Library::LONGPOSITION Parse(std::string text)
{
    // The last two splits backtrack over every D, M and S; a text without them in that order, twice, fails them.
    constexpr size_t kFirstLetteredSplit = 4;
    // The first split that matches decides. The comma form takes exactly one comma, so a pair with
    // decimal commas falls to the white space form. The lettered forms let the two parts touch, as
    // in "N48.14E17.10".
    static const std::array<std::regex, 6> kSplits = {
        Pattern("^([^\\,]+)\\s*\\,\\s*([^\\,]+)$"),
        Pattern("^([^\\s]+)\\s([^\\s]+)$"),
        Pattern("^([NWSE][^NWSE]+)\\s*([NWSE][^NWSE]+)$"),
        Pattern("^([^NWSE]+[NWSE])\\s*([^NWSE]+[NWSE])$"),
        Pattern("^([NWSE].*D.*M.*S)\\s*([NWSE].*D.*M.*S)$"),
        Pattern("^(.*D.*M.*S\\s*[NWSE])\\s*(.*D.*M.*S\\s*[NWSE])$"),
    };
    Root::CString upper(text);
    upper.MakeUpper();
    text = upper.GetBuffer();
    const std::pair<std::string_view, std::string_view> spellings[] = {
        {kDoublePrime, "\""}, {"''", "\""}, {kPrime, "'"}, {"DEG", kDegree}, {"MIN", "'"}, {"SEC", "\""},
    };
    // The unit words have to go before the split: the E of DEG, the N of MIN and the S and E of
    // SEC would otherwise pass for hemisphere letters.
    for (const auto& [from, to] : spellings)
        ReplaceAll(text, from, to);
    // Each of the two parts needs a digit of its own: with fewer the splits need not be tried.
    if (std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) < 2)
        return Library::LONGPOSITION::Invalid;

    std::vector<std::string> parts;
    const bool lettered = HasInOrder(text, "DMSDMS");
    bool split = false;
    for (size_t form = 0; form < kSplits.size() && !split; ++form)
        split = (form < kFirstLetteredSplit || lettered) && MatchAll(text, kSplits[form], parts);
    if (!split)
        return Library::LONGPOSITION::Invalid;
    // The presets stand for a pair without letters, latitude first. ParseCoordinate overwrites
    // them with a letter it finds.
    char firstHemisphere = 'N';
    char secondHemisphere = 'E';
    const std::optional<Reading> first = ParseCoordinate(parts[1], firstHemisphere);
    const std::optional<Reading> second = ParseCoordinate(parts[2], secondHemisphere);
    if (!first || !second)
        return Library::LONGPOSITION::Invalid;
    // Only a pair of whole numbers is in engine units; one beside degrees is degrees as well.
    const bool units = first->wholeNumber && second->wholeNumber;
    if (units)
    {
        firstHemisphere = UnitsHemisphere(firstHemisphere);
        secondHemisphere = UnitsHemisphere(secondHemisphere);
    }
    const double scale = units ? 0.00001 : 1.0;
    // Longitude comes first only when the first part is W or E and the second S or N. The swapped
    // presets of a whole number pair meet this: "1710000 4814000" becomes longitude 17.1 and
    // latitude 48.14.
    const bool longitudeFirst = (secondHemisphere == 'S' || secondHemisphere == 'N') &&
                                (firstHemisphere == 'W' || firstHemisphere == 'E');
    double latitude = (longitudeFirst ? second : first)->value * scale;
    double longitude = (longitudeFirst ? first : second)->value * scale;
    // The letter is looked up in the part that gave the latitude, whichever came first; the
    // longitude below does the same.
    if ((longitudeFirst ? secondHemisphere : firstHemisphere) == 'S')
        latitude = -latitude;
    if ((longitudeFirst ? firstHemisphere : secondHemisphere) == 'W')
        longitude = -longitude;
    if (!OnEarth(longitude, latitude))
        return Library::LONGPOSITION::Invalid;
    return CoordinateText::ToPosition(longitude, latitude);
}
}  // namespace Search::LatLonNotation
