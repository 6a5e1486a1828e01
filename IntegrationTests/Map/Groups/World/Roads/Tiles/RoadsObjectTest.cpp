// Road tile objects over the built Monaco, loaded through the engine: their reads on the common pool, the hand-out of
// each map road tile to every cell it covers, the shared loads and the upload, on the virtual clock with the engine's
// idle barrier between the layer's passes; where the ribbons land, against the extract's ways read with libosmium.
#include "Map/Source/Map/Groups/World/Roads/CRoadTypesSettings.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoading.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Geo/CGrid.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmTags.h"

#include <osmium/osm/way.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Library::LONGRECT;
using Map::CRoadsObject;
using Map::CTile;
using MapReader::TElementType;

// Monaco and the sea around it, in 1e-5 degree.
constexpr LONGRECT kMonaco(739000, 4377000, 745000, 4371000);

// The road layer as its tile objects see it: every element type read, the skin's road settings, a count of uploads.
class TestRoadLayer final : public Map::IRoadTileLayer
{
public:
    TestRoadLayer(std::shared_ptr<Map::RoadTileServices> services, C3DMapView& view,
                  Library::ResPtr<CRoadTypesSettings> settings)
        : m_services(std::move(services)), m_view(view), m_settings(std::move(settings)),
          m_labels(view.GetSkinManager())
    {
    }

    const std::shared_ptr<Map::RoadTileServices>& GetRoadTileServices() const override { return m_services; }
    const std::vector<TElementType::EType>& GetElementsToRead() const override { return m_elements; }
    std::shared_ptr<const Map::RoadGeometrySettings> GetRoadTypesWidths() const override { return m_widths; }
    const Map::CRoadTileStyle::Settings* GetRoadsSettings() const override
    {
        return m_settings.Get() != nullptr ? &m_settings->m_mapSettings : nullptr;
    }
    C3DMapView& GetMapView() const override { return m_view; }
    void AddToUploadStatistic(float value) override { m_uploads += value; }
    Map::CRoadLabelResources& GetLabelResources() override { return m_labels; }
    CRoadSignSettings::Ptr GetRoadSignSettings() const override { return m_view.GetMapReader().GetRoadSignSettings(); }

    std::vector<TElementType::EType> m_elements = {TElementType::RoadClass0, TElementType::RoadClass1,
                                                   TElementType::RoadClass2, TElementType::RoadClass3,
                                                   TElementType::RoadClass4, TElementType::Ferry,
                                                   TElementType::Railway};
    float m_uploads = 0.0f;

private:
    std::shared_ptr<Map::RoadTileServices> m_services;
    C3DMapView& m_view;
    Library::ResPtr<CRoadTypesSettings> m_settings;
    Map::CRoadLabelResources m_labels;
    std::shared_ptr<const Map::RoadGeometrySettings> m_widths = std::make_shared<Map::RoadGeometrySettings>();
};

// How many nodes of the extract's road ways (any "highway" way of two nodes or more) lie in each cell.
class RoadNodesPerCell : public MorvaTest::OsmExtractHandler
{
public:
    explicit RoadNodesPerCell(int32_t side) : m_side(side) {}

    void way(const osmium::Way& way) override
    {
        if (way.tags().get_value_by_key("highway") == nullptr || way.nodes().size() < 2 ||
            way.nodes().front().ref() == way.nodes().back().ref())
            return;
        for (const osmium::NodeRef& node : way.nodes())
            if (node.location().valid())
            {
                const MorvaTest::Warnings::OsmPoint at = MorvaTest::Warnings::PointOf(node.location());
                ++nodes[{Floor(at.first), Floor(at.second)}];
            }
    }

    // Keyed by the cell's west and south edges.
    std::map<std::pair<int32_t, int32_t>, int> nodes;

private:
    int32_t Floor(int32_t value) const { return value - ((value % m_side) + m_side) % m_side; }

    int32_t m_side;
};

