// The lane guidance of a drive on the "monaco-guidance" map, eastwards on the A8 from where the extract's A8 begins,
// through the junction where its three arrowed lanes part at an exit.
#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;

using MonacoGuidanceDrives = NavigationTest::MonacoGuidanceDrives;

TEST_F(MonacoGuidanceDrives, OnTheA8TheLanesAheadAreShownWithTheirHighlightThenCleared)
{
    CDriveRun run({.analyzers = {Navigation::ISDKNavigation::ENaviAnalyzer::Lanes}});
    const auto route =
        run.ComputeRoute({Library::LONGPOSITION(734906, 4374413), Library::LONGPOSITION(738446, 4374715)});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}});
    const std::string log = run.Drive(driver);

    const std::vector<std::string> lines = NavigationTest::LinesOf(run.Log(), "lanes");
    ASSERT_FALSE(lines.empty()) << log;
    bool shown = false;
    // Every road shown has a highlighted lane, and the three lanes of the road before the exit are among them.
    const std::regex road(R"(\|([-*]+))");
    for (const std::string& line : lines)
    {
        SCOPED_TRACE(line);
        if (line.find("none") != std::string::npos)
            continue;
        shown = shown || line.find("active=1") != std::string::npos;
        for (auto lanes = std::sregex_iterator(line.begin(), line.end(), road); lanes != std::sregex_iterator();
             ++lanes)
            EXPECT_NE((*lanes)[1].str().find('*'), std::string::npos);
    }
    EXPECT_TRUE(shown) << log;
    EXPECT_NE(log.find("offset=165398]|-*-"), std::string::npos) << log;
    EXPECT_NE(lines.back().find("none"), std::string::npos) << "cleared once the junction is passed";
}
}  // namespace
