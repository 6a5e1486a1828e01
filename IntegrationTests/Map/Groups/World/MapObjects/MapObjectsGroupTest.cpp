// The map objects layer of a Monaco view: seeded random markers drawn where PROJ puts their positions on the screen
// or hidden by a marker of their own cluster layer, clusters splitting as the view zooms in, the records' changes
// followed, circles placed where PROJ puts them, and the picture of markers with a cluster, a circle and a polyline.
#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectsGroup.h"

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/MapModel/CSDKMapModel.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Map/Views/ProjScreen.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include "Library/Source/Geo/Geometry.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::TRect;

const Library::CSize kScreen{512, 384};
const Library::DOUBLEPOSITION kMonaco(742000.0, 4373500.0);
// The marker image: a 12 × 12 square standing on its bottom centre.
constexpr int kImageSide = 12;
// How far from PROJ's screen point a marker may be drawn: the lift above the terrain and rounding.
constexpr float kProjTolerance = 2.0f;

TRect<float> Grown(const TRect<float>& rect, float by)
{
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

std::shared_ptr<Library::CImage> SquareImage(uint32_t rgba)
{
    std::vector<uint8_t> pixels;
    for (int i = 0; i < kImageSide * kImageSide; ++i)
        for (int shift : {0, 8, 16, 24})
            pixels.push_back(static_cast<uint8_t>(rgba >> shift));
    auto image = std::make_shared<Library::CImage>();
    image->Create(Library::C3DTypes::PfRGBA8888, kImageSide, kImageSide, pixels.data(), 1, true);
    return image;
}

class MapObjectsGroupTest : public MorvaTest::MapViewFixture
{
protected:
    MapObjectsGroupTest() : MapViewFixture(kScreen) {}

    Map::CSDKMapModel& Model() const { return *m_pRig->model; }
    Map::CMapObjectsGroup& Layer() const
    {
        return *static_cast<Map::CMapObjectsGroup*>(
            View().GetGeometryGroupByClass(&Map::CMapObjectsGroup::m_ClassInfo));
    }

    int32_t AddMarker(const LONGPOSITION& at, bool collision, const std::shared_ptr<Library::CImage>& image)
    {
        Map::CMapMarker marker;
        marker.m_position = Library::DOUBLEPOSITION(at.lX, at.lY);
        marker.m_image = image;
        marker.m_imageAnchor = Library::Point2(0.5f, 1.0f);
        marker.m_imageCollision = collision;
        marker.m_styledText.m_style.m_fontSize = 0.0f;
        const std::lock_guard lock(Model().m_lock);
        EXPECT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(marker));
        return marker.GetId();
    }

    int32_t AddCluster(std::vector<int32_t> ids, int32_t priority)
    {
        Map::CClusterLayer cluster;
        cluster.m_markerIds = std::move(ids);
        cluster.m_priority = priority;
        const std::lock_guard lock(Model().m_lock);
        EXPECT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(cluster));
        return cluster.GetId();
    }

    // The image rectangles of the markers drawn in the last frame, by id.
    std::map<int32_t, TRect<float>> DrawnMarkers() const
    {
        std::map<int32_t, TRect<float>> drawn;
        OnEngine(
            [&]
            {
                for (const Map::CScreenLabel& label : View().GetScreenLabels().Labels())
                {
                    if (label.GetType() != Map::ELabelType::LtMapMarker)
                        continue;
                    const Library::CRect& r = label.GetRect();
                    drawn[static_cast<int32_t>(label.GetViewSelection())] =
                        TRect<float>{float(r.left), float(r.top), float(r.right), float(r.bottom)};
                }
            });
        return drawn;
    }

    // The cluster layer id each marker drawable is linked to (0: none).
    std::map<int32_t, int32_t> ClusterLinks() const
    {
        std::map<int32_t, int32_t> links;
        OnEngine(
            [&]
            {
                for (const auto& [key, marker] : Layer().GetMarkers())
                    links[marker->GetRecord().GetId()] =
                        marker->m_cluster != nullptr ? marker->m_cluster->GetRecord().GetId() : 0;
            });
        return links;
    }

    MapTest::ProjReference m_proj;
};

