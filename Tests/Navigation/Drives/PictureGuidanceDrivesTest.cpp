// What guidance says at the junctions of small drawn maps, driven through the whole engine on the virtual clock:
// each case a picture with the lanes and signs of its roads drawn beside them, and what each instruction says, of
// which manoeuvre, at which junction, with the lanes it speaks in the arrows drawn ("through;right:true") and the
// signs it names.
#include "Navigation/Drives/DriveFixtures.h"

#include "Support/BuiltMaps/MapPicture.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Guidance/PictureGuidance.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "MapWriter/Folder/MapFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;
using MorvaTest::BuiltMaps::MapPicture;

using PictureGuidanceDrives = MorvaTest::FileLayerFixture;

TEST_F(PictureGuidanceDrives, WhatIsSaidAtEachJunction)
{
    const struct
    {
        const char* name;
        MapPicture picture;  // 20 m a column, 100 m a row, 60 km/h
        char from;
        char to;
        std::vector<std::string> said;
    } cases[] = {
        // The right lane of four to take for the right turn at B.
        {"TheRightLaneForARightTurn",
         {.picture = R"(
A----------[left|through|through|through;right]------------>----------B----------C
                                                                      |
                                                                      |
                                                                      D
)"},
         'A',
         'D',
         {"say=start turn right at B",
          "say=early turn right at B lanes=left:false through:false through:false through;right:true",
          "say=prepare turn right at B lanes=left:false through:false through:false through;right:true",
          "say=approaching turn right at B lanes=left:false through:false through:false through;right:true",
          "say=prepare the end at D", "say=approaching the end at D"}},
        // The left lane of two for the left turn, the sign at B towards E named with it.
        {"TheLeftLaneAndTheSignOfALeftTurn",
         {.picture = R"(
                                                                      E
                                                                      |
                                                                      | [< to Menton]
A------------------[left|through;right]------------------->-----------B----------C
)"},
         'A',
         'E',
         {"say=start turn left at B", "say=early turn left at B lanes=left:true through;right:false sign=\"Menton\"",
          "say=prepare turn left at B lanes=left:true through;right:false sign=\"Menton\"",
          "say=approaching turn left at B lanes=left:true through;right:false sign=\"Menton\"",
          "say=prepare the end at E", "say=approaching the end at E"}},
        // The sign at B towards C names the way not taken: the left turn is said without it.
        {"NoSignOfTheWayNotTaken",
         {.picture = R"(
                                                                      E
                                                                      |
                                                                      |
A------------------------------------------------------->-------------B--[> to Nice]--C
)"},
         'A',
         'E',
         {"say=start turn left at B", "say=early turn left at B", "say=prepare turn left at B",
          "say=approaching turn left at B", "say=prepare the end at E", "say=approaching the end at E"}},
    };
    for (auto c : cases)
    {
        SCOPED_TRACE(c.name);
        c.picture.metresPerColumn = 20;
        c.picture.metresPerRow = 100;
        const MorvaTest::BuiltMaps::Drawing drawing = MorvaTest::BuiltMaps::ReadPicture(c.picture);
        for (const MorvaTest::BuiltMaps::DrawnRoad& road : drawing.roads)
            c.picture.speedCategories[std::string{road.from, road.to}] = 4;  // 60 km/h
        std::filesystem::remove_all(m_roots.Writable("maps"));
        MapWriter::WriteMapFolder(m_roots.Writable("maps"),
                                  MorvaTest::BuiltMaps::BuildPictureMap(c.picture).build.folder);
        const auto at = [&](char letter)
        {
            const MapBuilder::GeoPoint point = MorvaTest::BuiltMaps::JunctionPosition(drawing, letter);
            return Library::LONGPOSITION(point.x, point.y);
        };
        CDriveRun run({.analyzers = {Kind::Lanes, Kind::NaviSign, Kind::Instructions}});
        const auto route = run.ComputeRoute({at(c.from), at(c.to)});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        DriveReplay::CRouteDriver driver({{route, std::nullopt}});
        const std::string log = run.Drive(driver);
        EXPECT_EQ(MorvaTest::SaidOnPicture(log, drawing), c.said) << log;
    }
}
}  // namespace
