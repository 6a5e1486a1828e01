#include "Navigation/Drives/DriveFixtures.h"

#include "Support/BuiltMaps/MapPicture.h"
#include "Support/BuiltMaps/PictureMap.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "MapWriter/Folder/MapFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// How far ahead the next speed limit is told, on built maps of one straight road.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;

using LookAheadDrivesTest = MorvaTest::FileLayerFixture;

// A---...---B-----...-----C      AB at 50 km/h, BC at 70, B columns of 10 m east of A; no built-up area.
MorvaTest::BuiltMaps::MapPicture LimitChangeAt(size_t columns)
{
    return {.picture = "A" + std::string(columns - 1, '-') + "B" + std::string(49, '-') + "C",
            .limits = {{"AB", "50"}, {"BC", "70"}}};
}

Library::LONGPOSITION Junction(const MorvaTest::BuiltMaps::MapPicture& picture, char letter)
{
    const MapBuilder::GeoPoint point =
        MorvaTest::BuiltMaps::JunctionPosition(MorvaTest::BuiltMaps::ReadPicture(picture), letter);
    return Library::LONGPOSITION(point.x, point.y);
}

// The first look from A: a change 980 m ahead is told with its distance, one 1020 m ahead is not, outside built-up
// areas (1000 m by default); the limit of the road under the vehicle is 50 either way.
TEST_F(LookAheadDrivesTest, AChangeIsToldOnlyWithinTheLookAhead)
{
    const struct
    {
        size_t columns;
        bool told;
    } cases[] = {{98, true}, {102, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.columns * 10);
        const MorvaTest::BuiltMaps::MapPicture picture = LimitChangeAt(c.columns);
        std::filesystem::remove_all(m_roots.Writable("maps"));
        MapWriter::WriteMapFolder(m_roots.Writable("maps"),
                                  MorvaTest::BuiltMaps::BuildPictureMap(picture).build.folder);
        CDriveRun::Options options;
        options.warnings = true;
        CDriveRun run(options);
        const auto route = run.ComputeRoute({Junction(picture, 'A'), Junction(picture, 'C')});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        // The first looks are enough.
        CRouteDriver driver({{route, 3.0}});
        run.Drive(driver);
        const std::vector<std::string> limits = NavigationTest::LinesOf(run.Log(), "speedlimit");
        ASSERT_FALSE(limits.empty()) << run.Log().Text();
        const std::string& first = limits.front();
        EXPECT_NE(first.find(" limit=50.0 city=0 "), std::string::npos) << first;
        if (c.told)
        {
            EXPECT_NEAR(std::stod(first.substr(first.find(" next=70.0 in=") + 14)), 980.0, 10.0) << first;
        }
        else
        {
            EXPECT_EQ(first.find(" next="), std::string::npos) << first;
        }
    }
}
}  // namespace