struct MarkerSet
{
    std::vector<LONGPOSITION> positions;
    // 0 for an unclustered marker, else 1 to 3: the cluster layer it is listed in.
    std::vector<int> clusterOf;
};

MarkerSet RandomMarkers(unsigned seed, size_t count)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> x(-600, 600);
    std::uniform_int_distribution<int32_t> y(-400, 400);
    std::uniform_int_distribution<int> cluster(0, 3);
    MarkerSet set;
    for (size_t i = 0; i < count; ++i)
    {
        set.positions.emplace_back(static_cast<int32_t>(kMonaco.lX) + x(random),
                                   static_cast<int32_t>(kMonaco.lY) + y(random));
        set.clusterOf.push_back(cluster(random));
    }
    return set;
}
}  // namespace

// Over three seeded sets of 150 markers (a quarter unclustered and without collisions, the rest in three cluster
// layers): every marker is drawn with its anchor where PROJ puts its position, or is hidden because its image
// covers a drawn marker of the one cluster layer it is linked to; drawn markers of one layer never cover each
// other, while markers of different layers do.
TEST_F(MapObjectsGroupTest, EveryMarkerDrawnAtItsProjectedPositionOrHiddenInOneCluster)
{
    const auto image = SquareImage(0xFF2040E0u);
    LookDown(kMonaco, 1500.0f);
    int crossLayerOverlaps = 0;
    for (const unsigned seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(seed);
        const MarkerSet set = RandomMarkers(seed, 150);
        std::vector<int32_t> ids;
        std::map<int, std::vector<int32_t>> members;
        for (size_t i = 0; i < set.positions.size(); ++i)
        {
            ids.push_back(AddMarker(set.positions[i], set.clusterOf[i] != 0, image));
            if (set.clusterOf[i] != 0)
                members[set.clusterOf[i]].push_back(ids.back());
        }
        std::map<int32_t, int> layerOfCluster;
        for (const auto& [layer, listed] : members)
            layerOfCluster[AddCluster(listed, layer)] = layer;
        Frames(3);

        float distance = 0.0f;
        Library::DOUBLEPOSITION centre;
        OnEngine(
            [&]
            {
                distance = View().GetViewCamera().GetDistance();
                centre = View().GetViewCamera().GetPosition();
            });
        const MapTest::ProjScreen screen(m_proj, kScreen, centre.lX * 1e-5, centre.lY * 1e-5, distance);
        const std::map<int32_t, TRect<float>> drawn = DrawnMarkers();
        const std::map<int32_t, int32_t> links = ClusterLinks();
        int hidden = 0;
        float farthest = 0.0f;
        for (size_t i = 0; i < ids.size(); ++i)
        {
            const Library::Point2 expected = screen(set.positions[i]);
            const auto at = drawn.find(ids[i]);
            const int32_t cluster = links.at(ids[i]);
            EXPECT_EQ(set.clusterOf[i], cluster == 0 ? 0 : layerOfCluster.at(cluster)) << "marker " << ids[i];
            if (at != drawn.end())
            {
                const float dx = (at->second.left + at->second.right) / 2.0f - expected.x;
                const float dy = at->second.bottom - expected.y;
                EXPECT_NEAR(0.0f, dx, kProjTolerance);
                EXPECT_NEAR(0.0f, dy, kProjTolerance);
                farthest = std::max({farthest, std::fabs(dx), std::fabs(dy)});
                continue;
            }
            ++hidden;
            ASSERT_NE(0, set.clusterOf[i]) << "an unclustered marker without collisions is always drawn";
            const TRect<float> own{expected.x - kImageSide / 2.0f, expected.y - kImageSide,
                                   expected.x + kImageSide / 2.0f, expected.y};
            const bool coveredInItsLayer = std::any_of(drawn.begin(), drawn.end(),
                                                       [&](const auto& other) {
                                                           return links.at(other.first) == cluster &&
                                                                  other.second.Overlaps(Grown(own, kProjTolerance));
                                                       });
            EXPECT_TRUE(coveredInItsLayer) << "marker " << ids[i] << " hidden by no marker of its cluster layer";
        }
        EXPECT_GT(hidden, 0);
        std::printf("seed %u: %zu markers drawn, the farthest %.2f px from PROJ's point; %d hidden in their layer\n",
                    seed, drawn.size(), static_cast<double>(farthest), hidden);
        for (const auto& [a, rectA] : drawn)
            for (const auto& [b, rectB] : drawn)
            {
                if (a >= b || links.at(a) == 0 || links.at(b) == 0 || !rectA.Overlaps(rectB))
                    continue;
                EXPECT_NE(links.at(a), links.at(b)) << "markers " << a << " and " << b << " of one layer overlap";
                ++crossLayerOverlaps;
            }
        OnEngine(
            [&]
            {
                const std::lock_guard lock(Model().m_lock);
                for (const int32_t id : ids)
                    Model().ClearObjectImpl(id, Map::CMapMarker::Tag{});
                for (const auto& [cluster, layer] : layerOfCluster)
                    Model().ClearObjectImpl(cluster, Map::CClusterLayer::Tag{});
            });
        Frames(1);
        OnEngine(
            [&]
            {
                EXPECT_TRUE(Layer().GetMarkers().empty());
                EXPECT_TRUE(Layer().GetClusters().empty());
                const std::lock_guard lock(Model().m_lock);
                EXPECT_TRUE(Model().GetObjects(Map::CMapMarker::Tag{}).empty());
            });
    }
    EXPECT_GT(crossLayerOverlaps, 0);
}

