/*
 * Measures from the text of a drive log how long before each manoeuvre the driver was told of it.
 * ReadGuidanceLog turns the log into routes, fixes, announcements and sounds in one pass;
 * ArrivalAt finds when the vehicle reached a junction. CheckAnnouncementLeads joins the two for
 * each manoeuvre and records leads and violations, which AnnouncementLeads sums up as text.
 * RoutesHeard uses the same parse to find how soon each route after the first was heard. All times
 * are seconds of the drive, while the log counts in thousandths.
 */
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
// Seconds of the shortest sentence of two manoeuvres ("Attention, now turn left then immediately turn right").
constexpr double kTwoManoeuvreSentence = 3.0;
// Seconds from the first fix on a route to the end of the shortest sentence said of it ("Attention, now turn
// right", 2.1 s, from the run a quarter of a second after the fix).
constexpr double kFirstSentenceEnds = 2.5;

// Reads the digits between "t=" and the first space: "t=12500 fix" gives 12500. The caller must
// have checked the prefix, and std::stoll throws when no number follows.
long long TimeOf(const std::string& line)
{
    return std::stoll(line.substr(2, line.find(' ') - 2));
}

// Gives the second word of the line. When nothing follows it, the count passed to substr is huge
// and is cut at the end of the line.
std::string KindOf(const std::string& line)
{
    const size_t start = line.find(' ') + 1;
    return line.substr(start, line.find(' ', start) - start);
}

// One instruction line can give two of these, one for its own junction and one for the manoeuvre
// after "then". Both carry the junction of the line itself, which is why own is needed to tell
// them apart.
struct Announcement
{
    double at = 0.0;  // seconds of the drive
    std::string route;
    std::string junction;  // "lat,lon"
    bool own = false;      // its own phase, not a "then" of it
    bool spoken = true;
    std::string sound;            // "#n": the sound queued with its words at its moment; empty for none
    std::optional<double> heard;  // when that sound started
    std::optional<double> ended;  // when it ended, heard whole
};

struct Progress
{
    double at = 0.0;
    double along = 0.0;
};

// A sound of the log's audio timeline.
struct Sound
{
    double queuedAt = 0.0;
    std::string kind;  // "instruction", "warning", "notice"
    std::string route;
    std::string words;
    std::optional<double> startedAt;
    std::optional<double> endedAt;  // heard to its end, not cut
};

// The text of a quoted field (CDriveLog::Quoted) that ends the line, from its opening quote.
std::string Unquoted(const std::string& line, size_t quote)
{
    // A quote inside the text is written twice, so one is kept and the next skipped: say ""left""
    // reads as say "left". The loop stops before the last character, the closing quote, so the
    // field must end the line.
    std::string text;
    for (size_t i = quote + 1; i + 1 < line.size(); ++i)
    {
        text += line[i];
        if (line[i] == '"')
            ++i;
    }
    return text;
}

// What the checks read of a drive log.
struct GuidanceLog
{
    std::vector<std::pair<std::string, double>> routes;  // each route's first line, in order
    std::map<std::string, std::vector<Progress>> fixes;
    std::vector<Announcement> announcements;
    std::map<std::string, Sound> sounds;  // by "#n"
};

