#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Renderer/Source/Terrain/CHeightmapCellImage.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Renderer/Resources/EngineThreadTest.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/Threads/WaitUntil.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace
{
using Library::LONGRECT;
using MorvaTest::PlaneTerrain;

constexpr int32_t kCell = 16 * 240;  // the extent of a level-0 cell of 16 samples

//   4235520 +-----+-----+-----+      "aut": 3 × 3 cells of 16 × 16 samples, a plane rising 3 a sample east and
//           |     |     |     |      2 a sample north from 100 at the south-west corner
//           +-----+-----+-----+
//           |     |  M  |     |      M: the middle cell, origin (157440, 4227840)
//           +-----+-----+-----+
//           |     |     |     |
//   4224000 +-----+-----+-----+
//        153600            165120
const PlaneTerrain kAustria{"aut", 16, 40 * kCell, 1100 * kCell, 3, 3};

class HeightmapTest : public MorvaTest::MapManagerFixture
{
protected:
    HeightmapTest()
    {
        OnEngine([this] { m_cells.emplace(m_engine.Pool()); });
    }
    ~HeightmapTest() override
    {
        OnEngine([this] { m_cells.reset(); });
    }
    void TearDown() override
    {
        OnEngine([this] { m_terrain.reset(); });
        MorvaTest::MapManagerFixture::TearDown();
    }

    void OnEngine(const std::function<void()>& work) const { m_engine.OnEngine(work); }

    void Load(const std::vector<PlaneTerrain>& planes)
    {
        std::vector<Library::CIso> codes;
        for (const PlaneTerrain& plane : planes)
        {
            Write(MorvaTest::PlaneTerrainFolder(plane));
            codes.emplace_back(plane.code.c_str());
        }
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), codes));
        if (!m_terrain)
            m_terrain = std::make_unique<C3DMapHeightmap>(*m_cells, m_manager->Facade(), m_manager->m_signals);
    }

    // Hands every finished load over, as the engine's synchronisation of the resource managers does.
    void SyncLoads()
    {
        ASSERT_TRUE(WaitUntil(
            [&]
            {
                m_cells->Sync();
                return m_cells->GetPendingObjectsCount() == 0;
            }));
    }

    // The height once the cell is in memory.
    float HeightAt(int32_t x, int32_t y)
    {
        if (const float z = m_terrain->GetHeight(x, y); z != C3DMapHeightmap::kNotLoaded)
            return z;
        SyncLoads();
        return m_terrain->GetHeight(x, y);
    }

    // The cell with that origin once loaded.
    const CHeightmapCellImage* Cell(int32_t x, int32_t y)
    {
        m_terrain->LoadCell(x, y, 0);
        SyncLoads();
        Library::ResPtr<Library::CImage> cell = m_terrain->LoadCell(x, y, 0);
        return static_cast<const CHeightmapCellImage*>(cell.GetHolder()->GetResource());
    }

    // The common pool, and the thread the cells and the terrain belong to.
    const RendererTest::EngineThread m_engine;
    std::optional<CHeightmapManager> m_cells;
    std::unique_ptr<C3DMapHeightmap> m_terrain;
};

TEST_F(HeightmapTest, HeightsOfAPlaneAtSamplesEdgesAndSeededPoints)
{
    OnEngine(
        [&]
        {
            Load({kAustria});
            const PlaneTerrain& plane = kAustria;
            EXPECT_EQ(m_terrain->GetHeight(plane.left + 5000, plane.bottom + 5000), C3DMapHeightmap::kNotLoaded);
            SyncLoads();

            struct Case
            {
                const char* name;
                int32_t x;
                int32_t y;
            };
            const Case cases[] = {
                {"a sample", plane.left + kCell + 3 * 240, plane.bottom + kCell + 7 * 240},
                {"on the south edge of the middle cell: the cell south of it", plane.left + kCell + 500,
                 plane.bottom + kCell},
                {"on the west edge of the middle cell: that cell", plane.left + kCell, plane.bottom + kCell + 1000},
                {"on the diagonal of a square (second triangle)", plane.left + kCell + 120,
                 plane.bottom + kCell + 240 - 120},
                {"the north-west corner of the map's last sample square", plane.Right() - 240, plane.bottom + 240},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.name);
                EXPECT_NEAR(HeightAt(c.x, c.y), plane.Height(c.x, c.y), 1e-3);
            }
            EXPECT_EQ(
                m_terrain->GetHeightAligned(plane.left + kCell + 3 * 240 + 100, plane.bottom + kCell + 7 * 240 - 100),
                plane.Height(plane.left + kCell + 3 * 240, plane.bottom + kCell + 7 * 240));

            // Where all four samples of a square are the map's: west of its last column and north of its last row.
            std::mt19937 random(31108);
            std::uniform_int_distribution<int32_t> xs(plane.left, plane.Right() - 241);
            std::uniform_int_distribution<int32_t> ys(plane.bottom + 241, plane.Top());
            for (int i = 0; i < 500; ++i)
            {
                const int32_t x = xs(random);
                const int32_t y = ys(random);
                ASSERT_NEAR(HeightAt(x, y), plane.Height(x, y), 2e-3) << x << ", " << y;
            }

            // Outside every map: an empty cell, height 0.
            EXPECT_EQ(HeightAt(plane.Right() + 10 * kCell, plane.bottom), 0.0f);
        });
}

// A cell's range covers its border from the neighbours (samples counted from the map's south-west corner): the
// middle cell, samples 16..31 × 17..32, runs from its west neighbour's last column (15, rows 17..32) to its east
// neighbour's first one (32); the whole map from sample (0, 1) to (47, 48), its outer borders copied from its own
// edges.
TEST_F(HeightmapTest, MinimumAndMaximumOverCellsAndTheirBorders)
{
    OnEngine(
        [&]
        {
            Load({kAustria});
            const PlaneTerrain& plane = kAustria;
            const auto height = [](int column, int row) { return 100.0f + 3 * column + 2 * row; };
            const LONGRECT middle(plane.left + kCell + 10, plane.bottom + 2 * kCell - 10, plane.left + 2 * kCell - 10,
                                  plane.bottom + kCell + 10);
            const LONGRECT whole(plane.left, plane.Top(), plane.Right(), plane.bottom + 1);
            const LONGRECT beyond(plane.left, plane.Top(), plane.Right() + 2 * kCell, plane.bottom + 1);
            struct Case
            {
                const char* name;
                LONGRECT rect;
                float minimum;
                float maximum;
            };
            const Case cases[] = {
                {"the middle cell", middle, height(15, 17), height(32, 32)},
                {"the whole map", whole, height(0, 1), height(47, 48)},
                {"cells outside the map count 0", beyond, 0.0f, height(47, 48)},
                {"zero width: the cell at (left, bottom)",
                 LONGRECT(middle.lLeft, middle.lTop, middle.lLeft, middle.lBottom), height(15, 17), height(32, 32)},
            };
            float minimum = 0;
            float maximum = 0;
            EXPECT_FALSE(m_terrain->GetMinMaxHeight(middle, minimum, maximum)) << "not loaded yet";
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.name);
                // A walk stops at its first missing cell: ask until all are there.
                for (int round = 0; round < 16 && !m_terrain->GetMinMaxHeight(c.rect, minimum, maximum); ++round)
                    SyncLoads();
                ASSERT_TRUE(m_terrain->GetMinMaxHeight(c.rect, minimum, maximum));
                EXPECT_EQ(minimum, c.minimum);
                EXPECT_EQ(maximum, c.maximum);
            }

            EXPECT_FALSE(m_terrain->GetMinMaxHeight(LONGRECT(middle.lRight, middle.lTop, middle.lLeft, middle.lBottom),
                                                    minimum, maximum));
            EXPECT_EQ(minimum, FLT_MAX);
            EXPECT_EQ(maximum, -FLT_MAX);
        });
}

// A world-sized rectangle once built a grid of some 44 million cells (about 700 MB) and requested each; the
// rectangles beyond the limits of the cached area now answer false at once.
TEST_F(HeightmapTest, RectanglesBeyondTheCachedAreaLimitsRequestNothing)
{
    OnEngine(
        [&]
        {
            Load({kAustria});
            const int before = m_cells->GetHoldersNum();
            const LONGRECT equatorSquare(0, 400000, 400000, 0);  // 400 km × 400 km: 160,000 km² > 62,500
            const LONGRECT wide(0, 4200000, 1000000, 4100000);   // 1,000,000 units × cos 41.5° > 500 km
            for (const LONGRECT& rect : {LONGRECT::World, equatorSquare, wide})
            {
                SCOPED_TRACE(testing::PrintToString(rect));
                float minimum = 0;
                float maximum = 0;
                EXPECT_FALSE(m_terrain->GetMinMaxHeight(rect, minimum, maximum));
                EXPECT_FALSE(m_terrain->IsHeightmapCached(rect));
            }
            EXPECT_EQ(m_cells->GetHoldersNum(), before);

            const LONGRECT small(kAustria.left + 100, kAustria.bottom + 900, kAustria.left + 900,
                                 kAustria.bottom + 100);
            EXPECT_FALSE(m_terrain->IsHeightmapCached(small));
            SyncLoads();
            EXPECT_TRUE(m_terrain->IsHeightmapCached(small));
            EXPECT_TRUE(m_terrain->IsHeightmapCached(LONGRECT(10, 0, 0, 10))) << "inverted after growing: no cell";
        });
}

