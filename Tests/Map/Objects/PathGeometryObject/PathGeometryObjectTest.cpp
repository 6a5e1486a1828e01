#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "Support/Log/CLogCapture.h"
#include "PathRibbons.h"
#include "TestPathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Map::CPathGeometryObject;
using Map::CPathVertexBuffer;
using MorvaTest::PathRibbons;
using MorvaTest::TestPathObject;

const Library::LONGPOSITION kOrigin(742000, 4373000);

// Vertices of each type in each buffer.
std::vector<std::vector<int32_t>> VerticesByBuffer(CPathGeometryObject& object)
{
    std::vector<std::vector<int32_t>> counts;
    for (size_t b = 0; b < object.GetPathVertexBufferCount(); ++b)
    {
        counts.emplace_back();
        for (size_t t = 0; t < object.GetTypeCount(); ++t)
            counts.back().push_back(object.GetPathVertexBuffer(b)->GetTypeVBInfo(t).vertexCount);
    }
    return counts;
}

// The triangles of a type in a buffer as the x and z of their corners, so that they compare whatever slots hold them.
std::vector<Library::Point3> TrianglesOf(CPathVertexBuffer& buffer, size_t type)
{
    const auto& info = buffer.GetTypeVBInfo(type);
    const std::vector<uint16_t>& indices = buffer.GetIndicesStream()->GetData();
    std::vector<Library::Point3> corners;
    for (int32_t i = info.firstIndex; i < info.firstIndex + info.indexCount; ++i)
    {
        const uint16_t v = indices[static_cast<size_t>(i)];
        corners.push_back(buffer.IsCompact() ? buffer.GetCompactStream()->GetData()[v].Get<0>()
                                             : buffer.GetDetailedStream()->GetData()[v].Get<0>());
    }
    return corners;
}

// 60,000 vertices in buffer 0, then ten paths of 1,000 (types 0..2 of 3):
//
//   buffer 0  [ type 0: 60,000 | type 1: 5 paths | type 2: 500 ]
//   buffer 1  [ type 1: 5 paths ]
//
// A path never splits, each call starts again at buffer 0, and a path larger than a buffer is left out.
TEST(PathGeometryObjectTest, PathsFillBuffersUpToTheVertexLimitWithoutSplitting)
{
    struct Call
    {
        size_t type;
        int paths;
        int32_t vertices;
    };
    struct Case
    {
        const char* name;
        std::vector<Call> calls;
        std::vector<std::vector<int32_t>> expected;
        size_t lastBytes;  // of the last call
    };
    const std::vector<Case> cases = {
        {"a type overflowing into a new buffer, a later one back in the first",
         {{0, 1, 60000}, {1, 10, 1000}, {2, 1, 500}},
         {{60000, 5000, 500}, {0, 5000, 0}},
         500 * 36 + 125 * 6 * 2},
        {"exactly a buffer", {{0, 1, 65536}}, {{65536, 0, 0}}, 65536 * 36 + 16384 * 6 * 2},
        {"one vertex over a full buffer opens another", {{0, 1, 65536}, {1, 1, 4}}, {{65536, 0, 0}, {0, 4, 0}}, 4 * 36 + 12},
        {"all remaining paths at once", {{2, 300, 8}}, {{0, 0, 2400}}, 2400 * 36 + 600 * 6 * 2},
        {"a path larger than a buffer left out", {{1, 1, 65540}, {1, 1, 4}}, {{0, 4, 0}}, 4 * 36 + 12},
        {"no paths still opens buffer 0", {{0, 0, 0}}, {{0, 0, 0}}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestPathObject object(3, /*compactLayout=*/true);
        size_t bytes = 0;
        for (const Call& call : c.calls)
        {
            PathRibbons ribbons;
            ribbons.AddPaths(call.paths, call.vertices);
            bytes = object.UpdateVertexBuffer(call.type, kOrigin, ribbons.View());
        }
        EXPECT_TRUE(object.HasAnyGeometry());
        EXPECT_EQ(VerticesByBuffer(object), c.expected);
        EXPECT_EQ(bytes, c.lastBytes);
        for (size_t b = 0; b < object.GetPathVertexBufferCount(); ++b)
        {
            CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(b);
            int first = 0;
            int last = -1;
            buffer.GetFirstLastUsedVertex(first, last);
            EXPECT_EQ(last + 1, buffer.GetVertexCount());
            EXPECT_LE(buffer.GetVertexCount(), CPathGeometryObject::kMaxBufferVertices);
        }
    }
}

// Index ranges run from the highest type down: appending type 3 after 1 and 5 gives [5 | 3 | 1], type 1 moved up;
// an empty type's range starts where the types above it end.
TEST(PathGeometryObjectTest, IndexRangesStayInDescendingTypeOrder)
{
    TestPathObject object(6, /*compactLayout=*/true);
    std::vector<PathRibbons> ribbons(6);
    for (const auto& [type, quads] : std::vector<std::pair<size_t, int>>{{1, 2}, {5, 3}, {3, 1}})
    {
        ribbons[type].AddPath(4 * quads);
        object.UpdateVertexBuffer(type, kOrigin, ribbons[type].View());
    }
    CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(0);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{36, 0}, {24, 12}, {24, 0}, {18, 6}, {18, 0}, {0, 18}};
    for (size_t t = 0; t < 6; ++t)
    {
        SCOPED_TRACE(t);
        EXPECT_EQ(buffer.GetTypeVBInfo(t).firstIndex, expected[t].first);
        EXPECT_EQ(buffer.GetTypeVBInfo(t).indexCount, expected[t].second);
    }
    EXPECT_EQ(buffer.GetIndexCount(), 36);
    // Each type's triangles still join its own quads, whatever their slots.
    for (const size_t t : {1u, 3u, 5u})
    {
        SCOPED_TRACE(t);
        TestPathObject alone(6, /*compactLayout=*/true);
        alone.UpdateVertexBuffer(t, kOrigin, ribbons[t].View());
        EXPECT_EQ(TrianglesOf(buffer, t), TrianglesOf(*alone.GetPathVertexBuffer(0), t));
    }
}

