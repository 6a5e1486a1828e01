// The borders of every built extract read back from its world map through the engine's map reader, against the
// extract read by libosmium alone: at level 0 every point of every outer way of the extract's country and state
// boundaries is a vertex of a border of its kind, and at every level each border lies on the extract's lines, its
// tile is a cell of the level's grid holding it, and no point of the extract is further from the level's borders
// than its thinning allows.
#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Output/WorldBorders.h"
#include "MapReader/Source/MapReader/MapObjects/BorderTile.h"

#include "Support/AreaReference/OsmBorders.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace
{
namespace Ref = MorvaTest::AreaReference;

// One border line as the engine returned it. The type is 0 for a country and 1 for a state, the
// numbering TypeOf gives the extract's lines; the points are whole map units kept as doubles for
// the distance arithmetic.
struct ReadBorder
{
    int type = 0;
    Library::LONGRECT tile;
    std::vector<Ref::Point> points;
};

// A timeout is recorded with EXPECT because the ASSERT macros return without a value and cannot be
// used in a function that returns one.
template <class T> T Take(Library::CFuture<T> future)
{
    EXPECT_EQ(future.WaitFor(std::chrono::minutes(1)), Library::EFutureStatus::Ready);
    return future.GetValue();
}

// Projects p onto the segment and clamps to its ends. For a (0, 0), b (10, 0) and p (13, 4) the
// fraction 1.3 becomes 1, and the distance is hypot(3, 4) = 5.
double SegmentDistance(const Ref::Point& p, const Ref::Point& a, const Ref::Point& b)
{
    const double dx = b[0] - a[0];
    const double dy = b[1] - a[1];
    // The squared length, so dividing the dot product by it gives the fraction along the segment
    // without a root. Two equal points give 0, and the distance is then the one to a.
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

// Works on the extract's lines and the map's borders alike, as it needs only their points. Without
// any segment to measure the result stays infinite, which fails the upper limits the test sets.
template <class LINES> double DistanceToLines(const Ref::Point& p, const LINES& lines)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& line : lines)
        for (size_t i = 0; i + 1 < line.points.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, line.points[i], line.points[i + 1]));
    return nearest;
}

class ExtractBordersTest : public MorvaTest::EngineFixture,
                           public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Read before the maps are copied, so that an extract without boundaries loads no world
        // map. The test repeats the check for an empty list and returns before it calls
        // MapBorders.
        m_extract = Ref::ReadOsmBorders(MorvaTest::ExtractFile(GetParam()).string());
        if (m_extract.empty())
            return;
        MorvaTest::CopyBuiltMaps(GetParam(), m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("wcl")}));
    }

    // Asks the engine for the box around all the extract's points and walks each tile's lines
    // until GetNext gives null. Each line keeps its tile's area, which the test checks against the
    // level's grid.
    std::vector<ReadBorder> MapBorders(int lod) const
    {
        Library::LONGRECT box;
        for (const Ref::OsmBorder& border : m_extract)
            for (const Ref::Point& p : border.points)
                box.Grow(static_cast<int32_t>(std::lround(p[0])), static_cast<int32_t>(std::lround(p[1])));
        std::vector<ReadBorder> borders;
        auto tiles = Take(Facade().GetBorders(box, MapReader::Lod(lod)));
        for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
        {
            EXPECT_EQ(tile->GetLod(), MapReader::Lod(lod));
            auto lines = Take(tile->GetData());
            for (auto line = lines->GetNext(); line; line = lines->GetNext())
            {
                ReadBorder read{line->GetType(), tile->GetArea(), {}};
                // The vertices are taken as absolute positions, with no tile origin added, and are
                // compared directly with the extract's points.
                for (const Library::LONGPOSITION& p : line->GetVertices())
                    read.points.push_back({static_cast<double>(p.lX), static_cast<double>(p.lY)});
                borders.push_back(std::move(read));
            }
        }
        return borders;
    }

    // A way of a country's boundary is a country border, though a state's boundary shares it.
    int TypeOf(const Ref::OsmBorder& border) const
    {
        // Looks through all entries for the same way at level 2. A way listed at levels 2 and 4
        // gives 0 for both entries; one listed only at level 4 gives 1.
        const bool country = std::any_of(m_extract.begin(), m_extract.end(),
                                         [&border](const Ref::OsmBorder& other)
                                         { return other.way == border.way && other.adminLevel == 2; });
        return country ? 0 : 1;
    }

    std::vector<Ref::OsmBorder> m_extract;
};

