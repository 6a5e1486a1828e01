// The landmark tile objects and their textures over a written map whose landmark file has a tile of two good
// landmarks among a model without texture coordinates and one whose texture is no image, and a tile whose texture
// size is negative: the bad landmarks are refused with a line naming them and the good ones built, the broken tile's
// read fails with its line, once, is read again and after its third failed read counts as read; the textures are made on first use, once, from the tile object's
// images, made again after they were cleared while the tile object is cached, not once it is gone, and let go when
// nothing refers to them; at most two tile objects build in a frame.
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkRectangleObjects.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapWriter/Codecs/ImageCodecs.h"
#include "MapWriter/Landmarks/LandmarkModel.h"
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
using MapWriter::LandmarkEntry;
using MapWriter::LandmarkModel;

const std::vector<MapWriter::ModelVertex> kTriangle{{0, 0, 0, 0, 0}, {10, 0, 0, 255, 0}, {0, 10, 100, 0, 255}};

// A 2 x 2 texture, red, green, blue and white.
MapWriter::Bytes Texture()
{
    return MapWriter::EncodeBmp(2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
}

//   tile 0 (x 700000..750000): the tower, a model without texture coordinates, one whose texture is no image, the
//   bridge tile 1 (x 750000..800000): a landmark whose texture size is negative
class GLLandMarkObjectTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        const auto model = [](int32_t x, char tag)
        { return LandmarkModel().Hover(x, 4720000).Vertices(tag, kTriangle).Sequential().End(); };
        const std::vector<std::vector<LandmarkEntry>> blocks{{{model(710000, 'V'), Texture(), {}},
                                                              {model(711000, 'v'), Texture(), {}},
                                                              {model(712000, 'V'), {'P', 'N', 'G'}, {}},
                                                              {model(713000, 'V'), Texture(), {}}},
                                                             {{model(760000, 'V'), Texture(), -1}}};
        MapWriter::TreeFile file;
        file.box = AreaMaps::kGermanyBox;
        file.records = {{{700000, 4750000, 750000, 4700000}, KdNode::Leaf(0), {}},
                        {{750000, 4750000, 800000, 4700000}, KdNode::Leaf(1), {}}};
        for (const std::vector<LandmarkEntry>& entries : blocks)
            file.blocks.push_back([entries](uint32_t position)
                                  { return MapWriter::EncodeLandmarkBlock(position, entries); });
        Write(AreaMaps::Folder("deu", {{MapWriter::EMapFileKind::Landmarks, MapWriter::EncodeTreeFile(file).bytes}},
                               /*compressed=*/true));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {MorvaTest::kGermany}));
        OnEngine(
            [&]
            {
                m_tiles = MorvaTest::TilesWestFirst(View().GetMapReader().GetLandMarks(
                    Library::LONGRECT(700000, 4750000, 800000, 4700000), MapReader::Lod(0)));
            });
        ASSERT_EQ(m_tiles.size(), 2u);
        OnEngine(
            [&]
            {
                for (const auto& tile : m_tiles)
                    Caches().landmarks.AddManual(tile->GetId(), new Map::CLandMarkRectangleObjects,
                                                 /*bUpdateSizes=*/true);
            });
    }

    Map::PointTileCaches& Caches() const { return View().GetPointTiles(); }

    // The tile object of tile i; null when the cache has none.
    Map::CLandMarkRectangleObjects* Object(size_t i) const
    {
        return dynamic_cast<Map::CLandMarkRectangleObjects*>(Caches().landmarks.FindAndTouch(m_tiles[i]->GetId()));
    }

    // Frames of the tile objects' loading, as the layer runs them.
    void Steps(int count)
    {
        for (int step = 0; step < count; ++step)
        {
            OnEngine(
                [&]
                {
                    const Map::LandMarkLoading loading{Caches().landmarks, Caches().landmarkTextures, Caches().workers,
                                                       View().GetDispatcher()};
                    size_t built = 0;
                    for (size_t i = 0; i < m_tiles.size(); ++i)
                        if (Map::CLandMarkRectangleObjects* object = Object(i))
                            object->ProcessGeometry(m_tiles[i], loading, built);
                });
            Advance(std::chrono::milliseconds(40));
        }
    }

    // What the renderer does with a texture handle it binds: the resource, loaded now when it has none.
    static Library::CResource* Use(const Library::ResPtr<Library::CTexture>& texture)
    {
        Library::CResourceHolder* holder = texture.GetHolder();
        if (holder->GetResource() == nullptr)
            holder->GetManager()->LoadResource(holder, /*bSync=*/true);
        return holder->GetResource();
    }

    std::vector<std::shared_ptr<MapReader::ILandMarkTile>> m_tiles;
};

