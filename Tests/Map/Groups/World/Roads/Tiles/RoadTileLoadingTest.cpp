#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoading.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Engine/EngineFixture.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
using Library::LONGRECT;
using Map::CRoadTileLoadState;
using Map::CTile;
using Map::RoadLoadContext;
using MorvaTest::BuiltMaps::MapPicture;

// A map road tile whose first reads fail, with a failed future or by throwing at once.
class FailingRoadTile : public MapReader::IRoadTile
{
public:
    FailingRoadTile(Ptr tile, int failures, bool throws = false)
        : m_tile(std::move(tile)), m_failures(failures), m_throws(throws)
    {
    }

    const LONGRECT& GetArea() const override { return m_tile->GetArea(); }
    const Library::CIso& GetIso() const override { return m_tile->GetIso(); }
    MapReader::TElementType::EType GetType() const override { return m_tile->GetType(); }
    const MapReader::Lod& GetLod() const override { return m_tile->GetLod(); }
    const MapReader::CObjectId& GetId() const override { return m_tile->GetId(); }
    double GetTimeZone() const override { return m_tile->GetTimeZone(); }
    bool UseDST() const override { return m_tile->UseDST(); }
    Library::CFuture<MapReader::RoadEnumerator> GetData(MapReader::ERoadType roadTypes) override
    {
        ++m_reads;
        if (m_failures-- <= 0)
            return m_tile->GetData(roadTypes);
        if (m_throws)
            throw std::runtime_error("read refused");
        Library::CPromise<MapReader::RoadEnumerator> failed;
        failed.SetException(std::make_exception_ptr(std::runtime_error("read failed")));
        return failed.GetFuture();
    }
    Library::CFuture<MapReader::NamesResult> GetNames(MapReader::RoadEnumerator& roads,
                                                      const std::vector<MapReader::IName::ENameType>& types) override
    {
        return m_tile->GetNames(roads, types);
    }

    std::atomic<int> m_reads{0};

private:
    Ptr m_tile;
    std::atomic<int> m_failures;
    bool m_throws;
};

