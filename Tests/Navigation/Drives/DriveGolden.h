#pragma once

#include "Navigation/Drives/DriveFixtures.h"

#include "Support/Goldens/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// A drive's golden keeps only the kinds of line it is named for, beside the drive itself, so that it says what it
// checks and changes only when that does: its first line names the kinds it keeps.
//
//   EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoExit56Signs", {"signs"}));
//
// The lines of every kind are kept by one golden, MonacoOnRoute's.
namespace NavigationTest
{
// The drive itself: the routes with their junctions, each fix, the waypoints passed, the recomputes and the finish.
inline const std::vector<std::string> kRouteAndFinish = {"route", "junction", "fix", "waypoint", "recompute", "finish"};

// The lines of the log of the kinds ("t=1420 lanes ..." is of "lanes"), under the line that names them.
inline std::string KindsOnly(const std::string& log, const std::vector<std::string>& kinds)
{
    std::vector<std::string> kept = kRouteAndFinish;
    kept.insert(kept.end(), kinds.begin(), kinds.end());
    std::string text = "# the kinds kept:";
    for (const std::string& kind : kept)
        text += " " + kind;
    text += "\n";
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t kindAt = line.find(' ') + 1;
        const std::string kind = line.substr(kindAt, line.find(' ', kindAt) - kindAt);
        if (std::find(kept.begin(), kept.end(), kind) != kept.end())
            text += line + "\n";
    }
    return text;
}

// The log's lines of the kinds and of the drive itself against the golden of the name.
inline testing::AssertionResult MatchesDriveGolden(const std::string& log, const std::string& golden,
                                                   const std::vector<std::string>& kinds = {})
{
    return MorvaTest::MatchesGolden(KindsOnly(log, kinds), Golden(golden));
}

// The drive with the pool at one worker and at four (ExpectTheGoldenWithOneOrFourWorkers): the golden's kinds as it
// keeps them, and every line of every kind the same either way.
template <class Drive>
void ExpectTheDriveGoldenWithOneOrFourWorkers(const std::string& golden, Drive drive, EPool pool,
                                              const std::vector<std::string>& kinds = {})
{
    std::vector<std::string> logs;
    ExpectTheGoldenWithOneOrFourWorkers(
        golden,
        [&](DriveReplay::CDriveRun& run)
        {
            logs.push_back(drive(run));
            return KindsOnly(logs.back(), kinds);
        },
        pool);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(MorvaTest::LineDiff(logs[0], logs[1]), "") << "one worker against four";
}
}  // namespace NavigationTest
