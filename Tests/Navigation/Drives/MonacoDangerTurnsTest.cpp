#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;
using MonacoDangerTurnsTest = NavigationTest::MonacoDrives;

using NavigationTest::Field;

// From where the extract's A8 begins, down through Monaco and on east past Menton's bends: 14 km at the roads'
// speeds. The search looks ahead from the vehicle, however far along the route it is, and each turn is warned of once,
// when it is published at a new place and the vehicle is not in it yet.
TEST_F(MonacoDangerTurnsTest, DangerousTurnsAreWarnedOfFarIntoARouteOncePerTurn)
{
    CDriveRun::Options options;
    options.analyzers = {Kind::DangerTurn};
    CDriveRun run(options);
    const auto route =
        run.ComputeRoute({Library::LONGPOSITION(734906, 4374413), Library::LONGPOSITION(747433, 4375724)});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    ASSERT_GT(route->Length(), 12000.0);
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}}, 1.0);
    run.Drive(driver);

    double along = 0.0;
    std::string lastAt = "none";
    std::string published;  // the turn line of this moment
    size_t warningsFarIn = 0;
    size_t warnings = 0;
    bool newPlace = false;
    for (const std::string& line : run.Log().Lines())
    {
        if (line.find(" fix ") != std::string::npos && !Field(line, "along").empty())
            along = std::stod(Field(line, "along"));
        const bool warning = line.find(" warning turn ") != std::string::npos;
        if (!warning && line.find(" turn ") != std::string::npos)
        {
            const std::string at = line.find(" turn none") != std::string::npos ? "none" : Field(line, "at");
            newPlace = at != lastAt;
            lastAt = at;
            published = line;
            continue;
        }
        if (!warning)
            continue;
        SCOPED_TRACE(line);
        ++warnings;
        warningsFarIn += along > 5000.0 ? 1 : 0;
        EXPECT_EQ(NavigationTest::TimeOf(line), NavigationTest::TimeOf(published));
        EXPECT_EQ(Field(line, "at"), Field(published, "at"));
        EXPECT_EQ(published.find(" in-turn"), std::string::npos);
        EXPECT_TRUE(newPlace);
        // The recommended speed is below the vehicle's.
        EXPECT_GT(std::stod(Field(published, "in")), 0.0);
    }
    EXPECT_GE(warnings, 5u) << run.Log().Text();
    EXPECT_GE(warningsFarIn, 5u);
    EXPECT_FALSE(NavigationTest::LinesOf(run.Log(), "turn", "at=").empty());
}
}  // namespace
