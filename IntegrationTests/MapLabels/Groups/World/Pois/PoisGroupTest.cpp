// The POI layer in a map view over built maps: every POI node of the extract (read apart with libosmium) whose type
// the style shows becomes a record at its position with its name; over seeded random views of Monaco the POI
// labels placed never cover each other and name POIs of the extract; a tap on a placed icon picks its POI; and the
// picture of Monaco's POIs.
#include "Map/Source/Map/Groups/World/Pois/CPoisGroup.h"

#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/Pois/CPoiRectangleData.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/RandomLooks.h"
#include "MapLabels/Groups/World/TilesOfQuery.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Pictures/Picture.h"

#include "MapBuilder/Osm/PoiTags.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include <gtest/gtest.h>
#include <osmium/osm/node.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
// A POI of the extract as the OpenStreetMap data has it: its category by the builder's tag table, its names (the
// plain one and those by language) and, for a node, its position.
struct ExtractPoi
{
    bool node = false;
    uint16_t category = 0;
    std::set<std::string> names;
    int32_t x = 0;  // 1e-5 degree
    int32_t y = 0;

    // A POI named in languages alone shows one of those names.
    bool Names(const Root::CStringHashKey& name) const
    {
        const std::string text = name.GetText().GetBuffer();
        return names.empty() ? text.empty() : names.count(text) > 0;
    }
};

class PoiScan : public MorvaTest::OsmExtractHandler
{
public:
    void node(const osmium::Node& node) override { Add(node.tags(), true, node.location()); }
    void way(const osmium::Way& way) override
    {
        if (way.is_closed())
            Add(way.tags(), false, osmium::Location());
    }

    std::vector<ExtractPoi> pois;

private:
    void Add(const osmium::TagList& list, bool isNode, const osmium::Location& at)
    {
        std::vector<std::pair<std::string_view, std::string_view>> tags;
        for (const osmium::Tag& tag : list)
            tags.emplace_back(tag.key(), tag.value());
        const MapBuilder::MappedPoi mapped = MapBuilder::MapPoiTags(tags);
        if (!mapped.category)
            return;
        ExtractPoi poi{isNode, *mapped.category, {}, 0, 0};
        for (const MapBuilder::Name& name : mapped.names)
            poi.names.insert(name.text);
        if (isNode)
        {
            poi.x = static_cast<int32_t>(std::lround(at.lon() * 1e5));
            poi.y = static_cast<int32_t>(std::lround(at.lat() * 1e5));
        }
        pois.push_back(std::move(poi));
    }
};

std::vector<ExtractPoi> PoisOf(const std::string& extract)
{
    PoiScan scan;
    MorvaTest::ReadOsmExtract((MorvaTest::SourceFolder() / "Data/osm" / (extract + ".osm.pbf")).string(),
                              osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, scan);
    return scan.pois;
}

constexpr Library::DOUBLEPOSITION kMonacoCentre{742460.0, 4373840.0};

class PoisTest : public MorvaTest::MapViewFixture
{
protected:
    PoisTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    Map::CPoisGroup& Layer() const
    {
        auto* layer = static_cast<Map::CPoisGroup*>(View().GetGeometryGroupByClass(&Map::CPoisGroup::m_ClassInfo));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }
    std::vector<Map::CScreenLabel> PlacedPois() const
    {
        std::vector<Map::CScreenLabel> pois;
        for (const Map::CScreenLabel& label : View().GetScreenLabels().Labels())
            if (label.GetType() == Map::ELabelType::LtPoi)
                pois.push_back(label);
        return pois;
    }
    // The POI tiles of the map reader at the level over the rectangle.
    std::vector<std::shared_ptr<MapReader::IPoiTile>> TilesOver(const Library::LONGRECT& rect, int lod)
    {
        return MorvaTest::TilesOfQuery<MapReader::IPoiTile>(
            [&](const std::function<void()>& work) { OnEngine(work); }, [&] { Advance(std::chrono::milliseconds(1)); },
            [&] { return View().GetMapReader().GetPois(rect, MapReader::Lod::FromNew(lod)); });
    }
};

// Views of one built extract at a level of detail.
struct Extract
{
    const char* name;
    const char* iso;
    int lod;
};

class PoiRecordsTest : public PoisTest, public testing::WithParamInterface<Extract>
{
protected:
    void SetUp() override
    {
        PoisTest::SetUp();
        if (HasFatalFailure())
            return;
        // The test reads the tile data itself.
        OnEngine([&] { View().ToggleGeometryGroup(Map::EGeometryGroup::Pois, false); });
        if (std::string(GetParam().iso) == "mco")
            return;
        LoadExtractMap({GetParam().name, GetParam().iso});
    }
};

