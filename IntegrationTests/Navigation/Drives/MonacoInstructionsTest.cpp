// The voice instructions of drives and walks on the built Monaco through the whole engine, on the virtual clock,
// each against its golden log.
#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/ReplayIdentity.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Support/Guidance/PictureGuidance.h"

#include "Navigation/Source/Interface/ISDKNavigation.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace VoiceDrives
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using NavigationTest::DriveThrough;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

const Library::LONGPOSITION kCasino(742790, 4373960);
const Library::LONGPOSITION kPort(742300, 4373500);
const Library::LONGPOSITION kStadium(741600, 4372800);
const Library::LONGPOSITION kAlbertPremier(742217, 4373286);  // Boulevard Albert 1er
const Library::LONGPOSITION kPrincePierre(741805, 4373271);   // Avenue Prince Pierre
constexpr int64_t kForceAt = 6500;  // ms: two seconds after the first prepare of the casino drive

using MonacoInstructionsTest = NavigationTest::MonacoDrives;

// The metres of an instruction line.
double In(const std::string& line)
{
    std::smatch found;
    EXPECT_TRUE(std::regex_search(line, found, std::regex(R"( in=([0-9.]+))"))) << line;
    return found.empty() ? -1 : std::stod(found[1]);
}

std::string Junction(const std::string& line)
{
    std::smatch found;
    return std::regex_search(line, found, std::regex(R"( at=(\S+))")) ? found[1].str() : "";
}

const CDriveRun::Options kInstructions{.analyzers = {Kind::Instructions}};

TEST_F(MonacoInstructionsTest, ACarHearsTheStartEachManoeuvreOnceAPhaseAndTheDestination)
{
    const auto drive = [](CDriveRun& run) { return DriveThrough(run, {kCasino, kStadium}); };
    std::string log;
    {
        CDriveRun run(kInstructions);
        log = drive(run);
        const std::vector<std::string> said = NavigationTest::LinesOf(run.Log(), "instruction", "say=");
        ASSERT_FALSE(said.empty()) << log;
        EXPECT_NE(said.front().find("say=start vehicle=1"), std::string::npos) << said.front();
        EXPECT_EQ(NavigationTest::LinesOf(run.Log(), "instruction", "say=start").size(), 1u);
        // Each junction hears each phase once, prepare and early at a distance the voice says, approaching last.
        std::map<std::pair<std::string, std::string>, int> phases;
        for (const std::string& line : said)
        {
            const std::string phase =
                line.substr(line.find("say=") + 4, line.find(' ', line.find("say=")) - line.find("say=") - 4);
            EXPECT_EQ(++phases[std::make_pair(Junction(line), phase)], 1) << line;
            if (phase == "prepare" || phase == "early")
            {
                EXPECT_GE(In(line), 20.0) << line;
            }
        }
        const std::vector<std::string> approaching =
            NavigationTest::LinesOf(run.Log(), "instruction", "say=approaching");
        ASSERT_FALSE(approaching.empty());
        EXPECT_EQ(MorvaTest::LoggedKind(approaching.back()).rfind("the end", 0), 0u)
            << "the destination: " << approaching.back();
        EXPECT_LT(In(approaching.back()), 50.0);
        EXPECT_GE(NavigationTest::LinesOf(run.Log(), "instruction", "say=prepare").size(), 3u) << log;
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoInstructions", {"instruction"}));
    NavigationTest::ExpectReplayIdentity(log, kInstructions, m_roots.Writable("res/voices"), drive);
}

TEST_F(MonacoInstructionsTest, AWalkerHearsEachPlainManoeuvreWithin70Metres)
{
    const auto drive = [](CDriveRun& run)
    { return DriveThrough(run, {kPort, kCasino}, Routing::Pedestrian, /*speedFactor=*/2.0); };
    std::string log;
    {
        CDriveRun run(kInstructions);
        log = drive(run);
        const std::vector<std::string> said = NavigationTest::LinesOf(run.Log(), "instruction", "say=");
        ASSERT_GE(said.size(), 4u) << log;
        std::map<std::string, int> perJunction;
        for (const std::string& line : said)
        {
            EXPECT_NE(line.find("say=prepare vehicle=6"), std::string::npos) << line;
            EXPECT_LT(In(line), 70.0) << line;
            EXPECT_LE(++perJunction[Junction(line)], 2) << line;
        }
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoWalkInstructions", {"instruction"}));
    NavigationTest::ExpectReplayIdentity(log, kInstructions, m_roots.Writable("res/voices"), drive);
}

// Mend: once the finish is reached nothing more is said of the route. At four times the speed of its roads, from
// Boulevard Albert 1er to Avenue Prince Pierre, a fix lands within the finish's reach (under 99 m left, within 50 m
// at that speed) but beyond the destination announcement's (30 m), and the next one on the end: the destination was
// announced after the finish.
TEST_F(MonacoInstructionsTest, NothingIsSaidAfterTheFinish)
{
    CDriveRun run({.analyzers = {Kind::Instructions}});
    const auto route = run.ComputeRoute({kAlbertPremier, kPrincePierre});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}}, /*speedFactor=*/4.0);
    const std::string log = run.Drive(driver);
    const std::vector<std::string> finish = NavigationTest::LinesOf(run.Log(), "finish");
    ASSERT_EQ(finish.size(), 1u) << log;
    const std::vector<std::string> said = NavigationTest::LinesOf(run.Log(), "instruction", "say=");
    ASSERT_FALSE(said.empty()) << log;
    EXPECT_LT(NavigationTest::TimeOf(said.back()), NavigationTest::TimeOf(finish.front())) << said.back();
}

// A replay asked for two seconds after the first prepare repeats it at the next run, for the same junction.
TEST_F(MonacoInstructionsTest, AForcedReplaySaysTheLastAnnouncementAgain)
{
    CDriveRun run({.analyzers = {Kind::Instructions}});
    const auto route = run.ComputeRoute({kCasino, kStadium});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    run.At(kForceAt, [&run] { run.Engine().Navigation().ForceAudioInstruction(); });
    CRouteDriver driver({{route, std::nullopt}});
    run.Drive(driver);
    const std::vector<std::string> said = NavigationTest::LinesOf(run.Log(), "instruction", "say=");
    std::vector<std::string> before;
    std::vector<std::string> after;
    for (const std::string& line : said)
        (NavigationTest::TimeOf(line) < kForceAt ? before : after).push_back(line);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty()) << run.Log().Text();
    const std::string last = before.back().substr(before.back().find("say="));
    const std::string again = after.front().substr(after.front().find("say="));
    EXPECT_EQ(again.substr(0, again.find(" in=")), last.substr(0, last.find(" in="))) << before.back() << "\n"
                                                                                      << after.front();
    EXPECT_NE(last.find("say=prepare"), std::string::npos) << last;
    EXPECT_LT(NavigationTest::TimeOf(after.front()), kForceAt + 2000) << "at the next run";
}
}  // namespace VoiceDrives
