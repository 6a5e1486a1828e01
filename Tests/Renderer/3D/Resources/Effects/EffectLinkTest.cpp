/*
 * Links effects to real shader programs and checks which uniforms get a value, from where, and
 * what happens when one does not. Each test writes its shader files first, then loads an effect by
 * name through the effect manager, whose loader builds the program and links the bindings to its
 * uniforms. A uniform left without a value makes the load give null, while a binding that matches
 * no uniform is merely logged. Later tests drop the program behind a living effect to force a
 * relink, and load effects from a skin file instead of from settings.
 */
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/3D/Resources/Shaders/CFileShaderManager.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Renderer/3D/Resources/Effects/EffectProbes.h"
#include "Support/GL/SceneRendererTest.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::CEffect;
using Library::CEffectSettings;
using Library::CShaderFiles;
using Library::CUniformValue;

// The matrix uniform gets no binding in these tests and the effects still link, so it is not one
// the bindings have to feed.
const char* const kVertex = "attribute vec4 a_vPosition0;\nuniform mat4 hu_mPMVMatrix;\n"
                            "void main() { gl_Position = hu_mPMVMatrix * a_vPosition0; }\n";
const char* const kColourPixel = "uniform vec4 u_vColor;\nvoid main() { gl_FragColor = u_vColor; }\n";

// Effects linked against programs of the test's own shader files.
class GLEffectLink : public MorvaTest::SceneRendererTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the log taken and the shader files written below
        // rely on it.
        SceneRendererTest::SetUp();
        // What the engine's start logged is not the test's.
        m_Log.Take();
        WriteShader("link.vsh", kVertex);
        WriteShader("colour.psh", kColourPixel);
        WriteShader("rotation.psh", "uniform mat3 u_mRotation;\n"
                                    "void main() { gl_FragColor = vec4(u_mRotation * vec3(1.0), 1.0); }\n");
    }

    static Library::CEffectManager& Effects() { return Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref(); }
    static CEffectSettings Settings(const char* pixel, std::vector<CUniformValue> uniforms)
    {
        CEffectSettings settings;
        settings.m_shaderFiles = CShaderFiles("link.vsh", pixel, "", "", "");
        settings.m_vecUniformValues = std::move(uniforms);
        return settings;
    }
    static CUniformValue Static(const char* name, const char* member)
    {
        // Two arguments make a binding to a static member. A member of the drawn object needs
        // isStatic=false as a third.
        return CUniformValue(Root::CString(name), Root::CString(member));
    }

    CLogCapture m_Log;
};

TEST_F(GLEffectLink, TheLoaderBuildsAndLinksAndTheManagerSharesByName)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<CEffect> effect = Effects().Load<Library::CEffectLoader>(
                "effect.colour", Settings("colour.psh", {Static("u_vColor", "RendererTest::CTintedObject::ms_vTint")}),
                true);
            ASSERT_NE(effect.Get(), nullptr) << testing::PrintToString(m_Log.Lines());
            EXPECT_TRUE(effect->IsBuilt());
            // One state per uniform of the program: hu_mPMVMatrix from the vertex shader and
            // u_vColor from the pixel shader, though only the second has a binding.
            ASSERT_EQ(effect->m_vecUniformStates.size(), 2u);
            EXPECT_EQ(effect->GetShader()->m_ShaderFiles.m_strPixelShaderFileName, Root::CString("colour.psh"));
            // The same name gives the held effect; the new settings are not looked at.
            const Library::ResPtr<CEffect> again =
                Effects().Load<Library::CEffectLoader>("effect.colour", Settings("missing.psh", {}), true);
            EXPECT_TRUE(again == effect);
            EXPECT_EQ(Library::CEffectLoader(Library::TEffectKey{Root::CString("effect.colour")}, CEffectSettings())
                          .GetKeyStr(),
                      Root::CString("effect: effect.colour"));
        });
}

TEST_F(GLEffectLink, EveryUniformThatNeedsAValueMustHaveOne)
{
    OnEngine(
        [&]
        {
            // No binding for u_vColor: the effect does not link and the loader gives none.
            const Library::ResPtr<CEffect> unbound =
                Effects().Load<Library::CEffectLoader>("effect.unbound", Settings("colour.psh", {}), true);
            // The manager hands out null rather than an unlinked effect, so callers must check the
            // pointer.
            EXPECT_EQ(unbound.Get(), nullptr);
            EXPECT_EQ(m_Log.Lines().back(),
                      "E Effect has missing uniform in uniform list or input value is invalid: u_vColor");

            // A 3x3 matrix is of no type effects feed.
            m_Log.Take();
            // The member is the one that feeds u_vColor in other tests, so it is the mat3 type of
            // the uniform that stops the link.
            const Library::ResPtr<CEffect> rotation = Effects().Load<Library::CEffectLoader>(
                "effect.rotation",
                Settings("rotation.psh", {Static("u_mRotation", "RendererTest::CTintedObject::ms_vTint")}), true);
            EXPECT_EQ(rotation.Get(), nullptr);
            const std::vector<std::string> lines = m_Log.Lines();
            // The message is searched for in the whole log because it need not be the last line.
            EXPECT_NE(std::find(lines.begin(), lines.end(), "E Effect value not correctly linked: u_mRotation"),
                      lines.end())
                << testing::PrintToString(lines);
        });
}

