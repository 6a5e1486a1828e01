// The border layer over the built maps and their world maps: the France-Monaco and France-Andorra borders drawn
// where the extracts' boundary relations run (read apart with libosmium), at two heights; the level it draws covered by
// its objects; nothing drawn above the settings' height or without settings; a tile whose block cannot be read logged
// once, read again and given up after its third read.
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Borders/BordersGroup.h"
#include "Map/Source/Map/Groups/World/Borders/BordersObject.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/MapObjects/BorderTile.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/AreaReference/OsmBorders.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace
{
namespace Ref = MorvaTest::AreaReference;

// The default skin's country line.
constexpr int kLineRed = 0xa0;
constexpr int kLineGreen = 0x40;
constexpr int kLineBlue = 0xb0;
const Library::DOUBLEPOSITION kMonacoNorth(742300.0, 4374100.0);

struct Pixel
{
    float x;
    float y;
};

double SegmentDistance(const Pixel& p, const Pixel& a, const Pixel& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double DistanceToLines(const Pixel& p, const std::vector<std::vector<Pixel>>& lines)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::vector<Pixel>& line : lines)
        for (size_t i = 0; i + 1 < line.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, line[i], line[i + 1]));
    return nearest;
}

class GLBordersLayerTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MapViewFixture::SetUp();
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("wcl")}));
        BordersAlone();
    }

    // The view's border layer, made when missing, the only one drawn.
    void BordersAlone()
    {
        OnEngine(
            [&]
            {
                m_borders =
                    static_cast<Map::BordersGroup*>(View().GetGeometryGroupByClass(&Map::BordersGroup::m_ClassInfo));
                if (m_borders == nullptr)
                    m_borders = static_cast<Map::BordersGroup*>(
                        View().CreateGeometryGroupByClass(&Map::BordersGroup::m_ClassInfo));
                ASSERT_NE(m_borders, nullptr);
                ShowOnly({Map::EGeometryGroup::Borders});
            });
    }

    // The pixels of the last frame in the country line's colour.
    std::vector<Pixel> LinePixels() const
    {
        const MorvaTest::CPicture frame = LastFrame();
        std::vector<Pixel> pixels;
        for (int y = 0; y < frame.m_nHeight; ++y)
            for (int x = 0; x < frame.m_nWidth; ++x)
            {
                const uint8_t* p = &frame.m_vecPixels[(static_cast<size_t>(y) * frame.m_nWidth + x) * 4];
                if (std::abs(p[0] - kLineRed) + std::abs(p[1] - kLineGreen) + std::abs(p[2] - kLineBlue) <= 48)
                    pixels.push_back({x + 0.5f, y + 0.5f});
            }
        return pixels;
    }

    // The ways of the extract's boundaries of the admin level (or of one relation) on the screen.
    std::vector<std::vector<Pixel>> Projected(const std::vector<Ref::OsmBorder>& borders, int level,
                                              int64_t relation = 0) const
    {
        std::vector<std::vector<Pixel>> lines;
        OnEngine(
            [&]
            {
                for (const Ref::OsmBorder& border : borders)
                {
                    if (border.adminLevel != level || (relation != 0 && border.relation != relation))
                        continue;
                    std::vector<Pixel> line;
                    for (const Ref::Point& p : border.points)
                    {
                        Library::Point2 screen;
                        if (View().GeoToScreen(screen, Library::LONGPOSITION(static_cast<int32_t>(std::lround(p[0])),
                                                                             static_cast<int32_t>(std::lround(p[1])))))
                            line.push_back({screen.x, screen.y});
                    }
                    lines.push_back(std::move(line));
                }
            });
        return lines;
    }

    bool OnScreen(const Pixel& p, float margin) const
    {
        return p.x >= margin && p.y >= margin && p.x <= m_Size.cx - margin && p.y <= m_Size.cy - margin;
    }

    Map::CBorderSettingsMap& Settings() const
    {
        const Library::ResPtr<Map::CBorderTypesSettings> settings(Skins().Get(Root::CString("map/borders/settings")));
        return settings.Get()->m_mapSettings;
    }

    Map::BordersGroup* m_borders = nullptr;
};

// An extract with its border relation to check the drawing against.
struct BorderCase
{
    MorvaTest::BuiltExtract extract;
    int64_t relation;  // France-Monaco, France-Andorra
};

