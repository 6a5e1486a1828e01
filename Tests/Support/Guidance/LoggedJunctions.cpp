/*
 * Turns the junction lines of a drive log back into LoggedJunction values and tells which of them
 * are manoeuvres. ReadLoggedJunctions picks candidate lines by a plain text match and hands each
 * to ReadLine, which scans the fixed start of the line and fetches later fields by name through
 * LogField. JunctionsOf narrows the result to one route and keeps its order.
 */
#include "Support/Guidance/LoggedJunctions.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace MorvaTest
{
std::string LogField(const std::string& line, const std::string& name)
{
    // The blank before the name keeps "at" from matching the end of a longer name; it and the
    // equals sign are the 2 skipped below. For the last field of a line the next blank is npos,
    // and the huge length left makes substr run to the line's end.
    const size_t at = line.find(" " + name + "=");
    if (at == std::string::npos)
        return {};
    const size_t start = at + name.size() + 2;
    return line.substr(start, line.find(' ', start) - start);
}

namespace
{
bool ReadDegrees(const std::string& text, double& latitude, double& longitude)
{
    return std::sscanf(text.c_str(), "%lf,%lf", &latitude, &longitude) == 2;
}

std::optional<LoggedJunction> ReadLine(const std::string& line)
{
    LoggedJunction junction;
    char route[16] = {};
    // The time is skipped by %*d and not counted, so six conversions are a full match; 15
    // characters leave room for the terminator in route.
    if (std::sscanf(line.c_str(), "t=%*d junction %15s %d part=%d type=%d/%d exit=%d", route, &junction.index,
                    &junction.part, &junction.type, &junction.info, &junction.exit) != 6)
        return std::nullopt;
    junction.route = route;
    if (!ReadDegrees(LogField(line, "at"), junction.latitude, junction.longitude) ||
        !ReadDegrees(LogField(line, "from"), junction.fromLatitude, junction.fromLongitude))
        return std::nullopt;
    junction.along = std::stod(LogField(line, "along"));
    if (const std::string bend = LogField(line, "bend"); !bend.empty() && bend != "-")
        junction.bend = std::stoi(bend);
    if (const std::string through = LogField(line, "through"); !through.empty() && through != "-")
        junction.through = std::stoi(through);
    // Taken to the end of the line, not to the next blank, so a road name of several words stays
    // whole.
    const size_t road = line.find(" road=");
    junction.road = road == std::string::npos ? "" : line.substr(road + 6);
    return junction;
}
}  // namespace

std::string LoggedJunction::Name() const
{
    char text[80];
    std::snprintf(text, sizeof text, "%s #%d at=%.6f,%.6f", route.c_str(), index, latitude, longitude);
    return text;
}

bool IsManoeuvre(const LoggedJunction& junction)
{
    const int type = junction.type;
    const int info = junction.info;
    // Tested ahead of the type: type 12 with info 4 gives false although 12 lies in the range
    // below.
    if (info == 4 || info == 19)  // a roundabout's exit, said with its entry
        return false;
    if (type >= 5 && type <= 29)  // straight on, bear, turn, sharp, U-turn, roundabout
        return true;
    if (type == 30)  // a border
        return true;
    // No type: keep left or right, an exit, the motorway, a ferry.
    return type == 0 &&
           ((info >= 1 && info <= 2) || info == 6 || info == 10 || info == 11 || (info >= 13 && info <= 18));
}

std::vector<LoggedJunction> ReadLoggedJunctions(const std::string& log)
{
    std::vector<LoggedJunction> junctions;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" junction R") == std::string::npos)
            continue;
        if (std::optional<LoggedJunction> junction = ReadLine(line))
            junctions.push_back(std::move(*junction));
    }
    return junctions;
}

std::vector<LoggedJunction> JunctionsOf(const std::vector<LoggedJunction>& junctions, const std::string& route)
{
    std::vector<LoggedJunction> of;
    std::copy_if(junctions.begin(), junctions.end(), std::back_inserter(of),
                 [&](const LoggedJunction& junction) { return junction.route == route; });
    return of;
}
}  // namespace MorvaTest
