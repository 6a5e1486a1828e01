/*
 * Checks what reaches GL when an effect is bound: uniform values, texture units, vertex attributes
 * and the built-in vectors. The fixture writes the shaders and builds effects from them, and the
 * tests bind these through the platform renderer while counting GL calls or reading GL state back.
 * A value passes two gates: an effect does not bind it again within a frame once it counts as
 * bound, and a program is not sent what it already holds. Frame number, static tint and texture
 * lists are shared state, so the order of steps within a test decides the counts.
 */
#include "Renderer/3D/Resources/Effects/EffectProbes.h"
#include "Renderer/Source/3D/Rendering/OpenGL/CPlatformObjectRendererGL2.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLDataTypes.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLStates.h"
#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/3D/Resources/CTextureManager.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Support/GL/SceneRendererTest.h"
#include "Support/GL/TextureFiles.h"
#include "Support/Log/CLogCapture.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include <gtest/gtest.h>

namespace
{
using Library::C3DTypes;
using Library::CEffect;
using Library::CShader;
using Library::CUniformValue;

const char* const kVertex = "attribute vec4 a_vPosition0;\nuniform mat4 hu_mPMVMatrix;\n"
                            "void main() { gl_Position = hu_mPMVMatrix * a_vPosition0; }\n";

// A colour resource whose loader can be made to fail, as a skin colour that no longer loads.
struct CColourLoader : Library::CResourceLoader<Root::CString>
{
    // Keeps a reference to the flag, not its value, so a test can make a later load fail after the
    // loader was made. The flag must outlive the loader.
    CColourLoader(const char* key, const bool& fail) : CResourceLoader(Root::CString(key)), m_bFail(fail) {}
    // A null result stands for a failed load. Each success makes a new object of the same green,
    // so a reload changes the object but not the value.
    Library::CResource* Load() override { return m_bFail ? nullptr : new Library::CColor(0xFF00FF00u); }
    // This key is the name that appears in the error message when the colour cannot be loaded.
    Root::CString GetKeyStr() const override { return m_Key; }
    const bool& m_bFail;
};

class GLUniformBinding : public MorvaTest::SceneRendererTest
{
protected:
    // The files must exist before a test builds an effect from them, so they are written here,
    // after the base class has been set up.
    void SetUp() override
    {
        SceneRendererTest::SetUp();
        WriteShader("binding.vsh", kVertex);
        // Both colours enter the product, so neither uniform can be dropped by the linker, and a
        // full bind sends two vectors.
        WriteShader("colours.psh", "uniform vec4 u_vColor;\nuniform vec4 u_vTint;\n"
                                   "void main() { gl_FragColor = u_vColor * u_vTint; }\n");
        WriteShader("two.psh", "uniform sampler2D u_tFirst;\nuniform sampler2D u_tSecond;\n"
                               "void main() { gl_FragColor = texture2D(u_tFirst, vec2(0.5)) + "
                               "texture2D(u_tSecond, vec2(0.5)); }\n");
        WriteShader("one.psh", "uniform sampler2D u_tOnly;\n"
                               "void main() { gl_FragColor = texture2D(u_tOnly, vec2(0.5)); }\n");
    }

    // The name tells effects apart, while the program depends on the shader files: two names with
    // the same files give two effects that share one shader.
    Library::ResPtr<CEffect> Effect(const char* name, const char* pixel, std::vector<CUniformValue> uniforms)
    {
        Library::CEffectSettings settings;
        settings.m_shaderFiles = Library::CShaderFiles("binding.vsh", pixel, "", "", "");
        settings.m_vecUniformValues = std::move(uniforms);
        return Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
            name, settings, true);
    }
    // The textures are 8 pixels high and differ in width, which lets a test recognise one by its
    // size.
    Library::ResPtr<Library::CResource> Texture(const char* name, int width)
    {
        MorvaTest::WritePng(m_Roots.Bundle(name), MorvaTest::Checker(width, 8, 2, 0xFF0000FFu, 0xFFFFFFFFu));
        return Library::ResPtr<Library::CResource>(
            Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Load(name, {}, true));
    }
    // The 2D binding is kept for each unit, so the unit has to be made active before it is read,
    // and it stays active afterwards. A result of 0 means that no texture is bound there.
    static GLint TextureOnUnit(GLenum unit)
    {
        CLowGL::glActiveTexture(unit);
        return MorvaTest::GetInteger(GL_TEXTURE_BINDING_2D);
    }
    Renderer::CPlatformObjectRenderer& Platform() { return *Renderer::CPlatformObjectRenderer::ms_pSelf; }