// The extract's own map and world map beside Monaco's map.
class GLBordersOfExtractsTest : public GLBordersLayerTest, public ::testing::WithParamInterface<BorderCase>
{
protected:
    void SetUp() override
    {
        MapViewFixture::SetUp();
        std::filesystem::remove_all(std::filesystem::path(m_roots.Writable("maps")) / "wcl");
        MorvaTest::CopyBuiltMaps(GetParam().extract, m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(),
                                               {Library::CIso(GetParam().extract.code), Library::CIso("wcl")}));
        BordersAlone();
    }
};

// Every drawn pixel of the country colour lies on a country boundary of the extract, and the relation is drawn all
// along its run on the screen, at two heights.
TEST_P(GLBordersOfExtractsTest, TheCountryBorderIsDrawnWhereItsRelationRuns)
{
    const std::vector<Ref::OsmBorder> extract =
        Ref::ReadOsmBorders(MorvaTest::ExtractFile(GetParam().extract).string());
    // The camera over the middle point of the relation's ways.
    std::vector<Ref::Point> points;
    for (const Ref::OsmBorder& border : extract)
        if (border.relation == GetParam().relation)
            points.insert(points.end(), border.points.begin(), border.points.end());
    ASSERT_FALSE(points.empty());
    const Ref::Point middle = points[points.size() / 2];
    for (const float distance : {1500.0f, 6000.0f})
    {
        SCOPED_TRACE(distance);
        LookDown(Library::DOUBLEPOSITION(middle[0], middle[1]), distance);
        Frames(60);
        const std::vector<Pixel> drawn = LinePixels();
        const std::vector<std::vector<Pixel>> countries = Projected(extract, 2);
        const std::vector<std::vector<Pixel>> relation = Projected(extract, 2, GetParam().relation);
        ASSERT_GT(drawn.size(), 100u);
        double furthestPixel = 0;
        for (const Pixel& pixel : drawn)
            furthestPixel = std::max(furthestPixel, DistanceToLines(pixel, countries));
        size_t samples = 0;
        double furthestSample = 0;
        for (const std::vector<Pixel>& line : relation)
            for (size_t i = 0; i + 1 < line.size(); ++i)
                for (float t = 0.0f; t < 1.0f; t += 0.25f)
                {
                    const Pixel at{line[i].x + t * (line[i + 1].x - line[i].x),
                                   line[i].y + t * (line[i + 1].y - line[i].y)};
                    if (!OnScreen(at, 8.0f))
                        continue;
                    ++samples;
                    double nearest = std::numeric_limits<double>::infinity();
                    for (const Pixel& pixel : drawn)
                        nearest = std::min(nearest, static_cast<double>(std::hypot(pixel.x - at.x, pixel.y - at.y)));
                    furthestSample = std::max(furthestSample, nearest);
                }
        std::printf("%s, camera %.0f: %zu line pixels at most %.1f px off the country ways; %zu points of the "
                    "relation, each at most %.1f px from a line pixel\n",
                    GetParam().extract.name, distance, drawn.size(), furthestPixel, samples, furthestSample);
        ASSERT_GT(samples, 20u);
        EXPECT_LE(furthestPixel, 5.0);
        EXPECT_LE(furthestSample, 2.0);
    }
}
// Krems and north Bayreuth hold no country or state boundary (ExtractBordersTest).
INSTANTIATE_TEST_SUITE_P(Extracts, GLBordersOfExtractsTest,
                         ::testing::Values(BorderCase{MorvaTest::kBuiltExtracts[0], 90352},
                                           BorderCase{MorvaTest::kBuiltExtracts[1], 126410}),
                         [](const ::testing::TestParamInfo<BorderCase>& info)
                         { return MorvaTest::TestName(info.param.extract.name); });

// The level drawn answers 1 once its visible tiles are built; a level no pass made objects for answers 0, and asking
// makes none.
TEST_F(GLBordersLayerTest, TheDrawnLevelIsCoveredByItsObjectsAndALevelWithoutObjectsIsNot)
{
    LookDown(kMonacoNorth, 1500.0f);
    Frames(60);
    OnEngine(
        [&]
        {
            ASSERT_EQ(View().GetLod(), 0);
            const Library::LONGRECT visible = m_borders->GetVisibleArea();
            EXPECT_FLOAT_EQ(m_borders->GetGeometryCoverage(visible, MapReader::Lod(0)), 1.0f);
            const int objects = View().GetPointTiles().borders.GetHoldersNum();
            EXPECT_GT(objects, 0);
            EXPECT_FLOAT_EQ(m_borders->GetGeometryCoverage(visible, MapReader::Lod(2)), 0.0f);
            EXPECT_FLOAT_EQ(m_borders->GetGeometryCoverage(visible, MapReader::Lod(2)), 0.0f);
            EXPECT_EQ(View().GetPointTiles().borders.GetHoldersNum(), objects);
        });
}