// A picture map built and loaded through the engine; its road tiles read through the map reader facade, loads run
// on the common pool and come back on the dispatcher, and the idle barrier says when all of it is done.
class RoadTileLoadingTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::EngineFixture::SetUp();
        MapPicture picture{.picture = "A----------B", .names = {{"AB", "Rue Grimaldi"}}};
        picture.metresPerColumn = 100;
        picture.metresPerRow = 100;
        m_drawing = MorvaTest::BuiltMaps::ReadPicture(picture);
        Write(MorvaTest::BuiltMaps::BuildPictureMap(picture).build.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
        m_engine->OnEngine([this] {
            m_tiles = std::make_unique<Map::CRoadGroupManager>(m_engine->MapSignals(), m_engine->Pools());
            m_loading = std::make_unique<Map::CRoadTileLoading>(*m_tiles, Library::CThreadPoolManager::CommonThreadPool(),
                                                                m_engine->Dispatcher());
        });
    }
    void TearDown() override
    {
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        m_engine->OnEngine([this] {
            m_loading.reset();
            m_tiles.reset();
        });
        MorvaTest::EngineFixture::TearDown();
    }

    int32_t X(char letter) const { return MorvaTest::BuiltMaps::JunctionPosition(m_drawing, letter).x; }
    int32_t Y(char letter) const { return MorvaTest::BuiltMaps::JunctionPosition(m_drawing, letter).y; }

    // West and east of the road's middle, and a tile north of it that no road touches.
    std::vector<CTile> Tiles() const
    {
        const int32_t middle = (X('A') + X('B')) / 2;
        const int32_t y = Y('A');
        return {CTile(LONGRECT(X('A') - 500, y + 500, middle, y - 500), MapReader::Lod(0)),
                CTile(LONGRECT(middle, y + 500, X('B') + 500, y - 500), MapReader::Lod(0)),
                CTile(LONGRECT(X('A') - 500, y + 5000, X('B') + 500, y + 4000), MapReader::Lod(0))};
    }

    // The map's road tile of ordinary roads.
    MapReader::IRoadTile::Ptr RoadTile() const
    {
        const LONGRECT everywhere(700000, 4400000, 800000, 4300000);
        auto tiles = Facade().GetRoads(everywhere, MapReader::Lod(0), MapReader::TElementType::Railway);
        EXPECT_EQ(tiles.WaitFor(std::chrono::seconds(30)), Library::EFutureStatus::Ready);
        auto enumerator = tiles.GetValue();
        while (MapReader::IRoadTile::Ptr tile = enumerator->GetNext())
            if (tile->GetType() != MapReader::TElementType::Railway)
                return tile;
        ADD_FAILURE() << "no road tile";
        return nullptr;
    }

    // A context for the tiles, each with its object in the cache waiting for it, queued.
    std::shared_ptr<RoadLoadContext> Queue(MapReader::IRoadTile::Ptr roadTile, const std::vector<CTile>& tiles)
    {
        auto context = std::make_shared<RoadLoadContext>();
        context->mRoadTile = std::move(roadTile);
        context->mTiles = tiles;
        context->mWanted.assign(tiles.size(), true);
        context->mGeometrySettings = std::make_shared<Map::RoadGeometrySettings>();
        context->mRoadSignSettings = Facade().GetRoadSignSettings();
        for (const CTile& tile : tiles)
        {
            if (m_tiles->FindAndTouch(tile) == nullptr)
                m_tiles->AddManual(tile, new Map::CRoadsObject(tile.GetRect(), tile.GetLod()), false);
            State(tile)->Await(context);
        }
        m_loading->Queue(context);
        return context;
    }
    Map::CRoadsObject* Object(const CTile& tile) const
    {
        return dynamic_cast<Map::CRoadsObject*>(m_tiles->FindAndTouch(tile));
    }
    CRoadTileLoadState* State(const CTile& tile) const
    {
        Map::CRoadsObject* target = Object(tile);
        return target != nullptr ? &target->GetLoadState() : nullptr;
    }
    void StartAndWait()
    {
        m_engine->OnEngine([this] { m_loading->StartLoading(); });
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    }

    MorvaTest::BuiltMaps::Drawing m_drawing;
    std::unique_ptr<Map::CRoadGroupManager> m_tiles;
    std::unique_ptr<Map::CRoadTileLoading> m_loading;
};

//   A-----|-----B      "Rue Grimaldi" across two tiles; a third tile north of it has none
//
// One read serves both tiles: each gets its own piece and waits on for the names of its roads, the third gets
// nothing and waits no more; the names follow with the next start, queued for each tile, and then no tile waits.
TEST_F(RoadTileLoadingTest, OneReadDeliversEachTileItsPieceThenItsStreetNames)
{
    const MapReader::IRoadTile::Ptr roadTile = RoadTile();
    const std::vector<CTile> tiles = Tiles();
    m_engine->OnEngine([&] { Queue(roadTile, tiles); });
    StartAndWait();
    m_engine->OnEngine([&] {
        EXPECT_EQ(m_loading->GetQueuedCount(), 1u) << "the names stage";
        for (size_t i = 0; i < tiles.size(); ++i)
        {
            SCOPED_TRACE(i);
            CRoadTileLoadState& state = *State(tiles[i]);
            EXPECT_EQ(state.IsAwaiting(), i < 2);
            EXPECT_TRUE(Object(tiles[i])->GetLabels().GetStreetNames().empty());
            const std::vector<CRoadTileLoadState::Piece> pieces = state.TakeGeometry();
            ASSERT_EQ(pieces.size(), i < 2 ? 1u : 0u);
            if (i < 2)
            {
                EXPECT_EQ(pieces[0].roadTile, roadTile->GetId());
                ASSERT_EQ(pieces[0].geometry.types.size(), 1u);
                EXPECT_EQ(pieces[0].geometry.types[0].second.parts.size(), 1u);
            }
        }
    });
    StartAndWait();
    m_engine->OnEngine([&] {
        EXPECT_EQ(m_loading->GetQueuedCount(), 0u);
        for (size_t i = 0; i < tiles.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_FALSE(State(tiles[i])->IsAwaiting());
            // Queued for the object's next step, which merges them into its labels.
            EXPECT_TRUE(Object(tiles[i])->GetLabels().GetStreetNames().empty());
            const std::vector<Map::RoadNamesTile> names = State(tiles[i])->TakeNames();
            ASSERT_EQ(names.size(), i < 2 ? 1u : 0u);
            if (i < 2)
            {
                ASSERT_EQ(names[0].streetNames.size(), 1u);
                EXPECT_STREQ(names[0].streetNames[0].GetName()->GetText().GetBuffer(), "Rue Grimaldi");
            }
        }
    });
}