// The common pool, but refusing its first posts as a stopped pool does.
class RefusingFirstPosts final : public Library::IExecutor
{
public:
    explicit RefusingFirstPosts(int refusals) : m_refusals(refusals) {}
    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) override
    {
        if (m_refusals-- > 0)
            throw std::runtime_error("work queue done");
        Library::CThreadPoolManager::CommonThreadPool().Post(name, taskId, taskData, std::move(work));
    }

private:
    std::atomic<int> m_refusals;
};

// The common pool, but holding the tasks of one name until released.
class HoldingOneTask final : public Library::IExecutor
{
public:
    explicit HoldingOneTask(std::string held) : m_held(std::move(held)) {}
    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) override
    {
        if (name != nullptr && m_held == name)
        {
            std::lock_guard lock(m_mutex);
            m_waiting.push_back(std::move(work));
            return;
        }
        Library::CThreadPoolManager::CommonThreadPool().Post(name, taskId, taskData, std::move(work));
    }
    size_t Release()
    {
        std::vector<std::function<void()>> waiting;
        {
            std::lock_guard lock(m_mutex);
            waiting.swap(m_waiting);
        }
        for (std::function<void()>& work : waiting)
            Library::CThreadPoolManager::CommonThreadPool().Post(m_held.c_str(), 0, 0, std::move(work));
        return waiting.size();
    }

private:
    std::string m_held;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_waiting;
};

class RoadsObjectTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        OnEngine([this] {
            m_tiles = std::make_unique<Map::CRoadGroupManager>(m_engine->MapSignals(), m_engine->Pools());
            m_loading = std::make_unique<Map::CRoadTileLoading>(
                *m_tiles, Library::CThreadPoolManager::CommonThreadPool(), m_engine->Dispatcher());
            MakeLayer(Library::CThreadPoolManager::CommonThreadPool());
        });
    }
    void MakeLayer(Library::IExecutor& workers)
    {
        auto services = std::make_shared<Map::RoadTileServices>(
            Map::RoadTileServices{*m_tiles, *m_loading, Facade(), workers, m_engine->Dispatcher(), {}});
        m_layer = std::make_unique<TestRoadLayer>(
            std::move(services), View(),
            Library::ResPtr<CRoadTypesSettings>(Skins().Get(Root::CString("map/roads/settings"))));
    }
    void TearDown() override
    {
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        OnEngine([this] {
            m_layer.reset();
            m_loading.reset();
            m_tiles.reset();
        });
        MorvaTest::MapViewFixture::TearDown();
    }

    CRoadsObject& Object(const CTile& tile) const
    {
        auto* object = dynamic_cast<CRoadsObject*>(m_tiles->FindAndTouch(tile));
        if (object == nullptr)
        {
            object = new CRoadsObject(tile.GetRect(), tile.GetLod());
            m_tiles->AddManual(tile, object, /*bUpdateSizes=*/false);
        }
        return *object;
    }
    CRoadsObject* Find(const CTile& tile) const { return dynamic_cast<CRoadsObject*>(m_tiles->FindAndTouch(tile)); }

    // One load of the road tile for the cell alone, then the cell's upload.
    void DeliverPiece(const CTile& cell, const MapReader::IRoadTile::Ptr& roadTile)
    {
        OnEngine([&] {
            auto context = std::make_shared<Map::RoadLoadContext>();
            context->mRoadTile = roadTile;
            context->mTiles = {cell};
            context->mWanted = {true};
            context->mGeometrySettings = std::make_shared<Map::RoadGeometrySettings>();
            Object(cell).GetLoadState().Await(context);
            m_loading->Queue(std::move(context));
            m_loading->StartLoading();
        });
        EXPECT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        OnEngine([&] { Object(cell).UpdateGeometry(*m_layer); });
    }
    // A fresh object of the cell gets the road tiles' pieces one after the other, in this order; returns where its
    // ribbons' corners lie, buffer after buffer, in the order its index streams draw them.
    std::vector<Library::Point3> DeliverOneByOne(const CTile& cell, const std::vector<MapReader::IRoadTile::Ptr>& order)
    {
        // Streams that copy between buffers keep no local copy of what they upload; without the copy they keep it.
        uint32_t caps = 0;
        OnEngine([&] {
            m_tiles->ClearAllHolders();
            uint32_t& current = Renderer::CRenderer::Current().m_Caps.m_dwCaps;
            caps = std::exchange(current, current & ~static_cast<uint32_t>(Renderer::CRenderer::RcCopyVertexBuffer));
        });
        for (const MapReader::IRoadTile::Ptr& roadTile : order)
            DeliverPiece(cell, roadTile);
        std::vector<Library::Point3> corners;
        OnEngine([&] {
            CRoadsObject& object = Object(cell);
            for (size_t index = 0; index < object.GetPathVertexBufferCount(); ++index)
            {
                Map::CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(index);
                const std::vector<uint16_t>& indices = buffer.GetIndicesStream()->GetData();
                for (int32_t i = 0; i < buffer.GetIndexCount(); ++i)
                {
                    const uint16_t vertex = indices[static_cast<size_t>(i)];
                    corners.push_back(buffer.IsCompact() ? buffer.GetCompactStream()->GetData()[vertex].Get<0>()
                                                         : buffer.GetDetailedStream()->GetData()[vertex].Get<0>());
                }
            }
            Renderer::CRenderer::Current().m_Caps.m_dwCaps = caps;
        });
        return corners;
    }
    int32_t IndexCount(const CTile& cell) const
    {
        int32_t count = 0;
        CRoadsObject& object = Object(cell);
        for (size_t index = 0; index < object.GetPathVertexBufferCount(); ++index)
            count += object.GetPathVertexBuffer(index)->GetIndexCount();
        return count;
    }

    // One pass of the layer over the cells, then the queued loads started; the engine idle afterwards.
    struct Pass
    {
        unsigned contexts = 0;
        size_t bytes = 0;
    };
    Pass Visit(const std::vector<CTile>& cells)
    {
        Pass pass;
        OnEngine([&] {
            for (const CTile& cell : cells)
            {
                CRoadsObject& object = Object(cell);
                pass.contexts += object.LoadGeometry(*m_layer);
                pass.bytes += object.UpdateGeometry(*m_layer);
            }
            m_loading->StartLoading();
        });
        EXPECT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        return pass;
    }
    static std::vector<CTile> Cells(const LONGRECT& area, int32_t side)
    {
        std::vector<CTile> cells;
        Library::CGrid::ForEachCell(area, side, side, [&](const LONGRECT& cell) {
            cells.emplace_back(cell, MapReader::Lod(0));
            return true;
        });
        return cells;
    }
    // The map's level 0 road tiles over the area, read apart through the facade.
    std::vector<MapReader::IRoadTile::Ptr> RoadTiles(const LONGRECT& area) const
    {
        auto read = Facade().GetRoads(area, MapReader::Lod(0), TElementType::None);
        EXPECT_EQ(read.WaitFor(std::chrono::seconds(30)), Library::EFutureStatus::Ready);
        std::vector<MapReader::IRoadTile::Ptr> tiles;
        auto enumerator = read.GetValue();
        while (MapReader::IRoadTile::Ptr tile = enumerator->GetNext())
            tiles.push_back(tile);
        return tiles;
    }

    std::unique_ptr<Map::CRoadGroupManager> m_tiles;
    std::unique_ptr<Map::CRoadTileLoading> m_loading;
    std::unique_ptr<TestRoadLayer> m_layer;
};