// Sixty markers of one cluster layer on a jittered grid 30 map units apart: from far away they cover each other and
// few are drawn; each step closer draws more of them, and close up all of them.
TEST_F(MapObjectsGroupTest, ClusterSplitsAsTheViewZoomsIn)
{
    const auto image = SquareImage(0xFF20A040u);
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> jitter(-5, 5);
    std::vector<int32_t> ids;
    for (int32_t row = 0; row < 6; ++row)
        for (int32_t column = 0; column < 10; ++column)
            ids.push_back(AddMarker(LONGPOSITION(static_cast<int32_t>(kMonaco.lX) - 150 + 30 * column + jitter(random),
                                                 static_cast<int32_t>(kMonaco.lY) - 90 + 30 * row + jitter(random)),
                                    true, image));
    AddCluster(ids, 0);
    size_t previous = 0;
    for (const float distance : {8000.0f, 3000.0f, 1200.0f, 400.0f})
    {
        SCOPED_TRACE(distance);
        LookDown(kMonaco, distance);
        Frames(2);
        const size_t drawn = DrawnMarkers().size();
        EXPECT_GT(drawn, previous);
        previous = drawn;
    }
    EXPECT_EQ(ids.size(), previous);
}

// A marker's change reaches its drawable in the next frame; a cluster layer added after its markers links them, one
// removed lets them go in the same frame; a marker added and removed between two frames never gets a drawable.
TEST_F(MapObjectsGroupTest, FollowsChangesOfTheRecords)
{
    const auto image = SquareImage(0xFF2040E0u);
    LookDown(kMonaco, 1500.0f);
    const LONGPOSITION at(static_cast<int32_t>(kMonaco.lX), static_cast<int32_t>(kMonaco.lY));
    const int32_t first = AddMarker(at, true, image);
    const int32_t second = AddMarker(LONGPOSITION(at.lX + 2, at.lY), true, image);
    Frames(1);
    // Both in region 0: the second covers the first and is hidden.
    EXPECT_EQ(1u, DrawnMarkers().size());
    const int32_t cluster = AddCluster({second}, 3);
    Frames(1);
    EXPECT_EQ(2u, DrawnMarkers().size());
    EXPECT_EQ(cluster, ClusterLinks().at(second));
    OnEngine(
        [&]
        {
            const std::lock_guard lock(Model().m_lock);
            Model().ClearObjectImpl(cluster, Map::CClusterLayer::Tag{});
            auto [found, moved] = Model().FindObjectImpl(first, Map::CMapMarker::Tag{});
            moved.m_position = Library::DOUBLEPOSITION(at.lX + 300, at.lY);
            moved.m_changed = true;
            Model().AddObjectImpl(moved);
        });
    Frames(1);
    EXPECT_EQ(0, ClusterLinks().at(second));
    const std::map<int32_t, TRect<float>> drawn = DrawnMarkers();
    ASSERT_EQ(2u, drawn.size());
    EXPECT_GT(drawn.at(first).left, drawn.at(second).right);
    const int32_t fleeting = AddMarker(at, false, image);
    OnEngine(
        [&]
        {
            const std::lock_guard lock(Model().m_lock);
            Model().ClearObjectImpl(fleeting, Map::CMapMarker::Tag{});
        });
    Frames(1);
    OnEngine([&] { EXPECT_EQ(2u, Layer().GetMarkers().size()); });
}

