// The traffic layer of a Monaco view over the engine's traffic module: traffic events laid along shortest paths of
// the built map's roads (the OpenLR reference paths of the traffic decoder's checks) drawn as ribbons over exactly
// those roads on the driving side, with the effect of their jam factor; a refresh when the traffic changes; icons
// placed without covering each other; and an event that is a single point refused.
#include "Map/Source/Map/Groups/World/Traffic/CTrafficGroup.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"
#include "Support/Traffic/MonacoReferences.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "OnlineServices/OnlineTraffic/Source/Module/ISDKOnlineTraffic.h"
#include "OnlineServices/OnlineTraffic/Source/Module/TrafficServiceLocator.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/DoublePosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Library::LONGPOSITION;

constexpr float kCameraDistance = 1500.0f;  // scene units above the map, well below the overlay's 20 km
// Info types as the event table gives them to an entry (numbered from 1; the map's kinds of events from 0).
constexpr int kRoadWorksInfoType = 23;
constexpr int kClosedInfoType = 18;
// The share of a ribbon's vertices that may lie on the left of its road: where a road turns sharply a vertex may lie
// nearer the leg before or after its own (8.4% at most over the extracts' paths; a ribbon on the wrong side has
// most of its vertices there).
constexpr double kMostOnTheLeft = 0.12;

// The path's polyline over the network roads, each junction once, and the least important road type on it (1 to 9).
struct PathLine
{
    std::vector<LONGPOSITION> points;
    uint32_t roadType = 1;
};

PathLine LineOf(const MorvaTest::NetworkPath& path,
                const MapBuilder::RoadNetwork& network = MorvaTest::Monaco().network)
{
    PathLine line;
    for (size_t k = 0; k < path.roads.size(); ++k)
    {
        const MapBuilder::Road& road = network.roads.at(path.roads[k]);
        std::vector<MapBuilder::GeoPoint> points = road.points;
        if (path.reversed[k])
            std::reverse(points.begin(), points.end());
        for (const MapBuilder::GeoPoint& point : points)
        {
            const LONGPOSITION position(point.x, point.y);
            if (line.points.empty() || !(line.points.back() == position))
                line.points.push_back(position);
        }
        line.roadType = std::max<uint32_t>(line.roadType, road.attributes.roadType);
    }
    return line;
}

// Boulevard Albert 1er along the harbour, from its southernmost junction to its northernmost, and back.
MorvaTest::NetworkPath AlbertPremier(bool north)
{
    const MapBuilder::RoadNetwork& network = MorvaTest::Monaco().network;
    uint32_t south = 0;
    uint32_t northmost = 0;
    int32_t southY = INT32_MAX;
    int32_t northY = INT32_MIN;
    for (const MapBuilder::Road& road : network.roads)
    {
        const bool named =
            std::any_of(road.names.begin(), road.names.end(),
                        [](const MapBuilder::Name& name) { return name.text == "Boulevard Albert 1er"; });
        if (!named)
            continue;
        for (const auto& [junction, point] :
             {std::pair{road.from, road.points.front()}, std::pair{road.to, road.points.back()}})
        {
            if (point.y < southY)
                southY = point.y, south = junction;
            if (point.y > northY)
                northY = point.y, northmost = junction;
        }
    }
    return north ? MorvaTest::ShortestPath(network, south, northmost)
                 : MorvaTest::ShortestPath(network, northmost, south);
}

// Map units with longitude shortened by the cosine of the latitude, so that distances are true.
struct Plane
{
    double x;
    double y;
};

Plane ToPlane(const LONGPOSITION& p, double xScale)
{
    return {p.lX * xScale, double(p.lY)};
}

// The offset of the point from the line, signed by side (negative on the right of the way the line runs), through
// its nearest segment.
double SignedOffset(const std::vector<LONGPOSITION>& line, const Plane& point, double xScale)
{
    double best = std::numeric_limits<double>::max();
    double signedBest = 0;
    for (size_t k = 0; k + 1 < line.size(); ++k)
    {
        const Plane a = ToPlane(line[k], xScale);
        const Plane b = ToPlane(line[k + 1], xScale);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0 ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
        const double distance = std::hypot(point.x - (a.x + t * dx), point.y - (a.y + t * dy));
        if (distance < best)
        {
            best = distance;
            const double cross = dx * (point.y - a.y) - dy * (point.x - a.x);
            signedBest = cross < 0 ? -distance : distance;
        }
    }
    return signedBest;
}

