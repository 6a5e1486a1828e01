// The data of one POI tile over a tile whose reads the test answers: its cache key's hash, one load per set of newly
// wanted types with the names of each load given to its own records, a failed read asked for again and given up after
// the third, and a result for a tile data no longer cached, or for a cache gone, dropped.
#include "Map/Source/Map/Groups/World/Pois/CPoiRectangleData.h"

#include "Map/Source/Map/Groups/World/PointTiles/CPoiRectangleManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/TilesOfQuery.h"
#include "Support/MapView/MapViewFixture.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::EPoiType;

// A POI of a type at a place; it has nothing else to read.
class CPlacedPoi final : public MapReader::IPoi
{
public:
    CPlacedPoi(EPoiType type, int32_t x) : m_position(x, 4373840), m_type(type) {}

    const Library::LONGPOSITION& GetPosition() const override { return m_position; }
    const Library::LONGPOSITION& GetEntryPoint() const override { return m_position; }
    EPoiType GetCategory() const override { return m_type; }
    MapReader::EPoiGroup GetGroup() const override { return MapReader::EPoiGroup::Unknown; }
    Library::CFuture<MapReader::IName::Ptr> GetName() const override { return Library::MakeReadyFuture(Empty()); }
    Library::CFuture<MapReader::IName::Ptr> GetBrandName() const override { return Library::MakeReadyFuture(Empty()); }
    Library::CFuture<MapReader::CPoiDetail> GetDetail() const override
    {
        return Library::MakeReadyFuture(MapReader::CPoiDetail());
    }
    MapReader::CObjectId GetId() const override { return {}; }
    const Library::CIso& GetMapIso() const override { return m_iso; }
    MapReader::CObjectId IconId() const override { return {}; }
    void Accept(MapReader::IPoiVisitor& /*visitor*/) const override {}

private:
    static MapReader::IName::Ptr Empty() { return MapReader::CNameImpl::CreateEmpty(); }

    Library::LONGPOSITION m_position;
    EPoiType m_type;
    Library::CIso m_iso{"mco"};
};

// A tile that keeps every read it is asked for, to be answered by the test.
class CAnsweredTile final : public MapReader::IPoiTile
{
public:
    explicit CAnsweredTile(const MapReader::CObjectId& id) : m_id(id) {}

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const MapReader::CObjectId& GetId() const override { return m_id; }
    Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>> GetData(const std::vector<EPoiType>& types) override
    {
        poiReads.push_back(types);
        poiAnswers.emplace_back();
        return poiAnswers.back().GetFuture();
    }
    Library::CFuture<Root::Enumerator<MapReader::IName::Ptr>>
    GetNameData(Root::Enumerator<MapReader::IPoi::Ptr>& pois) override
    {
        size_t count = 0;
        pois->Reset();
        while (pois->GetNext())
            ++count;
        nameReads.push_back(count);
        nameAnswers.emplace_back();
        return nameAnswers.back().GetFuture();
    }

    std::vector<std::vector<EPoiType>> poiReads;
    std::deque<Library::CPromise<Root::Enumerator<MapReader::IPoi::Ptr>>> poiAnswers;
    std::vector<size_t> nameReads;  // how many POIs each name read was for
    std::deque<Library::CPromise<Root::Enumerator<MapReader::IName::Ptr>>> nameAnswers;

private:
    Library::LONGRECT m_area{742000, 4374000, 743000, 4373000};
    Library::CIso m_iso{"mco"};
    MapReader::CObjectId m_id;
};

Root::Enumerator<MapReader::IPoi::Ptr> Pois(const std::vector<EPoiType>& types)
{
    std::vector<MapReader::IPoi::Ptr> pois;
    for (size_t i = 0; i < types.size(); ++i)
        pois.push_back(std::make_shared<CPlacedPoi>(types[i], 742100 + static_cast<int32_t>(i)));
    return std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::IPoi::Ptr>>>(std::move(pois));
}

Root::Enumerator<MapReader::IName::Ptr> Names(const std::vector<std::string>& texts)
{
    std::vector<MapReader::IName::Ptr> names;
    for (const std::string& text : texts)
        names.push_back(MapReader::CNameImpl::Create(Root::CString(text.c_str()), Library::CIso("fre")));
    return std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::IName::Ptr>>>(std::move(names));
}

class PoiRectangleDataTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // The test alone fills the POI cache.
        OnEngine([&] { View().ToggleGeometryGroup(Map::EGeometryGroup::Pois, false); });
        // The answered tile goes by the id of one of Monaco's POI tiles.
        const auto tiles = MorvaTest::TilesOfQuery<MapReader::IPoiTile>(
            [&](const std::function<void()>& work) { OnEngine(work); }, [&] { Advance(std::chrono::milliseconds(1)); },
            [&] { return View().GetMapReader().GetPois(Library::LONGRECT::World, MapReader::Lod::FromNew(0)); });
        ASSERT_FALSE(tiles.empty());
        m_pTile = std::make_shared<CAnsweredTile>(tiles.front()->GetId());
        m_key.emplace(m_pTile->GetId(), MapReader::Lod::FromNew(0));
    }

    // A read the test left unanswered holds its load, which holds the tile that holds the read: broken here, while
    // the view is still there to take the failure.
    void TearDown() override
    {
        OnEngine(
            [&]
            {
                m_pTile->poiAnswers.clear();
                m_pTile->nameAnswers.clear();
            });
        MorvaTest::MapViewFixture::TearDown();
    }

    // The tile data of the tile's key in the cache, made when there is none; engine thread.
    Map::CPoiRectangleData& Data()
    {
        Map::CPoiRectangleManager& rects = View().GetPointTiles().pois;
        auto* data = dynamic_cast<Map::CPoiRectangleData*>(rects.FindAndTouch(*m_key));
        if (data == nullptr)
        {
            data = new Map::CPoiRectangleData;
            rects.AddManual(*m_key, data, /*bUpdateSizes=*/true);
        }
        return *data;
    }
    void LoadMissing(const std::vector<EPoiType>& types)
    {
        const Map::PoiLoading loading{View().GetPointTiles().pois, Library::InlineExecutor(),
                                      Library::InlineExecutor()};
        Data().LoadMissing(*m_key, m_pTile, types, loading);
    }

    std::shared_ptr<CAnsweredTile> m_pTile;
    std::optional<Map::PoiRectKey> m_key;
};

// Keys of one tile: level 0 hashes to the id's hash plus 1403242087, level 3 to 193 more, and a stored level above 3
// hashes like 3 yet is another key.
TEST_F(PoiRectangleDataTest, KeysOfATileHashApartByLevel)
{
    const MapReader::CObjectId& id = m_pTile->GetId();
    const auto idHash = static_cast<uint32_t>(id.Hash());
    const Map::PoiRectKey level0(id, MapReader::Lod::FromNew(0));
    const Map::PoiRectKey level3(id, MapReader::Lod::FromNew(3));
    const Map::PoiRectKey level5(id, MapReader::Lod(5));
    EXPECT_EQ(level0.Hash(), static_cast<uint32_t>(idHash + 1403242087u));
    EXPECT_EQ(level3.Hash(), static_cast<uint32_t>(level0.Hash() + 193u));
    EXPECT_EQ(level5.Hash(), level3.Hash());
    EXPECT_FALSE(level5 == level3);
    EXPECT_TRUE(level0 == Map::PoiRectKey(id, MapReader::Lod::FromNew(0)));
}

// Types wanted in two frames make two loads, each reading only its own types; a list asked for before asks for
// nothing. The records come in the order the results arrive (a type beyond the table read as
// General), each load's names go to its own records, a surplus name is told once and dropped, and the data is ready
// once every load ended.
TEST_F(PoiRectangleDataTest, EachLoadReadsItsOwnTypesAndNamesItsOwnRecords)
{
    OnEngine(
        [&]
        {
            LoadMissing({EPoiType::Museum});
            LoadMissing({EPoiType::Museum, EPoiType::Bank});
            LoadMissing({EPoiType::Museum, EPoiType::Bank});
            ASSERT_EQ(m_pTile->poiReads.size(), 2u);
            EXPECT_EQ(m_pTile->poiReads[0], std::vector<EPoiType>{EPoiType::Museum});
            EXPECT_EQ(m_pTile->poiReads[1], std::vector<EPoiType>{EPoiType::Bank});
            EXPECT_FALSE(Data().HasDataReady());

            m_pTile->poiAnswers[1].SetValue(Pois({EPoiType::Bank, EPoiType::Bank}));
            m_pTile->poiAnswers[0].SetValue(
                Pois({EPoiType::Museum, static_cast<EPoiType>(229), static_cast<EPoiType>(230)}));
            EXPECT_FALSE(Data().HasDataReady());
            LoadMissing({EPoiType::Museum, EPoiType::Bank});
            ASSERT_EQ(m_pTile->nameReads, (std::vector<size_t>{2, 3}));
            m_pTile->nameAnswers[1].SetValue(Names({"Musée", "229", "General", "surplus"}));
            m_pTile->nameAnswers[0].SetValue(Names({"Banque"}));
            LoadMissing({EPoiType::Museum, EPoiType::Bank});
            EXPECT_TRUE(Data().HasDataReady());

            const std::vector<Map::PoiData>& records = Data().GetPois();
            ASSERT_EQ(records.size(), 5u);
            const struct
            {
                EPoiType type;
                const char* name;
            } expected[] = {{EPoiType::Bank, "Banque"},
                            {EPoiType::Bank, ""},
                            {EPoiType::Museum, "Musée"},
                            {static_cast<EPoiType>(229), "229"},
                            {EPoiType::General, "General"}};
            for (size_t i = 0; i < records.size(); ++i)
            {
                SCOPED_TRACE(i);
                EXPECT_EQ(records[i].m_ePoiType, expected[i].type);
                EXPECT_STREQ(records[i].m_Name.GetText().GetBuffer(), expected[i].name);
            }
            EXPECT_EQ(Data().GetTypes(), (std::vector<EPoiType>{EPoiType::Museum, EPoiType::Bank}));
        });
    EXPECT_EQ(m_log.CountContaining("Map: Poi names and poi data miscount."), 1u);
}

