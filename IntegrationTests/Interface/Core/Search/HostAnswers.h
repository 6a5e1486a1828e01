#pragma once

// The host's search and reverse commands (Apps/MorvaHost) on a data folder, their lines read back: what the public
// search and reverse geocoding are checked against.

#include "Apps/MorvaHost/HostRun.h"

#include "Core/Position/GeoCoordinates.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace InterfaceTest
{
struct HostResult
{
    std::string label;     // the names, most particular first: "Avenue Princesse Grace, Larvotto"
    std::string position;  // "LAT LON" with five decimals, or empty for none
};

// The results of "MorvaHost search TEXT", in its order; output is what it printed.
inline std::vector<HostResult> RunHostSearch(const MorvaTest::TempFolder& data, const std::string& text,
                                             std::string& output)
{
    output = AppsTest::RunHost(data, {"search", text}).output;
    std::vector<HostResult> results;
    std::istringstream lines(output);
    std::string position;
    bool inResults = false;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("search \""))
            inResults = true;
        else if (!inResults)
            continue;
        else if (line.starts_with("  "))
        {
            const size_t kind = line.rfind(" [");
            results.push_back({line.substr(2, kind - 2), position});
        }
        else
            position = line.starts_with("no position") ? "" : line.substr(0, line.find(','));
    }
    return results;
}

struct HostReverse
{
    bool found = false;
    double metres = 0;
    // "Avenue de l'Hermitage, Monte-Carlo"
    std::string mainText;
    std::string output;
};

// "MorvaHost reverse LAT LON" at the coordinate, five decimals each.
inline HostReverse RunHostReverse(const MorvaTest::TempFolder& data, const Morva::Position::GeoCoordinates& at)
{
    char latitude[32], longitude[32];
    std::snprintf(latitude, sizeof latitude, "%.5f", at.latitude);
    std::snprintf(longitude, sizeof longitude, "%.5f", at.longitude);
    HostReverse host;
    host.output = AppsTest::RunHost(data, {"reverse", latitude, longitude}).output;
    std::istringstream lines(host.output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("reverse ") && line.find(": road at ") != std::string::npos)
            host.found = std::sscanf(line.c_str() + line.rfind(", ") + 2, "%lf m away", &host.metres) == 1;
        else if (line.starts_with("  main text: "))
            host.mainText = line.substr(13);
    }
    return host;
}
}  // namespace InterfaceTest
