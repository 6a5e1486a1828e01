#pragma once

#include <string>

// The text of a map header record: 16 tokens, each ended by ";" but the last. Every field is written as it
// stands, so a field may hold any lie a test needs.
namespace MapWriter
{
struct MapHeaderText
{
    std::string country;               // 1: the map's code ("deu"; "wcl" for the world map)
    std::string drivingSide = "R";     // 2: "L" or "R"
    std::string speedUnits = "K";      // 3: "M" miles or "K" kilometres
    std::string extendedHouseNumbers;  // 4: "N" when house numbers have extended names
    std::string fifth;                 // 5: read and ignored
    std::string provider;              // 6: "os" or another provider's name
    std::string seventh;               // 7: read and ignored
    std::string release;               // 8: YYMM
    std::string keyboards;             // 9: decimal keyboard ids separated by ","
    std::string features;              // 10: words such as "taxi", "logistic", "emergency"
    std::string dsc;                   // 11: "dsc"
    std::string twelfth;               // 12: read and ignored
    std::string parseDate;             // 13: YYMMDD
    std::string administrativeUnit;    // 14: "s"
    std::string fifteenth;             // 15: read and ignored
    std::string sixteenth;             // 16: read and ignored
};

// The tokens joined by ";".
std::string JoinHeaderText(const MapHeaderText& text);
}  // namespace MapWriter
