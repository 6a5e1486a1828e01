// The house numbers of one address-point tile over a tile whose reads the test answers: points first, then their
// numbers, a number missing, failed reads made anew without a record twice and given up after the third, and a
// result for a tile data no longer cached dropped.
#include "Map/Source/Map/Groups/World/City/CAddressPointRectangleData.h"

#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/TilesOfQuery.h"
#include "Support/MapView/MapViewFixture.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// A house-number point at a place; its number comes with the tile's name read.
class CPlacedPoint final : public MapReader::IAddressPoint
{
public:
    explicit CPlacedPoint(int32_t x) : m_position(x, 4372850) {}

    const Library::LONGPOSITION& GetPosition() const override { return m_position; }
    const Library::LONGPOSITION& GetEntryPoint() const override { return m_position; }
    void Accept(MapReader::IAddressPointVisitor& /*visitor*/) const override {}
    Library::CFuture<MapReader::IName::Ptr> GetName() const override
    {
        return Library::MakeReadyFuture(MapReader::CNameImpl::CreateEmpty());
    }

private:
    Library::LONGPOSITION m_position;
};

// A tile that keeps every read it is asked for, to be answered by the test.
class CAnsweredTile final : public MapReader::IAddressPointTile
{
public:
    explicit CAnsweredTile(const MapReader::CObjectId& id) : m_id(id) {}

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const MapReader::CObjectId& GetId() const override { return m_id; }
    Library::CFuture<Enumerator> GetData() override
    {
        pointAnswers.emplace_back();
        return pointAnswers.back().GetFuture();
    }
    Library::CFuture<Root::Enumerator<MapReader::IName::Ptr>> GetNameData(Enumerator& points) override
    {
        size_t count = 0;
        points->Reset();
        while (points->GetNext())
            ++count;
        nameReads.push_back(count);
        nameAnswers.emplace_back();
        return nameAnswers.back().GetFuture();
    }

    std::deque<Library::CPromise<Enumerator>> pointAnswers;
    std::vector<size_t> nameReads;  // how many points each name read was for
    std::deque<Library::CPromise<Root::Enumerator<MapReader::IName::Ptr>>> nameAnswers;

private:
    Library::LONGRECT m_area{741000, 4373000, 742000, 4372000};
    Library::CIso m_iso{"mco"};
    MapReader::CObjectId m_id;
};

MapReader::IAddressPointTile::Enumerator Points(size_t count)
{
    std::vector<MapReader::IAddressPoint::Ptr> points;
    for (size_t i = 0; i < count; ++i)
        points.push_back(std::make_shared<CPlacedPoint>(741600 + static_cast<int32_t>(i)));
    return std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::IAddressPoint::Ptr>>>(std::move(points));
}

Root::Enumerator<MapReader::IName::Ptr> Numbers(const std::vector<std::string>& texts)
{
    std::vector<MapReader::IName::Ptr> names;
    for (const std::string& text : texts)
        names.push_back(MapReader::CNameImpl::Create(Root::CString(text.c_str()), Library::CIso("fre")));
    return std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::IName::Ptr>>>(std::move(names));
}

std::vector<std::string> TextsOf(const std::vector<Map::AddressPointData>& records)
{
    std::vector<std::string> texts;
    for (const Map::AddressPointData& record : records)
        texts.emplace_back(record.m_Text.GetText().GetBuffer());
    return texts;
}

class AddressPointRectangleDataTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // The test alone fills the house-number cache.
        OnEngine([&] { View().ToggleGeometryGroup(Map::EGeometryGroup::AddressPoint, false); });
        // The answered tile goes by the id of one of Monaco's address-point tiles.
        const auto tiles = MorvaTest::TilesOfQuery<MapReader::IAddressPointTile>(
            [&](const std::function<void()>& work) { OnEngine(work); }, [&] { Advance(std::chrono::milliseconds(1)); },
            [&]
            { return View().GetMapReader().GetAddressPoints(Library::LONGRECT::World, MapReader::Lod::FromNew(0)); });
        ASSERT_FALSE(tiles.empty());
        m_pTile = std::make_shared<CAnsweredTile>(tiles.front()->GetId());
    }

    // The tile data of the tile in the cache, made when there is none; engine thread.
    Map::CAddressPointRectangleData& Data()
    {
        return *Map::CachedTileData<Map::CAddressPointRectangleData>(View().GetPointTiles().addressPoints,
                                                                     m_pTile->GetId());
    }
    void LoadData()
    {
        const Map::AddressPointLoading loading{View().GetPointTiles().addressPoints, Library::InlineExecutor(),
                                               Library::InlineExecutor()};
        Data().LoadData(m_pTile, loading);
    }

    std::shared_ptr<CAnsweredTile> m_pTile;
};

