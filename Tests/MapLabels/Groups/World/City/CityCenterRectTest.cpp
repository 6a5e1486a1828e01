// The data of one city-centre tile in the city rectangle cache, over tiles whose reads the test answers: at most
// three results merged a frame in the layer's order, the records it keeps, a failed read logged once and read again
// up to three times, and data dropped while its read runs.
#include "Map/Source/Map/Groups/World/City/CCityCenterRect.h"

#include "Map/Source/Map/Groups/World/PointTiles/CCityCenterRectManager.h"

#include "Support/Engine/EngineFixture.h"
#include "Support/Log/CLogCapture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterObjectImpl.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::ECityCentersType;
using Centres = std::vector<MapReader::ICityCenter::Ptr>;

// A city-centre tile whose every read waits for the test: the n-th tile of a row of 0.01-degree squares.
class AnsweredTile : public MapReader::ICityCenterTile
{
public:
    explicit AnsweredTile(uint32_t n)
        : m_Area(static_cast<int32_t>(n) * 1000, 1000, static_cast<int32_t>(n) * 1000 + 1000, 0),
          m_Id(MapReader::CCityCenterTileIdImpl::Create(Library::CIso("mco"), MapReader::Lod(0), n))
    {
    }

    const Library::LONGRECT& GetArea() const override { return m_Area; }
    const Library::CIso& GetIso() const override { return m_Iso; }
    const MapReader::CObjectId& GetId() const override { return m_Id; }
    Library::CFuture<Enumerator> GetData() const override
    {
        m_vecReads.push_back(std::make_shared<Library::CPromise<Enumerator>>());
        return m_vecReads.back()->GetFuture();
    }

    void Answer(Centres centres) const
    {
        m_vecReads.back()->SetValue(std::make_unique<Root::CContainerEnumerator<Centres>>(std::move(centres)));
    }
    void Fail() const { m_vecReads.back()->SetException(std::make_exception_ptr(std::runtime_error("unreadable"))); }
    size_t Reads() const { return m_vecReads.size(); }

private:
    Library::LONGRECT m_Area;
    Library::CIso m_Iso{"mco"};
    MapReader::CObjectId m_Id;
    mutable std::vector<std::shared_ptr<Library::CPromise<Enumerator>>> m_vecReads;
};

MapReader::ICityCenter::Ptr Centre(const char* name, ECityCentersType type, uint32_t record)
{
    return std::make_shared<MapReader::CCityCenter>(Root::CString(name), Library::LONGPOSITION(742000, 4373000), type,
                                                    Library::CIso("mco"), MapReader::Lod(0), record);
}

// Reads and their continuations run at once on the engine thread, so each step of a test is one frame's work.
class CityCenterRectTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::EngineFixture::SetUp();
        m_engine->OnEngine(
            [this]
            { m_pRects = std::make_unique<Map::CCityCenterRectManager>(m_engine->MapSignals(), m_engine->Pools()); });
    }
    void TearDown() override
    {
        m_engine->OnEngine([this] { m_pRects.reset(); });
        MorvaTest::EngineFixture::TearDown();
    }

    // The tile's data in the cache, made when it has none, as the layer finds it in each frame.
    Map::CCityCenterRect& DataOf(const AnsweredTile& tile) const
    {
        if (auto* data = dynamic_cast<Map::CCityCenterRect*>(m_pRects->FindAndTouch(tile.GetId())))
            return *data;
        auto* data = new Map::CCityCenterRect;
        m_pRects->AddManual(tile.GetId(), data, /*bUpdateSizes=*/true);
        return *data;
    }
    // One frame of the layer over the tiles, in their order.
    void Frame(const std::vector<std::shared_ptr<AnsweredTile>>& tiles) const
    {
        size_t merged = 0;
        for (const std::shared_ptr<AnsweredTile>& tile : tiles)
            DataOf(*tile).ProcessCityCenters(tile, merged, Loading());
    }
    Map::CityCenterLoading Loading() const
    {
        return Map::CityCenterLoading{*m_pRects, Library::InlineExecutor(), Library::InlineExecutor()};
    }

    CLogCapture m_log;
    std::unique_ptr<Map::CCityCenterRectManager> m_pRects;
};

// Four results arrive in one frame: the first three tiles in the layer's order are merged in the next frame, the
// fourth one frame later; a tile is ready only in the frame after its merge, once its read has ended.
TEST_F(CityCenterRectTest, AtMostThreeResultsAreMergedAFrameInTheLayersOrder)
{
    m_engine->OnEngine(
        [&]
        {
            std::vector<std::shared_ptr<AnsweredTile>> tiles;
            for (uint32_t n = 0; n < 4; ++n)
                tiles.push_back(std::make_shared<AnsweredTile>(n));
            Frame(tiles);
            for (uint32_t n = 0; n < 4; ++n)
                tiles[n]->Answer({Centre(("Place " + std::to_string(n)).c_str(), ECityCentersType::CityDistrict, n)});
            const auto recordsPerTile = [&]
            {
                std::vector<size_t> records;
                for (const auto& tile : tiles)
                    records.push_back(DataOf(*tile).GetCityCenters().size());
                return records;
            };
            const auto ready = [&]
            {
                std::vector<bool> states;
                for (const auto& tile : tiles)
                    states.push_back(DataOf(*tile).HasDataReady());
                return states;
            };
            EXPECT_EQ(recordsPerTile(), (std::vector<size_t>{0, 0, 0, 0}));
            Frame(tiles);
            EXPECT_EQ(recordsPerTile(), (std::vector<size_t>{1, 1, 1, 0}));
            EXPECT_EQ(ready(), (std::vector<bool>{false, false, false, false}));
            Frame(tiles);
            EXPECT_EQ(recordsPerTile(), (std::vector<size_t>{1, 1, 1, 1}));
            EXPECT_EQ(ready(), (std::vector<bool>{true, true, true, false}));
            Frame(tiles);
            EXPECT_EQ(ready(), (std::vector<bool>{true, true, true, true}));
            for (const auto& tile : tiles)
                EXPECT_EQ(tile->Reads(), 1u);
        });
}

