/*
 * Parses the uniform bindings of an effect from text and checks the values they leave behind,
 * without any shader. A binding is a uniform name, a dash and a reference, whose prefix letter
 * selects a texture, a skin object's value, a static member, an object member or a generated
 * texture. The fixture activates a test skin and publishes its manager in a static pointer before
 * parsing, because skin paths are resolved through it. PostDeserialize does the parsing, and its
 * result together with the captured log shows how a bad entry ends.
 */
#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Renderer/Source/3D/Resources/CTextureManager.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Renderer/Skin/SkinFixture.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RendererTest
{
// A generated texture, as "t:" bindings name them.
class CStripesTextureLoader : public Library::CTextureLoader
{
    // Registration below makes the class known by name, which is all a "t:" binding gives. Load
    // returns null, which suffices because parsing only files the loader.
    DECLARE_CLASS(RendererTest::CStripesTextureLoader)

public:
    CStripesTextureLoader() : CTextureLoader("stripes", Library::CTexture::TRenderSettings()) {}
    Library::CResource* Load() override { return nullptr; }
};
}  // namespace RendererTest

BEGIN_REGISTER_CLASS(RendererTest::CStripesTextureLoader, Library::CTextureLoader)
END_REGISTER_CLASS()

namespace
{
using Library::CEffect;
using Library::CUniformValue;

// The bindings of a skin effect parsed against the test skins, whose "colors/road" and "colors/water" are colours.
class EffectBindings : public RendererTest::SkinFixture
{
protected:
    void SetUp() override
    {
        // What the engine's start logged is not the test's.
        m_log.Take();
        ASSERT_TRUE(Activate(Names({"default"})));
        Library::CSkinManager::ms_ActiveSkinManager = &m_skins;
    }
    // The static pointer must not outlast the fixture's skin manager.
    void TearDown() override { Library::CSkinManager::ms_ActiveSkinManager = nullptr; }

    // The effect's parse of the text (no shader: nothing to build or link).
    bool Parse(const char* uniforms, std::vector<Root::CString> list = {})
    {
        m_Effect.m_strUniforms = Root::CString(uniforms);
        m_Effect.m_vecUniforms = std::move(list);
        return m_Effect.PostDeserialize();
    }
    const std::vector<CUniformValue>& Bindings() const { return m_Effect.m_vecUniformValues; }

