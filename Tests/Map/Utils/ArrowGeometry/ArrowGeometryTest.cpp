// The flat outline of a junction arrow: the strip's cross-sections and their copies, the joints the line generator
// chooses by the turn, the texture coordinates along the strip, and the head at the end of the path pointing along
// its last piece.
#include "Map/Source/Map/Utils/ArrowGeometry/C3DMapGeometryGenerator.h"
#include "Map/Source/Map/Utils/ArrowGeometry/CLineGenerator.h"
#include "Map/Source/Map/Utils/ArrowGeometry/TriStrip.h"

#include "Support/MapView/ShippedArrowStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Library::Point2;
using Library::Point3;

struct Outline
{
    std::vector<Point3> vertices;
    std::vector<uint16_t> indices;
};

Outline Generate(const std::vector<Point3>& path)
{
    Outline outline;
    Map::C3DMapGeometryGenerator::Generate(path, MorvaTest::ShippedArrowStyle(), outline.vertices, outline.indices);
    return outline;
}

// The ribbon vertices a line of the width gives, 4k - 2 for k cross-sections.
size_t RibbonVertices(const std::vector<Point2>& line, float width)
{
    std::vector<Point3> vertices;
    std::vector<uint16_t> indices;
    Map::TriStrip strip(vertices, nullptr, indices, 1.0f);
    Map::CLineGenerator::GeneratePoints(line, width, strip, 0.0f);
    return vertices.size();
}

TEST(ArrowGeometryTest, AStraightPathIsTwoPairsTheirCopiesAndTheHead)
{
    EXPECT_TRUE(Generate({}).vertices.empty());
    EXPECT_TRUE(Generate({{1, 0, 1}}).indices.empty());

    // Eastwards along x from (0, 0) to (20, 0): the body half the style's width of 8, 4 wide; the head's base 0.5
    // body widths (2) beyond each edge and its tip 1.5 body widths (6) ahead of the end.
    const Outline outline = Generate({{0, 0, 0}, {20, 0, 0}});
    ASSERT_EQ(outline.vertices.size(), 9u);
    for (size_t i = 0; i < outline.indices.size(); ++i)
    {
        EXPECT_EQ(outline.indices[i], i);
        EXPECT_EQ(outline.vertices[i].y, 0.0f);
    }
    const Point3 expected[] = {{0, 0, -2}, {0, 0, 2}, {0, 0, -2}, {0, 0, 2}, {20, 0, -2},
                               {20, 0, 2}, {20, 0, -4}, {20, 0, 4}, {26, 0, 0}};
    for (size_t i = 0; i < 9; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(outline.vertices[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(outline.vertices[i].z, expected[i].z, 1e-5f);
    }
}

//   (0,0) ---- (10,0)
//                |
//              (10,10)     south is +z: the path turns right, and the head points south along the last piece
TEST(ArrowGeometryTest, TheHeadPointsAlongTheLastPieceOfTheManoeuvre)
{
    const struct
    {
        const char* name;
        std::vector<Point3> path;
        double angle;  // of the last piece in the x-z plane, degrees
    } cases[] = {
        {"straight on", {{0, 0, 0}, {30, 0, 0}}, 0.0},
        {"right turn", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 90.0},
        {"left turn", {{0, 0, 0}, {10, 0, 0}, {10, 0, -10}}, -90.0},
        {"half left", {{0, 0, 0}, {10, 0, 0}, {20, 0, -10}}, -45.0},
        {"back round", {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}}, 180.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Outline outline = Generate(c.path);
        ASSERT_GE(outline.vertices.size(), 9u);
        const Point3 tip = outline.vertices.back();
        const Point3 end = c.path.back();
        EXPECT_NEAR(std::atan2(tip.z - end.z, tip.x - end.x) * 180.0 / 3.14159265358979, c.angle, 1e-3);
        // 1.5 body widths (of 4) ahead.
        EXPECT_NEAR((tip - end).Length(), 6.0f, 1e-4f);
    }
}

// The joint by the turn at (10, 0), the ribbon 2 wide: a mitre (1 cross-section), the inner mitre with an outer
// bevel (3), or two square ends (2) for the sharpest turns and for a U-turn whose neighbours lie within the width.
TEST(ArrowGeometryTest, EachTurnTakesItsJoint)
{
    const struct
    {
        const char* name;
        std::vector<Point2> line;
        size_t crossSections;
    } cases[] = {
        {"gentle", {{0, 0}, {10, 0}, {20, 3}}, 3},
        {"right angle", {{0, 0}, {10, 0}, {10, 10}}, 5},
        {"sharp", {{0, 0}, {10, 0}, {0, 3}}, 4},
        {"right angle within the width", {{0, 0}, {1, 0}, {1, 1}}, 4},
        {"U-turn within the width", {{0, 0}, {10, 0}, {0, 1}}, 4},
        {"U-turn wider than the width", {{0, 0}, {10, 0}, {9, 5}}, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RibbonVertices(c.line, 2.0f), 4 * c.crossSections - 2);
    }
}

//   A (0,0) --- B (0.02,0) --- C (10,0)     B lies within 0.03 of A: the outline is that of A to C
TEST(ArrowGeometryTest, PointsNextToTheLastKeptOneAddNothing)
{
    const Outline with = Generate({{0, 0, 0}, {0.02f, 0, 0}, {10, 0, 0}});
    const Outline without = Generate({{0, 0, 0}, {10, 0, 0}});
    ASSERT_EQ(with.vertices.size(), without.vertices.size());
    for (size_t i = 0; i < with.vertices.size(); ++i)
        EXPECT_EQ(with.vertices[i], without.vertices[i]) << i;
}

// One straight piece 12 long with the texture scale 0.5: u 0 and 1 across, v 0 at the start and 6 at the end; the
// copies between the pairs carry the v of their place along the strip.
TEST(ArrowGeometryTest, TextureCoordinatesFollowTheDistanceAlongTheStrip)
{
    std::vector<Point3> vertices;
    std::vector<Point2> uv;
    std::vector<uint16_t> indices;
    Map::TriStrip strip(vertices, &uv, indices, 0.5f);
    Map::CLineGenerator::GeneratePoints({{0, 0}, {12, 0}}, 2.0f, strip, 0.0f);
    ASSERT_EQ(uv.size(), vertices.size());
    const Point2 expected[] = {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 6}, {1, 6}};
    ASSERT_EQ(uv.size(), 6u);
    for (size_t i = 0; i < uv.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(uv[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(uv[i].y, expected[i].y, 1e-5f);
    }
}
}  // namespace
