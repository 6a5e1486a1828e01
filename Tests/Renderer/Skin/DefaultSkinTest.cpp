#include "Renderer/Skin/SkinFixture.h"

#include "Context/Source/ContextResources/SkinClasses.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "Support/Environment/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// The skins the project ships (Data/resources/res/skin): every object of every set loads, without a line of complaint.
// Shaders, the effects over them and textures go to the GPU as they load, on a graphics context this test has not:
// the host's skins command loads every object on one (SkinsAndTextCommandTest).
class DefaultSkinTest : public RendererTest::SkinFixture
{
protected:
    DefaultSkinTest()
    {
        Context::RegisterSkinClasses();
        // The skins, and the models they name where they look for them.
        Ship("Data/resources/res/skin", "bundle/res/shipped/");
        Ship("Data/resources/res/models", "bundle/res/models/");
    }

    void Ship(const char* source, const std::string& bundle)
    {
        for (const auto& entry : std::filesystem::directory_iterator(MorvaTest::SourceFolder() / source))
        {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            m_roots.Folder().WriteFile(bundle + entry.path().filename().string(), content.str());
        }
    }
};

bool NeedsGraphics(const Library::CSkinSet::LoaderDescriptor& descriptor)
{
    const Root::CClassInfo* type = descriptor.m_pClassInfo;
    return type != nullptr && (type->IsDerivedFrom(&Library::CShader::m_ClassInfo) ||
                               type->IsDerivedFrom(&Library::CEffect::m_ClassInfo) ||
                               type->IsDerivedFrom(&Library::CTexture::m_ClassInfo));
}

TEST_F(DefaultSkinTest, EveryObjectOfEverySetLoads)
{
    ASSERT_TRUE(m_skins.Init(Root::CFilePath("res/shipped/skin_config.xml")));
    const Library::CSkinManager::Names sets = m_skins.EnumerateSkins();
    ASSERT_EQ(sets, Names({"day", "default", "night"}));
    size_t objects = 0;
    for (const Root::CString& set : sets)
    {
        ASSERT_TRUE(m_skins.SetActiveSkin({set}, false));
        for (const auto& [key, descriptor] : m_skins.GetSkinSet(set)->GetLoaders())
        {
            if (NeedsGraphics(descriptor))
                continue;
            EXPECT_NE(m_skins.Get(key).Get(), nullptr) << set << ": " << key;
            ++objects;
        }
    }
    EXPECT_GT(objects, 30u);
    const Library::ResPtr<Library::CTextStyle> street(m_skins.Get(Root::CString("map/textstyles/textstyle.street")));
    ASSERT_NE(street.Get(), nullptr);
    EXPECT_NE(street->m_ResFont.Get(), nullptr);
    EXPECT_EQ(street->m_ColorText, 0xFFDCDCDCu);  // the night's
    EXPECT_TRUE(m_log.Lines().empty()) << ::testing::PrintToString(m_log.Lines());
}
}  // namespace
