#include "Renderer/Source/3D/Objects/Fonts/CTextImageManager.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlasManager.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Renderer/3D/Objects/Fonts/AtlasFixture.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Renderer::CTextImage;
using Renderer::CTextureAtlas;
using Renderer::CTextureAtlasManager;

class GLTextureAtlasManagerTest : public RendererTest::AtlasFixture
{
protected:
    void SetUp() override
    {
        RendererTest::AtlasFixture::SetUp();
        CLowGL::m_dwCurrentFrame = 1;
    }
    void TearDown() override
    {
        CLowGL::m_dwCurrentFrame = 0;
        RendererTest::AtlasFixture::TearDown();
    }

    static CTextureAtlasManager& Manager() { return CTextureAtlasManager::ref(); }
    static uint32_t IdOf(const Library::ResPtr<CTextureAtlas>& atlas) { return atlas ? atlas->GetID() : ~0u; }
    static int Loaded()
    {
        int holders = 0;
        int loaded = 0;
        Manager().GetHoldersAndResourcesNum(holders, loaded);
        return loaded;
    }
};

TEST_F(GLTextureAtlasManagerTest, ATextIsMeasuredRasterisedAndPackedOnce)
{
    OnEngine(
        [&]
        {
            const auto font = Font("regular", 14);
            CTextImage label = TextLabel("Avenue Princesse Grace", font);
            const Library::ResPtr<CTextureAtlas> atlas = Manager().AddTextImage(label);
            ASSERT_TRUE(atlas);
            EXPECT_EQ(atlas->GetID(), 0u);
            EXPECT_EQ(atlas->GetWidth(), 2048);
            EXPECT_EQ(atlas->GetHeight(), 1024);
            EXPECT_GT(label.m_TextureInfo.m_Size.x, 100);
            EXPECT_EQ(atlas->GetTextureInfo(label.m_Key).m_Size.x, label.m_TextureInfo.m_Size.x);
            EXPECT_EQ(Renderer::CTextImageManager::ref().GetHoldersNum(), 1);

            // Again in the frame: the same atlas from the table, nothing measured or packed again.
            CTextImage again = TextLabel("Avenue Princesse Grace", font);
            const float occupancy = atlas->GetOccupancy();
            EXPECT_TRUE(Manager().AddTextImage(again) == atlas);
            EXPECT_EQ(again.m_TextureInfo.m_Size.x, 0);
            EXPECT_EQ(atlas->GetOccupancy(), occupancy);
        });
}

TEST_F(GLTextureAtlasManagerTest, AnImageLabelIsNeverMeasured)
{
    OnEngine(
        [&]
        {
            CTextImage label = ImageLabel(40, 12);
            const Library::ResPtr<CTextureAtlas> atlas = Manager().AddTextImage(label);
            ASSERT_TRUE(atlas);
            EXPECT_EQ(atlas->GetPos(label.m_Key).width, 48);
            EXPECT_EQ(label.m_TextureInfo.m_nDataSize, 0);
            EXPECT_EQ(atlas->GetTextureInfo(label.m_Key).m_Size.x, 0);
        });
}

// Atlases of 64 × 64 take one 40 × 40 picture each (a cell of 48 × 48): every label needs a new one, with the next
// id, and an evicted id is never given again.
TEST_F(GLTextureAtlasManagerTest, TheAtlasesOldestOnAverageGoAndTheirLabelsWithThem)
{
    OnEngine(
        [&]
        {
            Manager().SetDefaultAtlasSize(64, 64);
            Manager().SetMaxAtlases(5);
            std::vector<CTextImage> labels;
            for (const uint32_t frame : {10u, 50u, 20u, 40u, 30u})
            {
                CLowGL::m_dwCurrentFrame = frame;
                labels.push_back(ImageLabel(40, 40));
                EXPECT_EQ(IdOf(Manager().AddTextImage(labels.back())), labels.size() - 1);
            }
            EXPECT_EQ(Loaded(), 5);

            Manager().SetMaxAtlases(3);
            Manager().KillAtlas();
            EXPECT_EQ(Loaded(), 3);
            const std::vector<uint32_t> kept = {~0u, 1, ~0u, 3, 4};
            for (size_t i = 0; i < labels.size(); ++i)
            {
                SCOPED_TRACE(i);
                if (kept[i] != ~0u)
                {
                    EXPECT_EQ(IdOf(Manager().AddTextImage(labels[i])), kept[i]);
                }
            }
            // The labels of the atlases of frames 10 and 20 left the table: placed anew, in a new atlas.
            EXPECT_EQ(IdOf(Manager().AddTextImage(labels[0])), 5u);

            // Once a frame the surplus goes before anything is placed.
            CLowGL::m_dwCurrentFrame = 60;
            CTextImage next = ImageLabel(40, 40);
            EXPECT_EQ(IdOf(Manager().AddTextImage(next)), 6u);
            EXPECT_EQ(Loaded(), 4);
        });
}

// A label's handle to an evicted atlas once loaded a blank atlas under the old id, which drew nothing: it gives no
// atlas, and the label placed again is in a new atlas that holds its picture.
TEST_F(GLTextureAtlasManagerTest, AHandleToAnEvictedAtlasGivesNoBlankAtlas)
{
    OnEngine(
        [&]
        {
            Manager().SetDefaultAtlasSize(64, 64);
            Manager().SetMaxAtlases(1);
            CLowGL::m_dwCurrentFrame = 10;
            CTextImage old = ImageLabel(40, 40);
            const Library::ResPtr<CTextureAtlas> handle = Manager().AddTextImage(old);
            ASSERT_EQ(IdOf(handle), 0u);
            CLowGL::m_dwCurrentFrame = 20;
            CTextImage recent = ImageLabel(40, 40);
            EXPECT_EQ(IdOf(Manager().AddTextImage(recent)), 1u);
            Manager().KillAtlas();

            EXPECT_EQ(handle.Get(), nullptr);
            EXPECT_EQ(Loaded(), 1);
            const Library::ResPtr<CTextureAtlas> again = Manager().AddTextImage(old);
            ASSERT_EQ(IdOf(again), 2u);
            EXPECT_FALSE(CTextureAtlas::IsZeroRect(again->GetPos(old.m_Key)));
        });
}

// A picture no empty atlas holds used to make a new, empty atlas on every try.
TEST_F(GLTextureAtlasManagerTest, APictureLargerThanAnAtlasMakesNoAtlas)
{
    OnEngine(
        [&]
        {
            Manager().SetDefaultAtlasSize(64, 64);
            CLogCapture log;
            for (int attempt = 0; attempt < 2; ++attempt)
            {
                CTextImage huge = ImageLabel(70, 10);  // a cell of 80 × 16
                EXPECT_FALSE(Manager().AddTextImage(huge));
            }
            EXPECT_EQ(Manager().GetHoldersNum(), 0);
            EXPECT_EQ(log.Count("E CTextureAtlas::InsertImage failed, text="), 2u)
                << testing::PrintToString(log.Lines());

            CTextImage unmeasurable =
                TextLabel(std::string(CLowFont::kMaxTextBytes + 1, 'a').c_str(), Font("regular", 12));
            EXPECT_FALSE(Manager().AddTextImage(unmeasurable));
            EXPECT_EQ(
                log.Count("E CLowGL::GlPrepareText failed, text=" + std::string(CLowFont::kMaxTextBytes + 1, 'a')), 1u);
        });
}
}  // namespace
