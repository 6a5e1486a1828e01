#include "Support/Guidance/AnnouncementLeads.h"

#include "Support/Guidance/LoggedJunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace MorvaTest
{
namespace
{
bool IsManoeuvre(const LoggedJunction& junction)
{
    const int type = junction.type;
    const int info = junction.info;
    if (info == 4 || info == 19)  // a roundabout's exit, said with its entry
        return false;
    if (type >= 5 && type <= 29)  // straight on, bear, turn, sharp, U-turn, roundabout
        return true;
    if (type == 30)  // a border
        return true;
    // No type: keep left or right, an exit, the motorway, a ferry.
    return type == 0 && ((info >= 1 && info <= 2) || info == 6 || info == 10 || info == 11 || (info >= 13 && info <= 18));
}

long long TimeOf(const std::string& line)
{
    return std::stoll(line.substr(2, line.find(' ') - 2));
}

std::string KindOf(const std::string& line)
{
    const size_t start = line.find(' ') + 1;
    return line.substr(start, line.find(' ', start) - start);
}

struct Announcement
{
    double at = 0.0;  // seconds of the drive
    std::string route;
    std::string junction;  // "lat,lon"
    bool own = false;      // its own phase, not a "then" of it
    bool spoken = true;
};

struct Progress
{
    double at = 0.0;
    double along = 0.0;
};

// When the vehicle reached along on the route, from its fixes; none when it never did.
std::optional<double> ArrivalAt(const std::vector<Progress>& fixes, double along)
{
    for (size_t i = 0; i < fixes.size(); ++i)
    {
        if (fixes[i].along < along)
            continue;
        if (i == 0 || fixes[i].along <= fixes[i - 1].along)
            return fixes[i].at;
        const double share = (along - fixes[i - 1].along) / (fixes[i].along - fixes[i - 1].along);
        return fixes[i - 1].at + share * (fixes[i].at - fixes[i - 1].at);
    }
    return std::nullopt;
}

std::string Seconds(double seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

std::string DegreesOf(const LoggedJunction& junction)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.6f,%.6f", junction.latitude, junction.longitude);
    return text;
}
}  // namespace

double AnnouncementLeads::Quantile(double q) const
{
    if (leads.empty())
        return 0.0;
    std::vector<double> sorted = leads;
    std::sort(sorted.begin(), sorted.end());
    const size_t rank = static_cast<size_t>(std::ceil(q * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string AnnouncementLeads::Describe() const
{
    std::ostringstream text;
    text << checked << " manoeuvres (" << merged << " merged), lead min " << Seconds(Quantile(0.0)) << ", p5 "
         << Seconds(Quantile(0.05)) << ", p50 " << Seconds(Quantile(0.5));
    if (!violations.empty())
        text << ", " << violations.size() << " below the floor";
    return text.str();
}

AnnouncementLeads CheckAnnouncementLeads(const std::string& log, double floorSeconds)
{
    const std::vector<LoggedJunction> junctions = ReadLoggedJunctions(log);
    std::map<std::string, double> routeStarts;
    std::map<std::string, std::vector<Progress>> fixes;
    std::vector<Announcement> announcements;
    std::string current;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("t=", 0) != 0)
            continue;
        const std::string kind = KindOf(line);
        const double at = double(TimeOf(line)) / 1000.0;
        if (kind == "route")
        {
            current = line.substr(line.find(" route ") + 7);
            current = current.substr(0, current.find(' '));
            routeStarts.emplace(current, at);
        }
        else if (kind == "fix" && line.find(" on along=") != std::string::npos)
            fixes[LogField(line, "route")].push_back({at, std::stod(LogField(line, "along"))});
        else if (kind == "instruction")
        {
            const std::string say = LogField(line, "say");
            if (say != "early" && say != "prepare" && say != "approaching")
                continue;
            const bool spoken = line.find(" audio=") == std::string::npos || line.find(" audio=-") == std::string::npos;
            announcements.push_back({at, current, LogField(line, "at"), true, spoken});
            const size_t audio = line.find(" audio=\"");
            if (!LogField(line, "then").empty() &&
                (audio == std::string::npos || line.find(" then ", audio) != std::string::npos))
                announcements.push_back({at, current, LogField(line, "at"), false, spoken});
        }
    }

    AnnouncementLeads leads;
    for (const auto& [route, start] : routeStarts)
    {
        std::vector<LoggedJunction> manoeuvres = JunctionsOf(junctions, route);
        std::erase_if(manoeuvres, [](const LoggedJunction& junction) { return !IsManoeuvre(junction); });
        for (size_t m = 0; m < manoeuvres.size(); ++m)
        {
            const LoggedJunction& manoeuvre = manoeuvres[m];
            const std::optional<double> arrival = ArrivalAt(fixes[route], manoeuvre.along);
            if (!arrival || *arrival - start < floorSeconds)
                continue;
            const std::string own = DegreesOf(manoeuvre);
            const std::string before = m > 0 ? DegreesOf(manoeuvres[m - 1]) : std::string();
            std::optional<double> first;
            bool merged = false;
            for (const Announcement& announcement : announcements)
            {
                if (announcement.route != route || !announcement.spoken || announcement.at > *arrival)
                    continue;
                const bool names = announcement.own ? announcement.junction == own
                                                    : !before.empty() && announcement.junction == before;
                if (names && (!first || announcement.at < *first))
                {
                    first = announcement.at;
                    merged = !announcement.own;
                }
            }
            ++leads.checked;
            const double lead = first ? *arrival - *first : 0.0;
            leads.leads.push_back(lead);
            leads.merged += merged ? 1 : 0;
            if (!first || lead < floorSeconds)
                leads.violations.push_back(manoeuvre.Name() + " (type " + std::to_string(manoeuvre.type) + "/" +
                                           std::to_string(manoeuvre.info) + "): " +
                                           (first ? "first said " + Seconds(lead) + " ahead" : "never said"));
        }
    }
    return leads;
}
}  // namespace MorvaTest
