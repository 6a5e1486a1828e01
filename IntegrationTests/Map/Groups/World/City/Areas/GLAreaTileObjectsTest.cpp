// The area tile objects over a written map whose area file has one broken geometry block: the broken rectangle's
// read fails with a clear Debug line, once, and is tried again, the other rectangles are built, and the tile is ready
// once the third read of the broken rectangle failed.
#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/CAreaTileObjects.h"
#include "Map/Source/Map/Groups/World/PointTiles/CAreaTileObjectManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapWriter/Areas/AreaTileFile.h"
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

//   Germany's box split in two by an area tree (AreaMaps::TwoTiles):
//   +-------------+-------------+
//   | tile 0      | tile 1      |     tile 0: "west" (water, its block broken: a group longer than the block)
//   | west, west2 | east        |             and "west 2" (a park cell); tile 1: "east" (water)
//   +-------------+-------------+
class GLAreaTileObjectsTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        MapWriter::WrittenAreaTileFile written =
            MapWriter::EncodeAreaTileFile(AreaMaps::TwoTiles(AreaMaps::kGermanyBox));
        // The first group's payload length (after the tag, the group count and the kind) runs past the block.
        const uint32_t broken = written.blockOffsets.at(0).at(0) + 4 + 1 + 1;
        for (size_t i = 0; i < 4; ++i)
            written.bytes.at(broken + i) = 0xF0;
        Write(AreaMaps::Folder("deu", {{MapWriter::EMapFileKind::NewArea0, written.bytes}}, /*compressed=*/true));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {MorvaTest::kGermany}));
    }
};

TEST_F(GLAreaTileObjectsTest, ABrokenGeometryBlockFailsItsRectangleAloneWithAClearLineAndIsReadThreeTimes)
{
    std::vector<std::shared_ptr<MapReader::IAreaTile>> tiles;
    OnEngine(
        [&]
        {
            tiles = MorvaTest::TilesWestFirst(
                View().GetMapReader().GetAreas(Library::LONGRECT(700000, 4750000, 800000, 4700000), MapReader::Lod(0)));
        });
    ASSERT_EQ(tiles.size(), 2u);

    std::vector<Map::CAreaTileObjects*> objects;
    OnEngine(
        [&]
        {
            Map::CAreaTileObjectManager& cache = View().GetPointTiles().areas;
            for (const auto& tile : tiles)
            {
                auto* object = new Map::CAreaTileObjects;
                cache.AddManual(tile->GetId(), object, /*bUpdateSizes=*/false);
                objects.push_back(object);
            }
        });
    // Each step once the engine is idle: the rectangles, their geometries, then the meshes.
    const auto steps = [&](int count)
    {
        for (int step = 0; step < count; ++step)
        {
            OnEngine(
                [&]
                {
                    Map::PointTileCaches& caches = View().GetPointTiles();
                    const Map::AreaLoading loading{caches.areas, caches.workers, View().GetDispatcher()};
                    size_t built = 0;
                    for (size_t i = 0; i < tiles.size(); ++i)
                        objects[i]->ProcessGeometry(tiles[i], View(), loading, built);
                });
            Advance(std::chrono::milliseconds(40));
        }
    };
    steps(3);
    OnEngine(
        [&]
        {
            EXPECT_EQ(objects[0]->GetAreaRects().size(), 1u);  // "west 2"
            EXPECT_EQ(objects[0]->m_nFailedReads, 2);
            EXPECT_FALSE(objects[0]->HasDataReady());
        });
    steps(3);
    OnEngine(
        [&]
        {
            EXPECT_EQ(objects[0]->GetAreaRects().size(), 1u);
            EXPECT_EQ(objects[0]->m_nFailedReads, Map::CAreaTileObjects::kReadTries);
            EXPECT_TRUE(objects[0]->HasDataReady());
            EXPECT_EQ(objects[1]->GetAreaRects().size(), 1u);  // "east"
            EXPECT_TRUE(objects[1]->HasDataReady());
        });
    EXPECT_EQ(m_log.CountContaining("Failed to load area geometry: "), 1u);
}
}  // namespace