// Every tile of the map read for every type the style shows at some zoom level: each POI node of the extract of
// such a type has a record of its type at its position with its name, and every record names a POI of the extract.
TEST_P(PoiRecordsTest, EveryShownPoiNodeHasItsRecord)
{
    const Extract& extract = GetParam();
    std::vector<MapReader::EPoiType> types;
    OnEngine([&] { types = Layer().GetVisiblePoiTypes(30.0f); });
    ASSERT_GT(types.size(), 20u);
    const std::set<MapReader::EPoiType> shown(types.begin(), types.end());
    std::vector<ExtractPoi> pois = PoisOf(extract.name);
    std::erase_if(pois, [&](const ExtractPoi& poi)
                  { return shown.count(static_cast<MapReader::EPoiType>(poi.category)) == 0; });
    ASSERT_GT(std::count_if(pois.begin(), pois.end(), [](const ExtractPoi& poi) { return poi.node; }), 20);

    std::vector<std::shared_ptr<MapReader::IPoiTile>> tiles = TilesOver(Library::LONGRECT::World, extract.lod);
    std::erase_if(tiles, [&](const auto& tile) { return !(tile->GetIso() == Library::CIso(extract.iso)); });
    ASSERT_FALSE(tiles.empty());
    const MapReader::Lod lod = MapReader::Lod::FromNew(extract.lod);
    bool ready = false;
    for (int round = 0; round < 20 && !ready; ++round)
    {
        OnEngine(
            [&]
            {
                Map::PointTileCaches& caches = View().GetPointTiles();
                const Map::PoiLoading loading{caches.pois, caches.workers, View().GetDispatcher()};
                ready = true;
                for (const auto& tile : tiles)
                {
                    const Map::PoiRectKey key(tile->GetId(), lod);
                    auto* data = dynamic_cast<Map::CPoiRectangleData*>(caches.pois.FindAndTouch(key));
                    if (data == nullptr)
                    {
                        data = new Map::CPoiRectangleData;
                        caches.pois.AddManual(key, data, /*bUpdateSizes=*/true);
                    }
                    data->LoadMissing(key, tile, types, loading);
                    ready = ready && data->HasDataReady();
                }
            });
        Advance(std::chrono::milliseconds(40));
    }
    ASSERT_TRUE(ready);
    std::vector<Map::PoiData> records;
    OnEngine(
        [&]
        {
            for (const auto& tile : tiles)
            {
                auto* data = dynamic_cast<Map::CPoiRectangleData*>(
                    View().GetPointTiles().pois.FindAndTouch(Map::PoiRectKey(tile->GetId(), lod)));
                ASSERT_NE(data, nullptr);
                EXPECT_EQ(data->GetTypes(), types);
                records.insert(records.end(), data->GetPois().begin(), data->GetPois().end());
            }
        });
    for (const ExtractPoi& poi : pois)
    {
        if (!poi.node)
            continue;
        EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                [&](const Map::PoiData& record)
                                {
                                    const Library::LONGPOSITION& at = record.m_SurfacePosition.GetPosition();
                                    return std::abs(at.lX - poi.x) <= 1 && std::abs(at.lY - poi.y) <= 1 &&
                                           static_cast<uint16_t>(record.m_ePoiType) == poi.category &&
                                           poi.Names(record.m_Name);
                                }))
            << "category " << poi.category << " \"" << (poi.names.empty() ? "" : *poi.names.begin()) << "\" at "
            << poi.x << ", " << poi.y;
    }
    for (const Map::PoiData& record : records)
        EXPECT_TRUE(std::any_of(pois.begin(), pois.end(),
                                [&](const ExtractPoi& poi) {
                                    return static_cast<uint16_t>(record.m_ePoiType) == poi.category &&
                                           poi.Names(record.m_Name);
                                }))
            << "a record the extract has no POI for: \"" << record.m_Name.GetText().GetBuffer() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Extracts, PoiRecordsTest,
                         testing::Values(Extract{"monaco", "mco", 0}, Extract{"monaco", "mco", 1},
                                         Extract{"andorra", "and", 0}, Extract{"krems", "aut", 0},
                                         Extract{"north-bayreuth", "deu", 0}),
                         [](const testing::TestParamInfo<Extract>& info)
                         { return MorvaTest::TestName(info.param.name) + "AtLevel" + std::to_string(info.param.lod); });
}  // namespace