// The same caller indices give the same triangles in slot 0 and behind 60,000 vertices of another type.
TEST(PathGeometryObjectTest, IndicesFollowTheirBatchToItsSlot)
{
    for (const bool compact : {true, false})
    {
        SCOPED_TRACE(compact ? "compact" : "detailed");
        PathRibbons street;
        street.AddPaths(3, 8);
        TestPathObject empty(2, compact);
        empty.UpdateVertexBuffer(1, kOrigin, street.View());

        PathRibbons filler;
        filler.AddPath(60000);
        TestPathObject behind(2, compact);
        behind.UpdateVertexBuffer(0, kOrigin, filler.View());
        behind.UpdateVertexBuffer(1, kOrigin, street.View());
        EXPECT_EQ(TrianglesOf(*behind.GetPathVertexBuffer(0), 1), TrianglesOf(*empty.GetPathVertexBuffer(0), 1));
    }
}

// One quad on sloping ground: the terrain rises 1 per unit east and 10 per unit north.
//
//   1 ────── 3      z = +1
//   │ ribbon │
//   0 ────── 2      z = -1
//   x=0      x=1
TEST(PathGeometryObjectTest, TheDetailedLayoutLiftsCrossSectionsAndCarriesTheOppositeCorner)
{
    PathRibbons quad;
    quad.AddPath(4);
    quad.positions[2].y = 0.5f;  // a ribbon's own height adds to the terrain's
    quad.uvs[3].x = 2.5f;        // rounds half away from zero
    quad.directions[1] = Map::PdAgainstGeometry;
    int lookups = 0;
    TestPathObject object(4, /*compactLayout=*/false, [&lookups](int32_t x, int32_t y) {
        ++lookups;
        return static_cast<float>(x - kOrigin.lX) + 10.0f * static_cast<float>(y - kOrigin.lY);
    });
    EXPECT_EQ(object.UpdateVertexBuffer(2, kOrigin, quad.View()), 4u * 44u + 6u * 2u);
    EXPECT_EQ(lookups, 4);
    const auto& vertices = object.GetPathVertexBuffer(0)->GetDetailedStream()->GetData();
    // Lifted: corner 0 at z -1 is 10 up, corner 1 at z +1 is 10 down, corner 2 is 1 + 10 + 0.5, corner 3 is 1 - 10.
    const std::vector<Library::Point3> position0 = {{0, 10, -1}, {0, 10, 1}, {1, 11.5f, -1}, {1, 11.5f, 1}};
    const std::vector<Library::Point3> position1 = {{1, -9, 1}, {1, 11.5f, -1}, {0, -10, 1}, {0, 10, -1}};
    const std::vector<uint32_t> colours = {0x00000102, 0x00010202, 0x00020102, 0x00030102};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(vertices[i].Get<0>(), position0[i]);
        EXPECT_EQ(vertices[i].Get<1>(), position1[i]);
        EXPECT_EQ(vertices[i].Get<2>(), Library::Point2(0.0f, quad.vectors[i].z));
        EXPECT_EQ(vertices[i].Get<3>(), Library::Point2(quad.uvs[i].y, 4.0f));
        EXPECT_EQ(vertices[i].Get<4>(), colours[i]);
    }
}

