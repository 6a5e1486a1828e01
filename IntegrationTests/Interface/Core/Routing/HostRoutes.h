#pragma once

// The host's route command between two ends, as the public interface's tests compare their routes with it.

#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace InterfaceTest
{
struct HostRoute
{
    bool found = false;
    std::string from, to;  // "LAT, LON" as the host printed its ends
    long metres = 0;
    double seconds = 0;
    std::string polyline;
    std::vector<long> junctionMetres;  // of the junctions it lists: a roundabout at its entry only
    std::string output;
};

// "route FROM TO" of the host over the maps of the data folder; FROM and TO as texts or "LAT, LON".
inline HostRoute RunHostRoute(const MorvaTest::TempFolder& data, const std::string& from, const std::string& to)
{
    const auto field = [](const std::string& line, const std::string& after)
    { return line.substr(line.rfind(after) + after.size()); };
    HostRoute host;
    host.output = AppsTest::RunHost(data, {"route", from, to}).output;
    std::istringstream lines(host.output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("from: "))
            host.from = field(line, " at ");
        else if (line.starts_with("to: "))
            host.to = field(line, " at ");
        else if (line.starts_with("route: "))
            host.found = std::sscanf(line.c_str(), "route: %ld m (%*[^)]), %lf s", &host.metres, &host.seconds) == 2;
        else if (line.starts_with("polyline: "))
            host.polyline = field(line, "polyline: ");
        else if (line.starts_with("  ") && line.find(" m  ") != std::string::npos)
            host.junctionMetres.push_back(std::stol(line));
    }
    return host;
}

struct LatLon
{
    double latitude = 0;
    double longitude = 0;
};

inline LatLon ParsedLatLon(const std::string& latLon)
{
    LatLon parsed;
    std::sscanf(latLon.c_str(), "%lf, %lf", &parsed.latitude, &parsed.longitude);
    return parsed;
}

// Whether the maneuvers are the junctions the host lists, one for one, each within a metre: a roundabout once.
inline bool HostJunctionsAre(const std::vector<long>& host, const std::vector<long>& maneuvers)
{
    if (host.size() != maneuvers.size())
        return false;
    for (size_t index = 0; index < host.size(); ++index)
        if (std::abs(maneuvers[index] - host[index]) > 1)
            return false;
    return true;
}
}  // namespace InterfaceTest
