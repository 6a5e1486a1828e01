#include "Map/Source/Map/Utils/Terrain/TerrainRay.h"

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/LineTemplate.h"
#include "Renderer/Resources/EngineThreadTest.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/Threads/WaitUntil.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

namespace
{
using Library::Point3d;
using Map::Triangulator::SplitLine;

constexpr double kGrid = 277.77777777777777;

// A track of no length is its two ends; one along a diagonal gets no diagonal cuts; cuts lie on grid lines and
// diagonals, ordered by the major coordinate, the ends keeping their heights.
TEST(TerrainRayTest, ATrackIsCutAtTheGridLinesAndDiagonals)
{
    const std::vector<Point3d> still = SplitLine(Point3d(10, 20, 5), Point3d(10, 20, 1));
    ASSERT_EQ(still.size(), 2u);

    const std::vector<Point3d> east = SplitLine(Point3d(100, 50, 7), Point3d(700, 50, 9));
    ASSERT_GE(east.size(), 4u);
    EXPECT_EQ(east.front(), Point3d(100, 50, 7));
    EXPECT_EQ(east.back(), Point3d(700, 50, 9));
    for (size_t k = 1; k + 1 < east.size(); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_LT(east[k - 1].x, east[k].x);
        EXPECT_EQ(east[k].z, 0.0);
        const double onVertical = std::fmod(east[k].x + 18000000.0, kGrid);
        const double onDiagonal = std::fmod(east[k].y - east[k].x + 1.0e7 * kGrid, kGrid);
        const auto onLine = [](double remainder) { return remainder < 1e-6 || kGrid - remainder < 1e-6; };
        EXPECT_TRUE(onLine(onVertical) || onLine(onDiagonal));
    }

    const std::vector<Point3d> diagonal = SplitLine(Point3d(0, 0, 0), Point3d(1000, 1000, 0));
    for (const Point3d& cut : diagonal)
        EXPECT_NEAR(cut.x, cut.y, 1e-6);
    const std::vector<Point3d> westward = SplitLine(Point3d(700, 50, 0), Point3d(100, 50, 0));
    EXPECT_EQ(westward.front().x, 100.0);
    EXPECT_EQ(westward.back().x, 700.0);
}
}  // namespace

namespace
{
using Library::Point3d;

constexpr int32_t kCellExtent = 64 * 240;

// The written maps carry no elevation: this terrain is a height map the writer makes from a stated formula, of
// 3 × 3 cells of 64 samples 240 apart at 43° north, rounded to whole units at the samples.
const MorvaTest::PlaneTerrain kHills{"aut", 64, 40 * kCellExtent, 280 * kCellExtent, 3, 3};

double Hills(double x, double y)
{
    return 300.0 + 120.0 * std::sin((x - kHills.left) / 2100.0) + 90.0 * std::cos((y - kHills.bottom) / 1700.0);
}

// A camera of 320 × 240 pixels and 60° pitched down by that angle (radians) and turned by the heading, looking at
// the hills at (x, y) from that distance.
Renderer::CCamera CameraOverHills(double x, double y, double pitch, double heading, double distance)
{
    Renderer::CCamera camera;
    camera.m_bWorldOffsetEnabled = true;
    Renderer::CFOV fov;
    fov.Set(60.0f, Library::CSize{320, 240});
    fov.SetNearFar(1.0f, 60000.0f);
    camera.SetFOV(fov);
    camera.SetRotationRad(Library::Point3(static_cast<float>(-pitch), static_cast<float>(heading), 0.0f));
    camera.m_fCorrectionX = Renderer::CCamera::GetCorrectionX(y);
    camera.LookTo(Point3d(x, y, Hills(x, y)), static_cast<float>(distance));
    camera.Update();
    return camera;
}

class TerrainRayOnHeightsTest : public MorvaTest::MapManagerFixture
{
protected:
    TerrainRayOnHeightsTest()
    {
        OnEngine([this] { m_cells.emplace(m_engine.Pool()); });
    }
    ~TerrainRayOnHeightsTest() override
    {
        OnEngine([this] { m_cells.reset(); });
    }
    void SetUp() override
    {
        MorvaTest::MapManagerFixture::SetUp();
        OnEngine([this] { LoadTheHills(); });
    }
    void LoadTheHills()
    {
        Write(MorvaTest::TerrainFolder(kHills.code, MorvaTest::SampledHeightMap(kHills, Hills)));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("aut")}));
        m_terrain = std::make_unique<C3DMapHeightmap>(*m_cells, m_manager->Facade(), m_manager->m_signals);
        // Every cell in memory before the rays.
        float low = 0.0f;
        float high = 0.0f;
        const Library::LONGRECT all(kHills.left, kHills.Top() - 1, kHills.Right() - 1, kHills.bottom);
        ASSERT_TRUE(WaitUntil(
            [&]
            {
                m_cells->Sync();
                return m_terrain->GetMinMaxHeight(all, low, high);
            }));
    }
    void TearDown() override
    {
        OnEngine([this] { m_terrain.reset(); });
        MorvaTest::MapManagerFixture::TearDown();
    }

    void OnEngine(const std::function<void()>& work) const { m_engine.OnEngine(work); }

    // The common pool, and the thread the cells and the terrain belong to.
    const RendererTest::EngineThread m_engine;
    std::optional<CHeightmapManager> m_cells;
    std::unique_ptr<C3DMapHeightmap> m_terrain;
};

