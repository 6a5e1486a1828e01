// Textures a skin declares by their files under the resources folder: loaded and uploaded with the render settings
// the skin gives, and refused, with a line that names the file, when the file is missing, is no image or is not named.
#include "Context/Source/ContextResources/SkinClasses.h"

#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/GL/SceneRendererTest.h"
#include "Support/GL/TextureFiles.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::C3DTypes;

// Fixture with a skin manager of its own: Declare writes a small skin to disk and makes it active,
// and Get fetches its one texture.
class GLSkinTexture : public MorvaTest::SceneRendererTest
{
protected:
    void SetUp() override
    {
        MorvaTest::SceneRendererTest::SetUp();
        // What the engine's start logged is not the test's.
        m_log.Take();
        // Done before any Declare, whose XML names its class as the text Library::CTexture.
        Context::RegisterSkinClasses();
    }

    void TearDown() override
    {
        // The skins and their textures are destroyed on the engine, before the base TearDown ends
        // it.
        if (m_Engine)
            OnEngine([&] { m_skins.Destroy(); });
        MorvaTest::SceneRendererTest::TearDown();
    }

    // A skin of the one texture object "mark", active.
    void Declare(const std::string& object)
    {
        // The set name in this file is what SetActiveSkin asks for below, and its file attribute
        // leads to the second file, so the three must agree.
        WriteBundleFile("res/skin/skin_config.xml", R"(<skin><set name="default" file="default.xml"/></skin>)");
        WriteBundleFile("res/skin/default.xml", "<skin><textures>" + object + "</textures></skin>");
        // A failed ASSERT leaves Declare only; the caller goes on to its Get with the failure
        // already recorded.
        ASSERT_TRUE(m_skins.Init(Root::CFilePath("res/skin/skin_config.xml")));
        ASSERT_TRUE(m_skins.SetActiveSkin({Root::CString("default")}, false));
    }

    Library::ResPtr<Library::CTexture> Get()
    {
        // The path is made of the textures element and the object's name, so an object given to
        // Declare has to be named mark.
        return Library::ResPtr<Library::CTexture>(m_skins.Get(Root::CString("textures/mark")));
    }

    // As a member it captures from before SetUp, which is why SetUp empties it.
    CLogCapture m_log;
    Library::CSkinManager m_skins;
};

TEST_F(GLSkinTexture, LoadsItsFileWithTheSkinsSettings)
{
    OnEngine(
        [&]
        {
            // Width and height differ, 16 and 64, so a texture with its sides swapped would fail
            // the checks below.
            MorvaTest::WritePng(m_Roots.Bundle("res/textures/mark.png"),
                                MorvaTest::Checker(16, 64, 4, 0xFF2040E0u, 0xFFF0F0F0u));
            Declare(R"(<object name="mark" type="Library::CTexture"><texture_filepath value="textures/mark.png"/>
      <render_settings><wrap_s value="Library::C3DTypes::TwmClampToEdge"/>
        <wrap_t value="Library::C3DTypes::TwmMirroredRepeat"/><filtering value="Library::C3DTypes::TfqNone"/>
      </render_settings></object>)");
            const Library::ResPtr<Library::CTexture> texture = Get();
            ASSERT_NE(texture.Get(), nullptr) << ::testing::PrintToString(m_log.Lines());
            EXPECT_NE(texture->GetTextureState(), nullptr);
            EXPECT_EQ(texture->GetWidth(), 16);
            EXPECT_EQ(texture->GetHeight(), 64);
            EXPECT_EQ(std::string(texture->GetTextureFile().GetBuffer()), "textures/mark.png");
            const Library::CTexture::TRenderSettings& settings = texture->GetRenderSettings();
            // The two wrap modes are different, so reading wrap_s into the place of wrap_t would
            // show.
            EXPECT_EQ(settings.mWrapS, C3DTypes::TwmClampToEdge);
            EXPECT_EQ(settings.mWrapT, C3DTypes::TwmMirroredRepeat);
            EXPECT_EQ(settings.mTfq, C3DTypes::TfqNone);
            // Settings the skin leaves out keep their defaults.
            EXPECT_FALSE(settings.mGenerateMipMaps);
            EXPECT_EQ(settings.mAnisotropy, 1);
            // A load that succeeds logs nothing.
            EXPECT_TRUE(m_log.Lines().empty()) << ::testing::PrintToString(m_log.Lines());
        });
}

TEST_F(GLSkinTexture, AFileThatDoesNotLoadIsRefusedByName)
{
    OnEngine(
        [&]
        {
            // This file exists but holds text, so its case fails on the content, while gone.png is
            // never written and fails on the lookup.
            WriteBundleFile("res/textures/words.png", "not an image");
            const struct
            {
                const char* name;
                const char* object;
                // An object without a texture_filepath has no file to report, so its case looks
                // for the object's own path, textures/mark.
                const char* said;  // in a line of the log
            } cases[] = {
                {"missing",
                 R"(<object name="mark" type="Library::CTexture"><texture_filepath value="textures/gone.png"/></object>)",
                 "textures/gone.png"},
                {"no image",
                 R"(<object name="mark" type="Library::CTexture"><texture_filepath value="textures/words.png"/></object>)",
                 "textures/words.png"},
                {"no file named", R"(<object name="mark" type="Library::CTexture"></object>)", "textures/mark"},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.name);
                // Emptied for each case, so that a line left by the case before cannot satisfy the
                // search.
                m_log.Take();
                Declare(c.object);
                EXPECT_EQ(Get().Get(), nullptr);
                bool named = false;
                const std::vector<std::string> lines = m_log.Take();
                // One line with the name is enough; other lines may stand beside it.
                for (const std::string& line : lines)
                    named = named || line.find(c.said) != std::string::npos;
                EXPECT_TRUE(named) << ::testing::PrintToString(lines);
                // Drops this case's skin, so that the next Declare does not start from it.
                m_skins.Destroy();
            }
        });
}
}  // namespace