TEST_F(GLEffectLink, ABindingForNoUniformIsOnlyLogged)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<CEffect> effect = Effects().Load<Library::CEffectLoader>(
                "effect.extra",
                Settings("colour.psh", {Static("u_vColor", "RendererTest::CTintedObject::ms_vTint"),
                                        Static("u_fUnused", "RendererTest::CTintedObject::ms_vTint")}),
                true);
            ASSERT_NE(effect.Get(), nullptr);
            // The line is logged at error level although the effect is usable, so an E line alone
            // does not mean that the load failed.
            EXPECT_EQ(m_Log.Lines(),
                      (std::vector<std::string>{
                          "E colour.psh/link.vsh: Can't link uniform u_fUnused to member "
                          "RendererTest::CTintedObject::ms_vTint, means the uniform is not used in shader or "
                          "the member is not valid"}));
        });
}

// A static member links by the name it is declared with, the name its binding is checked by, whatever key it is
// stored under.
TEST_F(GLEffectLink, AStaticMemberLinksByItsNameWhateverItsKey)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<CEffect> effect = Effects().Load<Library::CEffectLoader>(
                "effect.shaded", Settings("colour.psh", {Static("u_vColor", "RendererTest::CTintedObject::ms_vShade")}),
                true);
            ASSERT_NE(effect.Get(), nullptr);
            EXPECT_TRUE(effect->IsBuilt());
            // The log must stay empty because a binding that finds no match by name would be
            // reported there, as for u_fUnused above.
            EXPECT_TRUE(m_Log.Lines().empty()) << testing::PrintToString(m_Log.Lines());
        });
}

TEST_F(GLEffectLink, TheLaterBindingWinsTheStateKeepsTheFirst)
{
    OnEngine(
        [&]
        {
            const CUniformValue member(Root::CString("u_vColor"), Root::CString("RendererTest::CTintedObject::tint"),
                                       /*isStatic=*/false);
            const Library::ResPtr<CEffect> effect = Effects().Load<Library::CEffectLoader>(
                "effect.twice",
                Settings("colour.psh", {Static("u_vColor", "RendererTest::CTintedObject::ms_vTint"), member}), true);
            ASSERT_NE(effect.Get(), nullptr);
            // States are indexed like the shader's uniforms, so the index found in the shader also
            // picks the state.
            const int index = effect->GetShader()->FindUniformIndex("u_vColor");
            const CEffect::UniformState& state = effect->m_vecUniformStates[static_cast<size_t>(index)];
            // The state still points at the first binding, the static one, while the link checked
            // below is the object member of the second. Do not use m_pUniformValue to tell where
            // the value comes from.
            EXPECT_EQ(state.m_pUniformValue, &effect->m_vecUniformValues[0]);
            // The cast relies on u_vColor being a vec4, whose value holder is the Point4 one.
            const auto& holder = static_cast<const Library::CEffectValue<Library::Point4>&>(*state.m_input.m_pValue);
            EXPECT_NE(dynamic_cast<const Library::CLinkedMemberValue<Library::Point4>*>(holder.GetLink()), nullptr);

            // A later binding that cannot link leaves the uniform without a value: the effect does not link.
            const Library::ResPtr<CEffect> lost = Effects().Load<Library::CEffectLoader>(
                "effect.lost",
                Settings("colour.psh", {Static("u_vColor", "RendererTest::CTintedObject::ms_vTint"),
                                        Static("u_vColor", "RendererTest::CTintedObject::ms_resTexture")}),
                true);
            // The first binding alone would link, as in the other tests. The texture member cannot
            // feed a vec4, and the value already linked is not kept as a fallback.
            EXPECT_EQ(lost.Get(), nullptr);
        });
}