// The order of the lines matters: an instruction belongs to the route line read last, and can be
// tied only to a sound whose queued line came before it.
GuidanceLog ReadGuidanceLog(const std::string& log)
{
    GuidanceLog read;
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
            // A route that is named again becomes current again but keeps its first time and its
            // one entry.
            if (std::none_of(read.routes.begin(), read.routes.end(),
                             [&](const auto& route) { return route.first == current; }))
                read.routes.emplace_back(current, at);
        }
        else if (kind == "fix" && line.find(" on along=") != std::string::npos)
            read.fixes[LogField(line, "route")].push_back({at, std::stod(LogField(line, "along"))});
        else if (kind == "audio")
        {
            // The words after " audio " are the event and the serial, followed for a queued sound
            // by its kind, route and quoted words. Start and end lines with an unknown serial are
            // ignored.
            std::istringstream fields(line.substr(line.find(" audio ") + 7));
            std::string what, serial, soundKind, route;
            fields >> what >> serial;
            if (what == "queued" && fields >> soundKind >> route)
                read.sounds[serial] = {at,           soundKind,   route, Unquoted(line, line.find('"')),
                                       std::nullopt, std::nullopt};
            else if (what == "start" && read.sounds.count(serial) != 0)
                read.sounds[serial].startedAt = at;
            else if (what == "end" && read.sounds.count(serial) != 0)
                read.sounds[serial].endedAt = at;
        }
        else if (kind == "instruction")
        {
            // Other phases are not counted as announcements.
            const std::string say = LogField(line, "say");
            if (say != "early" && say != "prepare" && say != "approaching")
                continue;
            // Only a field beginning with "audio=-" marks the line as not spoken; a line without
            // the field counts as spoken.
            const bool spoken = line.find(" audio=") == std::string::npos || line.find(" audio=-") == std::string::npos;
            const size_t audio = line.find(" audio=\"");
            std::string heard;
            if (audio != std::string::npos)
            {
                // The offset 7 is the length of " audio=", so Unquoted gets the position of the
                // opening quote. The sound is then matched by kind, words and time. Comparing the
                // times exactly works because both come from the same whole number divided the
                // same way.
                const std::string words = Unquoted(line, audio + 7);
                for (const auto& [serial, sound] : read.sounds)
                    if (sound.kind == "instruction" && sound.queuedAt == at && sound.words == words)
                        heard = serial;
            }
            read.announcements.push_back({at, current, LogField(line, "at"), true, spoken, heard, {}, {}});
            // The second manoeuvre counts only if the quoted words really contain " then "; with
            // no quoted words the field alone is enough.
            if (!LogField(line, "then").empty() &&
                (audio == std::string::npos || line.find(" then ", audio) != std::string::npos))
                read.announcements.push_back({at, current, LogField(line, "at"), false, spoken, heard, {}, {}});
        }
    }
    // Started after the lines that queued them.
    for (Announcement& announcement : read.announcements)
        if (!announcement.sound.empty())
        {
            // The serial was taken from this map, so the lookup finds an existing sound. The times
            // stay empty if it never started or was cut.
            announcement.heard = read.sounds[announcement.sound].startedAt;
            announcement.ended = read.sounds[announcement.sound].endedAt;
        }
    return read;
}

