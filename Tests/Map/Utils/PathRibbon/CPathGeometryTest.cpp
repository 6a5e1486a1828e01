/*
 * Checks CPathGeometry::Create from refusal to finished vertices. Create completes the caller's
 * input, refuses what cannot be drawn, returns nothing while flat terrain is still loading, and
 * otherwise shares a ribbon from the manager or builds and stores a new one. The surface here is a
 * fake whose terrain can be switched off and which counts its lifts, so a test can tell a new flat
 * ribbon from a shared one. Flat, globe and single-point shapes are then checked vertex by vertex.
 */
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"

#include "Map/Source/Map/Utils/Path/CPathGeometryManager.h"

#include "MapReader/Source/MapReader/MapSignals.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Map::CPathGeometry;

// A flat map whose terrain stands 5 units high everywhere once it is loaded.
class TestSurface : public Map::IPathSurface
{
public:
    bool HeightsLoaded(const Library::LONGRECT& /*area*/) const override { return loaded; }
    float XFactor() const override { return xFactor; }
    void Lift(Renderer::CGeometryObject& /*object*/, Library::Point3* vertices, size_t count, size_t stride,
              float addHeight) const override
    {
        ++lifts;
        // The stride is in bytes, since each position is followed by the vertex's other
        // attributes; stepping by Point3 would land inside them.
        auto* bytes = reinterpret_cast<uint8_t*>(vertices);
        for (size_t i = 0; i < count; ++i)
            reinterpret_cast<Library::Point3*>(bytes + i * stride)->y += 5.0f + addHeight;
    }

    bool loaded = true;
    // Differs from 1 so that a result that depends on the factor shows it.
    float xFactor = 0.5f;
    // Mutable because Lift is const.
    mutable int lifts = 0;
};

// The input is left unprepared on purpose, as Create has to complete it.
CPathGeometryInput Input(const std::vector<LONGPOSITION>& positions, float width)
{
    CPathGeometryInput input(positions);
    input.SetWidth(width);
    return input;
}

// Even 32,769 points at 10 units apart span only about 3.3 degrees, so a refusal comes from their
// number and not from their coordinates.
std::vector<LONGPOSITION> LongLine(int32_t points)
{
    std::vector<LONGPOSITION> line;
    for (int32_t i = 0; i < points; ++i)
        line.emplace_back(i * 10, 0);
    return line;
}

class CPathGeometryTest : public testing::Test
{
protected:
    MapReader::MapSignals m_maps;
    Map::CPathGeometryManager m_ribbons{m_maps, Root::CSingleton<Library::CThreadPoolManager>::ref()};
    TestSurface m_surface;
};

TEST_F(CPathGeometryTest, NothingIsBuiltForAnInputThatCannotBeDrawn)
{
    // A single point can be drawn only as a dot, which takes both caps.
    CPathGeometryInput oneCap = Input({{0, 0}}, 2);
    oneCap.SetRoundEnd(true);
    // With both caps this would be a dot, so its position alone rules it out.
    CPathGeometryInput dotOffTheEarth = Input({{INT32_MIN, 0}}, 2);
    dotOffTheEarth.SetRoundBegin(true);
    dotOffTheEarth.SetRoundEnd(true);
    const struct
    {
        const char* name;
        CPathGeometryInput input;
    } cases[] = {
        {"no point", Input({}, 2)},
        {"one point", Input({{0, 0}}, 2)},
        {"one point, one cap", oneCap},
        {"a dot off the earth", dotOffTheEarth},
        {"a point repeated", Input({{0, 0}, {100, 0}, {100, 0}, {200, 0}}, 2)},
        {"width not a number", Input({{0, 0}, {100, 0}}, std::nanf(""))},
        {"no width", Input({{0, 0}, {100, 0}}, 0)},
        {"too long for 16-bit indices: 32,769 points of 2 vertices", Input(LongLine(32769), 2)},
    };
    // Copied because Create writes to its input.
    for (auto c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPathGeometry::Create(c.input, m_ribbons, m_surface), nullptr);
    }
    // Refused inputs leave no entry behind and never reach the terrain.
    EXPECT_EQ(m_ribbons.GetHoldersNum(), 0);
    EXPECT_EQ(m_surface.lifts, 0);
    // 32,768 points fill the indices exactly.
    CPathGeometryInput longest = Input(LongLine(32768), 2);
    // 32,768 * 2 = 65,536 vertices take the indices 0 to 65,535; one point more would need 65,537.
    ASSERT_NE(CPathGeometry::Create(longest, m_ribbons, m_surface), nullptr);
}