// Where a flat ribbon's vertices lie beside the line, in ribbon widths: the largest distance, the mean offset to
// the right (positive), the farthest any vertex reaches to the left, and the share of vertices more than a tenth of
// a width on the left (where a road turns sharply, a vertex may lie nearer the leg before or after its own).
struct Beside
{
    size_t vertices = 0;
    double farthest = 0;
    double meanRight = 0;
    double mostLeft = 0;
    double leftShare = 0;
};

Beside BesideLine(const Map::CPathGeometry& ribbon, const std::vector<LONGPOSITION>& line, float width)
{
    const double xScale = std::cos(line.front().lY * 1e-5 * 3.14159265358979 / 180.0);
    const LONGPOSITION hover = const_cast<CPathGeometryInput&>(ribbon.GetInput()).GetHover();
    Beside beside;
    double sum = 0;
    for (const Map::CPathGeometry::TVertex& vertex : ribbon.GetVertices())
    {
        // Flat vertices hold map units from the hover, y growing to the south.
        const Library::Point3 p = vertex.Get<0>();
        const Plane at{(hover.lX + double(p.x)) * xScale, hover.lY - double(p.z)};
        const double right = -SignedOffset(line, at, xScale) / width;
        sum += right;
        beside.farthest = std::max(beside.farthest, std::abs(right));
        beside.mostLeft = std::min(beside.mostLeft, right);
        beside.leftShare += right < -0.1 ? 1 : 0;
        ++beside.vertices;
    }
    beside.meanRight = beside.vertices > 0 ? sum / double(beside.vertices) : 0;
    beside.leftShare = beside.vertices > 0 ? beside.leftShare / double(beside.vertices) : 0;
    return beside;
}

// An online traffic service that records the rectangles asked for and answers each with the answer given.
class CAskedTraffic : public Online::ISDKOnlineTraffic
{
public:
    bool Run(bool /*enable*/) override { return true; }
    void Reset() override {}
    Library::CFuture<bool> UpdateTraffic(const Library::LONGRECT& rect) override
    {
        asked.push_back(rect);
        return Library::MakeReadyFuture(answer);
    }
    Library::CFuture<bool> UpdateTraffic(const std::shared_ptr<Routing::IRoute>& /*route*/) override
    {
        return Library::MakeReadyFuture(false);
    }

    std::vector<Library::LONGRECT> asked;  // engine thread
    bool answer = true;
};

class TrafficGroupMonacoTest : public MorvaTest::MapViewFixture
{
protected:
    TrafficGroupMonacoTest() : MapViewFixture(Library::CSize{512, 384}, {Context::EModule::Traffic}) {}

    Map::CTrafficGroup& Layer() const
    {
        auto* layer =
            static_cast<Map::CTrafficGroup*>(View().GetGeometryGroupByClass(&Map::CTrafficGroup::m_ClassInfo));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }
    Traffic::CSDKTraffic& Module() const { return m_engine->Traffic(); }

    // An event of the module along the points, on roads of the type in the country, added by hand as the module
    // takes them.
    void AddEntry(const std::vector<LONGPOSITION>& points, uint32_t roadType, Traffic::EJamFactor jam, bool centre,
                  std::vector<int> eventClasses = {}, const char* country = "mco")
    {
        auto entry = std::make_shared<Traffic::CTrafficEntry>();
        entry->m_iso = Library::CIso(country);
        entry->m_vecPolyline = points;
        entry->m_vecInfoTypes = std::move(eventClasses);
        Library::LONGRECT bounds(points.front().lX, points.front().lY, points.front().lX, points.front().lY);
        for (const LONGPOSITION& point : points)
        {
            bounds.lLeft = std::min(bounds.lLeft, point.lX);
            bounds.lRight = std::max(bounds.lRight, point.lX);
            bounds.lBottom = std::min(bounds.lBottom, point.lY);
            bounds.lTop = std::max(bounds.lTop, point.lY);
        }
        entry->m_rcBoundary = bounds;
        entry->GetStyle() = Traffic::CTrafficEntry::TrafficVisualStyle(roadType, jam, centre);
        entry->SetValid(true);
        OnEngine([&] { Module().AddUserEntry(entry); });
    }