// Targets whose objects the cache dropped while their context waited: it is still read, and its delivery reaches
// nobody, makes no object and queues nothing.
TEST_F(RoadTileLoadingTest, ADeliveryToDroppedTilesReachesNobody)
{
    const auto counted = std::make_shared<FailingRoadTile>(RoadTile(), 0);
    const std::vector<CTile> tiles = Tiles();
    std::shared_ptr<RoadLoadContext> context;
    m_engine->OnEngine([&] {
        context = Queue(counted, tiles);
        m_tiles->ClearAllHolders();
        EXPECT_EQ(context->mWanted, (std::vector<bool>{false, false, false}));
    });
    StartAndWait();
    EXPECT_EQ(counted->m_reads, 1);
    m_engine->OnEngine([&] {
        EXPECT_EQ(m_tiles->GetHoldersNum(), 0);
        EXPECT_EQ(m_loading->GetQueuedCount(), 0u);
    });
}

// A failing read is tried again with every later start while a tile still wants it, and no more once none does; a
// read that fails three times is given up with one line, and its tile waits for it no more.
TEST_F(RoadTileLoadingTest, AFailedReadIsRetriedWhileATileWantsItThreeTimesInAll)
{
    const std::vector<CTile> tiles = Tiles();
    for (const bool throws : {false, true})
    {
        SCOPED_TRACE(throws ? "a read that throws" : "a failed future");
        const auto failing = std::make_shared<FailingRoadTile>(RoadTile(), 2, throws);
        m_engine->OnEngine([&] { Queue(failing, {tiles[0]}); });
        for (const int reads : {1, 2, 3})
        {
            SCOPED_TRACE(reads);
            StartAndWait();
            EXPECT_EQ(failing->m_reads, reads);
        }
        // The names stage comes next, and reads no roads.
        m_engine->OnEngine([&] {
            EXPECT_EQ(m_loading->GetQueuedCount(), 1u);
            EXPECT_EQ(State(tiles[0])->TakeGeometry().size(), 1u);
        });
        StartAndWait();
        EXPECT_EQ(failing->m_reads, 3);
        m_engine->OnEngine([&] {
            EXPECT_EQ(m_loading->GetQueuedCount(), 0u);
            EXPECT_FALSE(State(tiles[0])->IsAwaiting());
        });
    }

    const auto failingAlways = std::make_shared<FailingRoadTile>(RoadTile(), 1000);
    m_engine->OnEngine([&] { Queue(failingAlways, {tiles[1]}); });
    StartAndWait();
    m_engine->OnEngine([&] {
        EXPECT_EQ(m_loading->GetQueuedCount(), 1u);
        m_tiles->ClearAllHolders();
    });
    StartAndWait();
    EXPECT_EQ(failingAlways->m_reads, 2);
    m_engine->OnEngine([&] { EXPECT_EQ(m_loading->GetQueuedCount(), 0u); });

    CLogCapture log;
    const auto damaged = std::make_shared<FailingRoadTile>(RoadTile(), 1000);
    m_engine->OnEngine([&] { Queue(damaged, {tiles[2]}); });
    for (int start = 0; start < 5; ++start)
        StartAndWait();
    EXPECT_EQ(damaged->m_reads, 3);
    m_engine->OnEngine([&] {
        EXPECT_EQ(m_loading->GetQueuedCount(), 0u);
        EXPECT_FALSE(State(tiles[2])->IsAwaiting());
    });
    EXPECT_EQ(log.CountContaining("not read after 3 tries (read failed); drawn without it"), 1u);
}
}  // namespace
