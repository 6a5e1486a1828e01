/*
 * Checks how object renderers turn object and effect settings into render states, and in what
 * order the generic draw code calls the platform layer. State tests run their steps inside
 * OnEngine, call one setter or bind an effect, then read the result back through the renderer's
 * GetState. Sequence tests use a recording subclass of the platform renderer, so the order of
 * calls can be compared as a list of strings. Several switches under test are static and outlive a
 * test, so the fixture resets them in TearDown.
 */
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Support/GL/SceneRendererTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::C3DTypes;
using Renderer::CGeometryObject;
using Renderer::CObject3D;
using Renderer::CRenderer;

// A platform renderer that records the calls of the generic draw sequence instead of drawing.
class CRecordingPlatform : public Renderer::CPlatformObjectRenderer
{
public:
    void SetStreams(const Renderer::CFlexibleVertexBufferRenderData* data, unsigned /*offset*/) override
    {
        // Compares addresses only, so the log tells the head of a chain from the pieces after it.
        // While m_pExpectedFirst is null, a real piece is logged as "streams:next".
        m_vecCalls.push_back(data == m_pExpectedFirst ? "streams:first" : "streams:next");
    }
    void SetStreams(const Renderer::CVertexStreamRenderData*, const Renderer::CVertexStreamRenderData*,
                    const Renderer::CVertexStreamRenderData*, const Renderer::CVertexStreamRenderData*) override
    {
        m_vecCalls.push_back("streams:fixed");
    }
    void ApplyTransformation() override { m_vecCalls.push_back("transformation"); }
    void Draw(const Renderer::CVertexBufferSettings*, const Renderer::CVertexStreamRenderData*, unsigned) override
    {
        m_vecCalls.push_back("draw");
    }
    bool BindShader(Library::CEffect* /*effect*/) override
    {
        m_vecCalls.push_back("shader");
        return m_bShaderBinds;
    }
    bool BindUniforms(Library::CEffect& /*effect*/, Root::CBaseObject* object) override
    {
        // The object's name goes into the log so that a test can see which instance the uniforms
        // were bound for, not only that a bind took place.
        m_vecCalls.push_back(std::string("uniforms:") + object->GetObjectName().GetBuffer());
        return true;
    }

    std::vector<std::string> m_vecCalls;
    // Must be set to the head of the chain before the draw, because the comparison is made while
    // the calls are being recorded.
    const Renderer::CFlexibleVertexBufferRenderData* m_pExpectedFirst = nullptr;
    bool m_bShaderBinds = true;
};

// Pairs one geometry object with its GL2 renderer. Tests change the fields of m_Object directly
// and then call the renderer, which reads them through the pointer it was given.
class GLObjectRenderer : public MorvaTest::SceneRendererTest
{
protected:
    void SetUp() override
    {
        SceneRendererTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be tested here before the engine is used.
        if (!HasFatalFailure())
            OnEngine([&] { m_pRenderer = std::make_unique<Renderer::CGeometryObjectRendererGL2>(&m_Object); });
    }
    void TearDown() override
    {
        // Statics keep their values between tests. -1 means that no depth group is forced; any
        // other value left here would change the depth states of the tests that follow.
        CGeometryObject::m_eForcedDepthGroup = -1;
        CRenderer::ms_bDisableAlphaBlend = false;
        CRenderer::ms_bForceRegularRendering = false;
        CRenderer::ms_bDisableCullFace = false;
        SceneRendererTest::TearDown();
    }
    // The typed null pointer carries no data. It only tells GetState which value type to return,
    // so T has to match the type the state is kept in.
    template <class T> T State(Renderer::ERenderState state) { return Renderer().GetState(state, static_cast<const T*>(nullptr)); }

    CGeometryObject m_Object;
    // Declared after m_Object and so destroyed before it: the renderer never outlives the object
    // it points to.
    std::unique_ptr<Renderer::CGeometryObjectRenderer> m_pRenderer;
};