// Where the camera's ray through the point first reaches the formula's surface, marched in steps of a tenth of a
// unit and halved down to 1e-6; the ray taken as the camera gives it, within the length.
std::optional<Point3d> MarchedHit(const Renderer::CCamera& camera, const Library::Point2i& screen, double length)
{
    Library::CLineTemplate<Library::Point3> line;
    if (!camera.GetFOVLineFromScreenPoint(line, screen))
        return std::nullopt;
    const auto toMap = [&camera](const Library::Point3& p)
    {
        return Point3d(p.x / static_cast<double>(camera.m_fCorrectionX) + camera.m_vWorldOffset.x,
                       -(p.z + static_cast<double>(camera.m_vWorldOffset.z)), p.y + camera.m_vWorldOffset.y);
    };
    const Point3d a = toMap(line.m_ptStart);
    const Point3d ray = toMap(line.m_ptEnd) - a;
    const double full = std::sqrt(ray.x * ray.x + ray.y * ray.y + ray.z * ray.z);
    const double end = std::min(1.0, length / full);
    const auto above = [&](double t)
    {
        const Point3d p = a + ray * t;
        return p.z - Hills(p.x, p.y);
    };
    const double step = 0.1 / full;
    for (double t = 0.0; t < end; t += step)
    {
        if (above(t + step) > 0.0)
            continue;
        double low = t;
        double high = t + step;
        while ((high - low) * full > 1e-6)
            (above((low + high) / 2) > 0.0 ? low : high) = (low + high) / 2;
        return a + ray * high;
    }
    return std::nullopt;
}

// Seeded poses over the hills (pitched 25° to 80° down, any heading, 1.5 to 6 km out) and screen points: the ray
// meets the written terrain where a march on the formula itself does, or both find nothing within the length. The
// height map samples the formula every 240 units and the ray joins heights at the 10" grid's cuts, so the two
// differ by a unit or two in height, stretched along the ray by how flat it meets the ground.
TEST_F(TerrainRayOnHeightsTest, HitsAgreeWithAMarchOnTheFormula)
{
    OnEngine(
        [&]
        {
            std::mt19937 random(84);
            std::uniform_real_distribution<double> unit(0.0, 1.0);
            int hits = 0;
            int misses = 0;
            double worst = 0.0;
            for (int pose = 0; pose < 24; ++pose)
            {
                const double pitch = (25.0 + 55.0 * unit(random)) * M_PI / 180.0;
                const double heading = 2.0 * M_PI * unit(random);
                const double x = kHills.left + kHills.Extent() * (1.0 + unit(random));
                const double y = kHills.bottom + kHills.Extent() * (1.0 + unit(random));
                const Renderer::CCamera camera = CameraOverHills(x, y, pitch, heading, 1500.0 + 4500.0 * unit(random));
                for (int point = 0; point < 8; ++point)
                {
                    const Library::Point2i screen(static_cast<int>(320 * unit(random)),
                                                  static_cast<int>(240 * unit(random)));
                    SCOPED_TRACE(testing::Message() << "pose " << pose << " point " << screen.x << "," << screen.y);
                    const std::optional<Point3d> marched = MarchedHit(camera, screen, 20000.0);
                    Point3d hit;
                    const bool found = Map::IntersectTerrain(camera, *m_terrain, screen, hit, 20000.0f);
                    ASSERT_EQ(found, marched.has_value());
                    if (!found)
                    {
                        EXPECT_EQ(hit, Point3d::Invalid);
                        ++misses;
                        continue;
                    }
                    ++hits;
                    const Point3d apart = hit - *marched;
                    const double distance = std::sqrt(apart.x * apart.x + apart.y * apart.y + apart.z * apart.z);
                    worst = std::max(worst, distance);
                    EXPECT_LT(distance, 8.0);
                    EXPECT_NEAR(hit.z, Hills(hit.x, hit.y), 2.0);
                }
            }
            EXPECT_GT(hits, 150);
            std::cout << hits << " hits, " << misses << " misses, worst " << worst << " units apart\n";
        });
}
}  // namespace

namespace
{
// Over cells on their way the ray finds nothing (the cells are requested), and once they came the hit.
TEST_F(TerrainRayOnHeightsTest, HeightsNotLoadedYetGiveNoHitUntilTheyCome)
{
    OnEngine(
        [&]
        {
            CHeightmapManager cells(m_engine.Pool());
            C3DMapHeightmap terrain(cells, m_manager->Facade(), m_manager->m_signals);
            const double x = kHills.left + 1.5 * kHills.Extent();
            const double y = kHills.bottom + 1.5 * kHills.Extent();
            const Renderer::CCamera camera = CameraOverHills(x, y, M_PI / 3, 0.0, 3000.0);
            const Library::Point2i centre(160, 120);
            Point3d hit;
            EXPECT_FALSE(Map::IntersectTerrain(camera, terrain, centre, hit, 100000.0f));
            EXPECT_EQ(hit, Point3d::Invalid);
            ASSERT_TRUE(WaitUntil(
                [&]
                {
                    cells.Sync();
                    return Map::IntersectTerrain(camera, terrain, centre, hit, 100000.0f);
                }));
            EXPECT_NEAR(hit.x, x, 8.0);
            EXPECT_NEAR(hit.y, y, 8.0);
            EXPECT_NEAR(hit.z, Hills(x, y), 2.0);
        });
}
}  // namespace
