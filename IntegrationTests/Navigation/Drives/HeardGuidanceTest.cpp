// Guidance as the driver hears it, on the map of every extract: drives between seeded points at road speed on the
// engine's clock, some leaving their route, with the voice on and its sounds played through the sound queue. What
// is heard is held to the sounds' timeline in the log, not to what navigation said: every manoeuvre first heard at
// least 5 s before the vehicle reaches it at the speed driven, no sentence heard after its junction was reached, and
// each new route's first instruction heard within 1 s of the route. The figures are printed per extract.
//
//   start ==> along the route ==================================> end       (two drives)
//   start ==> 35 s ==> + - - 25 s away, 450 m north, then the new route ->   (two drives)
//
// Of the two that leave their route, one takes the first new route as soon as there is one, the other misses it
// and drives on away from it.
//
// Of the drives of an extract, one on its route and one off it hear every analyzer besides the instructions (the
// warnings of the road ahead, lanes, signs, exits, directions, dangerous turns and the places on the route), whose
// sounds compete with the instructions for the queue. A vehicle off its route has a new one within 5 s, also when it
// never joined the one before. Every lane advice spoken is that of the way in's turn:lanes, as the extract tags them.
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Support/Guidance/AnnouncementLeads.h"
#include "Support/Guidance/OsmTurnLanes.h"
#include "Support/RoutingGraph/OsmCarRules.h"

#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ExtractGuidance
{
namespace
{
constexpr uint32_t kSeed = 111;
constexpr size_t kCandidatePairs = 100;
constexpr size_t kDrives = 4;
// Routes long enough for a few manoeuvres, short enough for the suite's time.
constexpr double kShortest = 1000.0;
constexpr double kLongest = 5000.0;

const std::vector<Kind> kEveryAnalyzer = {Kind::Lanes,      Kind::NaviSign,   Kind::HighwayExit,
                                          Kind::Directions, Kind::DangerTurn, Kind::PoiOnRoute};

// Off the route this long at most before a new route comes: the recompute's grace after the last fix on the route.
constexpr double kOffAtMost = 5.0;

// Seconds of the longest stretch of fixes off the route followed with no new route in it.
double LongestOffTheRoute(const std::string& log)
{
    double longest = 0.0;
    std::optional<int64_t> since;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        const int64_t at = NavigationTest::TimeOf(line);
        if (line.find(" route R") != std::string::npos && line.find(" parts=") != std::string::npos)
            since.reset();
        else if (line.find(" fix ") != std::string::npos)
        {
            const bool off = line.size() >= 4 && line.compare(line.size() - 4, 4, " off") == 0;
            if (!off)
                since.reset();
            else if (!since)
                since = at;
            else
                longest = std::max(longest, double(at - *since) / 1000.0);
        }
    }
    return longest;
}

size_t Count(const std::string& log, const std::string& what)
{
    size_t count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        count += line.find(" audio " + what + " ") != std::string::npos ? 1 : 0;
    return count;
}

struct Figures
{
    size_t drives = 0;
    MorvaTest::AnnouncementLeads leads;
    std::vector<double> reroutes;  // seconds from a new route to its first word
    size_t sounds = 0;
    size_t dropped = 0;
    size_t cut = 0;
    double longestOff = 0.0;  // seconds off the route with no new route
    size_t laneJunctions = 0;  // passed, with turn:lanes on the way in
    size_t lanesSpoken = 0;

    std::string Describe() const
    {
        std::vector<double> sorted = reroutes;
        std::sort(sorted.begin(), sorted.end());
        const auto quantile = [&](double q)
        { return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, size_t(std::ceil(q * sorted.size())) - 1)]; };
        std::ostringstream text;
        text << drives << " drives, " << sounds << " sounds (" << dropped << " dropped, " << cut << " cut); "
             << leads.Describe() << "; " << reroutes.size() << " new routes heard after p50 " << quantile(0.5)
             << " s, worst " << (sorted.empty() ? 0.0 : sorted.back()) << " s; at most " << longestOff
             << " s off the route with no new route; lanes at " << laneJunctions << " junctions with turn:lanes, "
             << lanesSpoken << " spoken";
        return text.str();
    }
};
}  // namespace