    Library::CResourceManager<Root::CString, Library::CResource> m_Colours;
    // Read by the colour loaders at every load; set to true, it makes their next load fail.
    bool m_bColourFails = false;
};

TEST_F(GLUniformBinding, BoundValuesAreSentOnceAFrameAndEffect)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<Library::CResource> colour =
                m_Colours.Add(new CColourLoader("green", m_bColourFails), true, true);
            // This uniform takes its value from a resource, the next one from a member of the
            // object being drawn.
            CUniformValue fromColour(Root::CString("u_vColor"), colour, false);
            fromColour.m_bInterface = true;
            fromColour.m_strReference = Root::CString("color");
            const CUniformValue fromObject(Root::CString("u_vTint"), Root::CString("RendererTest::CTintedObject::tint"),
                                           false);
            const Library::ResPtr<CEffect> effect = Effect("effect.colours", "colours.psh", {fromColour, fromObject});
            ASSERT_NE(effect.Get(), nullptr);
            RendererTest::CTintedObject object;

            // Counting starts after the effect has been loaded, so only what binding sends is
            // included.
            MORVA_GL_COUNTER(glUniform4fv) vectors;
            // No object is given here, so the tint falls back to the default of its member.
            ASSERT_TRUE(Platform().BindShader(effect.Get()));
            EXPECT_EQ(vectors.Calls(), 2);  // the colour and the member's default
            ASSERT_TRUE(Platform().BindShader(effect.Get()));
            EXPECT_EQ(vectors.Calls(), 2);  // the colour counts as bound, and the program holds the member's default
            ASSERT_TRUE(Platform().BindUniforms(*effect.Get(), &object));
            EXPECT_EQ(vectors.Calls(), 3);  // the object's tint
            ASSERT_TRUE(Platform().BindUniforms(*effect.Get(), &object));
            EXPECT_EQ(vectors.Calls(), 3);  // the same tint again
            // Advancing the frame ends the state in which the colour counts as bound; without it
            // the reloaded colour would not be looked at.
            ++CLowGL::m_dwCurrentFrame;
            colour.GetHolder()->Clear();  // the colour loads again, as another green
            ASSERT_TRUE(Platform().BindShader(effect.Get()));
            // Only the tint is sent, 3 + 1 = 4. The new colour object has the green the program
            // already holds, but the last tint sent was the object's, which differs from the
            // default now due.
            EXPECT_EQ(vectors.Calls(),
                      4);  // a new frame binds both again: the program holds the colour, not the default
        });
}

