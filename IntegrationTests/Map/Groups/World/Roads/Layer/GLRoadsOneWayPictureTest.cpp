// The one-way roads of the Boulevard Albert 1er and the streets beside it from above at zoom 19, as the roads layer
// draws them with the skin's one-way mask: against an expected picture (ES 3.2, and ES 2.0 in the second run), and
// every arrow along a way that the extract tags one-way pointing the way of travel the tag gives.
#include "RoadMarks.h"
#include "RoadsPictureTest.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Pictures/Picture.h"
#include "Support/RoadReference/OsmRoads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
namespace Ref = MorvaTest::RoadReference;
using MorvaTest::RoadMarks::Pixel;

// An arrow's head is at least this much wider than its shaft.
constexpr int kHeadOverShaft = 2;
// Runs of marked pixels along a centre line shorter or longer than these (pixels) are no arrows.
constexpr double kShortestArrow = 6.0;
constexpr double kLongestArrow = 80.0;

class GLRoadsOneWayPictureTest : public RoadsPictureTest
{
protected:
    struct Arrows
    {
        int along = 0;    // pointing the way of travel
        int against = 0;  // pointing the other way
    };

    // The arrows found along the way's line on screen (in the order of its nodes), counted by where they point.
    static Arrows Judge(const MorvaTest::CPicture& frame, const std::vector<Pixel>& line, int oneway)
    {
        const MorvaTest::RoadMarks::Marks marks = MorvaTest::RoadMarks::MarksAlong(frame, line);
        const std::vector<int>& across = marks.across;
        Arrows arrows;
        for (const MorvaTest::RoadMarks::Run& run : marks.runs)
        {
            const size_t middle = (run.first + run.end) / 2;
            const int first = *std::max_element(across.begin() + static_cast<long>(run.first),
                                                across.begin() + static_cast<long>(middle));
            const int second = *std::max_element(across.begin() + static_cast<long>(middle),
                                                 across.begin() + static_cast<long>(run.end));
            if (run.length >= kShortestArrow && run.length <= kLongestArrow && run.first > 0 && run.end < across.size())
            {
                // The head is the wide end.
                const int way = second >= kHeadOverShaft * first ? 1 : first >= kHeadOverShaft * second ? -1 : 0;
                if (way == oneway)
                    ++arrows.along;
                else if (way == -oneway)
                    ++arrows.against;
            }
        }
        return arrows;
    }
};

TEST_F(GLRoadsOneWayPictureTest, ArrowsOnOneWayRoadsPointTheWayOfTravel)
{
    const std::vector<Ref::OsmRoad> roads =
        Ref::ReadOsmRoads((MorvaTest::SourceFolder() / "Data/osm/monaco.osm.pbf").string());
    const MorvaTest::CPicture frame = RoadsFrame(Library::DOUBLEPOSITION(741970.0, 4373130.0), 208.0f);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        frame, MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Roads/Layer/Pictures/monaco-one-way-arrows.png",
        "monaco-one-way-arrows"));

    Arrows all;
    for (const Ref::OsmRoad& road : roads)
    {
        if (road.oneway == 0)
            continue;
        std::vector<Pixel> line;
        OnEngine([&] { line = MorvaTest::RoadMarks::OnScreen(View(), road.line); });
        const Arrows arrows = Judge(frame, line, road.oneway);
        all.along += arrows.along;
        all.against += arrows.against;
    }
    std::printf("arrows on one-way ways: %d the way of travel, %d against it\n", all.along, all.against);
    EXPECT_GE(all.along, 5);
    EXPECT_EQ(all.against, 0);
}
}  // namespace
