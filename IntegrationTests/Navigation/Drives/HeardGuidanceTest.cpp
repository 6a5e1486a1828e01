// Guidance as the driver hears it, on the map of every extract: drives between seeded points at 1.0, 1.3 and 1.6
// times the speed of their roads on the engine's clock, some leaving their route, with the voice on and its sounds
// played through the sound queue. What is heard is held to the sounds' timeline in the log, not to what navigation
// said: no instruction cut while heard, every manoeuvre heard whole in a sentence that ended at least 5 s before the
// vehicle reached it at the speed driven (where the first fix on the route leaves that time), no sentence heard
// after its junction was reached, each sentence naming the next manoeuvre first, no announcement or warning made
// twice, the destination heard of before it is reached, and each new route's first instruction heard within 1 s of
// the route. Each drive is driven again silent: what navigation announces, and when, is the same. The figures are
// printed per extract.
//
//   start ==> along the route ==================================> end       (at 1.0 and 1.6 times)
//   start ==> 35 s ==> + - - 25 s away, 450 m north, then the new route ->   (at 1.3 and 1.0 times)
//
// Of the two that leave their route, one takes the first new route as soon as there is one, the other misses it
// and drives on away from it.
//
// Of the drives of an extract, one on its route and one off it hear every analyzer besides the instructions (the
// warnings of the road ahead, lanes, signs, exits, directions, dangerous turns and the places on the route), whose
// sounds compete with the instructions for the queue: a warning yields to an instruction. A vehicle off its route has
// a new one within 5 s, also when it never joined the one before. Every lane advice spoken is that of the way in's
// turn:lanes, as the extract tags them, and on the side of the turn.
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Support/Goldens/Golden.h"
#include "Support/Guidance/AnnouncementLeads.h"
#include "Support/Guidance/HeardSentences.h"
#include "Support/Guidance/OsmTurnLanes.h"
#include "Support/Guidance/TurnWords.h"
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
// How each drive of an extract goes, in order, each between the next seeded pair of points whose route fits.
struct DriveCase
{
    bool detour;
    bool everything;  // every analyzer
    double speedFactor;
};
constexpr DriveCase kCases[] = {{false, false, 1.0}, {true, false, 1.3}, {false, true, 1.6}, {true, true, 1.0}};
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
    size_t instructionsCut = 0;
    size_t outOfOrder = 0;
    size_t repeated = 0;
    size_t warningsRepeated = 0;
    size_t destinationsUnheard = 0;
    size_t destinationsPacked = 0;  // unheard, too close behind the two manoeuvres before to be told
    size_t silentDiffers = 0;  // drives whose announcements differ, heard and silent
    MorvaTest::AnnouncementLeads leads;
    std::vector<double> reroutes;  // seconds from a new route to its first word
    size_t sounds = 0;
    size_t dropped = 0;
    size_t cut = 0;
    double longestOff = 0.0;  // seconds off the route with no new route
    size_t laneJunctions = 0;  // passed, with turn:lanes on the way in
    size_t lanesSpoken = 0;
    size_t laneSides = 0;  // lane advices of a side's turn

    std::string Describe() const
    {
        std::vector<double> sorted = reroutes;
        std::sort(sorted.begin(), sorted.end());
        const auto quantile = [&](double q)
        { return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, size_t(std::ceil(q * sorted.size())) - 1)]; };
        std::ostringstream text;
        text << drives << " drives, " << sounds << " sounds (" << dropped << " dropped, " << cut << " cut, "
             << instructionsCut << " of them instructions); heard whole: " << leads.Describe() << "; " << outOfOrder
             << " sentences naming a later manoeuvre first, " << repeated << " announcements repeated, "
             << warningsRepeated << " warnings repeated, " << destinationsUnheard << " destinations reached unheard ("
             << destinationsPacked << " more too close behind the two manoeuvres before), " << silentDiffers
             << " drives announced otherwise silent"
             << "; " << reroutes.size() << " new routes heard after p50 " << quantile(0.5) << " s, worst "
             << (sorted.empty() ? 0.0 : sorted.back()) << " s; at most " << longestOff
             << " s off the route with no new route; lanes at " << laneJunctions << " junctions with turn:lanes, "
             << lanesSpoken << " spoken, " << laneSides << " lane advices of a turn to one side";
        return text.str();
    }
};
}  // namespace

class HeardGuidanceDrives : public ExtractGuidanceDrives, public testing::WithParamInterface<std::string>
{
};