// A value reaches the program only when it differs from the one the program last received, each program holding
// its own: two effects of one program share what was sent, an effect of another program does not.
TEST_F(GLUniformBinding, AValueTheProgramHoldsIsNotSentAgain)
{
    OnEngine(
        [&]
        {
            // Both uniforms read one static member, so no object is needed and a single assignment
            // changes both.
            const CUniformValue tint(Root::CString("u_vTint"), Root::CString("RendererTest::CTintedObject::ms_vTint"));
            const CUniformValue colour(Root::CString("u_vColor"),
                                       Root::CString("RendererTest::CTintedObject::ms_vTint"));
            // The same uniforms in a file of its own, with the factors swapped, give a second
            // program that keeps its own record of sent values.
            WriteShader("other.psh", "uniform vec4 u_vColor;\nuniform vec4 u_vTint;\n"
                                     "void main() { gl_FragColor = u_vTint * u_vColor; }\n");
            const Library::ResPtr<CEffect> first = Effect("effect.first", "colours.psh", {colour, tint});
            const Library::ResPtr<CEffect> second = Effect("effect.second", "colours.psh", {colour, tint});
            const Library::ResPtr<CEffect> other = Effect("effect.other", "other.psh", {colour, tint});
            ASSERT_NE(first.Get(), nullptr);
            ASSERT_NE(second.Get(), nullptr);
            ASSERT_NE(other.Get(), nullptr);
            ASSERT_EQ(first->GetShader(), second->GetShader());
            ASSERT_NE(first->GetShader(), other->GetShader());
            // The tint is static and outlives the test, so its value is kept here and put back at
            // the end.
            const Library::Point4 kept = RendererTest::CTintedObject::ms_vTint;

            MORVA_GL_COUNTER(glUniform4fv) vectors;
            MORVA_GL_COUNTER(glUniformMatrix4fv) matrices;
            RendererTest::CTintedObject::ms_vTint = Library::Point4(0.5f, 0.25f, 1.0f, 1.0f);
            // The order matters: first fills the shared program, second then finds everything
            // there already, and other starts with an empty program.
            for (const Library::ResPtr<CEffect>* effect : {&first, &second, &other})
            {
                ASSERT_TRUE(Platform().BindShader(effect->Get()));
                Platform().ApplyTransformation();
            }
            // Two for first, none for second, two for other: 2 + 0 + 2 = 4. The matrix follows the
            // same pattern with 1 + 0 + 1 = 2.
            EXPECT_EQ(vectors.Calls(), 4);   // both uniforms of each program once
            EXPECT_EQ(matrices.Calls(), 2);  // the transformation once a program
            RendererTest::CTintedObject::ms_vTint = Library::Point4(1.0f, 0.0f, 0.0f, 1.0f);
            ++CLowGL::m_dwCurrentFrame;
            ASSERT_TRUE(Platform().BindShader(first.Get()));
            // Only first is bound in the new frame, and both of its uniforms read the changed
            // tint: 4 + 2 = 6.
            EXPECT_EQ(vectors.Calls(), 6);  // changed values go
            RendererTest::CTintedObject::ms_vTint = kept;
        });
}

TEST_F(GLUniformBinding, AColourThatNoLongerLoadsGoesAsItsDefaultAndIsTriedAgain)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<Library::CResource> colour =
                m_Colours.Add(new CColourLoader("green", m_bColourFails), true, true);
            CUniformValue fromColour(Root::CString("u_vColor"), colour, false);
            fromColour.m_bInterface = true;
            fromColour.m_strReference = Root::CString("color");
            const CUniformValue tint(Root::CString("u_vTint"), Root::CString("RendererTest::CTintedObject::ms_vTint"));
            const Library::ResPtr<CEffect> effect = Effect("effect.lost", "colours.psh", {fromColour, tint});
            ASSERT_NE(effect.Get(), nullptr);
            // The flag changes only once the effect exists, and Clear drops the loaded colour. The
            // failure therefore falls into the next bind and not into loading the effect.
            m_bColourFails = true;
            colour.GetHolder()->Clear();

            CLogCapture log;
            MORVA_GL_COUNTER(glUniform4fv) vectors;
            EXPECT_TRUE(Platform().BindShader(effect.Get()));  // drawing goes on: nothing is thrown into the frame
            EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E CLinkedObjectInterface: Cannot load object green"}));
            // The states of an effect run parallel to the uniform table of its shader, so an index
            // into one serves for the other.
            const int index = effect->GetShader()->FindUniformIndex("u_vColor");
            // Staying unbound is what brings the retry: the second bind below is in the same
            // frame, where a bound colour would be passed over.
            EXPECT_FALSE(effect->m_vecUniformStates[static_cast<size_t>(index)].m_bBound);
            EXPECT_TRUE(Platform().BindShader(effect.Get()));
            EXPECT_EQ(log.Lines().size(), 2u);  // tried again next time, the program holding the default already
            // Both sends belong to the first bind, the default colour and the tint. The second
            // bind logs another error but sends nothing new.
            EXPECT_EQ(vectors.Calls(), 2);
        });
}