TEST_F(GLEffectLink, ADeletedShaderIsRebuiltOnTheNextUse)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<CEffect> effect = Effects().Load<Library::CEffectLoader>(
                "effect.rebuilt", Settings("colour.psh", {Static("u_vColor", "RendererTest::CTintedObject::ms_vTint")}),
                true);
            ASSERT_NE(effect.Get(), nullptr);
            // Clearing the holder deletes the program while the effect lives on. The next
            // GetShader builds it again and relinks, so the two states must be back afterwards.
            effect->m_resShader.GetHolder()->Clear();  // the manager lets the program go
            ASSERT_NE(effect->GetShader(), nullptr);
            EXPECT_TRUE(effect->IsBuilt());
            EXPECT_EQ(effect->m_vecUniformStates.size(), 2u);

            // Every later deletion is heard of too: a program that comes back with a uniform the bindings cannot feed
            // fails the relink, each time, instead of being drawn with states of the old program.
            WriteShader("colour.psh", "uniform vec4 u_vColor;\nuniform float u_fNew;\n"
                                      "void main() { gl_FragColor = u_vColor * u_fNew; }\n");
            // The rebuild reads the changed file. u_fNew is multiplied into the output because a
            // uniform that does not affect the result may be dropped by the GLSL compiler, and
            // then nothing would be missing.
            effect->m_resShader.GetHolder()->Clear();
            EXPECT_EQ(effect->GetShader(), nullptr);
            // Asked again, the effect must still give null: a failed relink does not fall back to
            // the old states.
            EXPECT_EQ(effect->GetShader(), nullptr);
        });
}

TEST_F(GLEffectLink, SkinEffectsLinkToSkinValues)
{
    OnEngine(
        [&]
        {
            WriteBundleFile("res/skin/skin_config.xml", R"(<skin><set name="default" file="default.xml"/></skin>)");
            // The two shaders differ only in the defines element. An empty value is accepted, but
            // leaving the element out makes the shader fail to load.
            WriteBundleFile("res/skin/default.xml", R"(<skin>
  <colors><object name="street" type="Library::CColor"><color value="0xff8000ff"/></object></colors>
  <shaders>
    <object name="colour" type="Library::CShader">
      <shader_files><pixel_shader_filename value="colour.psh"/><vertex_shader_filename value="link.vsh"/>
        <defines value=""/></shader_files>
    </object>
    <object name="nodefines" type="Library::CShader">
      <shader_files><pixel_shader_filename value="colour.psh"/><vertex_shader_filename value="link.vsh"/></shader_files>
    </object>
  </shaders>
  <effects>
    <object name="street" type="Library::CEffect">
      <shader value="shaders/colour"/><flags value="Library::CEffect::EfAoBlend"/>
      <uniforms value="u_vColor-i:colors/street-color"/>
    </object>
    <object name="broken" type="Library::CEffect">
      <shader value="shaders/colour"/><flags value=""/><uniforms value="u_vColor-r:"/>
    </object>
  </effects>
</skin>)");
            Library::CSkinManager skins;
            ASSERT_TRUE(skins.Init(Root::CFilePath("res/skin/skin_config.xml")));
            ASSERT_TRUE(skins.SetActiveSkin({Root::CString("default")}, false));
            // Set before the first effect is fetched, because the bindings look up their skin
            // objects through this pointer and the effect keeps it in m_pSkinManager.
            Library::CSkinManager::ms_ActiveSkinManager = &skins;
            const Library::ResPtr<CEffect> street(skins.Get(Root::CString("effects/street")));
            ASSERT_NE(street.Get(), nullptr) << testing::PrintToString(m_Log.Lines());
            EXPECT_EQ(street->m_dwFlags, static_cast<uint32_t>(CEffect::EfAoBlend));
            EXPECT_EQ(street->m_pSkinManager, &skins);
            const CEffect::TInput* colour = street->GetInput(Root::CString("u_vColor"));
            ASSERT_NE(colour, nullptr);
            Library::Point4 value;
            const auto& holder = static_cast<const Library::CEffectValue<Library::Point4>&>(*colour->m_pValue);
            // The value comes from the skin's colour object, so no drawn object is needed and null
            // is passed.
            ASSERT_TRUE(holder.GetLink()->Get(nullptr, value));
            // 0xff8000ff reads as red 255, green 128, blue 0 and alpha 255, each divided by 255.
            EXPECT_EQ(value, Library::Point4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));

            // The reference "r:" has no path, so the bindings do not parse and the skin gives null
            // for the whole effect.
            EXPECT_EQ(skins.Get(Root::CString("effects/broken")).Get(), nullptr);
            EXPECT_EQ(skins.Get(Root::CString("shaders/nodefines")).Get(), nullptr);  // a required key is missing
            // The manager is local to this block, so the static pointer is reset before it goes
            // out of scope.
            Library::CSkinManager::ms_ActiveSkinManager = nullptr;
        });
}
}  // namespace
