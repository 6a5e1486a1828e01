/*
 * Measures what it costs to give a shader program its uniforms for 256 objects, once through the
 * engine's effect binding and once by plain GL calls. A small registered object type supplies a
 * member and a static that the effect finds by name. TBinding writes the shaders, loads the effect
 * and publishes its camera through static pointers that the shader code and renderer read. Both
 * benchmarks create it inside the call to the engine thread, so it is also destroyed there, and
 * each loop iteration counts as one frame.
 */
#include "BenchmarkGraphics.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace BenchmarkScene
{
// An object whose tint the effect reads from it.
class CTinted : public Renderer::CGeometryObject
{
    DECLARE_CLASS(BenchmarkScene::CTinted)

public:
    // Reached by the effect through its registered alias, and directly by the baseline.
    Library::Point4 m_vTint{1.0f, 0.5f, 0.25f, 1.0f};
    static float ms_fWeight;
};
float CTinted::ms_fWeight = 0.5f;
}  // namespace BenchmarkScene

// The effect settings name these values by string, as BenchmarkScene::CTinted::tint and
// BenchmarkScene::CTinted::ms_fWeight. A renamed class, alias or static must be changed there too,
// since the compiler does not check the strings.
BEGIN_REGISTER_CLASS(BenchmarkScene::CTinted, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_vTint, "tint", Root::MfSer)
REGISTER_STATIC_MEMBER(ms_fWeight, 0)
END_REGISTER_CLASS()

// The uniforms of 256 draws of one effect a frame, as the object renderer binds them (values that count as bound go
// once a frame: a skin colour; the others at every draw: the object's member, a static, three built-in values and
// the transformation), beside the baseline that sends every uniform of the program at every draw. Both on Mesa's
// context, the same program and the same GL calls per uniform.
namespace
{
using Library::CUniformValue;
using Library::Point4;

constexpr int kDraws = 256;

// The varying carries the camera position into the pixel colour. A uniform that does not affect
// the output may be dropped by the GLSL compiler, and the baseline looks up every one of them by
// name.
const char* const kVertex = "attribute vec4 a_vPosition0;\nuniform mat4 hu_mPMVMatrix;\nuniform vec3 hu_vCameraPos;\n"
                            "varying vec3 v_vToEye;\n"
                            "void main() { gl_Position = hu_mPMVMatrix * a_vPosition0;\n"
                            "v_vToEye = hu_vCameraPos - a_vPosition0.xyz; }\n";
// Multiplies all its inputs together so that each uniform stays active in the linked program.
const char* const kPixel = "uniform vec4 u_vColor;\nuniform vec4 u_vTint;\nuniform float u_fWeight;\n"
                           "uniform float hu_fFrameTime;\nvarying vec3 v_vToEye;\n"
                           "void main() { gl_FragColor = u_vColor * u_vTint * u_fWeight * fract(hu_fFrameTime) "
                           "* length(v_vToEye); }\n";

// Produces a fixed colour without reading a file; the key serves only to find the resource again.
struct CColourLoader : Library::CResourceLoader<Root::CString>
{
    explicit CColourLoader(const char* key) : CResourceLoader(Root::CString(key)) {}
    Library::CResource* Load() override { return new Library::CColor(0xFF3080E0u); }
    Root::CString GetKeyStr() const override { return m_Key; }
};

// The effect's program, a camera and the objects, made on the engine thread of the benchmark's graphics.
struct TBinding
{
    // The order matters: the shader files must exist before the effect that names them is loaded,
    // and the camera is updated before its matrices are handed out.
    explicit TBinding(const BenchmarkGraphics& graphics)
    {
        // Its shaders beside the project's, in the roots of the graphics.
        graphics.Roots().Folder().WriteFile("bundle/res/shaders/opengl/bench.vsh", kVertex);
        graphics.Roots().Folder().WriteFile("bundle/res/shaders/opengl/bench.psh", kPixel);
        // The baseline finds this resource again under the same key.
        const Library::ResPtr<Library::CResource> colour = colours.Add(new CColourLoader("roads/street"), true, true);
        CUniformValue fromColour(Root::CString("u_vColor"), colour, false);
        fromColour.m_bInterface = true;
        // The same name the baseline passes to GetFloatVec4, so both send the same colour.
        fromColour.m_strReference = Root::CString("color");
        Library::CEffectSettings settings;
        settings.m_shaderFiles = Library::CShaderFiles("bench.vsh", "bench.psh", "", "", "");
        // Lists only the u_ uniforms. The hu_ ones have no entry here because the renderer
        // supplies their values itself.
        settings.m_vecUniformValues = {
            fromColour,
            CUniformValue(Root::CString("u_vTint"), Root::CString("BenchmarkScene::CTinted::tint"), false),
            CUniformValue(Root::CString("u_fWeight"), Root::CString("BenchmarkScene::CTinted::ms_fWeight"))};
        effect = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
            "effect.bench", settings, true);
        Renderer::CFOV fov;
        fov.Set(45.0f, Library::CSize{64, 64});
        fov.SetNearFar(1.0f, 1000.0f);
        camera.SetFOV(fov);
        camera.Update();
        // The renderer is given the addresses of the camera's own matrices, so the camera must
        // stay in place while draws are made.
        Renderer::CRenderer::ms_pRenderer->SetProjectionMatrix(&camera.m_matProjection);
        Renderer::CRenderer::ms_pRenderer->SetModelViewMatrix(&camera.m_matView);
        Library::CShader::ms_pCamera = &camera;
        for (int draw = 0; draw < kDraws; ++draw)
            objects.push_back(std::make_unique<BenchmarkScene::CTinted>());
    }
    // The shaders' camera and object are the frames' again.
    ~TBinding()
    {
        // These statics outlive the binding, while the camera and the objects they point to are
        // destroyed right after this body.
        Library::CShader::ms_pCamera = nullptr;
        Library::CShader::ms_pObject = nullptr;
    }
    // A copy would hold its camera at another address than the published one, and the first
    // destructor to run would clear the statics for both.
    TBinding(const TBinding&) = delete;
    TBinding& operator=(const TBinding&) = delete;