// Every cell over Monaco, visited pass after pass as the layer does: each map road tile is handed out exactly once,
// its geometry reaches the cells its roads cross, and every cell ends complete (or empty) with nothing outstanding.
TEST_F(RoadsObjectTest, EveryMapRoadTileIsHandedOutOnceAndEveryCellCompletes)
{
    std::set<MapReader::CObjectId> roadTileIds;
    for (const MapReader::IRoadTile::Ptr& tile : RoadTiles(kMonaco))
        roadTileIds.insert(tile->GetId());
    ASSERT_FALSE(roadTileIds.empty());

    const std::vector<CTile> cells = Cells(kMonaco, 1000);
    unsigned contexts = 0;
    size_t bytes = 0;
    for (int pass = 0; pass < 6; ++pass)
    {
        const Pass done = Visit(cells);
        contexts += done.contexts;
        bytes += done.bytes;
    }
    EXPECT_EQ(contexts, roadTileIds.size());
    EXPECT_GT(bytes, 0u);

    RoadNodesPerCell extract(1000);
    MorvaTest::ReadOsmExtract(MorvaTest::OsmExtractPath(), osmium::osm_entity_bits::node | osmium::osm_entity_bits::way,
                              extract);
    OnEngine([&] {
        size_t drawn = 0;
        size_t roadCells = 0;
        for (const CTile& cell : cells)
        {
            SCOPED_TRACE(testing::Message() << cell.GetRect().lLeft << " " << cell.GetRect().lBottom);
            const CRoadsObject& object = *Find(cell);
            EXPECT_TRUE(object.IsComplete() || object.IsEmpty());
            EXPECT_EQ(object.GetReadState(), CRoadsObject::EReadState::Read);
            drawn += object.HasAnyGeometry() ? 1 : 0;
            // A cell that a few road nodes lie in has ribbons.
            const auto found = extract.nodes.find({cell.GetRect().lLeft, cell.GetRect().lBottom});
            if (found != extract.nodes.end() && found->second >= 5)
            {
                ++roadCells;
                EXPECT_TRUE(object.HasAnyGeometry()) << found->second << " road nodes";
            }
        }
        EXPECT_GT(roadCells, 0u);
        EXPECT_GE(drawn, roadCells);
        // One geometry uploaded per delivered piece: at least one per cell with roads.
        EXPECT_GE(m_layer->m_uploads, static_cast<float>(drawn));
    });
}

// The first cell under a map road tile hands it out: one load for every cell the road tile covers, the neighbours
// made in the cache unread and waiting for it.
TEST_F(RoadsObjectTest, ARoadTileOverSeveralCellsIsOneLoadForAllOfThem)
{
    const MapReader::IRoadTile::Ptr roadTile = RoadTiles(kMonaco).front();
    const std::vector<CTile> covered = Cells(roadTile->GetArea(), 500);
    ASSERT_GE(covered.size(), 4u);
    const CTile& first = covered.front();
    Visit({first});
    OnEngine([&] {
        CRoadsObject& object = Object(first);
        ASSERT_EQ(object.GetReadState(), CRoadsObject::EReadState::Read);
        const unsigned contexts = object.LoadGeometry(*m_layer);
        EXPECT_GE(contexts, 1u);
        EXPECT_EQ(m_loading->GetQueuedCount(), contexts);
        for (const CTile& cell : covered)
        {
            const CRoadsObject* target = Find(cell);
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(const_cast<CRoadsObject*>(target)->GetLoadState().IsAwaiting());
            if (!(cell == first))
                EXPECT_EQ(target->GetReadState(), CRoadsObject::EReadState::NotRead);
        }
    });
}

