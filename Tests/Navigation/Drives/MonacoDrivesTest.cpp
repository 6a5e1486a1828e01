#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <regex>
#include <set>
#include <string>

// Drives on the built Monaco through the whole engine, on the virtual clock, each against its golden log.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;

const Library::LONGPOSITION kCasino(742790, 4373960);
const Library::LONGPOSITION kStadium(741600, 4372800);

using MonacoDrivesTest = NavigationTest::MonacoDrives;

TEST_F(MonacoDrivesTest, OnTheRouteToItsFinish)
{
    CDriveRun run({});
    const auto route = run.ComputeRoute({kCasino, kStadium});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}});
    const std::string log = run.Drive(driver);
    const std::vector<std::string> kinds = run.Log().Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "finish"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "recompute"), 0);
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("MonacoOnRoute")));
}

TEST_F(MonacoDrivesTest, TheA8ListsTheExitsOfItsCarriageway)
{
    CDriveRun run({.analyzers = {Navigation::ISDKNavigation::ENaviAnalyzer::HighwayExit}});
    // Eastwards on the A8 west of Monaco, past its junctions 56 and 57.
    const auto route = run.ComputeRoute({Library::LONGPOSITION(734906, 4374413), Library::LONGPOSITION(737831, 4374367)});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}});
    const std::string log = run.Drive(driver);
    EXPECT_NE(log.find(R"(exits count=1 "57" "Roquebrune-Cap Martin"@)"), std::string::npos) << log;
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("MonacoA8Exits")));
}

// Pharmacies, of which Monaco has many, as the watched places along the route.
class MonacoPoisOnRoute : public NavigationTest::MonacoDrives
{
protected:
    void SetUp() override
    {
        MonacoDrives::SetUp();
        m_watched = Settings().PorGetPoiCategories();
        Settings().PorSetPoiCategories({MapReader::EPoiType::Pharmacy});
    }
    void TearDown() override
    {
        Settings().PorSetPoiCategories(m_watched);
        MonacoDrives::TearDown();
    }
    static Navigation::CWarningSettings& Settings() { return Root::CSingleton<Navigation::CWarningSettings>::ref(); }

    std::set<MapReader::EPoiType> m_watched;
};

TEST_F(MonacoPoisOnRoute, PlacesBeyondTheFirstMatchedStretchAreFoundToo)
{
    CDriveRun run({.analyzers = {Navigation::ISDKNavigation::ENaviAnalyzer::PoiOnRoute}});
    const auto route = run.ComputeRoute({kStadium, kCasino});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}});
    const std::string log = run.Drive(driver);
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("MonacoPoisOnRoute")));

    // The first list of the drive, made while the vehicle stands at the start, reaches past the stretch that the
    // trajectory matched first (about a kilometre ahead).
    const std::regex first(R"(poionroute final count=\d+((?: "[^"]*"@\d+m)+))");
    std::smatch lists;
    ASSERT_TRUE(std::regex_search(log, lists, first)) << log;
    const std::string entries = lists[1];
    const std::regex entry(R"(@(\d+)m)");
    int farthest = 0;
    for (auto it = std::sregex_iterator(entries.begin(), entries.end(), entry); it != std::sregex_iterator(); ++it)
        farthest = std::max(farthest, std::stoi((*it)[1]));
    EXPECT_GT(farthest, 1500) << entries;
}
}  // namespace