TEST_F(GLLandMarkObjectTest, BadLandmarksAreRefusedWithALineTheOthersKeptABrokenTileIsReadThreeTimes)
{
    // A read a step: the broken tile, unread again after its first failure, is read again by the next.
    Steps(1);
    OnEngine(
        [&]
        {
            EXPECT_FALSE(Object(1)->HasDataReady());
            EXPECT_EQ(Object(1)->m_nState, 0);
            EXPECT_EQ(Object(1)->m_nFailedReads, 1);
        });
    Steps(3);
    OnEngine(
        [&]
        {
            ASSERT_NE(Object(0), nullptr);
            EXPECT_TRUE(Object(0)->HasDataReady());
            ASSERT_EQ(Object(0)->GetModels().size(), 2u);
            EXPECT_EQ(Object(0)->GetModels()[0]->GetHover(), Library::LONGPOSITION(710000, 4720000));
            EXPECT_EQ(Object(0)->GetModels()[1]->GetHover(), Library::LONGPOSITION(713000, 4720000));
            // The model's vertices (0, 0, 0), (10, 0, 0) and (0, 10, 1) as the scene has them: height up, north the
            // negated depth.
            const Library::CBBox& box = Object(0)->GetModels()[0]->m_BBox;
            EXPECT_EQ(box.m_ptMin, Library::Point3(0.0f, 0.0f, -10.0f));
            EXPECT_EQ(box.m_ptMax, Library::Point3(10.0f, 1.0f, 0.0f));
            EXPECT_TRUE(Object(1)->HasDataReady());
            EXPECT_EQ(Object(1)->m_nFailedReads, Map::CLandMarkRectangleObjects::kReadTries);
            EXPECT_TRUE(Object(1)->GetModels().empty());
        });
    EXPECT_EQ(m_log.CountContaining("refused: texture coordinates for 0 of 3 vertices"), 1u);
    EXPECT_EQ(m_log.CountContaining("refused: a texture image that does not decode"), 1u);
    Steps(2);
    EXPECT_EQ(m_log.CountContaining("Failed to land mark objects."), 1u);
    // The built tile is not built again.
    EXPECT_EQ(m_log.CountContaining("refused:"), 2u);
}

TEST_F(GLLandMarkObjectTest, TexturesAreMadeOnFirstUseOnceAndLetGoWhenUnused)
{
    Steps(4);
    OnEngine(
        [&]
        {
            Map::CLandMarkTextureManager& textures = Caches().landmarkTextures;
            ASSERT_EQ(Object(0)->GetModels().size(), 2u);
            const Library::ResPtr<Library::CTexture> tower = Object(0)->GetModels()[0]->mResTexture;
            EXPECT_EQ(textures.GetHoldersNum(), 2);
            // Nothing is made before it is used.
            EXPECT_EQ(tower.GetHolder()->GetResource(), nullptr);
            Library::CResource* made = Use(tower);
            ASSERT_NE(made, nullptr);
            EXPECT_NE(dynamic_cast<Library::CTexture*>(made), nullptr);
            EXPECT_EQ(Use(tower), made);
            EXPECT_EQ(textures.GetResourcesLoadedSynchronously(), 1);
            // The pixels stay with the tile object only.
            EXPECT_EQ(made->GetSize(Library::CResource::MtMem), 0);
            EXPECT_GT(Object(0)->GetSize(Library::CResource::MtMem), 0);

            // Cleared while its tile object is cached: made again from the image.
            textures.UnloadResource(tower.GetHolder());
            EXPECT_EQ(tower.GetHolder()->GetResource(), nullptr);
            EXPECT_NE(Use(tower), nullptr);
            EXPECT_EQ(textures.GetResourcesLoadedSynchronously(), 2);

            // Cleared once the tile object is gone: no texture, even with the handle kept.
            Caches().landmarks.ClearAllHolders();
            textures.UnloadResource(tower.GetHolder());
            EXPECT_EQ(Use(tower), nullptr);
        });
    // Nothing refers to the textures any more.
    Frames(2);
    OnEngine(
        [&]
        {
            Caches().landmarkTextures.ClearNonReferencedHolders();
            EXPECT_EQ(Caches().landmarkTextures.GetHoldersNum(), 0);
        });
}
TEST_F(GLLandMarkObjectTest, AtMostTwoTileObjectsBuildInAFrameTheOthersInTheNext)
{
    OnEngine(
        [&]
        {
            const Map::LandMarkLoading loading{Caches().landmarks, Caches().landmarkTextures, Caches().workers,
                                               View().GetDispatcher()};
            // Three objects whose results wait: tiles without landmarks.
            std::vector<std::unique_ptr<Map::CLandMarkRectangleObjects>> objects;
            for (int i = 0; i < 3; ++i)
            {
                objects.push_back(std::make_unique<Map::CLandMarkRectangleObjects>());
                objects.back()->m_nState = 2;
                objects.back()->m_vecPending.push_back(
                    std::make_shared<Map::LandMarkLoadContext>(Map::LandMarkLoadContext{m_tiles[0], nullptr, true}));
            }
            size_t built = 0;
            for (const auto& object : objects)
                object->ProcessGeometry(m_tiles[0], loading, built);
            EXPECT_EQ(built, 2u);
            EXPECT_TRUE(objects[0]->HasDataReady());
            EXPECT_TRUE(objects[1]->HasDataReady());
            EXPECT_FALSE(objects[2]->HasDataReady());
            built = 0;
            objects[2]->ProcessGeometry(m_tiles[0], loading, built);
            EXPECT_EQ(built, 1u);
            EXPECT_TRUE(objects[2]->HasDataReady());
            EXPECT_TRUE(objects[2]->GetModels().empty());
        });
}
}  // namespace