    CEffect m_Effect;
    // Its stop deletes the managers the bindings filed their textures with, before the effect and the skins go.
    const Context::CEngineContext m_engine{Context::EngineOptions{.modules = {}}};
};

TEST_F(EffectBindings, TextureAndInterfaceBindings)
{
    for (const char* text : {"u_tAmbient-r:colors/road;u_vColor-i:colors/water-color",
                             "u_tAmbient - r:colors/road ; u_vColor-i:colors/water-color;"})
    {
        SCOPED_TRACE(text);
        // The effect is reused for the second text, so the bindings of the first are removed
        // before the count is checked.
        m_Effect.m_vecUniformValues.clear();
        ASSERT_TRUE(Parse(text));
        ASSERT_EQ(Bindings().size(), 2u);
        const CUniformValue& texture = Bindings()[0];
        EXPECT_EQ(texture.m_strName, Root::CString("u_tAmbient"));
        EXPECT_TRUE(texture.m_strReference.IsEmpty());
        EXPECT_TRUE(texture.m_bConstTexture);
        EXPECT_FALSE(texture.m_bInterface);
        EXPECT_TRUE(texture.m_resResource == m_skins.Get(Root::CString("colors/road")));
        const CUniformValue& colour = Bindings()[1];
        EXPECT_EQ(colour.m_strName, Root::CString("u_vColor"));
        EXPECT_EQ(colour.m_strReference, Root::CString("color"));
        EXPECT_TRUE(colour.m_bInterface);
        EXPECT_FALSE(colour.m_bConstTexture);
    }
    EXPECT_EQ(m_Effect.m_pSkinManager, &m_skins);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(EffectBindings, MembersAndGeneratedTextures)
{
    // A dash separates pairs as well as a name from its reference: after the static member's path,
    // "-b" starts the next binding. Only an "i:" path is followed by a key, as in
    // colors/water-color.
    ASSERT_TRUE(Parse("a-S:Renderer::CGeometryObject::ms_clrBBox-b-m:Renderer::CGeometryObject::depth_group;"
                      "c-t:RendererTest::CStripesTextureLoader;d-i:colors/water"));
    ASSERT_EQ(Bindings().size(), 4u);
    EXPECT_TRUE(Bindings()[0].m_bStatic);  // an upper-case prefix is the same kind
    EXPECT_EQ(Bindings()[0].m_strReference, Root::CString("Renderer::CGeometryObject::ms_clrBBox"));
    EXPECT_FALSE(Bindings()[1].m_bStatic);
    EXPECT_EQ(Bindings()[1].m_strReference, Root::CString("Renderer::CGeometryObject::depth_group"));
    const CUniformValue& generated = Bindings()[2];
    EXPECT_FALSE(generated.m_bConstTexture);
    ASSERT_NE(generated.m_resResource.GetHolder(), nullptr);
    EXPECT_EQ(generated.m_resResource.GetHolder()->GetResource(), nullptr);  // filed, not loaded yet
    EXPECT_TRUE(Bindings()[3].m_bInterface);
    EXPECT_TRUE(Bindings()[3].m_strReference.IsEmpty());  // no key part after the path
}

TEST_F(EffectBindings, CommentsSkipTheirPairOnly)
{
    // The blank piece between the semicolons is the comment's partner and is skipped with it,
    // which leaves u and its reference as a whole pair.
    ASSERT_TRUE(Parse("// a comment;  ;u-r:colors/road"));
    EXPECT_EQ(Bindings().size(), 1u);
    // The dash of the commented text starts a pair of its own: "dash" and nothing.
    EXPECT_FALSE(Parse("//commented-out-dash"));
    EXPECT_EQ(m_log.Lines().back(), "E Bad uniform input reference: ");
}

struct BadReference
{
    const char* uniforms;
    const char* reference;
};

TEST_F(EffectBindings, BadReferencesFailTheEffect)
{
    // Each row must log exactly one line with the reference as written, prefix included. For "i:"
    // the key is left out, so "-color" does not appear, and a name with no reference logs an empty
    // one. A "t:" class must be a registered loader other than the base CTextureLoader itself;
    // CColor is registered but is no loader.
    const BadReference cases[] = {
        {"u-r:", "r:"},
        {"u-x:colors/road", "x:colors/road"},
        {"u-r:no/such/key", "r:no/such/key"},
        {"u-i:no/such/key-color", "i:no/such/key"},
        {"u-s:Renderer::CGeometryObject::nothing", "s:Renderer::CGeometryObject::nothing"},
        {"u-s:Renderer::CGeometryObject::m_eDepthGroup", "s:Renderer::CGeometryObject::m_eDepthGroup"},  // not static
        {"u-m:No::Such::member", "m:No::Such::member"},
        {"u-t:Library::CTextureLoader", "t:Library::CTextureLoader"},
        {"u-t:Library::CColor", "t:Library::CColor"},
        {"u-t:No::Such", "t:No::Such"},
        {"u", ""},
    };
    for (const BadReference& c : cases)
    {
        SCOPED_TRACE(c.uniforms);
        m_log.Take();
        EXPECT_FALSE(Parse(c.uniforms));
        EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{std::string("E Bad uniform input reference: ") + c.reference}));
    }
}

TEST_F(EffectBindings, BindingsBeforeABadEntryStay)
{
    // Parsing stops at the empty path of b, so c is never added while a remains. A failed effect
    // can therefore hold bindings, and only the return value tells.
    EXPECT_FALSE(Parse("a-r:colors/road;b-r:;c-r:colors/water"));
    ASSERT_EQ(Bindings().size(), 1u);
    EXPECT_EQ(Bindings()[0].m_strName, Root::CString("a"));
}

TEST_F(EffectBindings, TheListWinsOverTheText)
{
    // A list entry may hold several bindings: the first gives a and b, the second c, three in all.
    // The text is emptied with a warning, not merged.
    ASSERT_TRUE(Parse("ignored-r:colors/road", {Root::CString("a-r:colors/road-b-r:colors/water"),
                                                 Root::CString("c-i:colors/water-color")}));
    ASSERT_EQ(Bindings().size(), 3u);
    EXPECT_EQ(Bindings()[2].m_strName, Root::CString("c"));
    EXPECT_TRUE(m_Effect.m_strUniforms.IsEmpty());
    EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{"W both m_vecUniforms & m_strUniforms defined, ignoring m_strUniforms"}));
}
}  // namespace
