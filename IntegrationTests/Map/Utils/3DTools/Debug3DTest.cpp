// The 3D debug drawer on a Monaco view: what each primitive hands the debug layer (type, vertices, indices, width,
// frame), its conversions in place, the globe's projection, and its geographic operations on the terrain.
#include "Map/Source/Map/Utils/3DTools/CDebug3D.h"

#include "Map/Source/Map/Utils/Tools/C3DTools.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include "Map/DebugLayerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Library::C3DTypes;
using Library::Point3;
using MapTest::DebugStreams;

// All the drawers built here take this colour, so any other colour found in a queued object was
// chosen by the drawer itself.
constexpr uint32_t kRed = 0xFF0000FFu;

class Debug3DTest : public MapTest::DebugLayerFixture
{
protected:
    // The drawer's objects of one batch, read before any frame re-bases them.
    std::vector<DebugStreams> Batch(const std::function<void(CDebug3D&)>& draw)
    {
        // Declared outside the lambda because the work runs through OnEngine and the result has to
        // outlive it.
        std::vector<DebugStreams> batch;
        OnEngine(
            [&]
            {
                // The queue may already hold objects, so its length is noted first and only what
                // lies past it is copied. With 2 objects queued before and 3 added by the
                // callback, the batch is elements 2 to 4.
                const size_t before = Debug().GetQueuedObjects().size();
                CDebug3D drawer(kRed, 3.0f);
                draw(drawer);
                // Read while the drawer still exists: a primitive has to be queued by the call
                // that adds it, not when the drawer goes.
                const std::vector<DebugStreams> queued = Queued();
                batch.assign(queued.begin() + static_cast<std::ptrdiff_t>(before), queued.end());
            });
        return batch;
    }
    Point3 Relative(const Point3& p) const
    {
        // Only x is scaled by the camera's correction; y and z are just shifted. A point 460 units
        // from the offset in both x and z becomes 460 × m_fCorrectionX in x and stays 460 in z.
        // The camera is live state, so callers use this inside OnEngine.
        const Renderer::CCamera& camera = View().GetCamera();
        return Point3((p.x - camera.m_vWorldOffset.x) * camera.m_fCorrectionX, p.y - camera.m_vWorldOffset.y,
                      p.z - camera.m_vWorldOffset.z);
    }
    // The 1.0 is the lift that terrain points get above the ground. The arguments are map
    // coordinates, y growing northwards, whereas the scene's z is -y: callers pass 4373840 here
    // and write -4373840 into the point.
    float HeightAt(int x, int y) const { return C3DTools::GetHeightSafe(View().GetHeightmap(), x, y) + 1.0f; }
    void ToGlobe()
    {
        OnEngine(
            [&]
            {
                // Counting starts at 1, so the group of value 0 keeps its state and every other
                // one is switched off.
                for (int kind = 1; kind < Map::kLayerKindCount; ++kind)
                    View().ToggleGeometryGroup(static_cast<Map::EGeometryGroup>(kind), false);
                View().GetViewCamera().SetDistance(50000.0f, {});
            });
        // The level of detail is checked only after a frame has been drawn with the new distance.
        // Level 1 is the one in which the tests below expect the globe's projection.
        Frames(1);
        OnEngine([&] { ASSERT_EQ(View().GetLod(), 1); });
    }
};

// Each primitive's object: its type, its vertices (pairs for lines), its indices and its width.
TEST_F(Debug3DTest, ThePrimitivesOfTheDrawer)
{
    // Twelve different coordinates, so a swapped vertex or a mixed-up component cannot compare
    // equal by chance.
    const Point3 a(1, 2, 3), b(4, 5, 6), c(7, 8, 9), d(10, 11, 12);
    // Each row must yield exactly one object. Lines and points take the 3.0 width that Batch gives
    // its drawer, triangles 1.0. Rectangles are four separate edges, hence 4 × 2 = 8 vertices with
    // each corner stored twice; their z comes from the mode or the first point, so the 9 of the
    // second point appears nowhere.
    const struct
    {
        const char* name;
        std::function<void(CDebug3D&)> draw;
        C3DTypes::EPrimitiveType type;
        std::vector<Point3> positions;
        std::vector<uint16_t> indices;
        float lineWidth;
    } cases[] = {
        {"three points give one segment",
         [&](CDebug3D& g)
         {
             // Points are taken in pairs: three make one segment from a to b, and c, which has no
             // partner, is left out of the vertices too.
             std::vector<Point3> points{a, b, c};
             g.AddLines(CDebug3D::DtDirect, points);
         },
         C3DTypes::PtLines,
         {a, b},
         {0, 1},
         3.0f},
        {"no points give an empty object",
         [&](CDebug3D& g)
         {
             // An empty list still queues an object, one with no vertices and no indices, so the
             // count of one checked below holds for this row as well.
             std::vector<Point3> none;
             g.AddLines(CDebug3D::DtDirect, none);
         },
         C3DTypes::PtLines,
         {},
         {},
         3.0f},
        {"a quad is two triangles",
         [&](CDebug3D& g)
         {
             std::vector<Point3> quad{a, b, c, d};
             // Indices 0, 3, 1 and 1, 3, 2 are the triangles a-d-b and b-d-c. They share the
             // diagonal b-d and run along it in opposite directions, so both have the same
             // winding.
             g.AddQuad(CDebug3D::DtDirect, quad);
         },
         C3DTypes::PtTriangles,
         {a, b, c, d},
         {0, 3, 1, 1, 3, 2},
         1.0f},
        {"a line loop is three segments",
         [&](CDebug3D& g) { g.AddLineLoop(CDebug3D::DtDirect, a, b, c); },
         C3DTypes::PtLines,
         {a, b, b, c, c, a},
         {0, 1, 2, 3, 4, 5},
         3.0f},
        {"triangles are drawn 1 wide",
         [&](CDebug3D& g) { g.AddTriangle(CDebug3D::DtDirect, a, b, c); },
         C3DTypes::PtTriangles,
         {a, b, c},
         {0, 1, 2},
         1.0f},
        {"a point", [&](CDebug3D& g) { g.AddPoint(CDebug3D::DtScreen, a); }, C3DTypes::PtPoints, {a}, {0}, 3.0f},
        {"a screen rectangle lies at z -0.5",
         [&](CDebug3D& g) { g.AddLineRect(CDebug3D::DtScreen, Point3(10, 20, 7), Point3(30, 40, 9)); },
         C3DTypes::PtLines,
         {{10, 20, -0.5f},
          {10, 40, -0.5f},
          {10, 40, -0.5f},
          {30, 40, -0.5f},
          {30, 40, -0.5f},
          {30, 20, -0.5f},
          {30, 20, -0.5f},
          {10, 20, -0.5f}},
         {0, 1, 2, 3, 4, 5, 6, 7},
         3.0f},
        {"any other rectangle at the first point's z",
         [&](CDebug3D& g) { g.AddLineRect(CDebug3D::DtDirect, Point3(10, 20, 7), Point3(30, 40, 9)); },
         C3DTypes::PtLines,
         {{10, 20, 7}, {10, 40, 7}, {10, 40, 7}, {30, 40, 7}, {30, 40, 7}, {30, 20, 7}, {30, 20, 7}, {10, 20, 7}},
         {0, 1, 2, 3, 4, 5, 6, 7},
         3.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<DebugStreams> batch = Batch(c.draw);
        // Fatal, because the lines below read element 0.
        ASSERT_EQ(batch.size(), 1u);
        EXPECT_EQ(batch[0].name, "dbgLines");
        EXPECT_EQ(batch[0].type, c.type);
        EXPECT_EQ(batch[0].positions, c.positions);
        EXPECT_EQ(batch[0].indices, c.indices);
        // One colour per vertex; for the row without points this compares two empty lists.
        EXPECT_EQ(batch[0].colours, std::vector<uint32_t>(c.positions.size(), kRed));
        EXPECT_EQ(batch[0].lineWidth, c.lineWidth);
    }
}

TEST_F(Debug3DTest, BoxesAndSpheres)
{
    std::vector<DebugStreams> batch = Batch(
        [](CDebug3D& g)
        {
            g.AddBBoxGL(Library::CBBox(Point3(0, 0, 0), Point3(1, 2, 3)), nullptr);
            const Point3 up(0, 1, 0);
            g.AddBSphereGL(Library::CBSphere(Point3(0, 0, 0), 2.0f), &up);
            // Placed between two valid spheres so that an object queued for it would show twice:
            // as a fourth entry, and as a wrong type at index 2.
            g.AddBSphereGL(CDebug3D::DtDirect, Library::CBSphere(Point3(0, 0, 0), -1.0f), /*reverseWinding=*/false);
            g.AddBSphereGL(CDebug3D::DtDirect, Library::CBSphere(Point3(0, 0, 0), 1.0f), /*reverseWinding=*/false);
        });
    ASSERT_EQ(batch.size(), 3u) << "a sphere of negative radius adds nothing";
    EXPECT_EQ(batch[0].name, "dbgBox");
    EXPECT_EQ(batch[0].type, C3DTypes::PtLineStrip);
    EXPECT_FALSE(batch[0].indexed);
    // 16 vertices in a strip are 15 segments, enough for the 12 edges of a box with three of them
    // walked twice.
    EXPECT_EQ(batch[0].vertexCount, 16);
    ASSERT_EQ(batch[0].positions.size(), 16u);
    // The box has a different size along each axis, so these two corners also show which extent
    // went to which coordinate.
    EXPECT_EQ(batch[0].positions[2], Point3(1, 2, 0));
    EXPECT_EQ(batch[0].positions[13], Point3(1, 2, 3));
    EXPECT_EQ(batch[0].colours.size(), 16u);
    // Circles of half the radius about the centre moved up by 1: the first point straight up.
    EXPECT_EQ(batch[1].name, "dbgSphere");
    EXPECT_EQ(batch[1].type, C3DTypes::PtLineLoop);
    EXPECT_EQ(batch[1].vertexCount, 57);
    ASSERT_EQ(batch[1].positions.size(), 57u);
    EXPECT_EQ(batch[1].positions[0], Point3(0, 2, 0));
    EXPECT_EQ(batch[2].type, C3DTypes::PtTriangles);
    // The numbers fit a grid of 25 × 25 = 625 vertices: 24 × 24 cells of two triangles each need
    // 576 × 6 = 3456 indices.
    EXPECT_EQ(batch[2].positions.size(), 625u);
    EXPECT_EQ(batch[2].indices.size(), 3456u);
}

// World points become camera-relative in the caller's list on the flat map; a single line keeps its arguments.
TEST_F(Debug3DTest, WorldPointsAreConvertedInPlace)
{
    // The points differ by 100 in both x and z, so a correction applied to the wrong axis, or to
    // both, would show.
    const Point3 a(742460, 10, -4373840), b(742560, 10, -4373940);
    std::vector<Point3> points{a, b};
    // The list is captured by reference: what the drawer writes into it is still there after Batch
    // returns, while a and b keep the world values for the comparison.
    std::vector<DebugStreams> batch = Batch([&](CDebug3D& g) { g.AddLines(CDebug3D::DtWorld, points); });
    OnEngine(
        [&]
        {
            // Relative reads the camera as it is now, so no frame may be asked for between the
            // drawing and this check: a moved offset would change the expected values.
            EXPECT_EQ(points, (std::vector<Point3>{Relative(a), Relative(b)}));
            ASSERT_EQ(batch.size(), 1u);
            EXPECT_EQ(batch[0].positions, points);
        });
}

// On the globe world points lie on a sphere just outside it, their heights dropped; screen points stay.
TEST_F(Debug3DTest, OnTheGlobeWorldPointsAreLaidOnTheSphere)
{
    ToGlobe();
    const std::vector<DebugStreams> batch = Batch(
        [](CDebug3D& g)
        {
            // The map's origin lands on the sphere's z axis, so x and y come out as 0 and the
            // height of 123 leaves no trace.
            g.AddPoint(CDebug3D::DtWorld, Point3(0, 123, 0));
            g.AddPoint(CDebug3D::DtScreen, Point3(5, 6, 0));
            g.AddBBoxGL(Library::CBBox(Point3(0, 0, 0), Point3(1, 1, 1)), nullptr);
        });
    ASSERT_EQ(batch.size(), 3u);
    // Compared exactly, so the expected radius has to be the same float product that the drawer
    // forms.
    EXPECT_EQ(batch[0].positions.at(0), Point3(0, 0, C3DMapView::ms_fGlobeRadius * 1.000001f));
    EXPECT_EQ(batch[1].positions.at(0), Point3(5, 6, 0));
    EXPECT_EQ(batch[2].positions.at(13), Point3(1, 1, 1)) << "boxes are not projected";
}

// Terrain points: clamped to the valid range, 1.0 above the terrain, camera-relative only for DtCamera.
TEST_F(Debug3DTest, TerrainPoints)
{
    OnEngine(
        [&]
        {
            CDebug3D g(kRed, 1.0f);
            // The height is taken at the clamped place, not at the one asked for: 20000000 becomes
            // 18000000 and 10000000 becomes 9000000 before the terrain is read. The next check
            // does the same on the negative side through the overload with two numbers.
            EXPECT_EQ(g.GetTerrainPoint(CDebug3D::DtWorld, Library::LONGPOSITION(20000000, 10000000)),
                      Point3(18000000, HeightAt(18000000, 9000000), -9000000));
            EXPECT_EQ(g.GetTerrainPoint(CDebug3D::DtWorld, -20000000, -10000000),
                      Point3(-18000000, HeightAt(-18000000, -9000000), 9000000));
            const Library::LONGPOSITION monaco(742460, 4373840);
            const Point3 world(742460, HeightAt(742460, 4373840), -4373840);
            EXPECT_EQ(g.GetTerrainPoint(CDebug3D::DtScreen, monaco), world);
            EXPECT_EQ(g.GetTerrainPoint(CDebug3D::DtCamera, monaco), Relative(world));
        });
}

// Geo rectangles: posts at the corners and edges at the lift; nothing when turned over; split on the globe.
TEST_F(Debug3DTest, GeoRectangles)
{
    const Library::LONGRECT rect(742000, 4374000, 743000, 4373500);
    std::vector<DebugStreams> batch = Batch(
        [&](CDebug3D& g)
        {
            g.AddRectGeo(rect, 0.0f);
            // Left and right are exchanged here. The rectangle after it has equal sides and a lift
            // of its own, which marks the border: a width of 0 is drawn, a negative one is not.
            g.AddRectGeo(Library::LONGRECT(743000, 4374000, 742000, 4373500), 0.0f);
            g.AddRectGeo(Library::LONGRECT(742000, 4374000, 742000, 4373500), 2.0f);
        });
    ASSERT_EQ(batch.size(), 2u) << "right < left adds nothing";
    OnEngine(
        [&]
        {
            const DebugStreams& r = batch[0];
            EXPECT_EQ(r.name, "dbgRect");
            EXPECT_EQ(r.type, C3DTypes::PtLines);
            EXPECT_FALSE(r.indexed);
            // Four posts and four edges of two vertices each: 8 + 8 = 16, the posts first, so the
            // edges start at index 8.
            EXPECT_EQ(r.vertexCount, 16);
            ASSERT_EQ(r.positions.size(), 16u);
            // (1000 + 500) × 0.005 above the corner.
            const float hLT = HeightAt(742000, 4374000);
            // These vertices are in world coordinates, unlike the camera-relative ones of the
            // world points above, so they are compared without Relative.
            EXPECT_EQ(r.positions[0], Point3(742000, hLT, -4374000));
            EXPECT_EQ(r.positions[1], Point3(742000, hLT + 7.5f, -4374000));
            EXPECT_EQ(r.positions[8], r.positions[1]) << "the top edge starts at the left top post";
            EXPECT_EQ(r.positions[9].x, 743000.0f);
        });
    EXPECT_EQ(batch[1].positions.size(), 16u) << "a rectangle of no width is drawn";

    ToGlobe();
    batch = Batch(
        [](CDebug3D& g)
        {
            g.AddRectGeo(Library::LONGRECT(0, 100000, 1000000, -100000), 0.0f);
            g.AddRectGeo(Library::LONGRECT(-5000000, 1000000, 5000000, -1000000), 0.0f);
        });
    ASSERT_EQ(batch.size(), 2u);
    // With the 8 post vertices taken off, 24 leaves 16, or 8 edge pieces, and 168 leaves 160, or
    // 80 pieces: a rectangle ten times as long and as high is split into ten times as many.
    EXPECT_EQ(batch[0].positions.size(), 24u);
    EXPECT_EQ(batch[1].positions.size(), 168u);
}

TEST_F(Debug3DTest, OutlinedRectanglesCrossesAndTerrainPointsGeo)
{
    std::vector<DebugStreams> batch = Batch(
        [&](CDebug3D& g)
        {
            g.AddRect2Geo(Library::LONGRECT(742000, 4374000, 743000, 4373500), 0.0f);
            // The outlined rectangle is drawn in two passes of different width and colour. The
            // drawer's own settings must be back afterwards, or the primitives added next would
            // take over those of the last pass.
            EXPECT_EQ(g.GetColor(), kRed);
            EXPECT_EQ(g.GetLineWidth(), 3.0f);
            g.AddCrossGeo(Library::LONGPOSITION(742460, 4373840), 0);
            g.AddTerrainPoint(742460, 4373840);
        });
    // In order of the calls: two passes of the rectangle, two segments of the cross, one terrain
    // point.
    ASSERT_EQ(batch.size(), 5u);
    EXPECT_EQ(batch[0].lineWidth, 4.0f);
    EXPECT_EQ(batch[0].colours.at(0), kRed);
    EXPECT_EQ(batch[1].lineWidth, 1.0f);
    EXPECT_EQ(batch[1].colours.at(0), 0xFF000000u);
    // Half size 0: two segments of no length at the centre.
    for (const DebugStreams& segment : {batch[2], batch[3]})
    {
        ASSERT_EQ(segment.positions.size(), 2u);
        EXPECT_EQ(segment.positions[0], segment.positions[1]);
    }
    EXPECT_EQ(batch[4].type, C3DTypes::PtPoints);
    OnEngine([&]
             { EXPECT_EQ(batch[4].positions.at(0), Relative(Point3(742460, HeightAt(742460, 4373840), -4373840))); });
}

// Screen positions: behind the camera (0, 0); left of the view but in front of the camera a negative x.
TEST_F(Debug3DTest, ScreenPositionsOfScenePoints)
{
    OnEngine(
        [&]
        {
            CDebug3D g(kRed, 1.0f);
            const Library::Point2 centre = g.GetGLTerrainPointOnScreen(Library::LONGPOSITION(742460, 4373840));
            EXPECT_NEAR(centre.x, 128.0f, 2.0f);
            EXPECT_NEAR(centre.y, 96.0f, 2.0f);
            const Point3 below = g.GetTerrainPoint(CDebug3D::DtCamera, 742460, 4373840);
            // The camera looks down, so raising the point by 4000 carries it past the camera.
            // Moving it 5000 sideways instead keeps it in front, and its x is not cut off at the
            // view's edge.
            EXPECT_EQ(g.GetGLToScreen(below + Point3(0, 4000, 0)), Library::Point2(0, 0));
            EXPECT_LT(g.GetGLToScreen(below - Point3(5000, 0, 0)).x, 0.0f);
        });
}
}  // namespace

