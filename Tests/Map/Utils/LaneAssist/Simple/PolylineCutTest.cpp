/*
 * Checks how FrontCutPolyLine divides a line at a distance from its start while keeping a least
 * length for the pieces. Both pieces contain the cut point, and their step lengths are rebuilt to
 * match. A line shorter than the cut takes a separate path that logs an error and still returns
 * two usable lines.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/PolylineCut.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::Point2;
using Map::LaneAssistSimple::Polyline;

//   0-----10-----20      points along x with their step lengths; the cut at `cut`, never leaving less than 2
Polyline Line()
{
    Polyline line;
    line.m_vPoints = {{0, 0}, {10, 0}, {20, 0}};
    line.m_vLengths = {0, 10, 10};
    // Filled only so that the tests can see which piece receives them; the cut positions follow
    // from the points and lengths.
    line.m_vNormals = {{0, 1}, {0, 1}, {0, 1}};
    line.m_vHalfWidths = {1, 1, 1};
    return line;
}

std::vector<float> Xs(const Polyline& line)
{
    std::vector<float> xs;
    for (const Point2& p : line.m_vPoints)
        xs.push_back(p.x);
    return xs;
}

TEST(PolylineCutTest, TheCutKeepsTheLeastPieceOnBothSides)
{
    const struct
    {
        const char* name;
        float cut;
        // Each first length is 0 because the first point has no predecessor. The steps of both
        // pieces still add up to 20: a cut at 9 moves back to 8, giving 8 in front and 2 + 10
        // behind.
        std::vector<float> frontXs, frontLengths, backXs, backLengths;
    } cases[] = {
        {"inside a segment", 5, {0, 5}, {0, 5}, {5, 10, 20}, {0, 5, 10}},
        {"less than the least piece before a point: moved back", 9, {0, 8}, {0, 8}, {8, 10, 20}, {0, 2, 10}},
        {"less than the least piece past a point: onto it", 11, {0, 10}, {0, 10}, {10, 20}, {0, 10}},
        {"below the least piece: the least piece", 1, {0, 2}, {0, 2}, {2, 10, 20}, {0, 8, 10}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto [front, back] = Map::LaneAssistSimple::FrontCutPolyLine(Line(), c.cut, 2.0f);
        EXPECT_EQ(Xs(front), c.frontXs);
        EXPECT_EQ(front.m_vLengths, c.frontLengths);
        EXPECT_EQ(Xs(back), c.backXs);
        EXPECT_EQ(back.m_vLengths, c.backLengths);
        // All three normals are kept although the front has only two points, so they no longer
        // match its points by index.
        EXPECT_EQ(front.m_vNormals.size(), 3u) << "the normals go with the front";
        EXPECT_TRUE(back.m_vNormals.empty() && back.m_vHalfWidths.empty());
    }
}

TEST(PolylineCutTest, ALineTooShortIsLoggedAndKeptWhole)
{
    CLogCapture log;
    const auto [front, back] = Map::LaneAssistSimple::FrontCutPolyLine(Line(), 25.0f, 2.0f);
    EXPECT_EQ(Xs(front), (std::vector<float>{0, 10, 20}));
    // The back is the last segment, not an empty line, so here the two results overlap between 10
    // and 20 and their lengths add up to more than the original.
    EXPECT_EQ(Xs(back), (std::vector<float>{10, 20}));
    EXPECT_EQ(back.m_vLengths, (std::vector<float>{0, 10}));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"E Couldn't cut polyline - it is too short"});
}
}  // namespace
