/*
 * Checks text packing from map data to texels. Distinct street names become styled labels, the
 * atlas manager packs them on the engine thread, and the texture is read back once all are added.
 * The labels are kept because their keys then find each cell and picture size, first for a check
 * of the unused texels and then for a comparison of the whole atlas with a stored picture.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlasManager.h"

#include "MapBuilder/Osm/ExtractReader.h"
#include "Renderer/3D/Objects/Fonts/AtlasFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/GL/TextureReadback.h"
#include "Support/Pictures/Picture.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
// The first names, in byte order, of the ways of the Monaco extract.
std::vector<std::string> MonacoStreetNames(size_t count)
{
    const MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
    // The set both sorts the names and drops repeats, so a street made of several ways counts
    // once.
    std::set<std::string> names;
    for (const MapBuilder::Way& way : extract.ways)
        for (const MapBuilder::Name& name : way.names)
            if (name.language == MapBuilder::kPlainNameLanguage)
                names.insert(name.text);
    std::vector<std::string> first(names.begin(), names.end());
    // The minimum keeps resize from padding with empty strings; a short extract gives fewer names,
    // which the caller's size check catches.
    first.resize(std::min(count, first.size()));
    return first;
}

using GLAtlasPictureTest = RendererTest::AtlasFixture;

// Fifty street names of Monaco, outlined as the map draws them, packed into one atlas of 1024 × 512 and read back from
// the GPU (row 0 of the texture at the top of the picture): every cell holds its picture and transparent texels
// only, the spare column and row included.
TEST_F(GLAtlasPictureTest, FiftyMonacoStreetNamesInOneAtlas)
{
    OnEngine(
        [&]
        {
            const std::vector<std::string> names = MonacoStreetNames(50);
            ASSERT_EQ(names.size(), 50u);
            Renderer::CTextureAtlasManager& manager = Renderer::CTextureAtlasManager::ref();
            // Set before the first label is added; the size check and the index arithmetic below
            // rely on 1024 × 512.
            manager.SetDefaultAtlasSize(1024, 512);
            const auto font = Font("bold", 13);
            std::vector<Renderer::CTextImage> labels;
            for (const std::string& name : names)
            {
                Renderer::CTextImage label = TextLabel(name.c_str(), font);
                // The style is part of the key, so it must be complete before AddTextImage and
                // stay unchanged for the lookups by key further down.
                label.m_Key.m_Style.m_ColorText = 0xFF303030u;
                label.m_Key.m_Style.m_fBorder = 1.5f;
                const Library::ResPtr<Renderer::CTextureAtlas> atlas = manager.AddTextImage(label);
                ASSERT_TRUE(atlas) << name;
                ASSERT_EQ(atlas->GetID(), 0u) << name;
                labels.push_back(label);
            }
            // This label is already packed; adding it again is a way to get hold of the atlas.
            const Library::ResPtr<Renderer::CTextureAtlas> atlas = manager.AddTextImage(labels.front());
            const std::vector<uint8_t> texels = MorvaTest::ReadTexturePixels(*atlas.Get());
            ASSERT_EQ(texels.size(), 1024u * 512 * 4);

            for (const Renderer::CTextImage& label : labels)
            {
                SCOPED_TRACE(label.m_Key.m_Text.GetText().GetBuffer());
                const Root::Rect cell = atlas->GetPos(label.m_Key);
                const CLowFont::CFontTextureInfo info = atlas->GetTextureInfo(label.m_Key);
                ASSERT_GT(info.m_Size.x, 0);
                int transparent = 0;
                int outside = 0;
                for (int y = cell.y; y < cell.y + cell.height; ++y)
                    for (int x = cell.x; x < cell.x + cell.width; ++x)
                        if (x - cell.x >= info.m_Size.x || y - cell.y >= info.m_Size.y)
                        {
                            // Counts the texels right of or below the picture: a 41 × 17 cell with
                            // a 40 × 16 picture has 57. The alpha of texel (10, 2) is byte (2 *
                            // 1024 + 10) * 4 + 3 = 8235.
                            ++outside;
                            transparent += texels[(static_cast<size_t>(y) * 1024 + x) * 4 + 3] == 0;
                        }
                ASSERT_EQ(transparent, outside);
            }

            const MorvaTest::CPicture picture =
                MorvaTest::CPicture::FromPremultiplied(texels.data(), 1024, 512, 1024 * 4);
            EXPECT_TRUE(MorvaTest::MatchesPicture(
                picture, MorvaTest::SourceFolder() / "Tests/Renderer/3D/Objects/Fonts/Pictures/monaco-names-atlas.png",
                "monaco-names-atlas", /*channelTolerance=*/8, /*maxShare=*/0.0005));
        });
}
}  // namespace
