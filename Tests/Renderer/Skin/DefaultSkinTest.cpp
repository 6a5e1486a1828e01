#include "Renderer/Skin/SkinFixture.h"

#include "Context/Source/ContextResources/SkinClasses.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"

#include "Support/Environment/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// The skins the project ships (Data/resources/res/skin): every object of every set loads, without a line of complaint.
class DefaultSkinTest : public RendererTest::SkinFixture
{
protected:
    DefaultSkinTest()
    {
        Context::RegisterSkinClasses();
        const std::filesystem::path shipped = MorvaTest::SourceFolder() / "Data/resources/res/skin";
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
        {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            m_roots.Folder().WriteFile("bundle/res/shipped/" + entry.path().filename().string(), content.str());
        }
    }
};

TEST_F(DefaultSkinTest, EveryObjectOfEverySetLoads)
{
    ASSERT_TRUE(m_skins.Init(Root::CFilePath("res/shipped/skin_config.xml")));
    const Library::CSkinManager::Names sets = m_skins.EnumerateSkins();
    ASSERT_EQ(sets, Names({"default", "night"}));
    size_t objects = 0;
    for (const Root::CString& set : sets)
    {
        ASSERT_TRUE(m_skins.SetActiveSkin({set}, false));
        for (const auto& [key, descriptor] : m_skins.GetSkinSet(set)->GetLoaders())
        {
            EXPECT_NE(m_skins.Get(key).Get(), nullptr) << set << ": " << key;
            ++objects;
        }
    }
    EXPECT_GT(objects, 30u);
    const Library::ResPtr<Library::CTextStyle> street(m_skins.Get(Root::CString("map/textstyles/textstyle.street")));
    ASSERT_NE(street.Get(), nullptr);
    EXPECT_NE(street->m_ResFont.Get(), nullptr);
    EXPECT_EQ(street->m_ColorText, 0xFFDCDCDCu);  // the night's
    EXPECT_TRUE(m_log.Lines().empty());
}
}  // namespace
