// The one-way roads of the Boulevard Albert 1er and the streets beside it from above at zoom 19, as the roads layer
// draws them with the skin's one-way mask: against an expected picture (ES 3.2, and ES 2.0 in the second run), and
// every arrow along a way that the extract tags one-way pointing the way of travel the tag gives.
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"
#include "Support/RoadReference/OsmRoads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace
{
namespace Ref = MorvaTest::RoadReference;

struct Pixel
{
    double x = 0.0;
    double y = 0.0;
};

// An arrow's head is at least this much wider than its shaft.
constexpr int kHeadOverShaft = 2;
// Runs of marked pixels along a centre line shorter or longer than these (pixels) are no arrows.
constexpr double kShortestArrow = 6.0;
constexpr double kLongestArrow = 80.0;

class GLRoadsOneWayPictureTest : public MorvaTest::MapViewFixture
{
protected:
    GLRoadsOneWayPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    struct Arrows
    {
        int along = 0;    // pointing the way of travel
        int against = 0;  // pointing the other way
    };

    // The arrows found along the way's line on screen (in the order of its nodes), counted by where they point.
    Arrows Judge(const MorvaTest::CPicture& frame, const std::vector<Pixel>& line, int oneway) const
    {
        // Samples every half pixel along the line, each with the marked pixels across it next to the centre.
        std::vector<int> across;
        std::vector<std::array<int, 3>> colours;
        std::vector<std::pair<Pixel, Pixel>> frames;  // the sample and the unit normal
        for (size_t i = 0; i + 1 < line.size(); ++i)
        {
            const double dx = line[i + 1].x - line[i].x;
            const double dy = line[i + 1].y - line[i].y;
            const double length = std::hypot(dx, dy);
            if (length < 0.5)
                continue;
            for (double s = 0.0; s < length; s += 0.5)
                frames.push_back(
                    {{line[i].x + dx * s / length, line[i].y + dy * s / length}, {-dy / length, dx / length}});
        }
        for (const auto& [at, normal] : frames)
            colours.push_back(ColourAt(frame, at));
        if (colours.size() < 40)
            return {};
        // The road's own colour is the commonest along its centre line; marks differ from it.
        std::map<std::array<int, 3>, int> counts;
        for (const auto& colour : colours)
            ++counts[colour];
        const std::array<int, 3> fill =
            std::max_element(counts.begin(), counts.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        const auto marked = [&](const std::array<int, 3>& colour)
        { return std::abs(colour[0] - fill[0]) + std::abs(colour[1] - fill[1]) + std::abs(colour[2] - fill[2]) > 60; };
        for (const auto& [at, normal] : frames)
        {
            int width = 0;
            for (const double side : {1.0, -1.0})
                for (double t = side > 0 ? 0.0 : 0.5; t < 12.0; t += 0.5)
                {
                    if (!marked(ColourAt(frame, {at.x + side * t * normal.x, at.y + side * t * normal.y})))
                        break;
                    ++width;
                }
            across.push_back(width);
        }
        Arrows arrows;
        for (size_t start = 0; start < across.size();)
        {
            if (across[start] == 0)
            {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < across.size() && across[end] > 0)
                ++end;
            const double length = 0.5 * static_cast<double>(end - start);
            const size_t middle = (start + end) / 2;
            const int first = *std::max_element(across.begin() + static_cast<long>(start),
                                                across.begin() + static_cast<long>(middle));
            const int second =
                *std::max_element(across.begin() + static_cast<long>(middle), across.begin() + static_cast<long>(end));
            if (length >= kShortestArrow && length <= kLongestArrow && start > 0 && end < across.size())
            {
                // The head is the wide end.
                const int way = second >= kHeadOverShaft * first ? 1 : first >= kHeadOverShaft * second ? -1 : 0;
                if (way == oneway)
                    ++arrows.along;
                else if (way == -oneway)
                    ++arrows.against;
            }
            start = end;
        }
        return arrows;
    }

    static std::array<int, 3> ColourAt(const MorvaTest::CPicture& frame, const Pixel& at)
    {
        const int x = static_cast<int>(std::floor(at.x));
        const int y = static_cast<int>(std::floor(at.y));
        if (x < 0 || y < 0 || x >= frame.m_nWidth || y >= frame.m_nHeight)
            return {-1000, -1000, -1000};
        const size_t i = 4 * (static_cast<size_t>(y) * static_cast<size_t>(frame.m_nWidth) + static_cast<size_t>(x));
        return {frame.m_vecPixels[i], frame.m_vecPixels[i + 1], frame.m_vecPixels[i + 2]};
    }
};

TEST_F(GLRoadsOneWayPictureTest, ArrowsOnOneWayRoadsPointTheWayOfTravel)
{
    const std::vector<Ref::OsmRoad> roads =
        Ref::ReadOsmRoads((MorvaTest::SourceFolder() / "Data/osm/monaco.osm.pbf").string());
    OnEngine(
        [&]
        {
            if (View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo) == nullptr)
                ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo), nullptr);
            ShowOnly({Map::EGeometryGroup::Roads});
        });
    LookDown(Library::DOUBLEPOSITION(741970.0, 4373130.0), 208.0f);
    Frames(80);
    const MorvaTest::CPicture frame = LastFrame();
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        frame, MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Roads/Layer/Pictures/monaco-one-way-arrows.png",
        "monaco-one-way-arrows"));

    Arrows all;
    for (const Ref::OsmRoad& road : roads)
    {
        if (road.oneway == 0)
            continue;
        std::vector<Pixel> line;
        OnEngine(
            [&]
            {
                for (const Library::LONGPOSITION& position : road.line)
                {
                    Library::Point2 screen;
                    if (View().GeoToScreen(screen, position))
                        line.push_back({screen.x, screen.y});
                }
            });
        const Arrows arrows = Judge(frame, line, road.oneway);
        all.along += arrows.along;
        all.against += arrows.against;
    }
    std::printf("arrows on one-way ways: %d the way of travel, %d against it\n", all.along, all.against);
    EXPECT_GE(all.along, 5);
    EXPECT_EQ(all.against, 0);
}
}  // namespace
