// Signposts ahead on drives through the whole engine, on the virtual clock, down two exits of the A8: on the built
// Monaco the exit's number and name from its junction node, on the "monaco-guidance" map its destinations too, with
// the route number of exit 58 in the shield the shipped rules give it; and that map's two town junctions, up Avenue
// Princesse Alice and along Avenue Princesse Grace to Rond-Point du Portier.
//
//   A8 west ===(signs)===> 56 ===> 57                 A8 south ===(signs)===> 58 ===> Monaco
//                           \___ A 500 ramp ==> end                            \___ ramp ==> end
#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Support/Environment/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

struct Exit
{
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;  // the end of the exit's ramp
};
const Exit kExit56{{734906, 4374413}, {736945, 4374425}};
const Exit kExit58{{744933, 4376979}, {744532, 4376042}};
const Exit kPrincesseAlice{{742595, 4373895}, {742559, 4374045}};  // up the avenue, on towards Larvotto
const Exit kPortier{{743398, 4374727}, {742996, 4374196}};         // Avenue Princesse Grace, towards Port Hercule

std::string DriveDown(CDriveRun& run, const Exit& exit)
{
    const auto route = run.ComputeRoute({exit.from, exit.to});
    if (!route)
        return run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}});
    return run.Drive(driver);
}

// The distinct lists published, the distances left out: distances move every second.
std::vector<std::string> ListsOf(const DriveReplay::CDriveLog& log)
{
    std::vector<std::string> lists;
    for (std::string line : NavigationTest::LinesOf(log, "signs"))
    {
        line = line.substr(line.find("signs ") + 6);
        for (size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at + 1))
            line.erase(at + 1, line.find(' ', at) - at - 1);
        if (lists.empty() || lists.back() != line)
            lists.push_back(line);
    }
    return lists;
}

using SignpostDrives = NavigationTest::MonacoDrives;

TEST_F(SignpostDrives, DownExit56ItsNumberAndNameAreListedUntilItIsTaken)
{
    CDriveRun run({.analyzers = {Kind::NaviSign}});
    NavigationTest::RepublishThenRemove(run, Kind::NaviSign, {40500, 80500});
    const std::string log = DriveDown(run, kExit56);
    EXPECT_EQ(ListsOf(run.Log()),
              (std::vector<std::string>{R"(count=1 [exitnumber="56" / exitname="Monaco" /]@ p=98)", "count=0"}))
        << log;
    NavigationTest::ExpectRepublishedThenCleared(log, "signs", "count=0", {40500, 80500});
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("MonacoExit56Signs")));
}

class GuidanceSignpostDrives : public NavigationTest::MonacoGuidanceDrives
{
protected:
    void SetUp() override
    {
        MonacoGuidanceDrives::SetUp();
        std::filesystem::create_directories(m_roots.Bundle("res/skin"));
        std::filesystem::copy(MorvaTest::HostResources() / "res/skin/roadsigns.xml", m_roots.Bundle("res/skin"));
    }
};

TEST_F(GuidanceSignpostDrives, AtThePatchedJunctionsTheirDestinationsAreListedWithTheirShields)
{
    const struct
    {
        const char* name;
        Exit exit;
        std::vector<std::string> lists;
    } cases[] = {
        {"56",
         kExit56,
         {R"(count=1 [exitnumber="56" / exitname="Monaco" / place="Monaco" / place="Beausoleil" / )"
          R"(pictogram="city_centre"#3 /]@ p=98)",
          "count=0"}},
        {"58",
         kExit58,
         {R"(count=1 [exitnumber="58" / exitname="Monaco" / route="D 6007"(6 "D 6007" 1) / place="Monaco" / )"
          R"(place="Menton" /]@ p=98 colours=ff000000/ffffffff/ff000000)",
          "count=0"}},
        {"PrincesseAlice", kPrincesseAlice, {R"(count=1 [place="Monte-Carlo" / place="Larvotto" /]@ p=92)", "count=0"}},
        {"Portier", kPortier, {R"(count=1 [place="Port Hercule" / place="Fontvieille" /]@ p=89)", "count=0"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDriveRun run({.analyzers = {Kind::NaviSign}});
        const std::string log = DriveDown(run, c.exit);
        EXPECT_EQ(ListsOf(run.Log()), c.lists) << log;
        EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden(std::string("MonacoGuidanceSigns") + c.name)));
    }
}
}  // namespace