TEST_F(GLObjectRenderer, DepthStatesByGroup)
{
    OnEngine(
        [&]
        {
            // One row for each depth group. Mask 15 lets all four colour channels through and 0
            // none, which is how the colorless groups differ from their plain counterparts. The
            // overwrite groups use FtLequal in place of FtLess, so a fragment at equal depth
            // passes.
            const struct
            {
                CGeometryObject::EDepthGroup group;
                C3DTypes::EFunctionType function;
                bool test;
                bool write;
                unsigned mask;
            } cases[] = {
                {CGeometryObject::DgFarBackground, C3DTypes::FtNever, false, false, 15},
                {CGeometryObject::DgCheckOnly, C3DTypes::FtLess, true, false, 15},
                {CGeometryObject::DgCheckOnlyOverwrite, C3DTypes::FtLequal, true, false, 15},
                {CGeometryObject::DgWorld, C3DTypes::FtLess, true, true, 15},
                {CGeometryObject::DgWorldColorless, C3DTypes::FtLess, true, true, 0},
                {CGeometryObject::DgWorldOverwrite, C3DTypes::FtLequal, true, true, 15},
                {CGeometryObject::DgWorldOverwriteColorless, C3DTypes::FtLequal, true, true, 0},
                {CGeometryObject::DgOverlay, C3DTypes::FtLequal, false, true, 15},
            };
            for (const auto& c : cases)
            {
                // All rows share the same expectation lines, so the trace is what tells in a
                // failure message which group was being checked.
                SCOPED_TRACE(c.group);
                m_Object.m_eDepthGroup = c.group;
                // The near value depends on the group, for example 0.3 for a group of value 3, so
                // a range left over from the row before would not match.
                m_Object.m_vDepthRange = Library::Point2(0.1f * static_cast<float>(c.group), 1.0f);
                m_pRenderer->SetDepthBuffer();
                EXPECT_EQ(State<int>(Renderer::RsDepthFunction), c.function);
                EXPECT_EQ(State<bool>(Renderer::RsDepthTest), c.test);
                EXPECT_EQ(State<bool>(Renderer::RsDepthWrite), c.write);
                EXPECT_EQ(State<unsigned>(Renderer::RsColorWriteMask), c.mask);
                EXPECT_EQ(State<Library::Point2>(Renderer::RsDepthRange), m_Object.m_vDepthRange);
            }

            // The developer's forced group wins over the object's own, until it is -1 again.
            m_Object.m_eDepthGroup = CGeometryObject::DgWorld;
            // DgWorld has the depth test on and DgOverlay has it off, so this one state is enough
            // to show which of the two groups was applied.
            CGeometryObject::m_eForcedDepthGroup = CGeometryObject::DgOverlay;
            m_pRenderer->SetDepthBuffer();
            EXPECT_FALSE(State<bool>(Renderer::RsDepthTest));
            CGeometryObject::m_eForcedDepthGroup = -1;
            m_pRenderer->SetDepthBuffer();
            EXPECT_TRUE(State<bool>(Renderer::RsDepthTest));

            // A group beyond the table sets the range alone.
            m_Object.m_eDepthGroup = static_cast<CGeometryObject::EDepthGroup>(8);
            // The call before left the depth test on for DgWorld. Finding it still on after this
            // call, together with the new range, shows that the other states were not touched.
            m_Object.m_vDepthRange = Library::Point2(0.25f, 0.75f);
            m_pRenderer->SetDepthBuffer();
            EXPECT_TRUE(State<bool>(Renderer::RsDepthTest));
            EXPECT_EQ(State<Library::Point2>(Renderer::RsDepthRange), Library::Point2(0.25f, 0.75f));
        });
}