    // The label of the event along the points (the module numbers the events it is given); null without one.
    const Map::CTrafficLabel* LabelAlong(const std::vector<LONGPOSITION>& points) const
    {
        for (const auto& [id, label] : Layer().GetLabels())
        {
            const CPathGeometryInput& input = label->GetInput(false);
            if (input.GetPoint(0).position == points.front() &&
                input.GetPoint(input.GetSize() - 1).position == points.back())
                return label.get();
        }
        return nullptr;
    }

    // The draw call of the label's ribbon in the layer's last frame, or null.
    const Renderer::GeometryDrawCall* DrawnRibbon(const Map::CTrafficLabel& label) const
    {
        for (const Renderer::GeometryDrawCall& call : Layer().m_vecObjects)
        {
            const auto* ribbon = static_cast<const Map::CPathGeometry*>(call.m_pObject);
            if (ribbon->GetInput().GetSize() == label.GetInput(false).GetSize() &&
                ribbon->GetInput().GetPoint(0).position == label.GetInput(false).GetPoint(0).position)
                return &call;
        }
        return nullptr;
    }

    Library::ResPtr<Library::CEffect> SkinEffect(const char* key) const
    {
        return Library::ResPtr<Library::CEffect>(Skins().Get(Root::CString(key)));
    }
};

// Each reference path as an event beside its roads: a ribbon per event, every vertex within a ribbon width of the
// path, on its right (Monaco drives on the right) but for the rounded ends, and the effect of its jam factor.
TEST_F(TrafficGroupMonacoTest, RibbonsLieBesideTheRoadsTheEventsName)
{
    const std::vector<MorvaTest::ReferencePath> references = MorvaTest::MonacoReferencePaths();
    const Traffic::EJamFactor jams[] = {Traffic::JamFree, Traffic::JamLight, Traffic::JamClosed, Traffic::JamUnknown};
    const char* const effects[] = {
        "map/traffic/effects/effect.traffic_free", "map/traffic/effects/effect.traffic_light",
        "map/traffic/effects/effect.traffic_closed", "map/traffic/effects/effect.traffic_hard"};
    ASSERT_EQ(references.size(), std::size(jams));
    for (size_t k = 0; k < references.size(); ++k)
    {
        SCOPED_TRACE(references[k].what);
        const PathLine line = LineOf(references[k].path);
        ASSERT_GE(line.points.size(), 2u);
        AddEntry(line.points, line.roadType, jams[k], /*centre=*/false);
        const LONGPOSITION middle = line.points[line.points.size() / 2];
        LookDown(Library::DOUBLEPOSITION(middle.lX, middle.lY), kCameraDistance);
        Frames(4);
        OnEngine(
            [&]
            {
                const Map::CTrafficLabel* found = LabelAlong(line.points);
                ASSERT_NE(found, nullptr);
                const Map::CTrafficLabel& label = *found;
                EXPECT_EQ(label.GetJamFactor(), jams[k]);
                EXPECT_FLOAT_EQ(label.GetInput(false).GetShift(), 0.9f);
                EXPECT_FLOAT_EQ(label.GetWidthFactor(), 0.75f);
                const Renderer::GeometryDrawCall* call = DrawnRibbon(label);
                ASSERT_NE(call, nullptr) << "no ribbon drawn";
                EXPECT_EQ(call->m_ptrEffect.GetHolder(), SkinEffect(effects[k]).GetHolder());
                const auto& ribbon = static_cast<const Map::CPathGeometry&>(*call->m_pObject);
                const float width = label.GetInput(false).GetWidth();
                const Beside beside = BesideLine(ribbon, line.points, width);
                EXPECT_GT(beside.vertices, line.points.size());
                EXPECT_LT(beside.farthest, 1.5) << "a vertex off the road";
                EXPECT_GT(beside.meanRight, 0.3) << "not on the right of the road";
                EXPECT_LT(beside.leftShare, kMostOnTheLeft)
                    << "vertices on the left of the road, up to " << beside.mostLeft;
                // The ribbon runs the whole path.
                EXPECT_NEAR(ribbon.GetInput().GetLength(), label.GetInput(false).GetLength(), 1.0);
            });
    }
}