class HeardGuidanceDrives : public ExtractGuidanceDrives, public testing::WithParamInterface<std::string>
{
};

TEST_P(HeardGuidanceDrives, EveryManoeuvreIsHeardInTimeAndEachNewRouteAtOnce)
{
    const std::string& extract = GetParam();
    const MorvaTest::RoutingGraph::OsmCarRules rules(NavigationTest::ExtractFile(extract));
    const std::vector<Library::LONGPOSITION> ends = rules.RandomNodes(2 * kCandidatePairs, kSeed);
    const MorvaTest::OsmTurnLanes lanes(NavigationTest::ExtractFile(extract).string());
    Figures figures;
    bool driven = true;  // the run has been driven: the next drive starts another
    for (size_t pair = 0; pair < kCandidatePairs && figures.drives < kDrives; ++pair)
    {
        const bool detour = figures.drives % 2 == 1;
        const bool everything = figures.drives >= 2;
        if (driven)
            Start(extract, everything ? kEveryAnalyzer : std::vector<Kind>{}, everything);
        const auto route = m_run->ComputeRoute({ends[2 * pair], ends[2 * pair + 1]});
        driven = route && route->Length() >= kShortest && route->Length() <= kLongest;
        if (!driven)
            continue;
        SCOPED_TRACE("pair " + std::to_string(pair) + (detour ? ", off the route" : "") +
                     (everything ? ", every analyzer" : ""));
        ++figures.drives;
        std::string log;
        if (detour)
            log = DriveWithADetour(route, /*missesTheNewRoute=*/everything);
        else
        {
            m_run->Navigate(route);
            DriveReplay::CRouteDriver driver({{route, std::nullopt}});
            log = m_run->Drive(driver);
        }
        const MorvaTest::AnnouncementLeads leads =
            MorvaTest::CheckAnnouncementLeads(log, 5.0, MorvaTest::EAnnounced::Heard);
        for (const std::string& violation : leads.violations)
            ADD_FAILURE() << violation;
        figures.leads.checked += leads.checked;
        figures.leads.merged += leads.merged;
        figures.leads.afterTheJunction += leads.afterTheJunction;
        figures.leads.violations.insert(figures.leads.violations.end(), leads.violations.begin(),
                                        leads.violations.end());
        figures.leads.leads.insert(figures.leads.leads.end(), leads.leads.begin(), leads.leads.end());
        for (const MorvaTest::RouteHearing& hearing : MorvaTest::RoutesHeard(log))
        {
            if (!hearing.heardAfter)
            {
                ADD_FAILURE() << hearing.route << " never heard";
                continue;
            }
            figures.reroutes.push_back(*hearing.heardAfter);
            EXPECT_LE(*hearing.heardAfter, 1.0) << hearing.route;
        }
        const MorvaTest::LaneAgreement agreement = MorvaTest::CheckLanesAgainstTheExtract(log, lanes);
        figures.laneJunctions += agreement.junctions;
        figures.lanesSpoken += agreement.spoken;
        for (const std::string& violation : agreement.violations)
            ADD_FAILURE() << violation;
        figures.sounds += Count(log, "queued");
        figures.dropped += Count(log, "dropped");
        figures.cut += Count(log, "cut");
        const double off = LongestOffTheRoute(log);
        figures.longestOff = std::max(figures.longestOff, off);
        EXPECT_LE(off, kOffAtMost) << "seconds off the route with no new route";
        if (HasFailure())
            std::cout << log;
    }
    std::cout << extract << ": " << figures.Describe() << "\n";
    EXPECT_EQ(figures.drives, kDrives) << "seeded routes between " << kShortest << " and " << kLongest << " m";
    EXPECT_GT(figures.leads.checked, 0u);
}

INSTANTIATE_TEST_SUITE_P(Extracts, HeardGuidanceDrives, testing::ValuesIn(NavigationTest::kExtracts),
                         NavigationTest::ExtractTestName);
}  // namespace ExtractGuidance