// City centres of no known type or without a name make no record; the others keep the reader's order.
TEST_F(CityCenterRectTest, RecordsOfNamedCentresOfAKnownType)
{
    m_engine->OnEngine(
        [&]
        {
            const auto tile = std::make_shared<AnsweredTile>(0);
            Frame({tile});
            tile->Answer({Centre("Monaco", ECityCentersType::CityAllCapital, 1),
                          Centre("Nowhere", ECityCentersType::UnknownType, 2),
                          Centre("", ECityCentersType::CityDistrict, 3),
                          Centre("Fontvieille", ECityCentersType::CityDistrict, 4)});
            Frame({tile});
            const std::vector<Map::CCityCenterData>& records = DataOf(*tile).GetCityCenters();
            ASSERT_EQ(records.size(), 2u);
            EXPECT_EQ(std::string(records[0].m_Name.GetText().GetBuffer()), "Monaco");
            EXPECT_EQ(records[0].m_eCityType, ECityCentersType::CityAllCapital);
            EXPECT_EQ(std::string(records[1].m_Name.GetText().GetBuffer()), "Fontvieille");
            EXPECT_EQ(DataOf(*tile).GetSize(Library::CResource::MtVideoMem), 0);
            EXPECT_GE(DataOf(*tile).GetSize(Library::CResource::MtMem),
                      static_cast<int32_t>(sizeof(Map::CCityCenterRect) + 2 * sizeof(Map::CCityCenterData)));
        });
}

// A failed read is logged with the tile's area, once, and read again by the next frame; after the third the tile is
// ready without records and read no more.
TEST_F(CityCenterRectTest, AFailedReadIsLoggedOnceAndReadThreeTimes)
{
    m_engine->OnEngine(
        [&]
        {
            const auto tile = std::make_shared<AnsweredTile>(2);
            const size_t tries = Map::CCityCenterRect::kReadTries;
            for (size_t attempt = 1; attempt <= tries; ++attempt)
            {
                Frame({tile});
                ASSERT_EQ(tile->Reads(), attempt);
                EXPECT_FALSE(DataOf(*tile).HasDataReady());
                tile->Fail();
            }
            Frame({tile});
            Frame({tile});
            EXPECT_EQ(tile->Reads(), tries);
            EXPECT_TRUE(DataOf(*tile).HasDataReady());
            EXPECT_TRUE(DataOf(*tile).GetCityCenters().empty());
            EXPECT_EQ(m_log.CountContaining("E Failed to load city centers rect: [left=0.02000, top=0.01000, "
                                            "right=0.03000, bottom=0.00000]"),
                      1u);
        });
}

// Data dropped from the cache while its read runs never sees the late result; the data made for the tile in a later
// frame reads it again.
TEST_F(CityCenterRectTest, DataDroppedWhileItsReadRunsReadsAgain)
{
    m_engine->OnEngine(
        [&]
        {
            const auto tile = std::make_shared<AnsweredTile>(0);
            Frame({tile});
            m_pRects->ClearAllHolders();
            tile->Answer({Centre("Monaco", ECityCentersType::CityAllCapital, 1)});
            EXPECT_EQ(m_pRects->FindAndTouch(tile->GetId()), nullptr);
            Frame({tile});
            EXPECT_EQ(tile->Reads(), 2u);
            tile->Answer({Centre("Monaco", ECityCentersType::CityAllCapital, 1)});
            Frame({tile});
            EXPECT_EQ(DataOf(*tile).GetCityCenters().size(), 1u);
        });
}

// Maps loaded, about to be released or released: the cache is emptied each time, whatever maps the notice names.
TEST_F(CityCenterRectTest, AnyChangeOfTheLoadedMapsEmptiesTheCache)
{
    m_engine->OnEngine(
        [&]
        {
            MapReader::MapSignals& maps = m_engine->MapSignals();
            const auto tile = std::make_shared<AnsweredTile>(5);
            for (auto* change : {&maps.MapsLoaded, &maps.MapsWillRelease, &maps.MapsDidRelease})
            {
                Frame({tile});
                ASSERT_NE(m_pRects->FindAndTouch(tile->GetId()), nullptr);
                change->emit({});
                EXPECT_EQ(m_pRects->FindAndTouch(tile->GetId()), nullptr);
                // The read in flight holds the tile; its late answer finds nothing to fill.
                tile->Answer({});
            }
            EXPECT_EQ(tile->Reads(), 3u);
        });
}
}  // namespace