TEST(PathGeometryObjectTest, TheCompactLayoutKeepsPositionsAndLooksUpNoTerrain)
{
    PathRibbons quad;
    quad.AddPath(4);
    quad.positions[1].y = 7.0f;
    quad.vectors[2] = {0.25f, 0.5f, 0.75f};
    quad.uvs[0].x = -1.5f;
    quad.uvs[1].x = std::nanf("");  // no number to round: byte 2 stays 0
    quad.uvs[2].x = 1e20f;          // beyond any integer: likewise
    int lookups = 0;
    TestPathObject object(11, /*compactLayout=*/true, [&lookups](int32_t, int32_t) {
        ++lookups;
        return 100.0f;
    });
    EXPECT_EQ(object.UpdateVertexBuffer(10, kOrigin, quad.View()), 4u * 36u + 6u * 2u);
    EXPECT_EQ(lookups, 0);
    const auto& vertices = object.GetPathVertexBuffer(0)->GetCompactStream()->GetData();
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(vertices[i].Get<0>(), quad.positions[i]);
        EXPECT_EQ(vertices[i].Get<1>(), quad.vectors[i]);
        EXPECT_EQ(vertices[i].Get<2>(), Library::Point2(quad.uvs[i].y, 4.0f));
    }
    // -1.5 rounds to -2, whose low byte is 0xFE.
    EXPECT_EQ(vertices[0].Get<3>(), 0x00FE010Au);
    EXPECT_EQ(vertices[1].Get<3>(), 0x0000010Au);
    EXPECT_EQ(vertices[2].Get<3>(), 0x0000010Au);
    const Renderer::StreamComponent* colour =
        object.GetPathVertexBuffer(0)->GetCompactStream()->GetComponent(Renderer::StreamComponent::UsColor0);
    ASSERT_NE(colour, nullptr);
    EXPECT_FALSE(colour->m_bNormalized);
}

// Room made before a tile's types are appended: the streams grow once, to what was reserved (not by 5 % at each
// type), and never past what the buffer being filled can take.
TEST(PathGeometryObjectTest, AReserveGrowsTheStreamsOnceForTheTypesThatFollow)
{
    for (const bool compact : {true, false})
    {
        SCOPED_TRACE(compact ? "compact" : "detailed");
        TestPathObject object(3, compact);
        object.ReserveGeometry(3 * 1000, 3 * 1500);
        CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(0);
        const auto data = [&] {
            return compact ? buffer.GetCompactStream()->GetElementCount()
                           : buffer.GetDetailedStream()->GetElementCount();
        };
        std::vector<uint32_t> sizes;
        for (size_t type = 0; type < 3; ++type)
        {
            PathRibbons ribbons;
            ribbons.AddPaths(1, 1000);
            object.UpdateVertexBuffer(type, kOrigin, ribbons.View());
            sizes.push_back(data());
            sizes.push_back(buffer.GetIndicesStream()->GetElementCount());
        }
        EXPECT_EQ(sizes, std::vector<uint32_t>({3000, 4500, 3000, 4500, 3000, 4500}));

        // A reserve past the buffer takes what it has room for, with the indices' share of it.
        TestPathObject large(1, compact);
        PathRibbons first;
        first.AddPaths(1, 36);
        large.UpdateVertexBuffer(0, kOrigin, first.View());
        large.ReserveGeometry(131000, 131000 / 4 * 6);
        PathRibbons more;
        more.AddPaths(1, 4);
        large.UpdateVertexBuffer(0, kOrigin, more.View());
        CPathVertexBuffer& filled = *large.GetPathVertexBuffer(0);
        EXPECT_EQ(compact ? filled.GetCompactStream()->GetElementCount()
                          : filled.GetDetailedStream()->GetElementCount(),
                  65536u);
        EXPECT_EQ(filled.GetIndicesStream()->GetElementCount(), 54u + 98250u);  // 54 + 65,500 × 196,500 / 131,000
    }
}