TEST_P(HeardGuidanceDrives, EveryManoeuvreIsHeardWholeInTimeAndEachNewRouteAtOnce)
{
    const std::string& extract = GetParam();
    const MorvaTest::RoutingGraph::OsmCarRules rules(NavigationTest::ExtractFile(extract));
    const std::vector<Library::LONGPOSITION> ends = rules.RandomNodes(2 * kCandidatePairs, kSeed);
    const MorvaTest::OsmTurnLanes lanes(NavigationTest::ExtractFile(extract).string());
    // The pairs whose route fits, one a drive.
    std::vector<size_t> pairs;
    Start(extract);
    for (size_t pair = 0; pair < kCandidatePairs && pairs.size() < std::size(kCases); ++pair)
    {
        const auto route = m_run->ComputeRoute({ends[2 * pair], ends[2 * pair + 1]});
        if (route && route->Length() >= kShortest && route->Length() <= kLongest)
            pairs.push_back(pair);
    }
    ASSERT_EQ(pairs.size(), std::size(kCases)) << "seeded routes between " << kShortest << " and " << kLongest << " m";
    Figures figures;
    for (size_t drive = 0; drive < pairs.size(); ++drive)
    {
        const DriveCase& how = kCases[drive];
        const size_t pair = pairs[drive];
        SCOPED_TRACE("pair " + std::to_string(pair) + " at " + std::to_string(how.speedFactor) + " times" +
                     (how.detour ? ", off the route" : "") + (how.everything ? ", every analyzer" : ""));
        // The drive, heard or silent.
        const auto driven = [&](bool heard)
        {
            m_bSound = heard;
            Start(extract, how.everything ? kEveryAnalyzer : std::vector<Kind>{}, how.everything);
            const auto route = m_run->ComputeRoute({ends[2 * pair], ends[2 * pair + 1]});
            if (!route)
                return std::string("no route\n");
            if (how.detour)
                return DriveWithADetour(route, /*missesTheNewRoute=*/how.everything, how.speedFactor);
            m_run->Navigate(route);
            DriveReplay::CRouteDriver driver({{route, std::nullopt}}, how.speedFactor);
            return m_run->Drive(driver);
        };
        const std::string log = driven(/*heard=*/true);
        ++figures.drives;
        const MorvaTest::AnnouncementLeads leads =
            MorvaTest::CheckAnnouncementLeads(log, 5.0, MorvaTest::EAnnounced::HeardWhole);
        for (const std::string& violation : leads.violations)
            ADD_FAILURE() << violation;
        figures.leads.checked += leads.checked;
        figures.leads.merged += leads.merged;
        figures.leads.packed += leads.packed;
        figures.leads.nearTheStart += leads.nearTheStart;
        figures.leads.afterTheJunction += leads.afterTheJunction;
        figures.leads.violations.insert(figures.leads.violations.end(), leads.violations.begin(),
                                        leads.violations.end());
        figures.leads.leads.insert(figures.leads.leads.end(), leads.leads.begin(), leads.leads.end());
        figures.leads.endLeads.insert(figures.leads.endLeads.end(), leads.endLeads.begin(), leads.endLeads.end());
        const auto expectNone = [](const std::vector<std::string>& findings, size_t& count)
        {
            count += findings.size();
            for (const std::string& finding : findings)
                ADD_FAILURE() << finding;
        };
        expectNone(MorvaTest::CutInstructions(log), figures.instructionsCut);
        expectNone(MorvaTest::ManoeuvresNamedOutOfOrder(log), figures.outOfOrder);
        expectNone(MorvaTest::RepeatedAnnouncements(log), figures.repeated);
        expectNone(MorvaTest::RepeatedWarnings(log), figures.warningsRepeated);
        expectNone(MorvaTest::UnheardDestinations(log, &figures.destinationsPacked), figures.destinationsUnheard);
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
        const MorvaTest::TurnWords sides = MorvaTest::CheckLaneSides(log);
        figures.laneSides += sides.checked;
        for (const std::string& violation : sides.violations)
            ADD_FAILURE() << violation;
        figures.sounds += Count(log, "queued");
        figures.dropped += Count(log, "dropped");
        figures.cut += Count(log, "cut");
        const double off = LongestOffTheRoute(log);
        figures.longestOff = std::max(figures.longestOff, off);
        EXPECT_LE(off, kOffAtMost) << "seconds off the route with no new route";
        const std::string silent = driven(/*heard=*/false);
        const std::string differences =
            MorvaTest::LineDiff(MorvaTest::Announcements(log), MorvaTest::Announcements(silent));
        figures.silentDiffers += differences.empty() ? 0 : 1;
        EXPECT_EQ(differences, "") << "heard against silent";
        if (HasFailure())
            std::cout << log;
    }
    std::cout << extract << ": " << figures.Describe() << "\n";
    EXPECT_GT(figures.leads.checked, 0u);
}

INSTANTIATE_TEST_SUITE_P(Extracts, HeardGuidanceDrives, testing::ValuesIn(NavigationTest::kExtracts),
                         NavigationTest::ExtractTestName);
}  // namespace ExtractGuidance