// The points are read once; the next frame reads their numbers for the points, and a point without a number ends
// the records (told once) while a surplus number is left aside; the data is ready after that and reads no more.
TEST_F(AddressPointRectangleDataTest, PointsThenTheirNumbers)
{
    const struct
    {
        size_t points;
        std::vector<std::string> numbers;
        std::vector<std::string> records;
        size_t mismatches;
    } cases[] = {
        {3, {"1", "3", "5"}, {"1", "3", "5"}, 0},
        {3, {"2", "4"}, {"2", "4"}, 1},
        {1, {"7", "9"}, {"7"}, 0},
        {0, {}, {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.points);
        m_log.Take();
        OnEngine(
            [&]
            {
                View().GetPointTiles().addressPoints.ClearAllHolders();
                m_pTile->pointAnswers.clear();
                m_pTile->nameReads.clear();
                m_pTile->nameAnswers.clear();
                LoadData();
                LoadData();
                ASSERT_EQ(m_pTile->pointAnswers.size(), 1u);
                m_pTile->pointAnswers[0].SetValue(Points(c.points));
                EXPECT_FALSE(Data().HasDataReady());
                LoadData();
                ASSERT_EQ(m_pTile->nameReads, std::vector<size_t>{c.points});
                m_pTile->nameAnswers[0].SetValue(Numbers(c.numbers));
                LoadData();
                EXPECT_TRUE(Data().HasDataReady());
                EXPECT_EQ(TextsOf(Data().GetRecords()), c.records);
                EXPECT_EQ(m_pTile->pointAnswers.size(), 1u);
                EXPECT_EQ(m_pTile->nameReads.size(), 1u);
            });
        EXPECT_EQ(m_log.CountContaining("Address point data/label mismatch"), c.mismatches);
    }
}

// A failed point read is told and made anew by the next frame; a failed number read is asked for again over the
// points already read, so that the records come once. The tile's first failure alone is told.
TEST_F(AddressPointRectangleDataTest, AFailedReadIsMadeAnewAndRecordsComeOnce)
{
    OnEngine(
        [&]
        {
            LoadData();
            m_pTile->pointAnswers[0].SetException(std::make_exception_ptr(std::runtime_error("no map")));
            EXPECT_FALSE(Data().HasDataReady());
            LoadData();
            ASSERT_EQ(m_pTile->pointAnswers.size(), 2u);
            m_pTile->pointAnswers[1].SetValue(Points(2));
            LoadData();
            m_pTile->nameAnswers[0].SetException(std::make_exception_ptr(std::runtime_error("no names")));
            EXPECT_FALSE(Data().HasDataReady());
            LoadData();
            LoadData();
            EXPECT_EQ(m_pTile->pointAnswers.size(), 2u);
            ASSERT_EQ(m_pTile->nameReads, (std::vector<size_t>{2, 2}));
            m_pTile->nameAnswers[1].SetValue(Numbers({"10", "12"}));
            LoadData();
            EXPECT_TRUE(Data().HasDataReady());
            EXPECT_EQ(TextsOf(Data().GetRecords()), (std::vector<std::string>{"10", "12"}));
        });
    EXPECT_EQ(m_log.CountContaining("Failed to load labels for address point rectangle. [left=7.41000, top=43.73000, "
                                    "right=7.42000, bottom=43.72000] (no map)"),
              1u);
    EXPECT_EQ(m_log.CountContaining("Failed to load labels address point rectangle data."), 0u);
}

// Numbers that cannot be read (a map without its names file) are asked for three times in all, told once; then the
// tile counts as read, without house numbers, and reads no more.
TEST_F(AddressPointRectangleDataTest, ReadsThatKeepFailingAreGivenUpAfterTheThird)
{
    OnEngine(
        [&]
        {
            LoadData();
            m_pTile->pointAnswers[0].SetValue(Points(2));
            for (size_t read = 0; read < Map::CAddressPointRectangleData::kReadTries; ++read)
            {
                EXPECT_FALSE(Data().HasDataReady());
                LoadData();
                ASSERT_EQ(m_pTile->nameAnswers.size(), read + 1);
                m_pTile->nameAnswers[read].SetException(std::make_exception_ptr(std::runtime_error("no names file")));
            }
            LoadData();
            EXPECT_TRUE(Data().HasDataReady());
            LoadData();
            EXPECT_TRUE(Data().GetRecords().empty());
            EXPECT_EQ(m_pTile->pointAnswers.size(), 1u);
            EXPECT_EQ(m_pTile->nameAnswers.size(), Map::CAddressPointRectangleData::kReadTries);
        });
    EXPECT_EQ(m_log.CountContaining("Failed to load labels address point rectangle data. [left=7.41000, top=43.73000, "
                                    "right=7.42000, bottom=43.72000] (no names file)"),
              1u);
}

// A tile data dropped from the cache while its read runs: the result changes nothing, not even the tile data made
// since for the same tile.
TEST_F(AddressPointRectangleDataTest, AResultForADroppedTileDataIsDropped)
{
    OnEngine(
        [&]
        {
            LoadData();
            View().GetPointTiles().addressPoints.ClearAllHolders();
            Map::CAddressPointRectangleData& again = Data();
            m_pTile->pointAnswers[0].SetValue(Points(2));
            EXPECT_TRUE(again.m_vecPending.empty());
            EXPECT_EQ(again.m_nState, 0);
            EXPECT_FALSE(again.HasDataReady());
        });
}
}  // namespace