// When the vehicle reached along on the route, from its fixes; none when it never did.
std::optional<double> ArrivalAt(const std::vector<Progress>& fixes, double along)
{
    for (size_t i = 0; i < fixes.size(); ++i)
    {
        if (fixes[i].along < along)
            continue;
        // With no earlier fix to interpolate from, a vehicle first seen at or past the point
        // counts as arriving at that fix. The second test keeps the division below from being by
        // zero.
        if (i == 0 || fixes[i].along <= fixes[i - 1].along)
            return fixes[i].at;
        // Assumes even speed between two fixes: from 100 at 10 s to 120 at 11 s, the point 115 has
        // share 0.75 and is reached at 10.75 s.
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

std::string Verb(EAnnounced when)
{
    switch (when)
    {
    case EAnnounced::Said:
        return "said";
    case EAnnounced::Heard:
        return "heard";
    case EAnnounced::HeardWhole:
        return "heard whole";
    }
    return "?";
}

// The result is compared as text with the "at" field of the log, so the six decimals must match
// how the log writes it; 48.1 has to become 48.100000.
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
    // Takes the nearest rank without interpolating: for 5 leads and q 0.5, ceil(2.5) is 3, the
    // third smallest. For q 0 the rank would be 0 and is raised to 1, the minimum.
    const size_t rank = static_cast<size_t>(std::ceil(q * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string AnnouncementLeads::Describe() const
{
    std::ostringstream text;
    text << checked << " manoeuvres (" << merged << " merged), lead min " << Seconds(Quantile(0.0)) << ", p5 "
         << Seconds(Quantile(0.05)) << ", p50 " << Seconds(Quantile(0.5));
    if (!endLeads.empty())
    {
        std::vector<double> sorted = endLeads;
        std::sort(sorted.begin(), sorted.end());
        // The 5 seconds are fixed here and do not follow the floor given to the check.
        const size_t under =
            size_t(std::count_if(sorted.begin(), sorted.end(), [](double lead) { return lead < 5.0; }));
        text << ", its sentence over min " << Seconds(sorted.front()) << " ahead, " << under << " under 5 s";
    }
    if (packed > 0)
        text << ", " << packed << " too close behind the two before to be told in time";
    if (nearTheStart > 0)
        text << ", " << nearTheStart << " too close to the route's start to be told in time";
    if (afterTheJunction > 0)
        text << ", " << afterTheJunction << " heard after their junction";
    // Each late hearing also added a violation, so the rest are those below the floor.
    if (violations.size() > afterTheJunction)
        text << ", " << violations.size() - afterTheJunction << " below the floor";
    return text.str();
}

// Reports per manoeuvre, not per announcement: the earliest one that names it sets its lead.
// Manoeuvres that could not have been told in time are left out of the leads.
AnnouncementLeads CheckAnnouncementLeads(const std::string& log, double floorSeconds, EAnnounced when)
{
    const std::vector<LoggedJunction> junctions = ReadLoggedJunctions(log);
    const GuidanceLog read = ReadGuidanceLog(log);
    const bool heard = when != EAnnounced::Said;
    // When an announcement counts; none when it never does.
    const auto counted = [when](const Announcement& announcement) -> std::optional<double>
    {
        if (!announcement.spoken)
            return std::nullopt;
        switch (when)
        {
        case EAnnounced::Said:
            return announcement.at;
        case EAnnounced::Heard:
            return announcement.heard;
        case EAnnounced::HeardWhole:
            // The time returned is still the start of the sound; its end is only required to
            // exist. Leads thus run from the start, and endLeads from the end.
            return announcement.ended ? announcement.heard : std::nullopt;
        }
        return std::nullopt;
    };

    AnnouncementLeads leads;
    for (const auto& [route, start] : read.routes)
    {
        const auto progress = read.fixes.find(route);
        // Stands in for a route without fixes. It is declared before the reference below so that
        // it outlives it.
        const std::vector<Progress> none;
        const std::vector<Progress>& fixes = progress == read.fixes.end() ? none : progress->second;
        std::vector<LoggedJunction> manoeuvres = JunctionsOf(junctions, route);
        // After this, the indices m - 1 and m - 2 mean the manoeuvres before, with plain junctions
        // no longer in between.
        std::erase_if(manoeuvres, [](const LoggedJunction& junction) { return !IsManoeuvre(junction); });
        for (size_t m = 0; m < manoeuvres.size(); ++m)
        {
            const LoggedJunction& manoeuvre = manoeuvres[m];
            const std::optional<double> arrival = ArrivalAt(fixes, manoeuvre.along);
            // A junction the vehicle never reached has no lead and is not counted.
            if (!arrival)
                continue;
            const std::string own = DegreesOf(manoeuvre);
            const std::string before = m > 0 ? DegreesOf(manoeuvres[m - 1]) : std::string();
            // These two are tracked apart: the earliest start and the earliest end may come from
            // different announcements.
            std::optional<double> first;
            std::optional<double> firstEnded;
            bool merged = false;
            for (const Announcement& announcement : read.announcements)
            {
                const std::optional<double> at = counted(announcement);
                if (announcement.route != route || !at)
                    continue;
                // A "then" entry holds the junction of its own line, so it names this manoeuvre
                // when that junction is the one before. The first manoeuvre has none before it and
                // cannot be named this way.
                const bool names = announcement.own ? announcement.junction == own
                                                    : !before.empty() && announcement.junction == before;
                // Said before the junction, heard after it.
                if (heard && announcement.own && names && announcement.heard && announcement.at <= *arrival &&
                    *announcement.heard > *arrival)
                {
                    // Counted per announcement and ahead of the exemptions below, so a late
                    // hearing is a violation even for a manoeuvre that is then left out.
                    ++leads.afterTheJunction;
                    leads.violations.push_back(manoeuvre.Name() + ": heard " + Seconds(*announcement.heard - *arrival) +
                                               " after it was reached");
                }
                // Heard whole: over before the junction too.
                const bool over = when != EAnnounced::HeardWhole || *announcement.ended <= *arrival;
                // When a whole hearing is asked for, the end can be read without a check, since
                // counted gave no time for a sound without one and the loop has skipped it.
                if (!names || !over || *at > *arrival)
                    continue;
                if (!first || *at < *first)
                {
                    first = *at;
                    merged = !announcement.own;
                }
                if (announcement.ended && (!firstEnded || *announcement.ended < *firstEnded))
                    firstEnded = announcement.ended;
            }
            // Nothing can be heard before the vehicle is on the route; heard whole, nothing ends before the
            // shortest sentence.
            const double onTheRoute = fixes.empty() ? start : std::max(start, fixes.front().at);
            // With a floor of 10 s, the vehicle on the route at 102 s and the junction reached at
            // 110 s, only 8 s were available, so it is skipped without being counted. Reached at
            // 114 s, the 12 s pass here but fall short of the 12.5 s that HeardWhole needs next.
            if (*arrival - onTheRoute < floorSeconds)
                continue;
            if (when == EAnnounced::HeardWhole && *arrival - onTheRoute < floorSeconds + kFirstSentenceEnds)
            {
                ++leads.nearTheStart;
                continue;
            }
            // Heard whole, a sentence names the next manoeuvre first and one more at most: this one can be named only
            // once the one two before it is passed. Reached sooner after that than the floor and such a sentence
            // take, no sentence can tell it in time.
            if (when == EAnnounced::HeardWhole && m >= 2)
                if (const std::optional<double> twoBefore = ArrivalAt(fixes, manoeuvres[m - 2].along);
                    twoBefore && *arrival - *twoBefore < floorSeconds + kTwoManoeuvreSentence)
                {
                    // With a floor of 5 s the limit is 8 s: if the manoeuvre two before was
                    // reached at 50 s and this one at 57 s, it is counted here and gets no lead.
                    ++leads.packed;
                    continue;
                }
            ++leads.checked;
            // A manoeuvre never announced enters the leads as 0, which pulls the minimum and low
            // quantiles down.
            const double lead = first ? *arrival - *first : 0.0;
            leads.leads.push_back(lead);
            const double endLead = firstEnded ? *arrival - *firstEnded : 0.0;
            if (when == EAnnounced::HeardWhole)
                leads.endLeads.push_back(endLead);
            leads.merged += merged ? 1 : 0;
            const std::string name = manoeuvre.Name() + " (type " + std::to_string(manoeuvre.type) + "/" +
                                     std::to_string(manoeuvre.info) + ")";
            // At most one violation comes from here: the end of the sentence is looked at only
            // when its start met the floor.
            if (!first || lead < floorSeconds)
                leads.violations.push_back(
                    name + ": " +
                    (first ? "first " + Verb(when) + " " + Seconds(lead) + " ahead" : "never " + Verb(when)));
            else if (when == EAnnounced::HeardWhole && endLead < floorSeconds)
                leads.violations.push_back(name + ": its first sentence heard whole ended " + Seconds(endLead) +
                                           " ahead");
        }
    }
    return leads;
}

std::vector<RouteHearing> RoutesHeard(const std::string& log)
{
    const GuidanceLog read = ReadGuidanceLog(log);
    std::vector<RouteHearing> routes;
    // Starts at 1, so the first route of the drive is left out; a log with one route or none gives
    // an empty list.
    for (size_t r = 1; r < read.routes.size(); ++r)
    {
        RouteHearing hearing{read.routes[r].first, read.routes[r].second, std::nullopt};
        // Sounds are in order of their serial text, not of time, so the earliest start is searched
        // for. For a route at 40 s with sounds starting at 43.2 and 41.5 s, heardAfter is 1.5; it
        // stays empty when none started.
        for (const auto& [serial, sound] : read.sounds)
            if (sound.kind == "instruction" && sound.route == hearing.route && sound.startedAt &&
                (!hearing.heardAfter || *sound.startedAt - hearing.at < *hearing.heardAfter))
                hearing.heardAfter = *sound.startedAt - hearing.at;
        routes.push_back(hearing);
    }
    return routes;
}
}  // namespace MorvaTest
