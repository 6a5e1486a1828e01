// The 2D city block objects over a written map whose 2D city file has a tile with a building of heights out of range
// and a tile whose block runs past the file: the bad building is refused with a clear line and its tile built with
// the others, the broken tile's read fails with a clear line, once, goes back to unread and is read again, and after
// its third failed read counts as read without buildings.
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/BuildingExtrusion.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/CCity2DObject.h"
#include "Map/Source/Map/Groups/World/PointTiles/CCity2DGeoObjectManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapWriter/City2D/BuildingBlock.h"
#include "MapWriter/Trees/TreeFile.h"
#include "Support/Library/CountryCodes.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/MapView/TilesWestFirst.h"
#include "Support/WriterFixtures/AreaMaps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace
{
namespace AreaMaps = MorvaTest::AreaMaps;
using MapWriter::KdNode;

//   tile 0 (x 700000..750000): a house 12 high, a house whose top is beyond any height, a house without heights
//   tile 1 (x 750000..800000): a block whose length runs past the file
class GLCity2DObjectTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        const std::vector<std::vector<MapWriter::BuildingPoint>> square{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
        const std::vector<uint16_t> roof{0, 1, 2, 0, 2, 3};
        const MapWriter::Building tall{201, std::pair<uint32_t, uint32_t>{0, 1200}, square, roof};
        const MapWriter::Building beyond{201, std::pair<uint32_t, uint32_t>{0, 0xFFFFFF00u}, square, roof};
        const MapWriter::Building plain{1, std::nullopt, square, roof};
        MapWriter::Bytes tooLong;
        MapWriter::AppendLittleEndian<uint32_t>(tooLong, 1000000);
        const auto block = [](MapWriter::Bytes bytes) { return [bytes](uint32_t) { return bytes; }; };
        MapWriter::TreeFile file;
        file.box = AreaMaps::kGermanyBox;
        file.records = {{{700000, 4750000, 750000, 4700000}, KdNode::Leaf(0), {}},
                        {{750000, 4750000, 800000, 4700000}, KdNode::Leaf(1), {}}};
        file.blocks = {block(MapWriter::EncodeBuildingBlock({tall, beyond, plain})), block(tooLong)};
        Write(AreaMaps::Folder("deu", {{MapWriter::EMapFileKind::City2D, MapWriter::EncodeTreeFile(file).bytes}},
                               /*compressed=*/true));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {MorvaTest::kGermany}));
    }
};

TEST_F(GLCity2DObjectTest, ABadBuildingIsRefusedABrokenBlockFailsItsTileWithAClearLineAndIsReadThreeTimes)
{
    std::vector<std::shared_ptr<MapReader::I2DCityTile>> tiles;
    OnEngine(
        [&]
        {
            tiles = MorvaTest::TilesWestFirst(View().GetMapReader().Get2DCity(
                Library::LONGRECT(700000, 4750000, 800000, 4700000), MapReader::Lod(0)));
        });
    ASSERT_EQ(tiles.size(), 2u);
    std::vector<Map::CCity2DObject*> objects;
    OnEngine(
        [&]
        {
            for (const auto& tile : tiles)
            {
                auto* object = new Map::CCity2DObject;
                View().GetPointTiles().cityBlocks.AddManual(tile->GetId(), object, /*bUpdateSizes=*/false);
                objects.push_back(object);
            }
        });
    Map::City2DBuildingCounter numbers;
    const auto steps = [&](int count)
    {
        for (int step = 0; step < count; ++step)
        {
            OnEngine(
                [&]
                {
                    Map::PointTileCaches& caches = View().GetPointTiles();
                    const Map::City2DLoading loading{caches.cityBlocks, caches.workers, View().GetDispatcher()};
                    size_t built = 0;
                    for (size_t i = 0; i < tiles.size(); ++i)
                        objects[i]->ProcessGeometry(tiles[i], View(), loading, numbers, built);
                });
            Advance(std::chrono::milliseconds(40));
        }
    };
    // A read a step: the broken tile, unread again after its first failure, is read again by the next.
    steps(1);
    OnEngine(
        [&]
        {
            EXPECT_FALSE(objects[1]->HasDataReady());
            EXPECT_EQ(objects[1]->m_nState, 0);
            EXPECT_EQ(objects[1]->m_nFailedReads, 1);
        });
    steps(3);
    OnEngine(
        [&]
        {
            EXPECT_TRUE(objects[0]->HasDataReady());
            EXPECT_EQ(objects[0]->GetVertexCount(), 40u);  // two houses of four points
            EXPECT_TRUE(objects[1]->HasDataReady());
            EXPECT_EQ(objects[1]->m_nFailedReads, Map::CCity2DObject::kReadTries);
            EXPECT_EQ(objects[1]->GetVertexCount(), 0u);
        });
    EXPECT_EQ(m_log.CountContaining("2D city building refused in"), 1u);
    EXPECT_EQ(m_log.CountContaining("out of range"), 1u);
    steps(2);
    EXPECT_EQ(m_log.CountContaining("Failed to load 2dcity rect: "), 1u);
    // The built tile is not built again.
    EXPECT_EQ(m_log.CountContaining("2D city building refused in"), 1u);
}
}  // namespace