namespace
{
// Seeded random views of Monaco (position, height, rotation and tilt).
class PoiLabelsTest : public PoisTest
{
protected:
    void SetUp() override
    {
        PoisTest::SetUp();
        if (HasFatalFailure())
            return;
        // Only the POIs: Monaco's place names stay off.
        OnEngine([&] { View().ToggleGeometryGroup(Map::EGeometryGroup::CityCenter, false); });
    }

    void RandomView(std::mt19937& random, const Library::DOUBLEPOSITION& centre = kMonacoCentre)
    {
        const MorvaTest::RandomLook look = MorvaTest::NextLook(random, centre, 1200.0, 800.0, 200.0f, 3000.0f);
        SCOPED_TRACE(testing::Message() << "at " << look.centre.lX << ", " << look.centre.lY << " from "
                                        << look.height);
        OnEngine([&] { MorvaTest::Apply(View(), look); });
        // Long enough for the labels of the view before to have faded out: a fading part stays pickable.
        Frames(25);
    }
    // The records of Monaco's POI tiles in the cache, by their object.
    std::map<MapReader::CObjectId, Map::PoiData> Records()
    {
        std::map<MapReader::CObjectId, Map::PoiData> records;
        for (int lod : {0, 1})
        {
            const std::vector<std::shared_ptr<MapReader::IPoiTile>> tiles = TilesOver(Library::LONGRECT::World, lod);
            OnEngine(
                [&]
                {
                    for (const auto& tile : tiles)
                    {
                        const auto* data =
                            dynamic_cast<Map::CPoiRectangleData*>(View().GetPointTiles().pois.FindAndTouch(
                                Map::PoiRectKey(tile->GetId(), MapReader::Lod::FromNew(lod))));
                        if (data == nullptr)
                            continue;
                        for (const Map::PoiData& record : data->GetPois())
                            records.emplace(record.m_ObjectId, record);
                    }
                });
        }
        return records;
    }
};

// Where no POI type shows (from 6.6 km, zoom 14) the layer asks for no tile and counts none as loading, so the view
// does not wait for POIs; nearer, it counts the tiles it reads until they are ready.
TEST_F(PoiLabelsTest, NoTileIsLoadingWhereNoTypeShows)
{
    const auto counted = [&]
    {
        uint32_t resources = 0;
        uint32_t pending = 0;
        OnEngine(
            [&]
            {
                resources = Layer().m_DataState.m_nResourceCount;
                pending = Layer().m_DataState.m_nPendingCount;
            });
        return std::make_pair(resources, pending);
    };
    LookDown(kMonacoCentre, 6651.0f);
    Frames(12);
    OnEngine([&] { EXPECT_TRUE(Layer().GetVisiblePoiTypes(View().GetZoomLevel()).empty()); });
    EXPECT_EQ(counted(), std::make_pair(0u, 0u));
    LookDown(kMonacoCentre, 800.0f);
    Frames(12);
    const auto [resources, pending] = counted();
    EXPECT_GT(resources, 0u);
    EXPECT_EQ(pending, 0u);
}

// An extract and where its POIs gather (the median of their nodes, 1e-5 degree), with the share of seeded views
// there that must place some POI.
struct PoiViews
{
    const char* name;
    const char* iso;
    Library::DOUBLEPOSITION centre;
    double leastShareWithPois;
};

class PoiLabelsOnExtractsTest : public PoiLabelsTest, public testing::WithParamInterface<PoiViews>
{
protected:
    void SetUp() override
    {
        PoiLabelsTest::SetUp();
        if (HasFatalFailure() || std::string(GetParam().iso) == "mco")
            return;
        LoadExtractMap({GetParam().name, GetParam().iso});
    }
};

// Over seeded random views, the POI icons and names placed in a frame never cover each other, and each names a POI
// of the extract of its type, a node one at its position.
TEST_P(PoiLabelsOnExtractsTest, NoTwoPlacedLabelsOverlapAndEachNamesAPoiOfTheExtract)
{
    const std::vector<ExtractPoi> pois = PoisOf(GetParam().name);
    std::mt19937 random(85);
    int viewsWithPois = 0;
    size_t labels = 0;
    constexpr int kViews = 16;
    for (int round = 0; round < kViews; ++round)
    {
        SCOPED_TRACE(round);
        RandomView(random, GetParam().centre);
        std::vector<Map::CScreenLabel> placed;
        OnEngine([&] { placed = PlacedPois(); });
        viewsWithPois += placed.empty() ? 0 : 1;
        labels += placed.size();
        for (const auto& [a, b] : MorvaTest::OverlappingPairs(placed))
            ADD_FAILURE() << "labels " << a << " and " << b << " overlap";
        const std::map<MapReader::CObjectId, Map::PoiData> records = Records();
        for (const Map::CScreenLabel& label : placed)
        {
            const auto record = records.find(label.GetMapId());
            ASSERT_NE(record, records.end());
            const Library::LONGPOSITION& at = record->second.m_SurfacePosition.GetPosition();
            EXPECT_EQ(label.GetPosition().lX, at.lX);
            EXPECT_EQ(label.GetPosition().lY, at.lY);
            EXPECT_TRUE(std::any_of(pois.begin(), pois.end(),
                                    [&](const ExtractPoi& poi)
                                    {
                                        return static_cast<uint16_t>(record->second.m_ePoiType) == poi.category &&
                                               poi.Names(record->second.m_Name) &&
                                               (!poi.node ||
                                                (std::abs(at.lX - poi.x) <= 1 && std::abs(at.lY - poi.y) <= 1));
                                    }))
                << "\"" << record->second.m_Name.GetText().GetBuffer() << "\" at " << at.lX << ", " << at.lY;
        }
    }
    std::printf("%s: %zu POI labels placed over %d of %d views\n", GetParam().name, labels, viewsWithPois, kViews);
    EXPECT_GE(viewsWithPois, GetParam().leastShareWithPois * kViews);
}

INSTANTIATE_TEST_SUITE_P(Extracts, PoiLabelsOnExtractsTest,
                         testing::Values(PoiViews{"monaco", "mco", kMonacoCentre, 0.75},
                                         PoiViews{"andorra", "and", {155083.0, 4255274.0}, 0.5},
                                         PoiViews{"krems", "aut", {1560495.0, 4841051.0}, 0.75},
                                         PoiViews{"north-bayreuth", "deu", {1154794.0, 5000796.0}, 0.75},
                                         PoiViews{"liechtenstein", "lie", {952258.0, 4714931.0}, 0.75},
                                         PoiViews{"baltimore", "usa", {-7658750.0, 3928489.0}, 0.75},
                                         PoiViews{"singapore-bayfront", "sgp", {10385900.0, 128415.0}, 0.75},
                                         PoiViews{"moscow", "rus", {3759153.0, 5581794.0}, 0.75}),
                         [](const testing::TestParamInfo<PoiViews>& info)
                         { return MorvaTest::TestName(info.param.name); });

// A tap in the middle of each of 50 seeded placed icons picks that icon's POI, and only it.
TEST_F(PoiLabelsTest, ATapOnAPlacedIconPicksItsPoi)
{
    std::mt19937 random(85);
    int tapped = 0;
    for (int round = 0; round < 12 && tapped < 50; ++round)
    {
        RandomView(random);
        OnEngine(
            [&]
            {
                std::vector<Map::CScreenLabel> placed = PlacedPois();
                std::shuffle(placed.begin(), placed.end(), random);
                // Icon and name of a POI each give a label; the icon is the one at the POI's anchor.
                for (const Map::CScreenLabel& label : placed)
                {
                    if (tapped == 50)
                        break;
                    const Library::CPoint middle((label.GetRect().left + label.GetRect().right) / 2,
                                                 (label.GetRect().top + label.GetRect().bottom) / 2);
                    const std::vector<Map::CScreenLabel> hits = View().GetScreenLabels().GetLabels(middle);
                    ASSERT_FALSE(hits.empty());
                    for (const Map::CScreenLabel& hit : hits)
                        EXPECT_TRUE(hit.GetType() == Map::ELabelType::LtPoi && hit.GetMapId() == label.GetMapId());
                    ++tapped;
                }
            });
    }
    EXPECT_EQ(tapped, 50);
}

// Monaco's POIs from 800 m above, on OpenGL ES 3 and 2.
class GLPoisPictureTest : public PoiLabelsTest
{
};

TEST_F(GLPoisPictureTest, MonacoPois)
{
    LookDown(kMonacoCentre, 800.0f);
    Frames(16);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapLabels/Groups/World/Pois/Pictures/monaco-pois.png",
        IsES3() ? "monaco-pois" : "monaco-pois-es2"));
}
}  // namespace