TEST_F(GLObjectRenderer, StencilValuesOnlyWithTheStencil)
{
    OnEngine(
        [&]
        {
            // The values are stored by index in m_Stencil and reach the renderer because
            // m_bStencil is on. The reference 3 is also the marker that the second half of the
            // test looks for.
            m_Object.m_bStencil = true;
            m_Object.m_Stencil[CGeometryObject::SvReference] = 3;
            m_Object.m_Stencil[CGeometryObject::SvFunction] = C3DTypes::FtEqual;
            m_pRenderer->SetStencilBuffer();
            EXPECT_TRUE(State<bool>(Renderer::RsStencilTest));
            EXPECT_EQ(State<unsigned>(Renderer::RsStencilReference), 3u);
            EXPECT_EQ(State<unsigned>(Renderer::RsStencilFunction), static_cast<unsigned>(C3DTypes::FtEqual));

            // A default object has its stencil off. Its renderer must switch the test off, but it
            // does not write its own reference, so later draws can't count on the stencil values
            // being reset.
            CGeometryObject plain;
            Renderer::CGeometryObjectRendererGL2 plainRenderer(&plain);
            plainRenderer.SetStencilBuffer();
            EXPECT_FALSE(State<bool>(Renderer::RsStencilTest));
            EXPECT_EQ(State<unsigned>(Renderer::RsStencilReference), 3u);  // left as the first object set them
        });
}

TEST_F(GLObjectRenderer, ModelViewByTransformationType)
{
    OnEngine(
        [&]
        {
            Renderer::CCamera camera;
            // Moving the camera along z alone leaves the x translation at 0 and the x scale at 1,
            // so whatever appears in those two elements comes from the object's matrix.
            camera.SetTranslationLocal(Library::Point3(0, 0, 10));
            camera.Update();
            // Element 12 is the x translation and element 0 the x scale of the column-major
            // matrix. The values 5 and 2 make it visible which part of the model matrix was used.
            m_Object.m_matModel.m_m[12] = 5.0f;
            m_Object.m_matModel.m_m[0] = 2.0f;
            // The position-only type appears twice: it keeps the translation 5 and drops the scale
            // to 1, unless m_bMultVerticesX is set, which brings the scale 2 back.
            const struct
            {
                CObject3D::ETransformationType type;
                bool multX;
                bool identity;
                float x;
                float scaleX;
            } cases[] = {
                {CObject3D::TtCameraOnly, false, false, 0, 1},
                {CObject3D::TtCameraAndObject, false, false, 5, 2},
                {CObject3D::TtCameraAndObjectPosition, false, false, 5, 1},
                {CObject3D::TtCameraAndObjectPosition, true, false, 5, 2},
                {CObject3D::TtViewport, false, true, 0, 1},
                {CObject3D::TtViewportAndObject, false, false, 5, 2},
                {CObject3D::TtNormalizedDevice, false, true, 0, 1},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.type);
                m_Object.SetTransformationType(c.type);
                // Written for every row, so the single true does not carry over into the rows
                // after it.
                m_Object.m_bMultVerticesX = c.multX;
                m_pRenderer->SetTransformationMatrix(&camera);
                EXPECT_EQ(Renderer().IsModelViewIdentity(), c.identity);
                // For these types only the identity flag is checked; the x and scaleX columns of
                // such rows are not compared.
                if (c.identity)
                    continue;
                EXPECT_FLOAT_EQ(Renderer().GetModelViewMatrix().m_m[12], c.x);
                EXPECT_FLOAT_EQ(Renderer().GetModelViewMatrix().m_m[0], c.scaleX);
            }
        });
}