TEST_P(ExtractBordersTest, EveryBoundaryWayOfTheExtractIsABorderOfTheWorldMapAtEveryLevel)
{
    const std::filesystem::path world = MorvaTest::ExtractMapsFolder(GetParam().name) / "wcl";
    if (m_extract.empty())
    {
        std::printf("%s: no country or state boundary in the extract\n", GetParam().name);
        EXPECT_FALSE(std::filesystem::exists(world));
        return;
    }
    for (const MapBuilder::BorderLevel& level : MapBuilder::kBorderLevels)
    {
        SCOPED_TRACE(level.lod);
        const std::vector<ReadBorder> borders = MapBorders(level.lod);
        // Without borders the loop over them would check nothing and pass.
        ASSERT_FALSE(borders.empty());
        // Keyed by type as well as position, so a state border's vertex cannot stand in for a
        // missing country one.
        std::set<std::tuple<int, int32_t, int32_t>> vertices;
        for (const ReadBorder& border : borders)
        {
            const Library::LONGRECT& tile = border.tile;
            // With a cell size of 1000, a tile from 3000 to 4000 passes, while one from 3500 to
            // 4500 has the right width but fails the remainder check.
            EXPECT_EQ(tile.lRight - tile.lLeft, level.cellSize);
            EXPECT_EQ(tile.lLeft % level.cellSize, 0);
            EXPECT_EQ(tile.lBottom % level.cellSize, 0);
            for (const Ref::Point& p : border.points)
            {
                EXPECT_TRUE(tile.IsPointInside(static_cast<int32_t>(p[0]), static_cast<int32_t>(p[1])));
                // Cut at a cell's edge or between two points: on the line, to the map's unit.
                EXPECT_LE(DistanceToLines(p, m_extract), 1.5);
                vertices.emplace(border.type, static_cast<int32_t>(p[0]), static_cast<int32_t>(p[1]));
            }
        }
        double furthest = 0;
        size_t points = 0;
        for (const Ref::OsmBorder& line : m_extract)
        {
            const int type = TypeOf(line);
            // Distances are taken only to borders of the line's own type. If the map has none of
            // that type, the distance is infinite and the level fails.
            std::vector<ReadBorder> ofType;
            std::copy_if(borders.begin(), borders.end(), std::back_inserter(ofType),
                         [type](const ReadBorder& border) { return border.type == type; });
            for (const Ref::Point& p : line.points)
            {
                ++points;
                furthest = std::max(furthest, DistanceToLines(p, ofType));
                // Only level 0 must keep every point exactly. Rounding matters here: 742099.6 has
                // to be looked up as 742100, where a plain cast would give 742099.
                if (level.lod == 0)
                    EXPECT_TRUE(vertices.count(
                        {type, static_cast<int32_t>(std::lround(p[0])), static_cast<int32_t>(std::lround(p[1]))}))
                        << "way " << line.way << " at " << p[0] << ", " << p[1];
            }
        }
        std::printf("%s level %d: %zu borders, %zu points of %zu lines at most %.1f units off\n", GetParam().name,
                    level.lod, borders.size(), points, m_extract.size(), furthest);
        // One check per level on the worst point. The 1.5 units added to the tolerance are the
        // same allowance as for the map's own points above.
        EXPECT_LE(furthest, level.tolerance + 1.5);
    }
}
INSTANTIATE_TEST_SUITE_P(Extracts, ExtractBordersTest, ::testing::ValuesIn(MorvaTest::kBuiltExtracts),
                         [](const ::testing::TestParamInfo<MorvaTest::BuiltExtract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace
