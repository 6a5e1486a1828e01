// The terrain layer of a map view over hills north of Monaco. The built maps carry no elevation: the hills are a height
// map the map writer makes from a stated formula, loaded beside Monaco (ES 3.2, and ES 2.0 in the second run). The
// earth normal map over them shades the relief.
#include "Map/Source/Map/3DMapNormalmap/CEarthNormalMap.h"
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Terrain/CTerrainCell.h"
#include "Map/Source/Map/Groups/World/Terrain/CTerrainGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <utility>

namespace
{
constexpr int32_t kHillCell = 64 * 240;

// 3 × 3 cells of 64 samples 240 apart from (737280, 4362240): Monaco and the hills behind it.
const MorvaTest::PlaneTerrain kInlandGrid{"aut", 64, 48 * kHillCell, 284 * kHillCell, 3, 3};
// A valley running north-east between two ridges, rising inland to about 700.
double InlandHills(double x, double y)
{
    const double inland = std::max(0.0, y - 4372000.0) / 30000.0;
    return 80.0 + 500.0 * inland + 120.0 * std::sin((x - 737280.0) / 1900.0) * std::cos((y - 4362240.0) / 2300.0);
}
// Inland of Monaco, where no map data lies on the terrain.
const Library::DOUBLEPOSITION kInland(752000.0, 4386000.0);

class GLTerrainLayerTest : public MorvaTest::MapViewFixture
{
protected:
    // The resource synchronisation hands the height cells loaded on the common pool over.
    GLTerrainLayerTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}, {Context::EModule::Resources}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        Write(MorvaTest::TerrainFolder(kInlandGrid.code, MorvaTest::SampledHeightMap(kInlandGrid, InlandHills)));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(kInlandGrid.code.c_str())}));
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CTerrainGroup::m_ClassInfo) == nullptr)
                {
                    ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CTerrainGroup::m_ClassInfo), nullptr);
                }
                ShowOnly({Map::EGeometryGroup::Terrain});
            });
    }

    Map::CTerrainGroup& Terrain() const
    {
        return *static_cast<Map::CTerrainGroup*>(View().GetGeometryGroupByClass(&Map::CTerrainGroup::m_ClassInfo));
    }

    // Tilted over the inland hills, after the frames that load the heights and make the cells.
    void LookAtTheHills(float distance, float tilt)
    {
        LookDown(kInland, distance);
        OnEngine([&] { View().GetViewCamera().SetTilt(tilt, {}); });
        Frames(40);
    }
};

TEST_F(GLTerrainLayerTest, ATiltedViewOverTheHills)
{
    LookAtTheHills(9000.0f, -0.8f);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Terrain/Pictures/hills-tilted.png",
        "hills-tilted"));
}

// The light of the relief (the way it travels: east, north, up), put back after the test.
class ScopedReliefLight
{
public:
    explicit ScopedReliefLight(const Library::Point3& light) : m_previous(Map::CEarthNormalMap::ms_vLight)
    {
        Map::CEarthNormalMap::ms_vLight = light;
    }
    ~ScopedReliefLight() { Map::CEarthNormalMap::ms_vLight = m_previous; }
    ScopedReliefLight(const ScopedReliefLight&) = delete;
    ScopedReliefLight& operator=(const ScopedReliefLight&) = delete;

private:
    const Library::Point3 m_previous;
};

// The hills tilted as above, lit from the south-east and above: the slopes the other way round are bright.
TEST_F(GLTerrainLayerTest, TheHillsLitFromTheSouthEast)
{
    const ScopedReliefLight light(Library::Point3(-1.0f, 1.0f, -1.0f));
    LookAtTheHills(9000.0f, -0.8f);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Terrain/Pictures/hills-lit-south-east.png",
        "hills-lit-south-east"));
}

// From straight above, each sampled pixel on a slope of the formula that rises eastward (facing west) is brighter
// lit from the west than from the east, and one facing east the other way round, by a tenth on average; flat ground
// (the hilltops and valley floors) keeps its colour under both.
TEST_F(GLTerrainLayerTest, TheSlopesFacingTheLightAreBrighter)
{
    const auto frameLitAlong = [&](const Library::Point3& direction)
    {
        const ScopedReliefLight light(direction);
        LookAtTheHills(6000.0f, -1.5707963f);
        return LastFrame();
    };
    const MorvaTest::CPicture fromWest = frameLitAlong(Library::Point3(1.0f, 0.0f, 0.0f));
    const MorvaTest::CPicture fromEast = frameLitAlong(Library::Point3(-1.0f, 0.0f, 0.0f));
    ASSERT_EQ(fromWest.m_vecPixels.size(), fromEast.m_vecPixels.size());
    struct Sums
    {
        double west = 0.0;
        double east = 0.0;
        int count = 0;
    };
    Sums facingWest;
    Sums facingEast;
    Sums level;
    OnEngine(
        [&]
        {
            for (int row = 4; row < fromWest.m_nHeight; row += 8)
                for (int column = 4; column < fromWest.m_nWidth; column += 8)
                {
                    const Library::DOUBLEPOSITION ground = View().ScreenToGeo(Library::Point2i(column, row));
                    ASSERT_FALSE(ground == Library::DOUBLEPOSITION::Invalid);
                    // The rise of the formula eastward, height units a map unit.
                    const double rise =
                        (InlandHills(ground.lX + 20.0, ground.lY) - InlandHills(ground.lX - 20.0, ground.lY)) / 40.0;
                    const size_t at = 4 * (static_cast<size_t>(row) * fromWest.m_nWidth + column);
                    const auto brightness = [at](const MorvaTest::CPicture& picture)
                    {
                        const uint8_t* pixel = &picture.m_vecPixels[at];
                        return (pixel[0] + pixel[1] + pixel[2]) / (3.0 * 255.0);
                    };
                    Sums& sums = rise > 0.03 ? facingWest : rise < -0.03 ? facingEast : level;
                    if (&sums == &level && std::abs(rise) > 0.003)
                        continue;
                    sums.west += brightness(fromWest);
                    sums.east += brightness(fromEast);
                    ++sums.count;
                }
        });
    ASSERT_GT(facingWest.count, 40);
    ASSERT_GT(facingEast.count, 40);
    ASSERT_GT(level.count, 10);
    EXPECT_GT((facingWest.west - facingWest.east) / facingWest.count, 0.1) << "slopes facing west";
    EXPECT_GT((facingEast.east - facingEast.west) / facingEast.count, 0.1) << "slopes facing east";
    EXPECT_LT(std::abs(level.west - level.east) / level.count, 0.02) << "flat ground";
}

// Every drawn cell stands on the written heights (0 beyond them), shares its edge heights with each drawn neighbour
// (the strips of neighbouring levels meet on the coarser one's vertices), and is counted at its level; far cells are
// drawn coarser than near ones.
TEST_F(GLTerrainLayerTest, DrawnCellsStandOnTheHeightsAndMeetTheirNeighbours)
{
    LookAtTheHills(9000.0f, -0.9f);
    OnEngine(
        [&]
        {
            const Map::CTerrainGroup& terrain = Terrain();
            ASSERT_GT(terrain.m_vecObjects.size(), 4u);
            const auto& levels = terrain.GetLevelCounts();
            EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0u), terrain.m_vecObjects.size());
            EXPECT_GT(levels[1] + levels[2] + levels[3], 0) << "all cells at the finest level";
            std::map<std::pair<int32_t, int32_t>, const Map::CTerrainCell*> drawn;
            for (const Renderer::GeometryDrawCall& call : terrain.m_vecObjects)
            {
                const auto* cell = static_cast<const Map::CTerrainCell*>(call.m_pObject);
                drawn[{cell->GetX(), cell->GetY()}] = cell;
            }
            int edges = 0;
            for (const auto& [place, cell] : drawn)
            {
                SCOPED_TRACE(testing::Message() << "cell " << place.first << "," << place.second);
                const int32_t size = cell->GetCellSize();
                const bool written = place.first >= kInlandGrid.left && place.first + size <= kInlandGrid.Right() &&
                                     place.second >= kInlandGrid.bottom && place.second + size <= kInlandGrid.Top();
                for (int k = 0; written && k <= Map::CTerrainCell::kQuads; k += 8)
                {
                    const Library::Point3 v = cell->GetVertex(k, Map::CTerrainCell::kQuads - k);
                    EXPECT_NEAR(v.y, InlandHills(place.first + v.x, place.second - v.z), 0.6);
                }
                const auto east = drawn.find({place.first + size, place.second});
                const auto north = drawn.find({place.first, place.second + size});
                for (int k = 0; k <= Map::CTerrainCell::kQuads; ++k)
                {
                    if (east != drawn.end())
                        EXPECT_EQ(cell->GetVertex(Map::CTerrainCell::kQuads, k).y, east->second->GetVertex(0, k).y);
                    if (north != drawn.end())
                        EXPECT_EQ(cell->GetVertex(k, 0).y, north->second->GetVertex(k, Map::CTerrainCell::kQuads).y);
                }
                for (const auto& side : {east, north})
                    if (side != drawn.end())
                        EXPECT_LE(std::abs(cell->CurrentLod() - side->second->CurrentLod()), 1);
                edges += (east != drawn.end()) + (north != drawn.end());
            }
            EXPECT_GT(edges, 0);
            Root::CString stat;
            terrain.GetCustomStatText(stat);
            EXPECT_EQ(stat, Root::CString(" (" + std::to_string(terrain.m_vecObjects.size()) + "=" +
                                          std::to_string(levels[0]) + "+" + std::to_string(levels[1]) + "+" +
                                          std::to_string(levels[2]) + "+" + std::to_string(levels[3]) + ")"));
        });
}