// The same on a path of about a kilometre through the middle of each other extract's built map (all drive on the
// right).
TEST_F(TrafficGroupMonacoTest, RibbonsLieBesideTheRoadsOfTheOtherExtracts)
{
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kBuiltExtracts)
    {
        if (std::string(extract.code) == "mco")
            continue;
        SCOPED_TRACE(extract.name);
        LoadExtractMap(extract);
        MapBuilder::Extract read = MapBuilder::ReadExtract(MorvaTest::ExtractFile(extract).string());
        const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(read);
        int64_t x = 0;
        int64_t y = 0;
        for (const MapBuilder::Junction& junction : network.junctions)
            x += junction.position.x, y += junction.position.y;
        const auto count = static_cast<int64_t>(network.junctions.size());
        ASSERT_GT(count, 0);
        const MapBuilder::GeoPoint middle{static_cast<int32_t>(x / count), static_cast<int32_t>(y / count)};
        MorvaTest::NetworkPath path;
        for (const int32_t reach : {900, 600, 1500, 400})
        {
            path =
                MorvaTest::ShortestPath(network, MorvaTest::NearestJunction(network, middle),
                                        MorvaTest::NearestJunction(network, {middle.x + reach, middle.y + reach / 2}));
            if (path.roads.size() >= 2)
                break;
        }
        ASSERT_GE(path.roads.size(), 2u) << "no path through the middle";
        const PathLine line = LineOf(path, network);
        AddEntry(line.points, line.roadType, Traffic::JamLight, false, {}, extract.code);
        const LONGPOSITION centre = line.points[line.points.size() / 2];
        LookDown(Library::DOUBLEPOSITION(centre.lX, centre.lY), kCameraDistance);
        Frames(4);
        OnEngine(
            [&]
            {
                const Map::CTrafficLabel* label = LabelAlong(line.points);
                ASSERT_NE(label, nullptr);
                const Renderer::GeometryDrawCall* call = DrawnRibbon(*label);
                ASSERT_NE(call, nullptr) << "no ribbon drawn";
                const Beside beside = BesideLine(static_cast<const Map::CPathGeometry&>(*call->m_pObject), line.points,
                                                 label->GetInput(false).GetWidth());
                EXPECT_LT(beside.farthest, 1.5);
                EXPECT_GT(beside.meanRight, 0.3);
                EXPECT_LT(beside.leftShare, kMostOnTheLeft);
            });
    }
}

// An event on roads that are free both ways lies on the centre line, wider.
TEST_F(TrafficGroupMonacoTest, AnEventOnFreeRoadsIsCentred)
{
    const PathLine line = LineOf(MorvaTest::MonacoReferencePaths().at(0).path);
    AddEntry(line.points, line.roadType, Traffic::JamHard, /*centre=*/true);
    const LONGPOSITION middle = line.points[line.points.size() / 2];
    LookDown(Library::DOUBLEPOSITION(middle.lX, middle.lY), kCameraDistance);
    Frames(4);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Layer().GetLabels().size(), 1u);
            const Map::CTrafficLabel& label = *Layer().GetLabels().begin()->second;
            EXPECT_FLOAT_EQ(label.GetWidthFactor(), 1.5f);
            const Renderer::GeometryDrawCall* call = DrawnRibbon(label);
            ASSERT_NE(call, nullptr);
            const Beside beside = BesideLine(static_cast<const Map::CPathGeometry&>(*call->m_pObject), line.points,
                                             label.GetInput(false).GetWidth());
            EXPECT_LT(std::abs(beside.meanRight), 0.1);
            EXPECT_LT(beside.mostLeft, -0.4);
            EXPECT_LT(beside.farthest, 1.0);
        });
}