// The normal of the plane height = 3 a sample east and 2 a sample north: (-3 / (c s), -2 / s, 1) normalised, with
// s = 240 and c the cosine of the cell's south edge, each component mapped from -1..1 to a byte.
TEST_F(HeightmapTest, NormalMapOfAPlaneIsItsAnalyticNormal)
{
    OnEngine(
        [&]
        {
            Load({kAustria});
            const int32_t cellX = kAustria.left + kCell;
            const int32_t cellY = kAustria.bottom + kCell;
            m_terrain->LoadCell(cellX, cellY, 0);
            SyncLoads();
            Library::ResPtr<Library::CImage> cell = m_terrain->LoadCell(cellX, cellY, 0);
            const Library::CImage* normals = m_terrain->GetCellNormalmap(cell);
            ASSERT_NE(normals, nullptr);
            ASSERT_EQ(normals->GetInfo().m_vecMipMaps.at(0).m_nWidth, 16u);
            const double c = std::cos(cellY / 100000.0 * M_PI / 180.0);
            const double x = -3.0 / (c * 240.0);
            const double y = -2.0 / 240.0;
            const double length = std::sqrt(x * x + y * y + 1.0);
            const int expected[3] = {static_cast<int>((x / length + 1) * 127.5),
                                     static_cast<int>((y / length + 1) * 127.5),
                                     static_cast<int>((1 / length + 1) * 127.5)};
            const uint8_t* pixels = normals->GetData();
            for (int pixel = 0; pixel < 16 * 16; ++pixel)
            {
                for (int channel = 0; channel < 3; ++channel)
                    ASSERT_NEAR(pixels[4 * pixel + channel], expected[channel], 1) << pixel << " " << channel;
                ASSERT_EQ(pixels[4 * pixel + 3], 0);
            }
            int columns = 0;
            int rows = 0;
            int spacing = 0;
            int levels = 0;
            ASSERT_TRUE(m_terrain->GetCellInfo(columns, rows, spacing, levels));
            EXPECT_EQ(std::vector<int>({columns, rows, spacing, levels}), std::vector<int>({16, 16, 240, 1}));
        });
}

// East of the map a cell has no data of its own but a neighbour with some: its west border is the map's last
// column (47), the rest blends from there with weights of the 16th power, so its first column is almost that of its
// neighbour. Its range is that of its border: it used to start at 0, which no sample holds.
TEST_F(HeightmapTest, ACellWithoutDataBesideTheMapIsBuiltFromItsNeighbour)
{
    OnEngine(
        [&]
        {
            Load({kAustria});
            const int32_t cellX = kAustria.Right();
            const int32_t cellY = kAustria.bottom + kCell;
            const CHeightmapCellImage* cell = Cell(cellX, cellY);
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(cell->HasData());
            const auto height = [](int column, int row) { return 100.0f + 3 * column + 2 * row; };
            EXPECT_EQ(cell->m_fMinZ, height(47, 17));
            EXPECT_EQ(cell->m_fMaxZ, height(47, 32));
            for (int j = 0; j < 16; ++j)
            {
                SCOPED_TRACE(j);
                EXPECT_EQ(cell->GetZ(-1, j), height(47, 32 - j));
                EXPECT_GT(cell->GetZ(0, j), 0);
                EXPECT_LE(cell->GetZ(0, j), cell->GetZ(-1, j));
                EXPECT_LT(cell->GetZ(15, j), cell->GetZ(0, j) / 10);
                // Away from the north and south borders (-32768, counted 0) the west one has nearly all the weight.
                if (j >= 6 && j <= 10)
                {
                    EXPECT_NEAR(cell->GetZ(0, j), height(47, 32 - j), 1.0);
                }
            }
            EXPECT_NEAR(HeightAt(cellX, cellY + kCell - 240 * 8), height(47, 24), 1.0);
        });
}