namespace
{
// 16-bit indices reach 65536 vertices: more, or an index past the points (a quad of three), draw nothing and say so.
TEST_F(Debug3DTest, WhatSixteenBitIndicesCannotReachIsRefused)
{
    std::vector<DebugStreams> batch = Batch(
        [](CDebug3D& g)
        {
            // The border case: 65536 vertices need indices 0 to 65535, the largest 16-bit value.
            // The count is no multiple of three (21845 triangles and one over), yet the last
            // vertex is indexed as well.
            std::vector<Point3> most(65536, Point3(1, 2, 3));
            g.AddTriangles(CDebug3D::DtDirect, most);
            std::vector<Point3> tooMany(65537, Point3(1, 2, 3));
            g.AddTriangles(CDebug3D::DtDirect, tooMany);
            std::vector<Point3> three{Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0)};
            // The quad's indices are fixed at 0, 3, 1, 1, 3, 2, so with three points the first one
            // out of reach is 3.
            g.AddQuad(CDebug3D::DtDirect, three);
        });
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0].positions.size(), 65536u);
    EXPECT_EQ(batch[0].indices.back(), 65535u);
    // Each refusal is logged once, and with its own numbers, so the two can be told apart.
    EXPECT_EQ(m_log.CountContaining("E CDebug3D: 65537 vertices do not fit 16-bit indices; nothing drawn"), 1u);
    EXPECT_EQ(m_log.CountContaining("E CDebug3D: index 3 past the 3 vertices; nothing drawn"), 1u);
}
}  // namespace
