// The house-number layer in a map view over the built Monaco: every house number the builder places has its record
// at its position with its number, each record being an "addr:housenumber" of the extract (read apart with
// libosmium); over seeded random views the numbers placed never cover each other; and the picture of Monaco's house
// numbers.
#include "Map/Source/Map/Groups/World/City/CAddressPointGroup.h"

#include "Map/Source/Map/Groups/World/City/CAddressPointRectangleData.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/PointLayers.h"
#include "MapLabels/Groups/World/RandomLooks.h"
#include "MapLabels/Groups/World/TilesOfQuery.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Pictures/Picture.h"

#include "MapBuilder/Network/HouseNumbers.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Osm/SearchExtras.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include <gtest/gtest.h>
#include <osmium/osm/node.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A house number of the extract as the OpenStreetMap data has it: a node at its place, or a closed way over the
// box of its points.
struct ExtractHouse
{
    std::string number;
    int32_t left = 0;  // 1e-5 degree
    int32_t bottom = 0;
    int32_t right = 0;
    int32_t top = 0;

    bool Holds(const Library::LONGPOSITION& at) const
    {
        return at.lX >= left - 1 && at.lX <= right + 1 && at.lY >= bottom - 1 && at.lY <= top + 1;
    }
};

int32_t Units(double degrees)
{
    return static_cast<int32_t>(std::lround(degrees * 1e5));
}

class HouseScan : public MorvaTest::OsmExtractHandler
{
public:
    void node(const osmium::Node& node) override
    {
        if (const char* number = node.tags()["addr:housenumber"])
        {
            const int32_t x = Units(node.location().lon());
            const int32_t y = Units(node.location().lat());
            houses.push_back({number, x, y, x, y});
        }
    }
    void way(const osmium::Way& way) override
    {
        const char* number = way.tags()["addr:housenumber"];
        if (number == nullptr || !way.is_closed())
            return;
        const osmium::Box box = way.envelope();
        houses.push_back({number, Units(box.bottom_left().lon()), Units(box.bottom_left().lat()),
                          Units(box.top_right().lon()), Units(box.top_right().lat())});
    }

    std::vector<ExtractHouse> houses;
};

std::string ExtractPath(const std::string& extract)
{
    return (MorvaTest::SourceFolder() / "Data/osm" / (extract + ".osm.pbf")).string();
}

std::vector<ExtractHouse> HousesOf(const std::string& path)
{
    HouseScan scan;
    MorvaTest::ReadOsmExtract(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, scan);
    return scan.houses;
}

// The house numbers the builder places along the extract's streets.
std::vector<MapBuilder::House> HousesTheBuilderPlaces(const std::string& path)
{
    MapBuilder::Extract extract = MapBuilder::ReadExtract(path);
    MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    MapBuilder::PlaceHouses(network, MapBuilder::ReadSearchExtras(path).addresses, extract.skipped);
    return network.houses;
}

// Where Monaco's house numbers lie closest together, west of the port of Fontvieille.
constexpr Library::DOUBLEPOSITION kHouses{741650.0, 4372850.0};

class AddressPointsTest : public MorvaTest::MapViewFixture
{
protected:
    AddressPointsTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        OnEngine([&] { MorvaTest::KeepOnlyPointLayer(View(), Map::EGeometryGroup::AddressPoint); });
    }

    // The address-point tiles of the map reader over the whole map.
    std::vector<std::shared_ptr<MapReader::IAddressPointTile>> AllTiles()
    {
        return MorvaTest::TilesOfQuery<MapReader::IAddressPointTile>(
            [&](const std::function<void()>& work) { OnEngine(work); }, [&] { Advance(std::chrono::milliseconds(1)); },
            [&]
            { return View().GetMapReader().GetAddressPoints(Library::LONGRECT::World, MapReader::Lod::FromNew(0)); });
    }
    // The records of the tiles, each tile's data read to the end through the view's cache.
    std::vector<Map::AddressPointData>
    RecordsOf(const std::vector<std::shared_ptr<MapReader::IAddressPointTile>>& tiles)
    {
        bool ready = false;
        for (int round = 0; round < 20 && !ready; ++round)
        {
            OnEngine(
                [&]
                {
                    Map::PointTileCaches& caches = View().GetPointTiles();
                    const Map::AddressPointLoading loading{caches.addressPoints, caches.workers,
                                                           View().GetDispatcher()};
                    ready = true;
                    for (const auto& tile : tiles)
                    {
                        auto* data =
                            Map::CachedTileData<Map::CAddressPointRectangleData>(caches.addressPoints, tile->GetId());
                        ASSERT_NE(data, nullptr);
                        data->LoadData(tile, loading);
                        ready = ready && data->HasDataReady();
                    }
                });
            Advance(std::chrono::milliseconds(40));
        }
        EXPECT_TRUE(ready);
        std::vector<Map::AddressPointData> records;
        OnEngine(
            [&]
            {
                for (const auto& tile : tiles)
                    if (const auto* data = dynamic_cast<Map::CAddressPointRectangleData*>(
                            View().GetPointTiles().addressPoints.FindAndTouch(tile->GetId())))
                        records.insert(records.end(), data->GetRecords().begin(), data->GetRecords().end());
            });
        return records;
    }
    std::vector<Library::TRect<float>> Placed() const
    {
        return View().GetCanvasView().GetCollectionRegion(0ul).m_vecRects;
    }
    uint32_t HouseNumbersSubmitted() const
    {
        return MorvaTest::LabelsSubmitted(View(), Map::ECollectionGroup::HouseNumber);
    }
};