// A cluster layer listing an id no marker has logs it once; the marker made with that id in a later frame joins the
// layer at once rather than when the layer next changes.
TEST_F(MapObjectsGroupTest, AClusterLayerLinksAMarkerMadeAfterIt)
{
    const auto image = SquareImage(0xFF2040E0u);
    LookDown(kMonaco, 1500.0f);
    const LONGPOSITION at(static_cast<int32_t>(kMonaco.lX), static_cast<int32_t>(kMonaco.lY));
    const int32_t first = AddMarker(at, true, image);
    // Marker ids are handed out one after another.
    const int32_t cluster = AddCluster({first, first + 1}, 0);
    Frames(2);
    EXPECT_EQ(1u, m_log.CountContaining("Invalid marker id:" + std::to_string(first + 1) + " in cluster array."));
    const int32_t second = AddMarker(LONGPOSITION(at.lX + 2, at.lY), true, image);
    ASSERT_EQ(first + 1, second);
    Frames(1);
    EXPECT_EQ(cluster, ClusterLinks().at(second));
    EXPECT_EQ(1u, DrawnMarkers().size()) << "the two markers of one layer cover each other";
}

// A marker is shown only strictly inside its zoom band.
TEST_F(MapObjectsGroupTest, MarkerHiddenAtTheEndsOfItsZoomBand)
{
    LookDown(kMonaco, 1500.0f);
    float zoom = 0.0f;
    OnEngine([&] { zoom = View().GetZoomLevel(); });
    const struct
    {
        float minZoom, maxZoom;
        bool drawn;
    } cases[] = {{0.0f, 21.0f, true}, {zoom, 21.0f, false}, {0.0f, zoom, false}, {zoom - 0.1f, zoom + 0.1f, true}};
    const auto image = SquareImage(0xFF2040E0u);
    for (const auto& test : cases)
    {
        Map::CMapMarker marker;
        marker.m_position = kMonaco;
        marker.m_image = image;
        marker.m_minZoom = test.minZoom;
        marker.m_maxZoom = test.maxZoom;
        {
            const std::lock_guard lock(Model().m_lock);
            Model().AddObjectImpl(marker);
        }
        Frames(1);
        EXPECT_EQ(test.drawn, DrawnMarkers().count(marker.GetId()) == 1) << test.minZoom << " .. " << test.maxZoom;
        const std::lock_guard lock(Model().m_lock);
        Model().ClearObjectImpl(marker.GetId(), Map::CMapMarker::Tag{});
    }
}

// Keys: the id in the low 32 bits, the level above, the kind above that; without a level the kind right above the
// id.
TEST(MapObjectKeyTest, PacksIdLevelAndKind)
{
    EXPECT_EQ(0x0000020300000007u,
              Map::CMapObjectsGroup::MapObjectKey(Map::EMapObjectType::Circle, MapReader::Lod(3), 7));
    EXPECT_EQ(0x00000500FFFFFFFFu,
              Map::CMapObjectsGroup::MapObjectKey(Map::EMapObjectType::NoParticularKind, MapReader::Lod(0), -1));
    Map::CMapMarker marker;
    marker.SetId(9);
    EXPECT_EQ(0x0000000000000009u, Map::CMapObjectsGroup::MapObjectKey(marker));
    Map::CMapPolyline polyline{Map::CMapObject{}};
    polyline.SetId(9);
    EXPECT_EQ(0x0000000300000009u, Map::CMapObjectsGroup::MapObjectKey(polyline));
}

namespace
{
// Points due north of Monaco at these distances along the meridian (metres, as the haversine measures them).
std::vector<LONGPOSITION> NorthAt(std::initializer_list<double> metres)
{
    // A map unit of latitude on the haversine's sphere.
    const double unit =
        Library::Geometry::HaversineDistance(LONGPOSITION(742000, 4373500), LONGPOSITION(742000, 4373501));
    std::vector<LONGPOSITION> points;
    for (const double m : metres)
        points.emplace_back(742000, 4373500 + static_cast<int32_t>(std::lround(m / unit)));
    return points;
}
}  // namespace

