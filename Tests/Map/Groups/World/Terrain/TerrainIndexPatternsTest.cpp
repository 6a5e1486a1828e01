#include "Map/Source/Map/Groups/World/Terrain/TerrainIndexPatterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace
{
using Map::TerrainIndexPatterns;

constexpr int kSide = 33;  // vertices a side
constexpr int kQuads = kSide - 1;

struct Vertex
{
    int column;
    int row;
};

Vertex VertexOf(uint16_t index)
{
    return {index % kSide, index / kSide};
}

// Twice the signed area, with rows growing southward.
long long Cross(Vertex a, Vertex b, Vertex c)
{
    return static_cast<long long>(b.column - a.column) * (c.row - a.row) -
           static_cast<long long>(b.row - a.row) * (c.column - a.column);
}

struct Triangle
{
    Vertex a, b, c;
};

// The strip's triangles that have an area, each in the strip's winding (every second one turned back).
std::vector<Triangle> TrianglesOf(const TerrainIndexPatterns& patterns, int level, int type, int& windings)
{
    std::vector<Triangle> triangles;
    std::set<int> signs;
    const uint16_t* strip = patterns.indices.data() + patterns.offset[level][type];
    for (int k = 0; k + 2 < patterns.size[level][type]; ++k)
    {
        Vertex a = VertexOf(strip[k]);
        Vertex b = VertexOf(strip[k + 1]);
        const Vertex c = VertexOf(strip[k + 2]);
        if (k % 2 == 1)
            std::swap(a, b);
        const long long area = Cross(a, b, c);
        if (area == 0)
            continue;
        signs.insert(area > 0 ? 1 : -1);
        triangles.push_back({a, b, c});
    }
    windings = static_cast<int>(signs.size());
    return triangles;
}

bool Inside(const Triangle& t, double x, double y)
{
    const auto side = [x, y](Vertex p, Vertex q)
    { return (q.column - p.column) * (y - p.row) - (q.row - p.row) * (x - p.column); };
    const double u = side(t.a, t.b);
    const double v = side(t.b, t.c);
    const double w = side(t.c, t.a);
    return (u > 0 && v > 0 && w > 0) || (u < 0 && v < 0 && w < 0);
}

// The edges of one triangle only: the pattern's outline.
std::set<std::pair<int, int>> OutlineOf(const std::vector<Triangle>& triangles)
{
    std::map<std::pair<int, int>, int> uses;
    const auto index = [](Vertex v) { return v.row * kSide + v.column; };
    for (const Triangle& t : triangles)
        for (const auto& [p, q] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}})
            ++uses[std::minmax(index(p), index(q))];
    std::set<std::pair<int, int>> outline;
    for (const auto& [edge, count] : uses)
        if (count == 1)
            outline.insert(edge);
    return outline;
}

// The outline of a cell whose edges are cut every `top` … `left` vertices (row 0 north, column 0 west).
std::set<std::pair<int, int>> ExpectedOutline(int top, int right, int bottom, int left)
{
    std::set<std::pair<int, int>> outline;
    const auto index = [](int column, int row) { return row * kSide + column; };
    for (int c = 0; c < kQuads; c += top)
        outline.insert(std::minmax(index(c, 0), index(c + top, 0)));
    for (int r = 0; r < kQuads; r += right)
        outline.insert(std::minmax(index(kQuads, r), index(kQuads, r + right)));
    for (int c = 0; c < kQuads; c += bottom)
        outline.insert(std::minmax(index(c, kQuads), index(c + bottom, kQuads)));
    for (int r = 0; r < kQuads; r += left)
        outline.insert(std::minmax(index(0, r), index(0, r + left)));
    return outline;
}

TEST(TerrainIndexPatternsTest, PatternSizesAndPlacesInTheSharedList)
{
    const TerrainIndexPatterns patterns(kSide);
    const int sizes[3][16] = {
        {2175, 2207, 2211, 2241, 2205, 2237, 2239, 2269, 2209, 2239, 2245, 2273, 2237, 2267, 2271, 2299},
        {575, 591, 595, 609, 589, 605, 607, 621, 593, 607, 613, 625, 605, 619, 623, 635},
        {159, 167, 171, 177, 165, 173, 175, 181, 169, 175, 181, 185, 173, 179, 183, 187}};
    for (int level = 0; level < 3; ++level)
        for (int type = 0; type < 16; ++type)
            EXPECT_EQ(patterns.size[level][type], sizes[level][type]) << "level " << level << " type " << type;
    EXPECT_EQ(patterns.offset[1][0], 35824);
    EXPECT_EQ(patterns.offset[2][0], 45536);
    EXPECT_EQ(patterns.offset[3][0], 48336);
    EXPECT_EQ(patterns.size[3][0], 47);
    EXPECT_EQ(patterns.offset[0][9], 19993);  // north and west stitched
    EXPECT_EQ(patterns.indices.size(), 48383u);

    // Too few vertices for the coarsest level: it draws nothing; a type beyond the 16 appends nothing.
    EXPECT_EQ(TerrainIndexPatterns(5).size[3][0], 0);
    std::vector<uint16_t> none;
    Map::CIndexGenerator(kSide, none).GenerateIndices(0, static_cast<Map::ECellBorderType>(16));
    EXPECT_TRUE(none.empty());
}

// Every pattern, read as one strip, covers the cell once with triangles of one winding, and its outline has every
// vertex of its level along a free edge and every second one along a stitched edge: exactly the outline of the
// neighbour one level coarser there, so the two cells meet without a crack.
TEST(TerrainIndexPatternsTest, EveryPatternCoversTheCellOnceAndMeetsItsCoarserNeighbours)
{
    const TerrainIndexPatterns patterns(kSide);
    for (int level = 0; level < TerrainIndexPatterns::kLevels; ++level)
    {
        const int types = level == TerrainIndexPatterns::kCoarsestLevel ? 1 : 16;
        for (int type = 0; type < types; ++type)
        {
            SCOPED_TRACE(testing::Message() << "level " << level << " type " << type);
            int windings = 0;
            const std::vector<Triangle> triangles = TrianglesOf(patterns, level, type, windings);
            EXPECT_EQ(windings, 1);
            long long area = 0;
            for (const Triangle& t : triangles)
                area += std::abs(Cross(t.a, t.b, t.c));
            EXPECT_EQ(area, 2LL * kQuads * kQuads);
            // Two points inside each finest quad, one on each side of its diagonal, each inside one triangle.
            std::vector<int> covers(2 * kQuads * kQuads, 0);
            for (const Triangle& t : triangles)
            {
                const int left = std::min({t.a.column, t.b.column, t.c.column});
                const int right = std::max({t.a.column, t.b.column, t.c.column});
                const int top = std::min({t.a.row, t.b.row, t.c.row});
                const int bottom = std::max({t.a.row, t.b.row, t.c.row});
                for (int row = top; row < bottom; ++row)
                    for (int column = left; column < right; ++column)
                        for (int half = 0; half < 2; ++half)
                        {
                            const double dx = half == 0 ? 0.31 : 0.73;
                            const double dy = half == 0 ? 0.57 : 0.19;
                            if (Inside(t, column + dx, row + dy))
                                ++covers[2 * (row * kQuads + column) + half];
                        }
            }
            const auto uncovered = std::count_if(covers.begin(), covers.end(), [](int count) { return count != 1; });
            EXPECT_EQ(uncovered, 0);

            const int own = 1 << level;
            const auto cut = [own, type](int bit) { return (type & bit) != 0 ? 2 * own : own; };
            EXPECT_EQ(OutlineOf(triangles),
                      ExpectedOutline(cut(Map::CbtTop), cut(Map::CbtRight), cut(Map::CbtBottom), cut(Map::CbtLeft)));
        }
    }
}
}  // namespace