// The workers deliver a cell's pieces in any order: whichever comes first, the cell's buffers end with the same
// ribbons in the same order (that of the road tiles' ids), so that overlapping roads draw the same picture every run.
TEST_F(RoadsObjectTest, PiecesKeepRoadTileOrderWhateverOrderTheyArriveIn)
{
    const CTile cell(LONGRECT(741000, 4376000, 742000, 4375000), MapReader::Lod(0));
    std::vector<MapReader::IRoadTile::Ptr> byId = RoadTiles(cell.GetRect());
    ASSERT_GE(byId.size(), 3u);
    std::sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a->GetId() < b->GetId(); });
    const std::vector<Library::Point3> expected = DeliverOneByOne(cell, byId);
    ASSERT_FALSE(expected.empty());

    std::vector<MapReader::IRoadTile::Ptr> descending(byId.rbegin(), byId.rend());
    std::vector<MapReader::IRoadTile::Ptr> middleFirst = byId;
    std::rotate(middleFirst.begin(), middleFirst.begin() + static_cast<std::ptrdiff_t>(byId.size() / 2),
                middleFirst.end());
    const struct
    {
        const char* name;
        const std::vector<MapReader::IRoadTile::Ptr>& order;
    } orders[] = {{"descending", descending}, {"middle first", middleFirst}};
    for (const auto& [name, order] : orders)
    {
        SCOPED_TRACE(name);
        const std::vector<Library::Point3> corners = DeliverOneByOne(cell, order);
        ASSERT_EQ(corners.size(), expected.size());
        size_t moved = 0;
        for (size_t i = 0; i < corners.size(); ++i)
            moved += corners[i] == expected[i] ? 0 : 1;
        EXPECT_EQ(moved, 0u) << "of " << corners.size() << " drawn corners";
    }
}

// Pieces that come after the cell completed (a road tile that the cell's own read did not return) go after what it
// has: the complete cell keeps no pieces to write again, and loses none of its ribbons, whatever their order.
TEST_F(RoadsObjectTest, PiecesAfterCompletionGoAfterTheOthers)
{
    const CTile cell(LONGRECT(741000, 4376000, 742000, 4375000), MapReader::Lod(0));
    for (int pass = 0; pass < 4; ++pass)
        Visit({cell});
    int32_t complete = 0;
    OnEngine([&] {
        ASSERT_TRUE(Object(cell).IsComplete());
        complete = IndexCount(cell);
    });
    ASSERT_GT(complete, 0);
    std::vector<MapReader::IRoadTile::Ptr> late = RoadTiles(cell.GetRect());
    ASSERT_GE(late.size(), 2u);
    std::sort(late.begin(), late.end(), [](const auto& a, const auto& b) { return b->GetId() < a->GetId(); });
    int32_t previous = complete;
    for (size_t i = 0; i < 2; ++i)
    {
        DeliverPiece(cell, late[i]);
        OnEngine([&] { EXPECT_GE(IndexCount(cell), previous); previous = IndexCount(cell); });
    }
    EXPECT_GT(previous, complete);
}

// A completed cell's street names are joined on the workers and their lines come back to it, the same lines as the
// records' own joining makes; a cell dropped while they are joined is not reached.
TEST_F(RoadsObjectTest, StreetLinesAreJoinedOnTheWorkersAndReachOnlyALiveCell)
{
    HoldingOneTask workers("BuildStreetLines");
    OnEngine([&] { MakeLayer(workers); });
    const CTile cell(LONGRECT(741000, 4376000, 742000, 4375000), MapReader::Lod(0));
    const auto completeWithoutLines = [&]
    {
        for (int pass = 0; pass < 8 && !Object(cell).IsComplete(); ++pass)
            Visit({cell});
        OnEngine(
            [&]
            {
                ASSERT_TRUE(Object(cell).IsComplete());
                ASSERT_FALSE(Object(cell).GetLabels().GetStreetNames().empty());
                for (const Map::CStreetNameData& street : Object(cell).GetLabels().GetStreetNames())
                    EXPECT_TRUE(street.GetStreetLines().empty());
            });
    };
    completeWithoutLines();
    EXPECT_EQ(workers.Release(), 1u);
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    OnEngine(
        [&]
        {
            size_t lines = 0;
            for (const Map::CStreetNameData& street : Object(cell).GetLabels().GetStreetNames())
            {
                Map::CStreetNameData joined = street;
                joined.ComputePolylines();
                ASSERT_EQ(street.GetStreetLines().size(), joined.GetStreetLines().size());
                for (size_t i = 0; i < joined.GetStreetLines().size(); ++i)
                    EXPECT_EQ(street.GetStreetLines()[i]->GetGeometry().size(),
                              joined.GetStreetLines()[i]->GetGeometry().size());
                lines += street.GetStreetLines().size();
            }
            EXPECT_GT(lines, 0u);
            m_tiles->ClearAllHolders();
        });

    completeWithoutLines();
    OnEngine([&] { m_tiles->ClearAllHolders(); });
    EXPECT_EQ(workers.Release(), 1u);
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    OnEngine([&] { EXPECT_EQ(Find(cell), nullptr); });
}

