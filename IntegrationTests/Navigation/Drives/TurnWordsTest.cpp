// The turn words of the routes' junctions against the routes' own bends, on every real extract: the seeded car
// routes that the route checks drive (the first 40 pairs of nodes drawn with seed 2026), each junction held to the
// angle bands of its type (Support/Guidance/TurnWords.h), and each roundabout's exit count to the exits of its ring
// in the extract (Support/Guidance/OsmRoundabouts.h). And the check's own cases.
#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/JunctionLines.h"
#include "Support/Guidance/OsmRoundabouts.h"
#include "Support/Guidance/TurnWords.h"
#include "Support/RoutingGraph/OsmCarRules.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr size_t kSeededPairs = 40;
constexpr int kNoType = 0;     // JTNone
constexpr int kInternal = 9;  // JIInternal
constexpr int kPlain = 0;     // JINone
constexpr int kRoundaboutEnter = 5;
constexpr int kRoundaboutExit = 4;

using TurnWordsOnSeededRoutes = NavigationTest::ExtractDrives;

struct SeededRoutes
{
    size_t routes = 0;
    std::vector<MorvaTest::LoggedJunction> junctions;
};

// The junctions of the extract's seeded routes, routed once for the checks of this file.
const SeededRoutes& SeededRoutesOf(const std::string& extract)
{
    static std::map<std::string, SeededRoutes> routed;
    if (const auto known = routed.find(extract); known != routed.end())
        return known->second;
    const MorvaTest::RoutingGraph::OsmCarRules rules(NavigationTest::ExtractFile(extract));
    const std::vector<Library::LONGPOSITION> ends = rules.RandomNodes(2 * kSeededPairs, 2026);
    DriveReplay::CDriveRun run({});
    std::string lines;
    SeededRoutes seeded;
    for (size_t pair = 0; pair < kSeededPairs; ++pair)
    {
        const auto route = run.ComputeRoute({ends[2 * pair], ends[2 * pair + 1]});
        if (!route)
            continue;
        ++seeded.routes;
        for (const std::string& line : DriveReplay::JunctionLines(route))
            lines += "t=0 junction R" + std::to_string(pair) + " " + line + "\n";
    }
    seeded.junctions = MorvaTest::ReadLoggedJunctions(lines);
    return routed[extract] = std::move(seeded);
}

TEST_P(TurnWordsOnSeededRoutes, EveryJunctionSaysTheTurnTheRouteMakes)
{
    const auto& [routes, junctions] = SeededRoutesOf(GetParam());
    const MorvaTest::TurnWords words = MorvaTest::CheckTurnWords(junctions);
    std::cout << GetParam() << ": " << routes << " routes, " << words.checked << " turn words, "
              << words.violations.size() << " against the bend\n";
    // The bay front's one-way streets cut many of its nodes off: a quarter of the pairs at least.
    EXPECT_GT(routes, kSeededPairs / 4);
    EXPECT_GT(words.checked, routes);
    for (const std::string& violation : words.violations)
        ADD_FAILURE() << violation;
    // A junction of no type inside an intersection says nothing, so the sentence that names it says only what
    // follows it.
    for (const MorvaTest::LoggedJunction& junction : junctions)
        EXPECT_FALSE(junction.type == kNoType && junction.info == kInternal) << junction.Name() << " has no type";
}

// Each roundabout passed says the exits of its ring in the extract, from where the route enters to the exit it takes
// (service roads are exits too: a driver sees them).
TEST_P(TurnWordsOnSeededRoutes, EveryRoundaboutSaysTheExitsOfItsRing)
{
    const MorvaTest::OsmRoundabouts rings(NavigationTest::ExtractFile(GetParam()).string());
    const MorvaTest::RoundaboutAgreement agreement =
        MorvaTest::CheckRoundaboutExits(SeededRoutesOf(GetParam()).junctions, rings);
    std::cout << GetParam() << ": " << agreement.passages << " roundabout passages, " << agreement.unmatched
              << " not on a ring of the extract, " << agreement.violations.size() << " against the ring\n";
    EXPECT_LE(agreement.unmatched, agreement.passages / 10);
    for (const std::string& violation : agreement.violations)
        ADD_FAILURE() << violation;
}

// An entry that its exit does not follow (another junction next, another route, or nothing) is counted unmatched,
// so that the guard above sees it.
TEST(RoundaboutExits, AnEntryNotFollowedByItsExitIsUnmatched)
{
    const MorvaTest::OsmRoundabouts rings(NavigationTest::ExtractFile(NavigationTest::kExtracts[0]).string());
    const auto junction = [](const char* route, int info)
    { return MorvaTest::LoggedJunction{.route = route, .info = info}; };
    const MorvaTest::RoundaboutAgreement agreement = MorvaTest::CheckRoundaboutExits(
        {junction("R1", kRoundaboutEnter), junction("R1", kPlain), junction("R1", kRoundaboutEnter),
         junction("R2", kRoundaboutExit), junction("R2", kRoundaboutEnter)},
        rings);
    EXPECT_EQ(agreement.passages, 0u);
    EXPECT_EQ(agreement.unmatched, 3u);
}

INSTANTIATE_TEST_SUITE_P(Extracts, TurnWordsOnSeededRoutes, testing::ValuesIn(NavigationTest::kExtracts),
                         NavigationTest::ExtractTestName);

// What the check says of one junction: type and info as the route model numbers them, the bend positive to the right.
TEST(TurnWords, EachWordHoldsWithinItsBandAndOnItsSide)
{
    const struct
    {
        const char* what;
        int type;
        int info;
        std::optional<int> bend;
        bool holds;
    } cases[] = {
        {"turn right at 90", 11, 0, 90, true},
        {"turn right on the other side", 11, 0, -40, false},
        {"turn right at 4 degrees", 11, 0, 4, false},
        {"turn right within the margin of bear", 11, 0, 16, true},
        {"bear left at 79", 6, 0, -79, false},
        {"bear left at 50", 6, 0, -50, true},
        {"sharp right at 96", 12, 0, 96, false},
        {"sharp right at 140", 12, 0, 140, true},
        {"straight on at 30 either way", 5, 0, -30, true},
        {"straight on at 70", 5, 0, 70, false},
        {"U-turn at 78", 9, 99, -78, true},
        {"U-turn at 40", 13, 0, 40, false},
        {"keep right where the route bears left", 6, 2, -37, true},
        {"keep right where the route turns 57 left", 7, 2, -57, false},
        {"keep left where the route turns 76 right", 10, 1, 76, false},
        {"keep to the second left lane, bearing left", 0, 14, -30, true},
        {"a roundabout", 18, 5, -150, true},
        {"no bend to tell", 11, 0, std::nullopt, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        MorvaTest::LoggedJunction junction;
        junction.route = "R1";
        junction.type = c.type;
        junction.info = c.info;
        junction.bend = c.bend;
        EXPECT_EQ(!MorvaTest::TurnWordAgainstBend(junction) && !MorvaTest::KeepWordAgainstBend(junction), c.holds);
    }
}
}  // namespace