// A screen point is placed on the terrain: the view's conversion gives the ground point whose place on the hills
// projects back onto the same pixel.
TEST_F(GLTerrainLayerTest, AScreenPointIsPlacedOnTheTerrain)
{
    LookAtTheHills(6000.0f, -0.7f);
    OnEngine(
        [&]
        {
            std::mt19937 random(84);
            std::uniform_int_distribution<int> column(0, 319);
            std::uniform_int_distribution<int> row(60, 239);
            for (int k = 0; k < 12; ++k)
            {
                const Library::Point2i screen(column(random), row(random));
                SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y);
                const Library::DOUBLEPOSITION ground = View().ScreenToGeo(screen);
                ASSERT_FALSE(ground == Library::DOUBLEPOSITION::Invalid);
                Library::Point3 scene;
                ASSERT_TRUE(View().GetSurface3DCoord(scene, static_cast<int>(ground.lX), static_cast<int>(ground.lY)));
                Library::Point2 back;
                ASSERT_TRUE(View().GeoToScreen(back, scene));
                EXPECT_NEAR(back.x, screen.x, 1.5);
                EXPECT_NEAR(back.y, screen.y, 1.5);
            }
        });
}

// The heights are the maps': released, the cells go; no terrain on the globe.
TEST_F(GLTerrainLayerTest, NoCellsWithoutTheHeightsNorOnTheGlobe)
{
    LookAtTheHills(9000.0f, -0.8f);
    ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso(kInlandGrid.code.c_str())}));
    Frames(2);
    OnEngine(
        [&]
        {
            EXPECT_EQ(Terrain().GetCellCount(), 0u);
            EXPECT_TRUE(Terrain().m_vecObjects.empty());
        });
}
}  // namespace

namespace
{
// The level by metres per pixel (strictly below each threshold the finer one), and the stitched edges: each
// neighbour coarser than the cell, however much, none at the coarsest level; keys a full turn apart are one cell's.
TEST_F(GLTerrainLayerTest, LevelsAndStitchedEdgesFollowTheGroundResolution)
{
    LookAtTheHills(9000.0f, -0.8f);
    OnEngine(
        [&]
        {
            ASSERT_GE(Terrain().m_vecObjects.size(), 5u);
            std::array<Map::CTerrainCell*, 5> cells{};
            for (size_t k = 0; k < cells.size(); ++k)
                cells[k] = static_cast<Map::CTerrainCell*>(Terrain().m_vecObjects[k].m_pObject);
            Map::CTerrainCell& own = *cells[0];
            const struct
            {
                float metresPerPixel;
                int level;
            } levels[] = {{-1.0f, 0}, {0.0f, 0},   {15.99f, 0}, {16.0f, 1},  {39.99f, 1},
                          {40.0f, 2}, {63.99f, 2}, {64.0f, 3},  {1000.0f, 3}};
            for (const auto& c : levels)
            {
                own.SetMetresPerPixel(c.metresPerPixel);
                EXPECT_EQ(own.CurrentLod(), c.level) << c.metresPerPixel;
            }
            const auto at = [](Map::CTerrainCell& cell, float metresPerPixel) -> Map::CTerrainCell*
            {
                cell.SetMetresPerPixel(metresPerPixel);
                return &cell;
            };
            own.SetMetresPerPixel(10.0f);
            EXPECT_EQ(own.GetBorderType(nullptr, nullptr, nullptr, nullptr), Map::CbtNone);
            EXPECT_EQ(own.GetBorderType(at(*cells[1], 20.0f), nullptr, at(*cells[2], 100.0f), nullptr),
                      Map::CbtTop | Map::CbtLeft);
            EXPECT_EQ(own.GetBorderType(nullptr, at(*cells[3], 5.0f), nullptr, at(*cells[4], 50.0f)), Map::CbtRight);
            own.SetMetresPerPixel(30.0f);
            EXPECT_EQ(own.GetBorderType(at(*cells[1], 20.0f), at(*cells[2], 45.0f), nullptr, nullptr), Map::CbtBottom);
            own.SetMetresPerPixel(70.0f);
            EXPECT_EQ(own.GetBorderType(at(*cells[1], 500.0f), nullptr, nullptr, nullptr), Map::CbtNone);

            constexpr int32_t kSize = 7680;
            EXPECT_EQ(Map::CTerrainCell::KeyAt(742000, 4373000, kSize),
                      Map::CTerrainCell::KeyAt(742000 + 36000000, 4373000, kSize));
            EXPECT_EQ(Map::CTerrainCell::KeyAt(742000 + kSize, 4373000, kSize) -
                          Map::CTerrainCell::KeyAt(742000, 4373000, kSize),
                      uint64_t{1} << 32);
            EXPECT_EQ(Map::CTerrainCell::KeyAt(742000, 4373000, kSize) & 0xFFFFu, 0u);
        });
}
}  // namespace