// A layer that reads no element type at this level: every road tile stays, counted as skipped on each step, and the
// cell never completes.
TEST_F(RoadsObjectTest, RoadTilesOfUnreadTypesStayAndKeepTheCellOpen)
{
    m_layer->m_elements.clear();
    const CTile cell(LONGRECT(741000, 4376000, 742000, 4375000), MapReader::Lod(0));
    Visit({cell});
    size_t roadTiles = RoadTiles(cell.GetRect()).size();
    ASSERT_GT(roadTiles, 0u);
    for (uint64_t step = 1; step <= 2; ++step)
    {
        const Pass pass = Visit({cell});
        EXPECT_EQ(pass.contexts, 0u);
        OnEngine([&] {
            EXPECT_EQ(Find(cell)->GetSkippedRoadTiles(), step * roadTiles);
            EXPECT_FALSE(Find(cell)->IsComplete());
        });
    }
}

// A read that cannot start (the pool refuses it) leaves the cell unread, and the next step reads again.
TEST_F(RoadsObjectTest, AFailedReadIsAskedForAgainOnTheNextStep)
{
    RefusingFirstPosts workers(1);
    OnEngine([&] { MakeLayer(workers); });
    const CTile cell(LONGRECT(741000, 4376000, 742000, 4375000), MapReader::Lod(0));
    Visit({cell});
    OnEngine([&] { EXPECT_EQ(Find(cell)->GetReadState(), CRoadsObject::EReadState::NotRead); });
    Visit({cell});
    OnEngine([&] {
        EXPECT_EQ(Find(cell)->GetReadState(), CRoadsObject::EReadState::Read);
        EXPECT_FALSE(Find(cell)->IsEmpty());
    });
}

// The cache drops the cell while its read runs: the read's result reaches nothing and makes no object again.
TEST_F(RoadsObjectTest, ACellEvictedWhileReadingDropsItsRead)
{
    const CTile cell(LONGRECT(741000, 4376000, 742000, 4375000), MapReader::Lod(0));
    OnEngine([&] {
        Object(cell).LoadGeometry(*m_layer);
        m_tiles->ClearAllHolders();
    });
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    OnEngine([&] { EXPECT_EQ(Find(cell), nullptr); });
}

// Loaded Monaco cells under a camera 400 m over them draw their roads in the skin's styles, and nothing before the
// layer has road settings.
TEST_F(RoadsObjectTest, ALoadedCellDrawsOnceItHasTheLayersSettings)
{
    LookDown(Library::DOUBLEPOSITION(741500, 4375500), 400.0f);
    const CTile cell(LONGRECT(741000, 4376000, 742000, 4375000), MapReader::Lod(0));
    for (int pass = 0; pass < 4; ++pass)
        Visit({cell});
    OnEngine([&] {
        CRoadsObject& object = Object(cell);
        ASSERT_TRUE(object.HasAnyGeometry());
        object.SetPassRenderSettings(std::make_shared<Map::CPathGeometryObject::PassRenderSettings>(), nullptr);
        Renderer::CGeometryObject::ms_eCurrentRenderPass = Renderer::CRenderPasses::RpFirst;
        EXPECT_EQ(object.GetRenderData(/*prepare=*/true), nullptr);
        object.SetCurrentSettings(*m_layer);
        EXPECT_NE(object.GetRenderData(/*prepare=*/true), nullptr);
        EXPECT_FALSE(object.GetInstanceData()->empty());
    });
}
}  // namespace