TEST_F(GLObjectRenderer, EffectFlagsSetBlendingAndCulling)
{
    OnEngine(
        [&]
        {
            Library::CEffectSettings settings;
            settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", "VERTEX_COLOR", "", "");
            Library::CEffectManager& effects = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref();
            settings.m_dwFlags = Library::CEffect::EfAoBlend | Library::CEffect::EfCullFaceDisabled;
            Library::ResPtr<Library::CEffect> blended =
                effects.Load<Library::CEffectLoader>("effect.blended", settings, false);
            // Apart from the name, only the flags differ between the two effects, so a difference
            // in blending or culling after a bind comes from the flags.
            settings.m_dwFlags = 0;
            Library::ResPtr<Library::CEffect> opaque =
                effects.Load<Library::CEffectLoader>("effect.opaque", settings, false);
            Renderer::CPlatformObjectRenderer& platform = *Renderer::CPlatformObjectRenderer::ms_pSelf;

            // Asserted because the states read next say nothing about the flags if the bind
            // failed. A failure leaves only the lambda.
            ASSERT_TRUE(platform.BindEffect(blended));  // loaded on first use
            EXPECT_TRUE(State<bool>(Renderer::RsBlend));
            EXPECT_FALSE(State<bool>(Renderer::RsCullFace));
            ASSERT_TRUE(platform.BindEffect(opaque));
            EXPECT_FALSE(State<bool>(Renderer::RsBlend));
            EXPECT_TRUE(State<bool>(Renderer::RsCullFace));

            // Each switch is tested with the effect that would otherwise turn its state on: the
            // blended one for blending, the opaque one for culling.
            CRenderer::ms_bDisableAlphaBlend = true;
            CRenderer::ms_bDisableCullFace = true;
            platform.BindEffect(blended);
            EXPECT_FALSE(State<bool>(Renderer::RsBlend));
            platform.BindEffect(opaque);
            EXPECT_FALSE(State<bool>(Renderer::RsCullFace));
            // ms_bDisableAlphaBlend is still true here, so blending coming back on shows that
            // forced regular rendering takes precedence over it.
            CRenderer::ms_bForceRegularRendering = true;
            platform.BindEffect(blended);
            EXPECT_TRUE(State<bool>(Renderer::RsBlend));

            // An empty handle is an accepted argument: the bind reports false, and callers use
            // that to skip the draw.
            Library::ResPtr<Library::CEffect> none;
            EXPECT_FALSE(platform.BindEffect(none));
        });
}

TEST_F(GLObjectRenderer, GenericSequenceForFixedAndFlexibleData)
{
    OnEngine(
        [&]
        {
            CRecordingPlatform recorder;
            // This effect is never loaded. That is enough here because the recorder's overrides
            // ignore the effect they are given.
            Library::CEffect effect;
            CGeometryObject first(Root::CString("first"));
            CGeometryObject second(Root::CString("second"));
            std::vector<Root::CBaseObject*> instances{&first, &second};

            Renderer::CVertexBufferSettings lines;
            lines.m_ePrimitiveType = C3DTypes::PtLineStrip;
            lines.m_fLineWidth = 3.0f;
            Renderer::CVertexBufferRenderData fixed;
            fixed.m_pSettings = &lines;
            // Blending starts off, so finding it on after the draw proves that drawing smooth
            // lines turned it on.
            Renderer().SetState(Renderer::RsBlend, false);
            // Fixed data is a single piece, so it is drawn once and only the first of the two
            // instances gets its uniforms. No "shader" entry is expected: RenderGeometryData
            // leaves binding the shader to its caller.
            recorder.RenderGeometryData(&fixed, &effect, &instances);
            EXPECT_EQ(recorder.m_vecCalls,
                      (std::vector<std::string>{"transformation", "uniforms:first", "streams:fixed", "draw"}));
            EXPECT_TRUE(State<bool>(Renderer::RsLineSmooth));
            EXPECT_FLOAT_EQ(State<float>(Renderer::RsLineWidth), 3.0f);
            EXPECT_TRUE(State<bool>(Renderer::RsBlend));  // left on for what follows

            // Three pieces and two objects: the third piece is drawn without per-object uniforms.
            Renderer::CFlexibleVertexBufferRenderData pieces[3];
            for (Renderer::CFlexibleVertexBufferRenderData& piece : pieces)
                piece.m_pSettings = &lines;
            // The draw follows m_pNext from piece to piece. The transformation is applied once for
            // the whole chain, while streams and draw repeat for each piece, and piece i takes its
            // uniforms from instance i as long as there is one.
            pieces[0].m_pNext = &pieces[1];
            pieces[1].m_pNext = &pieces[2];
            recorder.m_pExpectedFirst = &pieces[0];
            recorder.m_vecCalls.clear();
            recorder.RenderGeometryData(&pieces[0], &effect, &instances);
            EXPECT_EQ(recorder.m_vecCalls,
                      (std::vector<std::string>{"transformation", "uniforms:first", "streams:first", "draw",
                                                "uniforms:second", "streams:next", "draw", "streams:next", "draw"}));
            recorder.m_vecCalls.clear();
            // Without an effect no uniforms are bound, even though instances are passed. Starting
            // at the last piece gives exactly one draw, logged as "next" because it is not the
            // expected head.
            recorder.RenderGeometryData(&pieces[2], nullptr, &instances);
            EXPECT_EQ(recorder.m_vecCalls, (std::vector<std::string>{"transformation", "streams:next", "draw"}));
        });
}