TEST_F(GLUniformBinding, SamplersTakeUnitsInTableOrder)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<Library::CResource> first = Texture("first.png", 8);
            const Library::ResPtr<Library::CResource> second = Texture("second.png", 16);
            // The order of the shader's uniform table decides the units: u_tFirst goes to unit 0
            // and u_tSecond to unit 1.
            const Library::ResPtr<CEffect> two = Effect("effect.two", "two.psh",
                                                        {CUniformValue(Root::CString("u_tFirst"), first, true),
                                                         CUniformValue(Root::CString("u_tSecond"), second, true)});
            const Library::ResPtr<CEffect> one =
                Effect("effect.one", "one.psh", {CUniformValue(Root::CString("u_tOnly"), first, true)});
            ASSERT_NE(two.Get(), nullptr);
            ASSERT_NE(one.Get(), nullptr);

            ASSERT_TRUE(Platform().BindShader(two.Get()));
            ASSERT_EQ(CShader::ms_arrTextures.size(), 2u);
            // The converted pointer is a temporary that ends with the statement; first goes on
            // holding the texture, so the plain pointer stays valid.
            const Library::CTexture* firstTexture = Library::ResPtr<Library::CTexture>(first).Get();
            const Library::CTexture* secondTexture = Library::ResPtr<Library::CTexture>(second).Get();
            EXPECT_EQ(CShader::ms_arrTextures[0].m_pTexture, firstTexture);
            EXPECT_EQ(CShader::ms_arrTextures[1].m_pTexture, secondTexture);
            EXPECT_EQ(CShader::ms_arrTextures[1].m_pUniform->m_strName, Root::CString("u_tSecond"));
            EXPECT_EQ(TextureOnUnit(GL_TEXTURE1),
                      static_cast<GLint>(Renderer::NameOf(secondTexture->GetTextureState())));

            // Going from two samplers to one must also clean up the unit left over, or the second
            // texture would stay bound there.
            ASSERT_TRUE(Platform().BindShader(one.Get()));
            ASSERT_EQ(CShader::ms_arrTextures.size(), 1u);
            EXPECT_EQ(TextureOnUnit(GL_TEXTURE1), 0);  // no longer used: unbound
            EXPECT_EQ(TextureOnUnit(GL_TEXTURE0),
                      static_cast<GLint>(Renderer::NameOf(firstTexture->GetTextureState())));
        });
}

TEST_F(GLUniformBinding, FlexibleStreamsFeedOnlyTheShadersAttributes)
{
    OnEngine(
        [&]
        {
            WriteShader("flat.psh", "void main() { gl_FragColor = vec4(1.0); }\n");
            const Library::ResPtr<CEffect> effect = Effect("effect.flat", "flat.psh", {});
            // The shader has to be bound before the streams, because its attribute table decides
            // which components are enabled.
            ASSERT_TRUE(Platform().BindShader(effect.Get()));
            const float vertex[6] = {0, 0, 0, 0.5f, 0.5f, 0};
            // The position takes three floats of 4 bytes, so the texture coordinates start at byte
            // 12. Two more floats bring the stride to 12 + 8 = 20.
            const std::vector<Renderer::StreamComponent> components{
                {Renderer::StreamComponent::UsPosition0, C3DTypes::DtFloatVec3, 0, false},
                {Renderer::StreamComponent::UsTexCoord0, C3DTypes::DtFloatVec2, 12, false}};
            Renderer::CVertexStreamRenderData stream;
            stream.m_nCount = 1;
            // The stream points at the caller's vertex and component arrays, so these locals must
            // live as long as the stream is used.
            stream.m_pClientData = vertex;
            stream.m_dwStride = 20;
            stream.m_pComponents = &components;
            Renderer::CFlexibleVertexBufferRenderData data;
            data.m_vecStreamRenderData = {&stream};
            Platform().SetStreams(&data, 0);
            GLint enabled = 0;
            CLowGL::glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            EXPECT_EQ(enabled, GL_TRUE);
            // Location 2 belongs to the texture coordinates. The variable still holds GL_TRUE from
            // the query before, so a query that wrote nothing would fail the check.
            CLowGL::glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            EXPECT_EQ(enabled, GL_FALSE);  // the shader reads no texture coordinates
        });
}