// Parts of the level-0 length (5000 m) along the line, the last one the rest.
TEST(PolylinePartsTest, CutByDistanceAlongTheLine)
{
    const auto bent = []
    {
        std::vector<LONGPOSITION> points = NorthAt({0.0, 3000.0});
        const double unit =
            Library::Geometry::HaversineDistance(LONGPOSITION(742000, 4373500), LONGPOSITION(742000, 4373501));
        points.emplace_back(points.back().lX + static_cast<int32_t>(std::lround(3000.0 / unit / std::cos(0.7633))),
                            points.back().lY);
        return points;
    }();
    const struct
    {
        const char* name;
        std::vector<LONGPOSITION> points;
        size_t parts;
        size_t pathPoints;
    } cases[] = {
        {"7000 m", NorthAt({0.0, 7000.0}), 2, 3},   {"6000 m", NorthAt({0.0, 6000.0}), 2, 3},
        {"3000 m and 3000 m, bent", bent, 1, 3},    {"10000.5 m", NorthAt({0.0, 10000.5}), 2, 3},
        {"16000 m", NorthAt({0.0, 16000.0}), 4, 5}, {"all points equal", NorthAt({0.0, 0.0, 0.0}), 1, 1},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        Map::CMapPolyline record{Map::CMapObject{}};
        record.m_points = test.points;
        Map::PolylineObject polyline({std::make_shared<const Map::CMapPolyline>(record), MapReader::Lod(0), nullptr});
        std::vector<Map::PolylineObject::PartData> ranges;
        polyline.GeneratePartsByDistance(Map::PolylineObject::kPartDistance[0], test.points, ranges);
        ASSERT_EQ(test.parts, ranges.size());
        ASSERT_EQ(test.pathPoints, polyline.GetPoints()->size());
        EXPECT_EQ(0u, ranges.front().m_first);
        EXPECT_EQ(test.pathPoints - 1, ranges.back().m_last);
        for (size_t i = 1; i < ranges.size(); ++i)
        {
            EXPECT_EQ(ranges[i - 1].m_last, ranges[i].m_first);
            EXPECT_NEAR(5000.0 * static_cast<double>(i), (*polyline.GetPoints())[ranges[i].m_first].distance, 1.0);
        }
    }
}

// A circle of radius 0.5 m gets no quad; one of 1 m a quad over its centre ± 1 map unit; one of 200 m a quad over
// its bounding square.
TEST_F(MapObjectsGroupTest, CircleQuadsOverTheirBoundingSquares)
{
    LookDown(kMonaco, 1500.0f);
    const struct
    {
        double radius;
        bool quad;
    } cases[] = {{0.5, false}, {1.0, true}, {200.0, true}};
    std::vector<int32_t> ids;
    for (const auto& test : cases)
    {
        Map::CMapCircle circle(Map::CMapObject(0, kMonaco, true, 0, Map::EMapObjectType::Circle), test.radius, 1.0,
                               0xFF0000FFu, 0x800000FFu);
        const std::lock_guard lock(Model().m_lock);
        ASSERT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(circle));
        ids.push_back(circle.GetId());
    }
    Frames(3);
    OnEngine(
        [&]
        {
            const LONGPOSITION centre = kMonaco.l();
            ASSERT_EQ(4 * ids.size(), Layer().GetCircles().size());
            for (size_t i = 0; i < ids.size(); ++i)
            {
                const Map::CCircleObject& circle = *Layer().GetCircles().at(
                    Map::CMapObjectsGroup::MapObjectKey(Map::EMapObjectType::Circle, MapReader::Lod(0), ids[i]));
                EXPECT_EQ(cases[i].quad, circle.HasGeometry()) << cases[i].radius;
                if (!circle.HasGeometry())
                    continue;
                const Library::LONGRECT& bounds = circle.GetBounds();
                EXPECT_EQ(bounds.lRight - centre.lX, centre.lX - bounds.lLeft);
                if (cases[i].radius == 1.0)
                    EXPECT_EQ(Library::LONGRECT(centre.lX - 1, centre.lY + 1, centre.lX + 1, centre.lY - 1), bounds);
                else
                    EXPECT_NEAR(200.0 / 1.11, bounds.lTop - centre.lY, 3.0);
                ASSERT_EQ(4u, circle.GetVertices().size());
            }
        });
}