// The entries are fetched once while the view stays inside the area fetched; a change of the traffic fetches
// again, and an event the module no longer reports goes.
TEST_F(TrafficGroupMonacoTest, ATrafficChangeRefreshesTheLabels)
{
    const std::vector<MorvaTest::ReferencePath> references = MorvaTest::MonacoReferencePaths();
    const PathLine first = LineOf(references.at(0).path);
    const PathLine second = LineOf(references.at(2).path);
    AddEntry(first.points, first.roadType, Traffic::JamLight, false);
    LookDown(Library::DOUBLEPOSITION(742200, 4373400), kCameraDistance * 2);
    Frames(3);
    uint32_t fetches = 0;
    OnEngine(
        [&]
        {
            EXPECT_EQ(Layer().GetLabels().size(), 1u);
            fetches = Layer().GetFetchCount();
        });
    Frames(3);
    OnEngine([&] { EXPECT_EQ(Layer().GetFetchCount(), fetches); });

    OnEngine([&] { Module().ClearAllTraffic(); });
    AddEntry(second.points, second.roadType, Traffic::JamClosed, false);
    Frames(2);
    OnEngine(
        [&]
        {
            EXPECT_EQ(Layer().GetFetchCount(), fetches + 1);
            ASSERT_EQ(Layer().GetLabels().size(), 1u);
            ASSERT_NE(LabelAlong(second.points), nullptr);
            EXPECT_EQ(LabelAlong(second.points)->GetJamFactor(), Traffic::JamClosed);
        });
}

// A camera change asks the online traffic service for the area in view (as the camera stood in the frame before);
// its true answer makes the next frame fetch the entries again, a false one does not. From high up it is not asked.
TEST_F(TrafficGroupMonacoTest, ACameraChangeAsksTheOnlineServiceForTheAreaInView)
{
    LookDown(Library::DOUBLEPOSITION(742200, 4373400), kCameraDistance);
    Frames(1);
    CAskedTraffic online;
    Online::TrafficServiceLocator::Provide(online);
    for (const bool answer : {false, true})
    {
        SCOPED_TRACE(answer ? "true" : "false");
        OnEngine([&] { online.answer = answer; });
        LookDown(Library::DOUBLEPOSITION(answer ? 742200 : 742210, 4373400), kCameraDistance);
        OnEngine(
            [&]
            {
                ASSERT_EQ(online.asked.size(), 1u);
                EXPECT_TRUE(online.asked.back().Intersects(Library::LONGRECT(742200, 4373400, 742200, 4373400)));
                // The answer came on the engine thread after the frame.
                EXPECT_EQ(Layer().GetLastArea().IsValid(), !answer);
                online.asked.clear();
            });
    }
    LookDown(Library::DOUBLEPOSITION(742200, 4373400), 30000.0f);
    Frames(2);
    OnEngine([&] { online.asked.clear(); });
    LookDown(Library::DOUBLEPOSITION(742300, 4373400), 30000.0f);
    OnEngine([&] { EXPECT_TRUE(online.asked.empty()) << "asked from high up"; });
    Online::TrafficServiceLocator::Reset();
}

// Icons of classes that always show them, anchored in the middle of their stretch: two events on the same stretch
// want the same place, and only one gets it; an event on another road gets its own.
TEST_F(TrafficGroupMonacoTest, IconsArePlacedWithoutCoveringEachOther)
{
    const std::vector<MorvaTest::ReferencePath> references = MorvaTest::MonacoReferencePaths();
    const PathLine first = LineOf(references.at(0).path);
    const PathLine other = LineOf(references.at(1).path);
    AddEntry(first.points, first.roadType, Traffic::JamHard, false, {kRoadWorksInfoType});
    AddEntry(first.points, first.roadType, Traffic::JamLight, false, {kRoadWorksInfoType});
    AddEntry(other.points, other.roadType, Traffic::JamFree, false, {kClosedInfoType});
    LookDown(Library::DOUBLEPOSITION(742500, 4373700), kCameraDistance * 3);
    Frames(4);
    OnEngine(
        [&]
        {
            Map::CTrafficGroup& layer = Layer();
            ASSERT_EQ(layer.GetLabels().size(), 3u);
            const std::vector<Library::TRect<float>>& placed =
                View().GetCanvasView().GetCollectionRegion(0ul).m_vecRects;
            size_t icons = 0;
            std::vector<Library::TRect<float>> covers;
            for (const auto& [id, label] : layer.GetLabels())
            {
                EXPECT_TRUE(label->GetTmcClass() == Map::ETMCTraffic::eTMCRoadWorks ||
                            label->GetTmcClass() == Map::ETMCTraffic::eTMCClosure);
                EXPECT_TRUE(label->IsIconAlwaysVisible());
                Library::Point2 screen;
                ASSERT_TRUE(View().GeoToScreen(screen, label->GetAnchor()));
                const Library::TRect<float> cover = layer.GetCoverRect(screen);
                EXPECT_GT(cover.right - cover.left, 4.0f);
                covers.push_back(cover);
                icons += std::count(placed.begin(), placed.end(), cover) > 0 ? 1 : 0;
            }
            // The two on one stretch share a cover; one of them is placed once, the third on its own.
            EXPECT_EQ(icons, 3u);
            size_t shared = 0;
            for (const Library::TRect<float>& cover : covers)
                shared += static_cast<size_t>(std::count(placed.begin(), placed.end(), cover));
            EXPECT_EQ(shared, 3u) << "each distinct cover once";
            for (size_t a = 0; a < placed.size(); ++a)
                for (size_t b = a + 1; b < placed.size(); ++b)
                    EXPECT_FALSE(placed[a].Overlaps(placed[b]));
        });
}