// The viewport and the texture sizes of a draw as the built-in vectors read them.
TEST_F(GLUniformBinding, ViewportAndTextureSizes)
{
    OnEngine(
        [&]
        {
            // The rectangle is given by its edges, the built-in vector by origin and size: 110 -
            // 10 = 100 wide and 220 - 20 = 200 high.
            Renderer().SetViewport(Library::CRect(10, 20, 110, 220));
            EXPECT_EQ(*CShader::GetHandledUniformDtFloatVec4(CShader::HuViewport), Library::Point4(10, 20, 100, 200));

            const Library::ResPtr<Library::CTexture> first(Texture("first.png", 8));
            const Library::ResPtr<Library::CTexture> second(Texture("second.png", 32));
            CShader::TUniform firstSampler;
            firstSampler.m_strName = Root::CString("u_tFirst");
            CShader::TUniform secondSampler;
            secondSampler.m_strName = Root::CString("u_tSecond");
            // The list holds plain pointers to the local samplers, so it must be emptied before
            // they go out of scope. Position in the list stands for the unit: entry 1 is the
            // texture 32 wide.
            CShader::ms_newTextures = {{first.Get(), &firstSampler}, {second.Get(), &secondSampler}};
            EXPECT_EQ(
                *CShader::GetHandledUniformDtFloatVec2(CShader::HuDimsTexture1, Root::CString("hu_vDimsTexture1")),
                Library::Point2(32, 8));
            // Here the sampler is found by name, not by position: what follows hu_vDimsTexture_ is
            // u_tFirst, whose texture is 8 by 8.
            EXPECT_EQ(*CShader::GetHandledUniformDtFloatVec2(CShader::HuDimsTextureOf,
                                                             Root::CString("hu_vDimsTexture_u_tFirst")),
                      Library::Point2(8, 8));
            // A family name of no sampler of the draw, and a draw of fewer textures, keep the value last served.
            EXPECT_EQ(*CShader::GetHandledUniformDtFloatVec2(CShader::HuDimsTextureOf,
                                                             Root::CString("hu_vDimsTexture_u_tNone")),
                      Library::Point2(8, 8));
            // Entry 1 no longer exists, so the last value remains. It is 8 by 8 and not the 32 by
            // 8 served earlier for this same built-in, which shows that the by-name and
            // by-position queries share the kept value.
            CShader::ms_newTextures.resize(1);
            EXPECT_EQ(
                *CShader::GetHandledUniformDtFloatVec2(CShader::HuDimsTexture1, Root::CString("hu_vDimsTexture1")),
                Library::Point2(8, 8));
            CShader::ms_newTextures.clear();
        });
}

// These are plain table lookups, so the test needs neither the engine nor a GL context.
TEST(GLDataTypes, TypesByTheirGLNames)
{
    EXPECT_EQ(Renderer::TGLDataType::GetType(GL_UNSIGNED_INT), C3DTypes::DtUInt);
    EXPECT_EQ(Renderer::TGLDataType::GetType(GL_FLOAT_VEC3), C3DTypes::DtFloatVec3);
    EXPECT_EQ(Renderer::TGLDataType::GetType(GL_SAMPLER_2D), C3DTypes::DtTexture2D);
    // A GL type without a counterpart gives DtUnknown, so callers have to expect that answer.
    EXPECT_EQ(Renderer::TGLDataType::GetType(GL_SAMPLER_CUBE), C3DTypes::DtUnknown);
    // The GL constant is a plain integer literal; the cast gives both sides of the comparison the
    // same unsigned type.
    EXPECT_EQ(Renderer::TGLPrimitiveType::Get(C3DTypes::PtTriangleFan), static_cast<GLenum>(GL_TRIANGLE_FAN));
}
}  // namespace