namespace
{
// Markers with a cluster, a circle and a polyline over Monaco, drawn on OpenGL ES 3 and 2: a labelled marker, six
// markers of a cluster layer each covering half of the next (every other one drawn), a translucent circle with its
// ring and a dashed polyline.
class GLMapObjectsPictureTest : public MapObjectsGroupTest
{
};
}  // namespace

TEST_F(GLMapObjectsPictureTest, MarkersClusterCircleAndPolyline)
{
    LookDown(kMonaco, 1200.0f);
    const LONGPOSITION at = kMonaco.l();
    {
        Map::CMapCircle circle(
            Map::CMapObject(0, Library::DOUBLEPOSITION(at.lX - 250, at.lY + 120), true, 0, Map::EMapObjectType::Circle),
            150.0, 8.0, 0xFF8C3C14u, 0x66E6A050u);
        Map::CMapPolyline polyline(Map::CMapObject(0, kMonaco, true, 0, Map::EMapObjectType::Polyline),
                                   {LONGPOSITION(at.lX - 500, at.lY - 250), LONGPOSITION(at.lX - 100, at.lY - 150),
                                    LONGPOSITION(at.lX + 150, at.lY - 280), LONGPOSITION(at.lX + 520, at.lY - 120)},
                                   24.0f, 0xFF2020D0u);
        polyline.SetSecondaryColor(0xFFF0F0F0u);
        polyline.SetProperties(/*dashed=*/true, /*scalableWidth=*/true, /*borders=*/false);
        polyline.SetDashParams(48.0f, 24.0f, 8.0f);
        const std::lock_guard lock(Model().m_lock);
        ASSERT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(circle));
        ASSERT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(polyline));
    }
    const auto red = SquareImage(0xFF2020E0u);
    const auto green = SquareImage(0xFF30A030u);
    std::vector<int32_t> clustered;
    for (int i = 0; i < 6; ++i)
        clustered.push_back(AddMarker(LONGPOSITION(at.lX + 200 + 40 * i, at.lY + 150), true, green));
    AddCluster(clustered, 1);
    Map::CMapMarker labelled;
    labelled.m_position = Library::DOUBLEPOSITION(at.lX - 50, at.lY + 20);
    labelled.m_image = red;
    labelled.m_imageAnchor = Library::Point2(0.5f, 1.0f);
    labelled.m_styledText.m_text = Root::CStringHashKey("Casino");
    labelled.m_styledText.m_style.m_fontSize = 14.0f;
    {
        const std::lock_guard lock(Model().m_lock);
        ASSERT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(labelled));
    }
    // Until everything in view is drawn: the sea, the last of its cells' rectangles, too.
    Frames(80);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/World/MapObjects/Pictures/map-objects.png",
        IsES3() ? "map-objects" : "map-objects-es2", 24, 0.002));
}

