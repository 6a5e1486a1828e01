#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <optional>
#include <string>

// The latitude and longitude pair of the typed coordinates (CCoordinate.h), over UTF-8 text.
namespace Search::LatLonNotation
{
// The pair, or the invalid position; also for a pair that lies off the earth (a latitude beyond ±90 degrees or a
// longitude beyond ±180).
Library::LONGPOSITION Parse(std::string text);

// One part as read: degrees, or a whole number, which is in 1e-5 degree when the other part is one too.
struct Reading
{
    double value = 0;
    bool wholeNumber = false;
};
// One latitude or longitude, upper-case text; hemisphere holds its preset and receives the letter the part starts
// or ends with. Nothing when the part is unreadable.
std::optional<Reading> ParseCoordinate(std::string part, char& hemisphere);
// Degrees as two or three numbers separated by spaces ("48 8 30"): degrees, minutes and seconds, each within
// ±180.
std::optional<double> ParseSpacedDegrees(std::string part);
}  // namespace Search::LatLonNotation