TEST(PathGeometryObjectTest, CommitUploadsTheChangesAndDiscardFreesTheLocalCopiesOnce)
{
    for (const bool compact : {true, false})
    {
        SCOPED_TRACE(compact ? "compact" : "detailed");
        PathRibbons ribbons;
        ribbons.AddPaths(2, 40000);
        TestPathObject object(1, compact);
        object.UpdateVertexBuffer(0, kOrigin, ribbons.View());
        ASSERT_EQ(object.GetPathVertexBufferCount(), 2u);
        const int32_t before = object.GetSize(Library::CResource::MtMem);
        EXPECT_GE(before, 80000 * (compact ? 36 : 44));

        object.CommitChangedGeometry(/*discardAfterUpload=*/false);
        for (size_t b = 0; b < 2; ++b)
        {
            CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(b);
            EXPECT_FALSE(buffer.GetIndicesStream()->GetChangedRange().m_bSet);
            EXPECT_FALSE(buffer.IsDiscarded());
        }
        const size_t freed = object.DiscardLocalGeometry();
        EXPECT_EQ(freed, static_cast<size_t>(before - object.GetSize(Library::CResource::MtMem)));
        EXPECT_GT(freed, 0u);
        EXPECT_TRUE(object.GetPathVertexBuffer(0)->IsDiscarded());
        EXPECT_EQ(object.DiscardLocalGeometry(), 0u);
    }
}

// Arrays a ribbon builder must never hand over refuse their whole type: nothing written, one Error line.
TEST(PathGeometryObjectTest, GeometryThatDisagreesWithItselfIsRefused)
{
    struct Case
    {
        const char* name;
        void (*spoil)(PathRibbons&);
        bool compact;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a value short", [](PathRibbons& r) { r.values.pop_back(); }, true, "per-vertex arrays of different lengths"},
        {"a gap between paths", [](PathRibbons& r) { r.paths[1].firstVertex += 4; }, true,
         "paths that do not follow one another"},
        {"a path past the vertices", [](PathRibbons& r) { r.paths[1].vertexCount += 4; }, true,
         "a path beyond the arrays"},
        {"an index into the next path", [](PathRibbons& r) { r.indices[5] = 9; }, true, "an index outside its path"},
        {"vertices no path covers", [](PathRibbons& r) { r.paths.pop_back(); }, true, "arrays longer than their paths"},
        {"a path of a broken quad", [](PathRibbons& r) { r.paths[0].vertexCount = 6, r.paths[1].firstVertex = 6,
                                                          r.paths[1].vertexCount = 2; }, false,
         "a path that is not made of quads"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PathRibbons ribbons;
        ribbons.AddPaths(2, 4);
        c.spoil(ribbons);
        TestPathObject object(2, c.compact);
        CLogCapture log;
        EXPECT_EQ(object.UpdateVertexBuffer(1, kOrigin, ribbons.View()), 0u);
        EXPECT_EQ(log.CountContaining(c.logged), 1u);
        EXPECT_EQ(object.GetPathVertexBuffer(0)->GetVertexCount(), 0);
        EXPECT_EQ(object.GetPathVertexBuffer(0)->GetIndexCount(), 0);
    }
    PathRibbons ribbons;
    ribbons.AddPath(4);
    TestPathObject object(2, true);
    CLogCapture log;
    EXPECT_EQ(object.UpdateVertexBuffer(2, kOrigin, ribbons.View()), 0u);
    EXPECT_EQ(log.CountContaining("Path type 2 out of bounds [0, 2]"), 1u);
}
}  // namespace