// A circle of 200 m drawn alone, opaque: its disc spans the bounding square that PROJ puts on the screen around its
// centre, to within two pixels on every side, and the square is 200 m from the centre to each side.
TEST_F(GLMapObjectsPictureTest, CircleDrawnWherePROJPutsIt)
{
    OnEngine(
        [&]
        {
            for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
                if (static_cast<Map::EGeometryGroup>(kind) != Map::EGeometryGroup::MapObjects)
                    View().GetGroupToggler().Toggle(static_cast<Map::EGeometryGroup>(kind), false);
        });
    LookDown(kMonaco, 1500.0f);
    Frames(2);
    const MorvaTest::CPicture background = LastFrame();
    Map::CMapCircle circle(Map::CMapObject(0, kMonaco, true, 0, Map::EMapObjectType::Circle), 200.0, 1.0, 0xFF0000FFu,
                           0xFF0000FFu);
    {
        const std::lock_guard lock(Model().m_lock);
        ASSERT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(circle));
    }
    Frames(3);
    const MorvaTest::CPicture drawn = LastFrame();
    TRect<float> disc{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = 0; y < drawn.m_nHeight; ++y)
        for (int x = 0; x < drawn.m_nWidth; ++x)
        {
            const size_t at = static_cast<size_t>(y * drawn.m_nWidth + x) * 4;
            int difference = 0;
            for (size_t channel = 0; channel < 3; ++channel)
                difference +=
                    std::abs(int(drawn.m_vecPixels[at + channel]) - int(background.m_vecPixels[at + channel]));
            if (difference <= 48)
                continue;
            disc = {std::min(disc.left, float(x)), std::min(disc.top, float(y)), std::max(disc.right, x + 1.0f),
                    std::max(disc.bottom, y + 1.0f)};
        }
    Library::LONGRECT bounds;
    float distance = 0.0f;
    OnEngine(
        [&]
        {
            bounds = Layer()
                         .GetCircles()
                         .at(Map::CMapObjectsGroup::MapObjectKey(Map::EMapObjectType::Circle, MapReader::Lod(0),
                                                                 circle.GetId()))
                         ->GetBounds();
            distance = View().GetViewCamera().GetDistance();
        });
    const double unitMetres =
        Library::Geometry::HaversineDistance(LONGPOSITION(742000, 4373500), LONGPOSITION(742000, 4373501));
    EXPECT_NEAR(200.0, (bounds.lTop - kMonaco.lY) * unitMetres, 4.0);
    const MapTest::ProjScreen screen(m_proj, kScreen, kMonaco.lX * 1e-5, kMonaco.lY * 1e-5, distance);
    const Library::Point2 topLeft = screen(LONGPOSITION(bounds.lLeft, bounds.lTop));
    const Library::Point2 bottomRight = screen(LONGPOSITION(bounds.lRight, bounds.lBottom));
    EXPECT_NEAR(topLeft.x, disc.left, kProjTolerance);
    EXPECT_NEAR(topLeft.y, disc.top, kProjTolerance);
    EXPECT_NEAR(bottomRight.x, disc.right, kProjTolerance);
    EXPECT_NEAR(bottomRight.y, disc.bottom, kProjTolerance);
}

// A polyline of a scalable width is drawn that wide in map units, one of a fixed width that wide times the camera's
// height in kilometres; each is queued with the polyline effect, in parts of 5 km at level 0.
TEST_F(MapObjectsGroupTest, PolylineWidthsScaleWithTheCameraUnlessScalable)
{
    LookDown(kMonaco, 1500.0f);
    const LONGPOSITION at = kMonaco.l();
    for (const bool scalable : {true, false})
    {
        Map::CMapPolyline polyline(Map::CMapObject(0, kMonaco, true, 0, Map::EMapObjectType::Polyline),
                                   {LONGPOSITION(at.lX - 400, at.lY + (scalable ? 100 : -100)),
                                    LONGPOSITION(at.lX + 400, at.lY + (scalable ? 100 : -100))},
                                   6.0f, 0xFF2020D0u);
        polyline.SetProperties(/*dashed=*/false, scalable, /*borders=*/false);
        const std::lock_guard lock(Model().m_lock);
        ASSERT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(polyline));
    }
    Frames(3);
    OnEngine(
        [&]
        {
            std::vector<float> widths;
            for (const Renderer::GeometryDrawCall& call : Layer().m_vecObjects)
                if (const auto* ribbon = dynamic_cast<const Map::CPathGeometry*>(call.m_pObject))
                    widths.push_back(ribbon->GetInput().GetWidth());
            std::sort(widths.begin(), widths.end());
            const float scale = Layer().GetWidthScale();
            ASSERT_GT(scale, 1.0f);
            ASSERT_EQ(2u, widths.size());
            EXPECT_FLOAT_EQ(6.0f, widths[0]);
            EXPECT_FLOAT_EQ(6.0f * scale, widths[1]);
            EXPECT_EQ(8u, Layer().GetPolylines().size());
        });
}