TEST_F(GLObjectRenderer, DirectDrawsOfRawArrays)
{
    OnEngine(
        [&]
        {
            CRecordingPlatform recorder;
            const Library::Point3 points[3] = {Library::Point3(0, 0, 0), Library::Point3(1, 0, 0),
                                               Library::Point3(0, 1, 0)};
            // Switched off first, so that finding it on afterwards shows that drawing points sets
            // it.
            Renderer().SetState(Renderer::RsPointSmooth, false);
            recorder.Render(C3DTypes::PtPoints, points, 3, nullptr, 0);  // with the effect bound at the moment
            EXPECT_EQ(recorder.m_vecCalls, (std::vector<std::string>{"transformation", "streams:fixed", "draw"}));
            EXPECT_TRUE(State<bool>(Renderer::RsPointSmooth));
            EXPECT_FLOAT_EQ(State<float>(Renderer::RsPointSize), 1.0f);

            // The indexed draw binds its effect first, and draws nothing when it cannot.
            const uint16_t indices[3] = {0, 1, 2};
            Library::ResPtr<Library::CEffect> none;
            recorder.m_vecCalls.clear();
            // The log stays completely empty, without even a transformation entry, so the failed
            // bind ends the call before any other step.
            recorder.Render(C3DTypes::PtTriangles, points, indices, 3, none);
            EXPECT_TRUE(recorder.m_vecCalls.empty());
        });
}

TEST_F(GLObjectRenderer, ObjectsThatCannotBeDrawnAreSkipped)
{
    OnEngine(
        [&]
        {
            Renderer::CCamera camera;
            Library::ResPtr<Library::CEffect> none;
            // This static serves as the probe: the static Render sets it once an object has
            // something to draw, so a null left here means that the object was turned away
            // earlier.
            Library::CShader::ms_pObject = nullptr;
            CGeometryObject bare;  // no vertex buffer: no render data
            Renderer::CGeometryObjectRenderer::Render(&camera, &bare, none);
            EXPECT_EQ(Library::CShader::ms_pObject, nullptr);

            CGeometryObject object;
            // Called for its side effect: it gives the vertex buffer a vertex stream, without
            // which this object would be skipped just like the bare one.
            object.GetVertexBuffer()->GetVerticesStreamSafe(false, false, 0);
            Renderer::CGeometryObjectRenderer::Render(&camera, &object, none);  // no effect: nothing drawn
            // Object and camera are published before the missing effect stops the draw, so both
            // pointers are set even though nothing is drawn.
            EXPECT_EQ(Library::CShader::ms_pObject, &object);
            EXPECT_EQ(Library::CShader::ms_pCamera, &camera);
            // Both statics point to locals of this lambda and would dangle once it returns.
            Library::CShader::ms_pObject = nullptr;
            Library::CShader::ms_pCamera = nullptr;
        });
}

TEST_F(GLObjectRenderer, FactoriesMakeTheShaderBackEndsKinds)
{
    OnEngine(
        [&]
        {
            CGeometryObject object;
            // The caller owns what the factory returns, hence the unique_ptr.
            const std::unique_ptr<Renderer::CGeometryObjectRenderer> renderer(
                Renderer::CGeometryObjectRendererFactory::Create(&object));
            // The factory returns the base type, and the cast gives null for any other kind of
            // renderer. It is asserted because the next line dereferences the result.
            ASSERT_NE(dynamic_cast<Renderer::CGeometryObjectRendererGL2*>(renderer.get()), nullptr);
            EXPECT_EQ(renderer->GetObject(), &object);
            EXPECT_EQ(Renderer::CPlatformObjectRenderer::ms_pSelf->GetClassInfo()->GetClassName(),
                      Root::CString("Renderer::CPlatformObjectRendererGL2"));
        });
}
}  // namespace