//   4239360 +-----------+
//           |           +--+--+--+    "deu", west of "aut": one cell of 64 × 64 samples (extent 15360), a plane from
//           |    deu    |  aut   |    1000. The maps' descriptor comes from one of them, in the map manager's order:
//           |           |        |    the other's cells have another size and count as cells without data, also as
//   4224000 +-----------+--+--+--+    neighbours (their samples were once read at the descriptor's size, past the
//         138240     153600           end of a smaller cell).
TEST_F(HeightmapTest, CellsOfAnotherSizeCountAsNoData)
{
    OnEngine(
        [&]
        {
            const PlaneTerrain germany{"deu", 64, 9 * 4 * kCell, kAustria.bottom, 1, 1, 1000};
            Load({kAustria, germany});
            int columns = 0;
            int rows = 0;
            int spacing = 0;
            int levels = 0;
            ASSERT_TRUE(m_terrain->GetCellInfo(columns, rows, spacing, levels));
            ASSERT_TRUE(columns == 16 || columns == 64);
            const bool austrian = columns == 16;
            const PlaneTerrain& mine = austrian ? kAustria : germany;
            const PlaneTerrain& other = austrian ? germany : kAustria;
            SCOPED_TRACE("the descriptor's map: " + mine.code);

            const int32_t x = mine.left + mine.Extent() / 2 + 100;
            const int32_t y = mine.bottom + mine.Extent() / 2 + 100;
            EXPECT_NEAR(HeightAt(x, y), mine.Height(x, y), 1e-3);

            // The edge next to the other map: its border is the cell's own edge.
            const int n = mine.samples;
            const CHeightmapCellImage* edge =
                austrian ? Cell(mine.left, mine.bottom) : Cell(mine.Right() - mine.Extent(), mine.bottom);
            ASSERT_NE(edge, nullptr);
            ASSERT_EQ(edge->m_nSize, n);
            for (int j = 0; j < n; ++j)
            {
                if (austrian)
                    ASSERT_EQ(edge->GetZ(-1, j), edge->GetZ(0, j)) << j;
                else
                    ASSERT_EQ(edge->GetZ(n, j), edge->GetZ(n - 1, j)) << j;
            }

            // The other map's cell is one of the descriptor's size, made from neighbours or empty: never its own
            // samples.
            const CHeightmapCellImage* foreign = Cell(other.left, other.bottom);
            ASSERT_NE(foreign, nullptr);
            EXPECT_TRUE(foreign->m_nSize == n || !foreign->HasData());
            const int32_t px = other.left + 5 * 240;
            const int32_t py = other.Top() - 5 * 240;
            EXPECT_NE(HeightAt(px, py), other.Height(px, py));
        });
}

// Releasing an offline map drops every cell and leaves no terrain until a load lists an offline map again.
TEST_F(HeightmapTest, MapChangesDropTheCellsAndTheTerrainFollowsTheMaps)
{
    OnEngine(
        [&]
        {
            Load({kAustria});
            const int32_t x = kAustria.left + 1000;
            const int32_t y = kAustria.bottom + 1000;
            ASSERT_NEAR(HeightAt(x, y), kAustria.Height(x, y), 1e-3);
            ASSERT_GT(m_cells->GetHoldersNum(), 0);

            ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("aut")}));
            EXPECT_EQ(m_cells->GetHoldersNum(), 0);
            EXPECT_EQ(m_terrain->GetHeight(x, y), 0.0f);
            float minimum = 1;
            float maximum = 1;
            EXPECT_TRUE(m_terrain->GetMinMaxHeight(LONGRECT(x, y + 10, x + 10, y), minimum, maximum));
            EXPECT_EQ(minimum, 0.0f);
            EXPECT_EQ(maximum, 0.0f);
            int columns = 0;
            int rows = 0;
            int spacing = 0;
            int levels = 0;
            EXPECT_FALSE(m_terrain->GetCellInfo(columns, rows, spacing, levels));

            Load({kAustria});
            EXPECT_EQ(m_terrain->GetHeight(x, y), C3DMapHeightmap::kNotLoaded);
            EXPECT_NEAR(HeightAt(x, y), kAustria.Height(x, y), 1e-3);
        });
}
}  // namespace