// A polyline whose points change is drawn along its new points in the next frame, not in its old shape.
TEST_F(MapObjectsGroupTest, APolylineFollowsItsChangedPoints)
{
    LookDown(kMonaco, 1500.0f);
    const LONGPOSITION at = kMonaco.l();
    Map::CMapPolyline polyline(Map::CMapObject(0, kMonaco, true, 0, Map::EMapObjectType::Polyline),
                               {LONGPOSITION(at.lX - 400, at.lY), LONGPOSITION(at.lX + 400, at.lY)}, 6.0f, 0xFF2020D0u);
    polyline.SetProperties(/*dashed=*/false, /*scalable=*/true, /*borders=*/false);
    {
        const std::lock_guard lock(Model().m_lock);
        ASSERT_EQ(Map::EMapObjectResult::Success, Model().AddObjectImpl(polyline));
    }
    const auto drawnNorthernmost = [&]
    {
        int32_t north = INT32_MIN;
        OnEngine(
            [&]
            {
                for (const Renderer::GeometryDrawCall& call : Layer().m_vecObjects)
                    if (const auto* ribbon = dynamic_cast<const Map::CPathGeometry*>(call.m_pObject))
                        for (int i = 0; i < ribbon->GetInput().GetSize(); ++i)
                            north = std::max(north, ribbon->GetInput().GetPoint(i).position.lY);
            });
        return north;
    };
    Frames(2);
    EXPECT_EQ(drawnNorthernmost(), at.lY);
    OnEngine(
        [&]
        {
            const std::lock_guard lock(Model().m_lock);
            auto [found, bent] = Model().FindObjectImpl(polyline.GetId(), Map::CMapPolyline::Tag{});
            ASSERT_EQ(found, Map::EMapObjectResult::Success);
            bent.m_points = {LONGPOSITION(at.lX - 400, at.lY), LONGPOSITION(at.lX, at.lY + 300),
                             LONGPOSITION(at.lX + 400, at.lY)};
            bent.m_changed = true;
            Model().AddObjectImpl(bent);
        });
    Frames(2);
    EXPECT_EQ(drawnNorthernmost(), at.lY + 300);
}

// The order of projected markers: nearer first, then the higher z-index, then the lower on the screen; a strict
// order even where depths close to each other chain up (0, 0.0006 and 0.0012) and z-indices lie at the ends of
// their range, so that sorting never sees a cycle.
TEST(MarkerOrderTest, NearerThenHigherZIndexThenLower)
{
    const auto marker = [](int32_t zIndex)
    {
        Map::CMapMarker record;
        record.m_zIndex = zIndex;
        return std::make_unique<Map::CMarkerObject>(Map::CMapObjectConstructorArgs<Map::CMapMarker>{
            std::make_shared<const Map::CMapMarker>(record), MapReader::Lod(0), nullptr});
    };
    const auto low = marker(INT32_MIN);
    const auto middle = marker(0);
    const auto high = marker(INT32_MAX);
    const std::vector<Map::CMarkerKey> keys{
        {Library::Point3(10, 50, 0.0f), low.get()},     {Library::Point3(10, 50, 0.0006f), middle.get()},
        {Library::Point3(10, 50, 0.0012f), high.get()}, {Library::Point3(10, 80, 0.5f), middle.get()},
        {Library::Point3(10, 20, 0.5f), middle.get()},  {Library::Point3(10, 20, 0.5004f), high.get()},
    };
    for (const Map::CMarkerKey& a : keys)
    {
        EXPECT_FALSE(Map::MarkerDrawsBefore(a, a));
        for (const Map::CMarkerKey& b : keys)
            for (const Map::CMarkerKey& c : keys)
                if (Map::MarkerDrawsBefore(a, b) && Map::MarkerDrawsBefore(b, c))
                    EXPECT_TRUE(Map::MarkerDrawsBefore(a, c));
    }
    // The same thousandth: the higher z-index first, whatever the difference's sign in 32 bits.
    EXPECT_TRUE(Map::MarkerDrawsBefore(keys[1], keys[0]));
    EXPECT_TRUE(Map::MarkerDrawsBefore(keys[5], keys[4]));
    // Equal depth and z-index: the lower on the screen first.
    EXPECT_TRUE(Map::MarkerDrawsBefore(keys[3], keys[4]));
    // Another thousandth: the nearer first.
    EXPECT_TRUE(Map::MarkerDrawsBefore(keys[0], keys[2]));
    EXPECT_TRUE(Map::MarkerDrawsBefore(keys[2], keys[3]));
}
