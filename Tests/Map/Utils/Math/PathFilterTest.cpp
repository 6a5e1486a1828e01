#include "Map/Source/Map/Utils/Math/PathFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Points = std::vector<LONGPOSITION>;

TEST(PathFilterTest, ThinningKeepsThePointsFartherThanTheToleranceFromTheirChord)
{
    const struct
    {
        const char* name;
        Points in;
        float tolerance;
        Points out;
    } cases[] = {
        {"empty", {}, 1, {}},
        {"one point, twice", {{5, 5}}, 1, {{5, 5}, {5, 5}}},
        {"two points", {{0, 0}, {100, 0}}, 1000, {{0, 0}, {100, 0}}},
        {"10 off, tolerance 5", {{0, 0}, {50, 10}, {100, 0}}, 5, {{0, 0}, {50, 10}, {100, 0}}},
        {"10 off, tolerance 10", {{0, 0}, {50, 10}, {100, 0}}, 10, {{0, 0}, {100, 0}}},
        {"10 off, tolerance 20", {{0, 0}, {50, 10}, {100, 0}}, 20, {{0, 0}, {100, 0}}},
        {"tolerance 0 drops what lies on its chord",
         {{0, 0}, {50, 0}, {100, 0}, {100, 50}},
         0,
         {{0, 0}, {100, 0}, {100, 50}}},
        // Two points 10 off the chord: the first splits, and the second is then 3.3 off its own chord.
        {"equal distances, the lower index splits",
         {{0, 0}, {40, 10}, {60, 10}, {100, 0}},
         5,
         {{0, 0}, {40, 10}, {100, 0}}},
        // A ring measured against its chord as a segment keeps its shape rather than collapsing to its ends.
        {"a closed ring",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
         5,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        // A road that turns back keeps its turning point, which lies on the line through its ends.
        {"out and back", {{0, 0}, {100, 0}, {50, 0}}, 5, {{0, 0}, {100, 0}, {50, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Points out{{9, 9}};
        PathFilter::SimplifyPolyline(c.in, out, c.tolerance);
        EXPECT_EQ(out, c.out);
    }
}

// A plain recursive Douglas-Peucker over the same planar measure: the positions' units, the longitude shortened by
// the cosine of the first point's latitude, distances from the chord as a segment.
struct PlainDouglasPeucker
{
    const Points& in;
    double xScale;
    std::vector<bool> kept;

    double Distance(size_t p, size_t a, size_t b) const
    {
        const double ax = in[a].lX * xScale, ay = in[a].lY;
        const double bx = in[b].lX * xScale - ax, by = in[b].lY - ay;
        const double px = in[p].lX * xScale - ax, py = in[p].lY - ay;
        const double lengthSquared = bx * bx + by * by;
        const double t = lengthSquared > 0 ? std::clamp((px * bx + py * by) / lengthSquared, 0.0, 1.0) : 0.0;
        return std::hypot(px - t * bx, py - t * by);
    }
    void Run(size_t a, size_t b, double tolerance)
    {
        size_t farthest = a;
        double distance = tolerance;
        for (size_t p = a + 1; p < b; ++p)
        {
            if (Distance(p, a, b) > distance)
            {
                distance = Distance(p, a, b);
                farthest = p;
            }
        }
        if (farthest == a)
            return;
        kept[farthest] = true;
        Run(a, farthest, tolerance);
        Run(farthest, b, tolerance);
    }
};

TEST(PathFilterTest, ThinningAgreesWithAPlainDouglasPeucker)
{
    std::mt19937 random(104);
    std::uniform_int_distribution<int32_t> step(-300, 300);
    std::uniform_real_distribution<float> tolerance(0.5f, 80.0f);
    for (int round = 0; round < 200; ++round)
    {
        Points walk{{742000, 4373000 + 50000 * (round % 40)}};
        for (int i = 0; i < 150; ++i)
            walk.push_back({walk.back().lX + step(random), walk.back().lY + step(random)});
        const float tol = tolerance(random);
        SCOPED_TRACE(testing::Message() << "round " << round << ", tolerance " << tol);

        Points thinned;
        PathFilter::SimplifyPolyline(walk, thinned, tol);
        PlainDouglasPeucker reference{walk, std::cos(walk.front().lY * 1e-5 * 3.14159265358979323846 / 180.0),
                                      std::vector<bool>(walk.size(), false)};
        reference.kept.front() = reference.kept.back() = true;
        reference.Run(0, walk.size() - 1, tol);
        Points expected;
        for (size_t i = 0; i < walk.size(); ++i)
        {
            if (reference.kept[i])
                expected.push_back(walk[i]);
        }
        EXPECT_EQ(thinned.size(), expected.size());
        EXPECT_EQ(thinned, expected);

        // No point dropped lies farther than the tolerance from the kept polyline between its neighbours kept.
        double deviation = 0.0;
        size_t kept = 0;
        for (size_t i = 0; i < walk.size(); ++i)
        {
            if (reference.kept[i])
            {
                kept = i;
                continue;
            }
            const size_t next = static_cast<size_t>(
                std::find(reference.kept.begin() + static_cast<long>(i), reference.kept.end(), true) -
                reference.kept.begin());
            deviation = std::max(deviation, reference.Distance(i, kept, next));
        }
        EXPECT_LE(deviation, tol);
    }
}

// Cut lines x = 240k, y = 240k and x - y = 240k: (0, 0) -> (1000, 0) crosses the verticals and the diagonals at the
// same points; path points take their distances in whole metres.
TEST(PathFilterTest, PathPointsAreCutAtTheGridWithTheirDistances)
{
    using Cutter = Map::CRoadCutTemplate<CPathPoint>;
    std::vector<CPathPoint> out;
    Cutter::CutLine({{0, 0}, 0.0}, {{1000, 0}, 100.7}, out);
    EXPECT_EQ(out, (std::vector<CPathPoint>{{{0, 0}, 0.0},
                                            {{240, 0}, 24.0},
                                            {{480, 0}, 48.0},
                                            {{720, 0}, 72.0},
                                            {{960, 0}, 96.0},
                                            {{1000, 0}, 100.7}}));
    // The next segment shares the joint; a segment that stays put at another distance still adds its end.
    Cutter::CutLine({{1000, 0}, 100.7}, {{1000, 0}, 130.0}, out);
    EXPECT_EQ(out.size(), 7u);
    EXPECT_EQ(out.back(), (CPathPoint{{1000, 0}, 130.0}));

    const struct
    {
        const char* name;
        LONGPOSITION from, to;
        std::vector<LONGPOSITION> out;
    } cases[] = {
        {"along x", {0, 0}, {1000, 0}, {{0, 0}, {240, 0}, {480, 0}, {720, 0}, {960, 0}, {1000, 0}}},
        {"no line crossed", {100, 100}, {110, 103}, {{100, 100}, {110, 103}}},
        {"a short segment", {0, 0}, {4, 0}, {{0, 0}, {4, 0}}},
        {"a crossing 5 from the end gives way to it", {0, 0}, {245, 0}, {{0, 0}, {245, 0}}},
        {"a crossing 6 from the end stays", {0, 0}, {246, 0}, {{0, 0}, {240, 0}, {246, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<LONGPOSITION> positions;
        Map::CRoadCutTemplate<LONGPOSITION>::CutLine(c.from, c.to, positions);
        EXPECT_EQ(positions, c.out);
    }
}

TEST(PathFilterTest, ThinAndCutAppendsTheDrapedPolyline)
{
    // (0, 0) --- (250, 1) --- (500, 0): the middle point lies 1 unit off its chord; the crossing at x = 480 keeps
    // y = 1, the offset -0.92 truncated towards zero.
    const std::vector<CPathPoint> line{{{0, 0}, 0.0}, {{250, 1}, 25.0}, {{500, 0}, 50.0}};
    const struct
    {
        const char* name;
        float tolerance;
        std::vector<LONGPOSITION> out;
    } cases[] = {
        {"tolerance 0: cut as it is", 0.0f, {{0, 0}, {240, 0}, {250, 1}, {480, 1}, {500, 0}}},
        {"tolerance 0.1: the middle point stays", 0.1f, {{0, 0}, {240, 0}, {250, 1}, {480, 1}, {500, 0}}},
        {"tolerance 2: thinned first", 2.0f, {{0, 0}, {240, 0}, {480, 0}, {500, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<CPathPoint> out{{{-5, 0}, -1.0}};
        PathFilter::SimplifyPolylineAndCut(line, out, c.tolerance);
        ASSERT_EQ(out.size(), c.out.size() + 1);
        EXPECT_EQ(out.front(), (CPathPoint{{-5, 0}, -1.0}));
        for (size_t i = 0; i < c.out.size(); ++i)
            EXPECT_EQ(out[i + 1].position, c.out[i]) << i;
    }
    std::vector<CPathPoint> none;
    PathFilter::SimplifyPolylineAndCut(std::vector<CPathPoint>{{{0, 0}, 0.0}}, none, 1.0f);
    EXPECT_TRUE(none.empty());
}
}  // namespace
