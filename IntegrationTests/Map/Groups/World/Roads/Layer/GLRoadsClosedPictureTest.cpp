// The hairpins of the Route Militaire above Monaco, a road the extract closes to cars ("access=no",
// "motor_vehicle=no"), from above at zoom 19 as the roads layer draws it with the skin's closed-road mask: against an
// expected picture (ES 3.2, and ES 2.0 in the second run), and bars along it at the mask's regular spacing.
#include "RoadMarks.h"
#include "RoadsPictureTest.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Pictures/Picture.h"
#include "Support/RoadReference/OsmRoads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
namespace Ref = MorvaTest::RoadReference;
using MorvaTest::RoadMarks::Pixel;

// Runs of marked pixels along a centre line shorter or longer than these (pixels) are no bars.
constexpr double kShortestBar = 2.0;
constexpr double kLongestBar = 30.0;
// Bars one after the other whose spacing differs by no more than this (pixels) repeat the mask.
constexpr double kSpacingTolerance = 3.0;

class GLRoadsClosedPictureTest : public RoadsPictureTest
{
protected:
    // The longest series of bars along the line whose starts follow one another at one spacing.
    static int RegularBars(const MorvaTest::RoadMarks::Marks& marks)
    {
        std::vector<double> starts;
        for (const MorvaTest::RoadMarks::Run& run : marks.runs)
            if (run.length >= kShortestBar && run.length <= kLongestBar)
                starts.push_back(run.start);
        if (starts.size() < 3)
            return static_cast<int>(starts.size());
        int longest = 2;
        int series = 2;
        for (size_t i = 2; i < starts.size(); ++i)
        {
            const double spacing = starts[i] - starts[i - 1];
            series = std::abs(spacing - (starts[i - 1] - starts[i - 2])) <= kSpacingTolerance ? series + 1 : 2;
            longest = std::max(longest, series);
        }
        return longest;
    }
};

TEST_F(GLRoadsClosedPictureTest, ARoadClosedToCarsCarriesBarsAtRegularSpacing)
{
    const std::vector<Ref::OsmRoad> roads =
        Ref::ReadOsmRoads((MorvaTest::SourceFolder() / "Data/osm/monaco.osm.pbf").string());
    const MorvaTest::CPicture frame = RoadsFrame(Library::DOUBLEPOSITION(741720.0, 4376700.0), 208.0f);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        frame, MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Roads/Layer/Pictures/monaco-closed-road-bars.png",
        "monaco-closed-road-bars"));

    int closed = 0;
    int bars = 0;
    for (const Ref::OsmRoad& road : roads)
    {
        if (!road.closed || road.style == Ref::ERoadStyle::Other)
            continue;
        std::vector<Pixel> line;
        OnEngine([&] { line = MorvaTest::RoadMarks::OnScreen(View(), road.line); });
        const MorvaTest::RoadMarks::Marks marks = MorvaTest::RoadMarks::MarksAlong(frame, line);
        if (marks.across.empty())
            continue;
        ++closed;
        bars = std::max(bars, RegularBars(marks));
    }
    std::printf("closed roads in view: %d, the longest series of bars along one: %d\n", closed, bars);
    EXPECT_GE(closed, 1);
    EXPECT_GE(bars, 6);
}
}  // namespace