// Types swapped for as many others are read: a list of the same length is not the same list.
TEST_F(PoiRectangleDataTest, TypesSwappedAtAnEqualCountAreRead)
{
    OnEngine(
        [&]
        {
            LoadMissing({EPoiType::Museum, EPoiType::Bank});
            LoadMissing({EPoiType::Museum, EPoiType::Hotel_or_Motel});
            ASSERT_EQ(m_pTile->poiReads.size(), 2u);
            EXPECT_EQ(m_pTile->poiReads[1], std::vector<EPoiType>{EPoiType::Hotel_or_Motel});
            EXPECT_EQ(Data().GetTypes().size(), 3u);
        });
}

// A failed POI read forgets its types, the data is not ready, and the next frame that wants them reads them again; a
// failed name read is read again by the next frame.
TEST_F(PoiRectangleDataTest, AFailedReadIsReadAgain)
{
    OnEngine(
        [&]
        {
            LoadMissing({EPoiType::Museum});
            m_pTile->poiAnswers[0].SetException(std::make_exception_ptr(std::runtime_error("no map")));
            EXPECT_TRUE(Data().GetTypes().empty());
            EXPECT_FALSE(Data().HasDataReady());
            LoadMissing({EPoiType::Museum});
            ASSERT_EQ(m_pTile->poiReads.size(), 2u);
            EXPECT_EQ(m_pTile->poiReads[1], std::vector<EPoiType>{EPoiType::Museum});

            m_pTile->poiAnswers[1].SetValue(Pois({EPoiType::Museum}));
            LoadMissing({EPoiType::Museum});
            m_pTile->nameAnswers[0].SetException(std::make_exception_ptr(std::runtime_error("no names")));
            LoadMissing({EPoiType::Museum});
            ASSERT_EQ(m_pTile->nameReads.size(), 2u);
            m_pTile->nameAnswers[1].SetValue(Names({"Musée"}));
            EXPECT_STREQ(Data().GetPois().at(0).m_Name.GetText().GetBuffer(), "Musée");
        });
}

// A POI read that keeps failing is made three times in all; then the tile counts as read with no POIs of the types,
// and reads them no more.
TEST_F(PoiRectangleDataTest, AReadThatKeepsFailingIsGivenUpAfterTheThird)
{
    constexpr size_t kTries = Map::CPoiRectangleData::kReadTries;
    OnEngine(
        [&]
        {
            for (size_t read = 0; read < kTries; ++read)
            {
                EXPECT_FALSE(Data().HasDataReady());
                LoadMissing({EPoiType::Museum});
                ASSERT_EQ(m_pTile->poiReads.size(), read + 1);
                m_pTile->poiAnswers[read].SetException(std::make_exception_ptr(std::runtime_error("no map")));
            }
            LoadMissing({EPoiType::Museum});
            EXPECT_TRUE(Data().HasDataReady());
            EXPECT_TRUE(Data().GetPois().empty());
            EXPECT_EQ(m_pTile->poiReads.size(), kTries);
        });
}

// A tile data dropped from the cache while its read runs: the result changes nothing, not even the tile data made
// since under the same key.
TEST_F(PoiRectangleDataTest, AResultForADroppedTileDataIsDropped)
{
    OnEngine(
        [&]
        {
            LoadMissing({EPoiType::Museum});
            View().GetPointTiles().pois.ClearAllHolders();
            Map::CPoiRectangleData& again = Data();
            m_pTile->poiAnswers[0].SetValue(Pois({EPoiType::Museum}));
            EXPECT_TRUE(again.GetPois().empty());
            EXPECT_TRUE(again.GetTypes().empty());
            EXPECT_FALSE(again.HasDataReady());
        });
}
// The cache itself gone while a read runs, as when the engine stops: the late result touches neither the cache nor
// the tile data it held.
TEST_F(PoiRectangleDataTest, AResultAfterItsCacheIsGoneIsDropped)
{
    OnEngine(
        [&]
        {
            auto rects = std::make_unique<Map::CPoiRectangleManager>(m_engine->MapSignals(), m_engine->Pools());
            auto* data = new Map::CPoiRectangleData;
            rects->AddManual(*m_key, data, /*bUpdateSizes=*/true);
            data->LoadMissing(*m_key, m_pTile, {EPoiType::Museum},
                              Map::PoiLoading{*rects, Library::InlineExecutor(), Library::InlineExecutor()});
            rects.reset();
            m_pTile->poiAnswers[0].SetValue(Pois({EPoiType::Museum}));
            EXPECT_TRUE(m_pTile->nameReads.empty());
        });
}
}  // namespace