TEST_F(CPathGeometryTest, ARibbonIsBuiltOnceTheTerrainIsLoadedAndThenShared)
{
    CPathGeometryInput path = Input({{0, 0}, {100, 0}, {200, 0}}, 2);
    m_surface.loaded = false;
    // Waiting for terrain stores nothing, so the same call can simply be repeated later and then
    // succeeds.
    EXPECT_EQ(CPathGeometry::Create(path, m_ribbons, m_surface), nullptr);
    EXPECT_EQ(m_ribbons.GetHoldersNum(), 0);

    m_surface.loaded = true;
    CPathGeometry* ribbon = CPathGeometry::Create(path, m_ribbons, m_surface);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(path.GetPrevPoint().IsSet());  // the caller's input is completed in place
    // The same points, the width within its step: the same ribbon, not built again.
    CPathGeometryInput wider(std::vector<CPathPoint>{path.GetPoint(0), path.GetPoint(1), path.GetPoint(2)});
    // 2.05 falls in the same 0.1 step as 2.0.
    wider.SetWidth(2.05f);
    EXPECT_EQ(CPathGeometry::Create(wider, m_ribbons, m_surface), ribbon);
    // A second lift would mean that the ribbon was built again.
    EXPECT_EQ(m_surface.lifts, 1);
    // The same ends, count and width with another point between: a ribbon of its own shape.
    CPathGeometryInput bent(
        std::vector<CPathPoint>{path.GetPoint(0), {{100, 50}, path.GetPoint(1).distance}, path.GetPoint(2)});
    // The middle point keeps its old distance, so its position is all that differs.
    bent.SetWidth(2.0f);
    CPathGeometry* bentRibbon = CPathGeometry::Create(bent, m_ribbons, m_surface);
    ASSERT_NE(bentRibbon, nullptr);
    EXPECT_NE(bentRibbon, ribbon);
    EXPECT_EQ(m_surface.lifts, 2);
    // Terrain is never waited for on the globe.
    m_surface.loaded = false;
    // The globe flag is part of the key, so the same points make a third entry beside the flat and
    // the bent ribbon.
    path.SetOnGlobe(true);
    EXPECT_NE(CPathGeometry::Create(path, m_ribbons, m_surface), nullptr);
    EXPECT_EQ(m_ribbons.GetHoldersNum(), 3);
}

// (0, 0) ===== (100, 0) at the hover (50, 0): the vertices in map units around it, whatever the camera's x factor,
// raised onto the terrain, the object placed at the hover.
TEST_F(CPathGeometryTest, AFlatRibbonLiesOnTheTerrainAroundItsHover)
{
    CPathGeometryInput path = Input({{0, 0}, {100, 0}}, 2);
    path.SetAddHeight(1.5f);
    CPathGeometry* ribbon = CPathGeometry::Create(path, m_ribbons, m_surface);
    ASSERT_NE(ribbon, nullptr);
    const auto& vertices = ribbon->GetVertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Each point yields a pair of vertices half a width, here 1 unit, to either side, the left one
    // first: heading east, left is north, which is negative z. With the x factor of 0.5 applied, x
    // would be 25 instead of 50.
    const float xs[] = {-50, -50, 50, 50};
    const float zs[] = {-1, 1, -1, 1};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const Library::Point3 p = vertices[i].Get<0>();
        EXPECT_FLOAT_EQ(p.x, xs[i]);
        // Terrain 5 plus the added height of 1.5.
        EXPECT_FLOAT_EQ(p.y, 6.5f);
        EXPECT_FLOAT_EQ(p.z, zs[i]);
    }
    EXPECT_EQ(ribbon->GetIndices(), (std::vector<uint16_t>{0, 1, 2, 3}));
    // Elements 12 and 14 hold the x and z translation, which carries the vertices back from the
    // hover to the map.
    EXPECT_FLOAT_EQ(ribbon->m_matModel.m_m[12], 50.0f);
    EXPECT_FLOAT_EQ(ribbon->m_matModel.m_m[14], 0.0f);
    EXPECT_EQ(ribbon->GetTransformationType(), Renderer::CObject3D::TtCameraAndObjectPosition);
}

TEST_F(CPathGeometryTest, AGlobeRibbonLiesOnTheSphere)
{
    CPathGeometryInput path = Input({{1000000, 4000000}, {1010000, 4000000}}, 200);
    path.SetOnGlobe(true);
    path.SetRoundEnd(true);
    CPathGeometry* ribbon = CPathGeometry::Create(path, m_ribbons, m_surface);
    ASSERT_NE(ribbon, nullptr);
    // Two points give 4 vertices and the round end adds 20.
    ASSERT_EQ(ribbon->GetVertices().size(), 24u);
    // The edges and the cap are checked too: vertices merely offset in a flat plane would rise
    // above the radius of 5000.
    for (const auto& vertex : ribbon->GetVertices())
        EXPECT_NEAR(vertex.Get<0>().Length(), 5000.0f, 0.01f);
    EXPECT_EQ(m_surface.lifts, 0);
    // The vertices are already in globe coordinates, so no object position is applied.
    EXPECT_EQ(ribbon->GetTransformationType(), Renderer::CObject3D::TtCameraOnly);
}

TEST_F(CPathGeometryTest, ADotIsTwoCapsAroundOnePair)
{
    CPathGeometryInput dot = Input({{500, 500}}, 4);
    dot.SetRoundBegin(true);
    dot.SetRoundEnd(true);
    CPathGeometry* ribbon = CPathGeometry::Create(dot, m_ribbons, m_surface);
    ASSERT_NE(ribbon, nullptr);
    // One pair plus two caps of 20 vertices each.
    EXPECT_EQ(ribbon->GetVertices().size(), 42u);
    // A circle in the camera's space, so wider in map units of longitude.
    for (const auto& vertex : ribbon->GetVertices())
        EXPECT_LE(std::hypot(vertex.Get<0>().x * m_surface.xFactor, vertex.Get<0>().z), 2.0f + 1e-4f);
}
}  // namespace