// A tile whose lines are of both kinds draws each kind under its own path type, so in its own style: Monaco's
// coast is the region's border beside the country's.
TEST_F(GLBordersLayerTest, ATileOfBothKindsKeepsEachKindsLinesApart)
{
    LookDown(kMonacoNorth, 6000.0f);
    Frames(60);
    Library::LONGRECT visible;
    OnEngine([&] { visible = m_borders->GetVisibleArea(); });
    auto read = Facade().GetBorders(visible, MapReader::Lod(0));
    ASSERT_EQ(read.WaitFor(std::chrono::minutes(1)), Library::EFutureStatus::Ready);
    const auto tiles = read.GetValue();
    size_t mixed = 0;
    OnEngine(
        [&]
        {
            for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
            {
                auto* object =
                    dynamic_cast<Map::BordersObject*>(View().GetPointTiles().borders.FindAndTouch(tile->GetId()));
                if (object == nullptr || !object->HasAnyGeometry())
                    continue;
                const Map::CPathVertexBuffer& buffer = *object->GetPathVertexBuffer(0);
                if (buffer.GetTypeVBInfo(0).indexCount > 0 && buffer.GetTypeVBInfo(1).indexCount > 0)
                    ++mixed;
            }
        });
    EXPECT_GT(mixed, 0u);
    const MorvaTest::CPicture frame = LastFrame();
    EXPECT_GT(MorvaTest::PixelsNear(frame, 0xc08cca), 50u);
    EXPECT_GT(MorvaTest::PixelsNear(frame, 0xa040b0), 50u);
}

// At the settings' height the borders still show, above it the layer draws nothing; without settings it never does.
TEST_F(GLBordersLayerTest, NothingIsDrawnAboveTheSettingsHeightOrWithoutSettings)
{
    OnEngine(
        [&]
        {
            for (auto& [type, settings] : Settings())
                settings.mMaxGroundDistance = 2.0f;
            EXPECT_FLOAT_EQ(m_borders->GetMaxGroundDistance(), 2000.0f);
        });
    LookDown(kMonacoNorth, 1900.0f);
    Frames(60);
    EXPECT_GT(LinePixels().size(), 100u);
    LookDown(kMonacoNorth, 2100.0f);
    Frames(2);
    EXPECT_TRUE(LinePixels().empty());
    OnEngine(
        [&]
        {
            Settings().clear();
            EXPECT_EQ(m_borders->GetMaxGroundDistance(), -std::numeric_limits<float>::infinity());
        });
    LookDown(kMonacoNorth, 1500.0f);
    Frames(2);
    EXPECT_TRUE(LinePixels().empty());
}

// A tile whose block is not where it says fails its read with one Error line, and the object reads again; after its
// third failed read it counts as read, without borders, and is read no more.
TEST_F(GLBordersLayerTest, ATileWhoseBlockCannotBeReadIsLoggedOnceAndReadThreeTimes)
{
    const Library::LONGRECT area(740000, 4380000, 750000, 4370000);
    const auto tile = std::make_shared<MapReader::BorderTile>(m_manager, area, MapReader::Lod(0), 8, 64);
    Map::BordersObject* object = nullptr;
    const auto step = [&]
    {
        Map::PointTileCaches& caches = View().GetPointTiles();
        size_t budget = 0;
        object->ProcessBorders(tile, {caches.borders, caches.workers, View().GetDispatcher()}, budget);
    };
    OnEngine(
        [&]
        {
            // The manager owns it.
            object = new Map::BordersObject(area, MapReader::Lod(0));
            View().GetPointTiles().borders.AddManual(tile->GetId(), object, /*bUpdateSizes=*/false);
        });
    for (int read = 1; read <= Map::BordersObject::kReadTries; ++read)
    {
        SCOPED_TRACE(read);
        OnEngine(
            [&]
            {
                step();
                EXPECT_EQ(object->m_nState, 1);
            });
        Advance(std::chrono::milliseconds(40));
        OnEngine(
            [&]
            {
                EXPECT_EQ(object->m_nState, read < Map::BordersObject::kReadTries ? 0 : 2);
                EXPECT_FALSE(object->HasAnyGeometry());
            });
    }
    OnEngine(
        [&]
        {
            step();
            EXPECT_EQ(object->m_nState, 2);
            EXPECT_TRUE(object->HasDataReady());
        });
    Advance(std::chrono::milliseconds(40));
    EXPECT_EQ(m_log.CountContaining("Failed to load borders rect: [left=7.40000, top=43.80000, right=7.50000, "
                                    "bottom=43.70000]"),
              1u);
}
}  // namespace
