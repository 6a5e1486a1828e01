/*
 * Packs pictures into a single atlas and reads back the cells, frame stamps, text geometry and
 * texels that result. InsertImage is given only a key, so the picture must already lie in the text
 * image cache under that key; the fixture's Cached sees to that and returns the label that carries
 * the key. GetPos, GetTextureInfo and AddTextureInfo then look the picture up in the atlas by the
 * same key. The test bodies run inside OnEngine, as they create and read textures.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextImageLoader.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextImageManager.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlas.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Renderer/3D/Objects/Fonts/AtlasFixture.h"
#include "Support/GL/TextureReadback.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Renderer::CTextImage;
using Renderer::CTextureAtlas;
using Root::Rect;

class GLTextureAtlasTest : public RendererTest::AtlasFixture
{
protected:
    // An image label whose picture is in the text image cache, as the atlas manager leaves it.
    CTextImage Cached(int width, int height)
    {
        CTextImage label = ImageLabel(width, height);
        Renderer::CTextImageManager::ref().Add(new Renderer::CSimpleImageLoader(*label.m_pImage), true, true);
        return label;
    }
};

// Cells are the picture's sides raised past the next multiple of 16; the packer's first cell lies at its top, which
// is the texture's last rows: (0, 1024 - 0 - 32).
TEST_F(GLTextureAtlasTest, CellsAreThePictureWithOneToSixteenSpareTexels)
{
    // A failing ASSERT inside this lambda leaves only the lambda, not the test function around it.
    OnEngine(
        [&]
        {
            CTextureAtlas atlas(2048, 1024, 7);
            EXPECT_EQ(atlas.GetID(), 7u);
            EXPECT_EQ(atlas.GetAvgTimeStamp(), 0u);
            struct Case
            {
                int width;
                int height;
                int cellWidth;
                int cellHeight;
            };
            // Each side becomes (side / 16 + 1) * 16 in whole numbers: 100 gives 7 * 16 = 112 and
            // 15 gives 16, but 16 gives 32, because a side already on a multiple still moves on to
            // the next one.
            const Case cases[] = {{100, 20, 112, 32}, {16, 16, 32, 32}, {17, 1, 32, 16}, {15, 15, 16, 16}};
            std::vector<CTextImage> labels;
            for (const Case& c : cases)
            {
                SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
                labels.push_back(Cached(c.width, c.height));
                const Rect cell = atlas.InsertImage(labels.back().m_Key);
                EXPECT_EQ(cell.width, c.cellWidth);
                EXPECT_EQ(cell.height, c.cellHeight);
                EXPECT_EQ(atlas.GetPos(labels.back().m_Key), cell);
            }
            // Checked after all four inserts, so it also shows that later pictures do not move the
            // first cell.
            EXPECT_EQ(atlas.GetPos(labels.front().m_Key), (Rect{0, 992, 112, 32}));
            // Every packed picture accounts for 200 bytes on top of a fixed 40. The texels, 4
            // bytes each, are counted as video memory alone.
            EXPECT_EQ(atlas.GetSize(Library::CResource::MtMem), 4 * 200 + 40) << "no pixels in main memory";
            EXPECT_EQ(atlas.GetSize(Library::CResource::MtVideoMem), 2048 * 1024 * 4);
        });
}

TEST_F(GLTextureAtlasTest, APictureAskedForAgainKeepsItsCellAndTakesTheFrame)
{
    OnEngine(
        [&]
        {
            CTextureAtlas atlas(256, 256, 0);
            CLowGL::m_dwCurrentFrame = 10;
            const CTextImage first = Cached(20, 10);
            const CTextImage second = Cached(30, 10);
            const Rect cell = atlas.InsertImage(first.m_Key);
            atlas.InsertImage(second.m_Key);
            const float occupancy = atlas.GetOccupancy();
            EXPECT_EQ(atlas.GetAvgTimeStamp(), 10u);
            CLowGL::m_dwCurrentFrame = 31;
            // Inserting a known key packs nothing: it returns the existing cell and only renews
            // that picture's frame stamp.
            EXPECT_EQ(atlas.InsertImage(first.m_Key), cell);
            EXPECT_EQ(atlas.GetOccupancy(), occupancy);
            // The stamps are now 31 and 10; their mean of 20.5 is cut to 20.
            EXPECT_EQ(atlas.GetAvgTimeStamp(), 20u);
            // The frame counter is static and outlives the test, so it goes back to 0.
            CLowGL::m_dwCurrentFrame = 0;

            // Text geometry only for pictures of the atlas.
            CLowFont::CFontTextureInfo info;
            info.m_Size = {19, 9};
            EXPECT_TRUE(atlas.AddTextureInfo(first.m_Key, info));
            EXPECT_EQ(atlas.GetTextureInfo(first.m_Key).m_Size.x, 19);
            const CTextImage stranger = Cached(5, 5);
            EXPECT_FALSE(atlas.AddTextureInfo(stranger.m_Key, info));
            // An unknown key is no error for the getters: they answer with default values, here a
            // scale of 1 and a default rectangle.
            EXPECT_EQ(atlas.GetTextureInfo(stranger.m_Key).m_nScale, 1);
            EXPECT_EQ(atlas.GetPos(stranger.m_Key), Rect());
        });
}

TEST_F(GLTextureAtlasTest, APictureNoFreePlaceHoldsIsRefusedAndChangesNothing)
{
    OnEngine(
        [&]
        {
            CTextureAtlas atlas(64, 64, 0);
            // 48 is already a multiple of 16, so the cell is 64 × 32: the atlas's full width and
            // half its height.
            const CTextImage large = Cached(48, 20);
            const CTextImage wider = Cached(60, 40);  // a cell of 64 × 48: 32 rows are left
            ASSERT_FALSE(CTextureAtlas::IsZeroRect(atlas.InsertImage(large.m_Key)));
            const float occupancy = atlas.GetOccupancy();
            const Rect refused = atlas.InsertImage(wider.m_Key);
            EXPECT_TRUE(CTextureAtlas::IsZeroRect(refused));
            // A refusal is not equal to Rect(): its y is the atlas height, 64 - 0 - 0, the
            // bottom-up position of a cell without height. Test the result with IsZeroRect, not by
            // comparison.
            EXPECT_EQ(refused, (Rect{0, 64, 0, 0}));
            EXPECT_EQ(atlas.GetOccupancy(), occupancy);
            EXPECT_EQ(atlas.GetPos(wider.m_Key), Rect());
            // 40 bytes plus 200 for the one picture accepted; the refused one left no entry
            // behind.
            EXPECT_EQ(atlas.GetSize(Library::CResource::MtMem), 240);
        });
}

// A picture's rows go to the texture's rows y .. y + h - 1 of its cell, its columns to x .. x + w - 1; the rest of the
// cell stays transparent.
TEST_F(GLTextureAtlasTest, APictureIsUploadedIntoItsCellOnly)
{
    OnEngine(
        [&]
        {
            CTextureAtlas atlas(64, 64, 0);
            const CTextImage label = Cached(10, 6);
            // The cell is 16 × 16 at (0, 48), since 64 - 0 - 16 = 48, so the picture's row 0
            // belongs in texture row 48.
            const Rect cell = atlas.InsertImage(label.m_Key);
            const std::vector<uint8_t> texels = MorvaTest::ReadTexturePixels(atlas);
            ASSERT_EQ(texels.size(), 64u * 64 * 4);
            for (int y = cell.y; y < cell.y + cell.height; ++y)
                for (int x = cell.x; x < cell.x + cell.width; ++x)
                {
                    const uint8_t* texel = &texels[(y * 64 + x) * 4];
                    const int column = x - cell.x;
                    const int row = y - cell.y;
                    // The expected texel spells out its own column and row, so a shifted, mirrored
                    // or transposed upload fails as surely as a missing one.
                    if (column < 10 && row < 6)
                        ASSERT_EQ(std::vector<int>(texel, texel + 4), (std::vector<int>{column, row, 0xFF, 0xFF}))
                            << x << ", " << y;
                    else
                        ASSERT_EQ(texel[3], 0) << x << ", " << y;
                }
        });
}
}  // namespace