    // Declared before the effect, so it is destroyed after the effect whose uniform value refers
    // to one of its resources.
    Library::CResourceManager<Root::CString, Library::CResource> colours;
    Library::ResPtr<Library::CEffect> effect;
    Renderer::CCamera camera;
    std::vector<std::unique_ptr<BenchmarkScene::CTinted>> objects;
};

void BM_BindUniformsPerObject(benchmark::State& state)
{
    const BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            TBinding binding(graphics);
            Renderer::CPlatformObjectRenderer& platform = *Renderer::CPlatformObjectRenderer::ms_pSelf;
            for (auto _ : state)
            {
                // Starts a new frame. Without it, a value that is bound once a frame would be sent
                // in the first iteration only; with it, the colour goes once and the tint 256
                // times per iteration.
                ++CLowGL::m_dwCurrentFrame;
                for (const auto& object : binding.objects)
                {
                    // Set before the binding calls, because values that belong to the object are
                    // read from the current one.
                    Library::CShader::ms_pObject = object.get();
                    platform.BindEffect(binding.effect);
                    platform.ApplyTransformation();
                    platform.BindUniforms(*binding.effect.Get(), object.get());
                }
            }
        });
    // An iteration covers this many draws, so its time divided by 256 is the cost of one draw.
    state.counters["draws"] = kDraws;
}
BENCHMARK(BM_BindUniformsPerObject);

// The baseline: every uniform of the program sent at every draw, its value read as the links would.
void BM_SendEveryUniformEveryDraw(benchmark::State& state)
{
    const BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            TBinding binding(graphics);
            Renderer::CRenderer& renderer = *Renderer::CRenderer::ms_pRenderer;
            const Library::CShader& shader = *binding.effect->GetShader();
            // Locations are resolved once, outside the timed loop. The index is used unchecked, so
            // each name must be an active uniform of the program.
            const auto location = [&shader](const char* name)
            { return shader.m_arrUniforms[static_cast<size_t>(shader.FindUniformIndex(name))].m_nLocation; };
            const GLint pmv = location("hu_mPMVMatrix");
            const GLint eye = location("hu_vCameraPos");
            const GLint colour = location("u_vColor");
            const GLint tint = location("u_vTint");
            const GLint weight = location("u_fWeight");
            const GLint time = location("hu_fFrameTime");
            // The cast is made once up front, so the loop pays only for reading the value.
            const auto* resource = dynamic_cast<const Library::IResourceFloatVec4*>(
                binding.colours.Find(Root::CString("roads/street")).Get());
            for (auto _ : state)
            {
                ++CLowGL::m_dwCurrentFrame;
                for (const auto& object : binding.objects)
                {
                    renderer.BindShader(shader.m_pProgram);
                    Library::Matrix4 transformation;
                    // Multiplied anew at every draw although the matrices do not change, so the
                    // product is part of the measured cost.
                    renderer.GetModelViewMatrix().Multiply(transformation, renderer.GetProjectionMatrix());
                    CLowGL::glUniformMatrix4fv(pmv, 1, GL_FALSE, transformation.m_m);
                    CLowGL::glUniform3fv(eye, 1, &binding.camera.m_vTranslation.x);
                    // Fetched by name at every draw, unlike the engine path, where the colour
                    // counts as bound for the rest of the frame.
                    const Point4 value = resource->GetFloatVec4(Root::CString("color"));
                    CLowGL::glUniform4fv(colour, 1, &value.x);
                    CLowGL::glUniform4fv(tint, 1, &object->m_vTint.x);
                    CLowGL::glUniform1f(weight, BenchmarkScene::CTinted::ms_fWeight);
                    CLowGL::glUniform1f(time, Library::CShader::ms_fFrameTime);
                }
            }
        });
    state.counters["draws"] = kDraws;
}
BENCHMARK(BM_SendEveryUniformEveryDraw);
}  // namespace