// The house numbers the builder places are exactly the records of the tiles, at their positions with their numbers,
// and every record is an "addr:housenumber" of the extract where the extract has it.
// An extract built into a map, with the least house numbers the builder places along its streets.
struct HouseExtract
{
    const char* name;
    const char* iso;
    size_t leastPlaced;
};

class AddressPointRecordsTest : public AddressPointsTest, public testing::WithParamInterface<HouseExtract>
{
protected:
    void SetUp() override
    {
        AddressPointsTest::SetUp();
        if (HasFatalFailure() || std::string(GetParam().iso) == "mco")
            return;
        LoadExtractMap({GetParam().name, GetParam().iso});
    }
};

TEST_P(AddressPointRecordsTest, EveryPlacedHouseNumberHasItsRecord)
{
    const std::string path = ExtractPath(GetParam().name);
    const std::vector<MapBuilder::House> placed = HousesTheBuilderPlaces(path);
    ASSERT_GT(placed.size(), GetParam().leastPlaced);
    const std::vector<ExtractHouse> extract = HousesOf(path);
    std::vector<std::shared_ptr<MapReader::IAddressPointTile>> tiles = AllTiles();
    std::erase_if(tiles, [&](const auto& tile) { return !(tile->GetIso() == Library::CIso(GetParam().iso)); });
    ASSERT_FALSE(tiles.empty());
    const std::vector<Map::AddressPointData> records = RecordsOf(tiles);
    // A block of points that two tiles share gives its records in both.
    std::set<std::tuple<int32_t, int32_t, std::string>> distinct;
    for (const Map::AddressPointData& record : records)
    {
        const Library::LONGPOSITION& at = record.m_SurfacePosition.GetPosition();
        distinct.emplace(at.lX, at.lY, record.m_Text.GetText().GetBuffer());
    }
    std::set<std::tuple<int32_t, int32_t, std::string>> expected;
    for (const MapBuilder::House& house : placed)
        expected.emplace(house.position.x, house.position.y, house.number);
    EXPECT_EQ(distinct, expected);
    for (const Map::AddressPointData& record : records)
    {
        const Library::LONGPOSITION& at = record.m_SurfacePosition.GetPosition();
        EXPECT_TRUE(std::any_of(extract.begin(), extract.end(),
                                [&](const ExtractHouse& house)
                                { return house.number == record.m_Text.GetText().GetBuffer() && house.Holds(at); }))
            << "a record the extract has no house number for: \"" << record.m_Text.GetText().GetBuffer() << "\" at "
            << at.lX << ", " << at.lY;
    }
    std::printf("%s: %zu house numbers placed by the builder, %zu records\n", GetParam().name, placed.size(),
                records.size());
}

INSTANTIATE_TEST_SUITE_P(Extracts, AddressPointRecordsTest,
                         testing::Values(HouseExtract{"monaco", "mco", 50}, HouseExtract{"andorra", "and", 0},
                                         HouseExtract{"krems", "aut", 50}, HouseExtract{"north-bayreuth", "deu", 50}),
                         [](const testing::TestParamInfo<HouseExtract>& info)
                         { return MorvaTest::TestName(info.param.name); });

// Over seeded random views close to the ground, the house numbers placed in a frame never cover each other, and
// most views show some.
TEST_F(AddressPointsTest, NoTwoPlacedNumbersOverlap)
{
    std::mt19937 random(85);
    int viewsWithNumbers = 0;
    constexpr int kViews = 16;
    for (int round = 0; round < kViews; ++round)
    {
        SCOPED_TRACE(round);
        const MorvaTest::RandomLook look = MorvaTest::NextLook(random, kHouses, 300.0, 300.0, 150.0f, 600.0f);
        OnEngine([&] { MorvaTest::Apply(View(), look); });
        Frames(12);
        OnEngine(
            [&]
            {
                ASSERT_EQ(View().GetLod(), 0);
                const std::vector<Library::TRect<float>> placed = Placed();
                viewsWithNumbers += HouseNumbersSubmitted() > 0 && !placed.empty() ? 1 : 0;
                for (size_t a = 0; a < placed.size(); ++a)
                    for (size_t b = a + 1; b < placed.size(); ++b)
                        EXPECT_FALSE(placed[a].Overlaps(placed[b])) << a << " " << b;
            });
    }
    EXPECT_GE(viewsWithNumbers, kViews * 3 / 4);
}

// Above the finest level of detail no house number is asked for.
TEST_F(AddressPointsTest, NoneAboveTheFinestLevel)
{
    LookDown(kHouses, 400.0f);
    Frames(12);
    OnEngine([&] { EXPECT_GT(HouseNumbersSubmitted(), 0u); });
    LookDown(kHouses, 60000.0f);
    Frames(4);
    OnEngine(
        [&]
        {
            ASSERT_GT(View().GetLod(), 0);
            EXPECT_EQ(HouseNumbersSubmitted(), 0u);
        });
}

// Monaco's house numbers from 300 m above, on OpenGL ES 3 and 2.
class GLAddressPointsPictureTest : public AddressPointsTest
{
};

TEST_F(GLAddressPointsPictureTest, MonacoHouseNumbers)
{
    LookDown(kHouses, 300.0f);
    Frames(16);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapLabels/Groups/World/City/Pictures/monaco-house-numbers.png",
        IsES3() ? "monaco-house-numbers" : "monaco-house-numbers-es2"));
}
}  // namespace