// Far above the ground nothing is fetched nor drawn; an event of a single point gets no label and says why.
TEST_F(TrafficGroupMonacoTest, NothingFromHighUpAndNoLabelForASinglePoint)
{
    const PathLine line = LineOf(MorvaTest::MonacoReferencePaths().at(0).path);
    AddEntry(line.points, line.roadType, Traffic::JamLight, false);
    AddEntry({line.points.front()}, line.roadType, Traffic::JamLight, false);
    LookDown(Library::DOUBLEPOSITION(742200, 4373400), 30000.0f);
    Frames(2);
    OnEngine(
        [&]
        {
            EXPECT_TRUE(Layer().GetLabels().empty());
            EXPECT_TRUE(Layer().m_vecObjects.empty());
        });
    LookDown(Library::DOUBLEPOSITION(742200, 4373400), kCameraDistance * 2);
    Frames(2);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Layer().GetLabels().size(), 1u);
            EXPECT_NE(LabelAlong(line.points), nullptr);
        });
    EXPECT_GE(m_log.CountContaining("Invalid traffic geometry!"), 1u);
}

// An event of a class the skin has no icon for keeps its label and ribbon and shows no icon; the entries after it
// are taken too.
TEST_F(TrafficGroupMonacoTest, AnEventClassWithoutAnIconDrawsItsRibbonOnly)
{
    const std::vector<MorvaTest::ReferencePath> references = MorvaTest::MonacoReferencePaths();
    const PathLine first = LineOf(references.at(0).path);
    const PathLine second = LineOf(references.at(2).path);
    AddEntry(first.points, first.roadType, Traffic::JamHard, false, {99});
    AddEntry(second.points, second.roadType, Traffic::JamLight, false);
    LookDown(Library::DOUBLEPOSITION(742200, 4373400), kCameraDistance * 2);
    Frames(3);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Layer().GetLabels().size(), 2u);
            const Map::CTrafficLabel* label = LabelAlong(first.points);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(static_cast<int>(label->GetTmcClass()), 98);
            EXPECT_FALSE(label->IsIconAlwaysVisible());
            EXPECT_NE(DrawnRibbon(*label), nullptr);
        });
}

// Traffic on Boulevard Albert 1er as a picture, on OpenGL ES 3 and 2: a hard jam northbound (red, on the east side
// of the boulevard) with road works, whose icon stands in its middle, and free flow southbound (green, west side).
class GLTrafficPictureTest : public TrafficGroupMonacoTest
{
};

TEST_F(GLTrafficPictureTest, TrafficOnBoulevardAlbertPremier)
{
    const PathLine north = LineOf(AlbertPremier(true));
    const PathLine south = LineOf(AlbertPremier(false));
    ASSERT_GE(north.points.size(), 2u);
    ASSERT_GE(south.points.size(), 2u);
    AddEntry(north.points, north.roadType, Traffic::JamHard, false, {kRoadWorksInfoType});
    AddEntry(south.points, south.roadType, Traffic::JamFree, false);
    const LONGPOSITION middle = north.points[north.points.size() / 2];
    LookDown(Library::DOUBLEPOSITION(middle.lX, middle.lY), 600.0f);
    // The icon fades in over half a second.
    Frames(20);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapTraffic/Groups/World/Traffic/Pictures/traffic-albert.png",
        IsES3() ? "traffic-albert" : "traffic-albert-es2"));
}
}  // namespace
