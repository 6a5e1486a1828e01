#include "BenchmarkGraphics.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Objects/CGeometryGroup.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

// A frame of the engine over 1,000 and 10,000 small squares of one effect (start, update, draw, copy into the view
// and read back), beside a bare replay of the same frame straight through GL: the same squares in buffers and a
// vertex array of their own, one program, a clear, a draw a square and a read-back of the picture. Both count their
// GL calls per frame: the replay's are the floor of the draws and the state changes they need (a vertex array a
// draw). Both report the share of the picture the squares cover, which is the same when they draw the same.
namespace
{
using Library::Point3;

constexpr int kSide = BenchmarkGraphics::kSide;
constexpr float kSpacing = 2.0f;

const char* const kVertex = "attribute vec4 a_vPosition;\nattribute vec4 a_vColour;\nuniform mat4 u_mMatrix;\n"
                            "varying vec4 v_vColour;\n"
                            "void main() { gl_Position = u_mMatrix * a_vPosition; v_vColour = a_vColour; }\n";
const char* const kPixel = "precision mediump float;\nvarying vec4 v_vColour;\n"
                           "void main() { gl_FragColor = v_vColour; }\n";

// The square of the object on the grid of count objects, centred on the origin: four corners, two triangles.
std::vector<Point3> Corners(int object, int count)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const float x = (static_cast<float>(object % columns) - columns / 2.0f) * kSpacing;
    const float y = (static_cast<float>(object / columns) - columns / 2.0f) * kSpacing;
    return {Point3(x - 0.5f, y - 0.5f, 0), Point3(x + 0.5f, y - 0.5f, 0), Point3(x + 0.5f, y + 0.5f, 0),
            Point3(x - 0.5f, y + 0.5f, 0)};
}
const std::vector<uint16_t> kIndices = {0, 1, 2, 0, 2, 3};
uint32_t Colour(int object)
{
    return 0xFF000000u | static_cast<uint32_t>(object * 2654435761u & 0xFFFFFFu);
}

// The share of the RGBA pixels that are not the background's colour, which is the darkest of the frame.
double CoveredShare(const std::vector<uint8_t>& pixels)
{
    size_t covered = 0;
    for (size_t k = 0; k + 3 < pixels.size(); k += 4)
        covered += pixels[k] + pixels[k + 1] + pixels[k + 2] > 3 * 0x50;
    return static_cast<double>(covered) / static_cast<double>(pixels.size() / 4);
}

// The squares' group: every object listed every frame.
class CSquaresGroup : public Renderer::CGeometryGroup
{
public:
    const Renderer::CCamera& GetCamera() const override { return m_Camera; }
    void Update(float /*frameTime*/) override
    {
        for (const std::unique_ptr<Renderer::CGeometryObject>& object : m_vecSquares)
            m_vecObjects.push_back({object.get(), {}});
    }

    Renderer::CCamera m_Camera;
    std::vector<std::unique_ptr<Renderer::CGeometryObject>> m_vecSquares;
};

// Straight down on the grid from the height at which it fills the view.
Renderer::CCamera TopDown(int count)
{
    const float half = std::ceil(std::sqrt(static_cast<float>(count))) * kSpacing / 2.0f + kSpacing;
    const float height = half / std::tan(22.5f * 3.14159265f / 180.0f);
    Renderer::CFOV fov;
    fov.Set(45.0f, Library::CSize{kSide, kSide});
    fov.SetNearFar(height * 0.5f, height * 2.0f);
    Renderer::CCamera camera;
    camera.SetFOV(fov);
    camera.SetTranslationLocal(Point3(0, 0, height));
    camera.SetRotationRad(Point3(0, 0, 0));
    camera.Update();
    return camera;
}

// A group of count squares of one effect, drawn by the engine of the benchmark's graphics on its engine thread.
struct TSquares
{
    TSquares(MorvaTest::CMemoryHostView& view, int count) : view(view)
    {
        Library::CEffectSettings settings;
        settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", "VERTEX_COLOR", "", "");
        settings.m_dwFlags = Library::CEffect::EfCullFaceDisabled;
        effect = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
            "effect.squares", settings, /*load=*/false);
        auto group = std::make_unique<CSquaresGroup>();
        group->m_Camera = TopDown(count);
        for (int k = 0; k < count; ++k)
        {
            auto object = std::make_unique<Renderer::CGeometryObject>();
            Renderer::CVertexBuffer* buffer = object->GetVertexBuffer();
            buffer->GetVerticesStreamSafe(false, false, 0)->LockArray() = Corners(k, count);
            buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
            buffer->GetColorsStreamSafe(false, false, 0)->LockArray() = std::vector<uint32_t>(4, Colour(k));
            buffer->GetColorsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
            buffer->GetIndicesStreamSafe(false, false, 0)->LockArray() = kIndices;
            buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
            object->RecomputeBounds(nullptr, 0, 0);
            object->SetProperties(Renderer::CGeometryObject::DgWorld, Renderer::CObject3D::TtCameraOnly,
                                  Renderer::CGeometryObject::VtBSphere, /*callUpdate=*/false);
            object->SetEffect(effect);
            group->m_vecSquares.push_back(std::move(object));
        }
        groups.push_back(std::move(group));
    }

    void Frame()
    {
        Renderer::CEngine& engine = *Renderer::CEngine::ms_pEngine;
        engine.StartFrame({}, nullptr);
        engine.Update(1.0f / 30.0f, groups.front()->GetCamera(), groups);
        engine.FinishFrame(nullptr);
        view.m_vecFrames.clear();
    }
    // The share of the pixels a frame's squares cover.
    double Covered()
    {
        Renderer::CEngine& engine = *Renderer::CEngine::ms_pEngine;
        engine.StartFrame({}, nullptr);
        engine.Update(1.0f / 30.0f, groups.front()->GetCamera(), groups);
        engine.FinishFrame(nullptr);
        const double covered = CoveredShare(view.m_vecFrames.back().vecPixels);
        view.m_vecFrames.clear();
        return covered;
    }

    MorvaTest::CMemoryHostView& view;
    Library::ResPtr<Library::CEffect> effect;
    std::vector<std::unique_ptr<Renderer::CGeometryGroup>> groups;
};

void BM_EngineFrame(benchmark::State& state)
{
    BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            TSquares squares(graphics.View(), static_cast<int>(state.range(0)));
            squares.Frame();  // the buffers uploaded, the effect built
            uint64_t calls = 0;
            {
                const MorvaTest::CGLCallCounter counter;
                squares.Frame();
                calls = counter.Calls();
            }
            uint32_t drawn = 0;
            for (uint32_t objects : Renderer::CEngine::ms_pEngine->m_ObjectsDrawn.m_arrCounts)
                drawn += objects;
            for (auto _ : state)
                squares.Frame();
            state.counters["gl_calls"] = static_cast<double>(calls);
            state.counters["drawn"] = drawn;
            state.counters["covered"] = squares.Covered();
        });
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

GLuint Compile(GLenum type, const char* source)
{
    const GLuint shader = CLowGL::glCreateShader(type);
    CLowGL::glShaderSource(shader, 1, &source, nullptr);
    CLowGL::glCompileShader(shader);
    return shader;
}

// The GL state the replay changes, read when it starts and put back when it ends: the renderer's cache of that
// state holds for the engine's frames again, whichever benchmark runs next.
class CSavedGLState
{
public:
    CSavedGLState()
    {
        for (size_t i = 0; i < kBindings.size(); ++i)
            CLowGL::ms_Functions.glGetIntegerv(kBindings[i], &m_bindings[i]);
        CLowGL::ms_Functions.glGetIntegerv(GL_VIEWPORT, m_viewport);
        CLowGL::ms_Functions.glGetFloatv(GL_COLOR_CLEAR_VALUE, m_clear);
        CLowGL::ms_Functions.glGetBooleanv(GL_DEPTH_WRITEMASK, &m_depthMask);
        CLowGL::ms_Functions.glGetBooleanv(GL_COLOR_WRITEMASK, m_colourMask);
        for (size_t i = 0; i < kSwitches.size(); ++i)
            m_switches[i] = CLowGL::ms_Functions.glIsEnabled(kSwitches[i]);
    }
    ~CSavedGLState()
    {
        CLowGL::glBindVertexArray(static_cast<GLuint>(m_bindings[4]));
        CLowGL::glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_bindings[0]));
        CLowGL::glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(m_bindings[1]));
        CLowGL::glUseProgram(static_cast<GLuint>(m_bindings[2]));
        CLowGL::glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(m_bindings[3]));
        CLowGL::glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
        CLowGL::glClearColor(m_clear[0], m_clear[1], m_clear[2], m_clear[3]);
        CLowGL::glDepthMask(m_depthMask);
        CLowGL::glColorMask(m_colourMask[0], m_colourMask[1], m_colourMask[2], m_colourMask[3]);
        for (size_t i = 0; i < kSwitches.size(); ++i)
            m_switches[i] ? CLowGL::glEnable(kSwitches[i]) : CLowGL::glDisable(kSwitches[i]);
    }
    CSavedGLState(const CSavedGLState&) = delete;
    CSavedGLState& operator=(const CSavedGLState&) = delete;

private:
    static constexpr std::array<GLenum, 5> kBindings = {GL_FRAMEBUFFER_BINDING, GL_RENDERBUFFER_BINDING,
                                                        GL_CURRENT_PROGRAM, GL_ARRAY_BUFFER_BINDING,
                                                        GL_VERTEX_ARRAY_BINDING};
    static constexpr std::array<GLenum, 4> kSwitches = {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND};
    std::array<GLint, kBindings.size()> m_bindings{};
    GLint m_viewport[4] = {0, 0, 0, 0};
    GLfloat m_clear[4] = {0, 0, 0, 0};
    GLboolean m_depthMask = GL_TRUE;
    GLboolean m_colourMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    std::array<GLboolean, kSwitches.size()> m_switches{};
};

// The same frame through GL alone, on buffers, a program and a target of its own, the GL state it changes put
// back when it is done.
struct TReplay
{
    explicit TReplay(int count) : camera(TopDown(count))
    {
        program = CLowGL::glCreateProgram();
        CLowGL::glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
        CLowGL::glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kPixel));
        CLowGL::glBindAttribLocation(program, 0, "a_vPosition");
        CLowGL::glBindAttribLocation(program, 1, "a_vColour");
        CLowGL::glLinkProgram(program);
        matrix = CLowGL::glGetUniformLocation(program, "u_mMatrix");
        for (int k = 0; k < count; ++k)
        {
            TSquare& square = squares.emplace_back();
            CLowGL::glGenBuffers(3, square.buffers);
            const std::vector<Point3> corners = Corners(k, count);
            const std::vector<uint32_t> colours(4, Colour(k));
            // Each square's bindings in a vertex array of its own, so that a draw needs one state change.
            CLowGL::glGenVertexArrays(1, &square.array);
            CLowGL::glBindVertexArray(square.array);
            CLowGL::glBindBuffer(GL_ARRAY_BUFFER, square.buffers[0]);
            CLowGL::glBufferData(GL_ARRAY_BUFFER, sizeof(Point3) * 4, corners.data(), GL_STATIC_DRAW);
            CLowGL::glEnableVertexAttribArray(0);
            CLowGL::glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
            CLowGL::glBindBuffer(GL_ARRAY_BUFFER, square.buffers[1]);
            CLowGL::glBufferData(GL_ARRAY_BUFFER, 16, colours.data(), GL_STATIC_DRAW);
            CLowGL::glEnableVertexAttribArray(1);
            CLowGL::glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
            CLowGL::glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, square.buffers[2]);
            CLowGL::glBufferData(GL_ELEMENT_ARRAY_BUFFER, 12, kIndices.data(), GL_STATIC_DRAW);
            CLowGL::glBindVertexArray(0);
        }
        CLowGL::glGenFramebuffers(1, &framebuffer);
        CLowGL::glGenRenderbuffers(2, renderbuffers);
        CLowGL::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        CLowGL::glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
        CLowGL::ms_Functions.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, kSide, kSide);
        CLowGL::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
        CLowGL::glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
        CLowGL::ms_Functions.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kSide, kSide);
        CLowGL::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
        pixels.resize(static_cast<size_t>(kSide) * kSide * 4);
    }
    ~TReplay()
    {
        for (TSquare& square : squares)
        {
            CLowGL::glDeleteVertexArrays(1, &square.array);
            CLowGL::glDeleteBuffers(3, square.buffers);
        }
        CLowGL::glDeleteRenderbuffers(2, renderbuffers);
        CLowGL::glDeleteFramebuffers(1, &framebuffer);
        CLowGL::glDeleteProgram(program);
    }

    void Frame()
    {
        CLowGL::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        CLowGL::glViewport(0, 0, kSide, kSide);
        CLowGL::glDisable(GL_SCISSOR_TEST);
        CLowGL::glDepthMask(GL_TRUE);
        CLowGL::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        CLowGL::glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        CLowGL::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        CLowGL::glEnable(GL_DEPTH_TEST);
        CLowGL::glDisable(GL_CULL_FACE);
        CLowGL::glDisable(GL_BLEND);
        CLowGL::glUseProgram(program);
        CLowGL::glUniformMatrix4fv(matrix, 1, GL_FALSE, camera.m_matViewProjection.m_m);
        for (const TSquare& square : squares)
        {
            CLowGL::glBindVertexArray(square.array);
            CLowGL::glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        }
        CLowGL::glBindVertexArray(0);
        CLowGL::glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    struct TSquare
    {
        GLuint buffers[3] = {0, 0, 0};  // positions, colours, indices
        GLuint array = 0;
    };
    const CSavedGLState saved;
    Renderer::CCamera camera;
    GLuint program = 0;
    GLint matrix = -1;
    std::vector<TSquare> squares;
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {0, 0};
    std::vector<uint8_t> pixels;
};

void BM_BareGLReplay(benchmark::State& state)
{
    const BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            TReplay replay(static_cast<int>(state.range(0)));
            replay.Frame();
            uint64_t calls = 0;
            {
                const MorvaTest::CGLCallCounter counter;
                replay.Frame();
                calls = counter.Calls();
            }
            for (auto _ : state)
                replay.Frame();
            state.counters["gl_calls"] = static_cast<double>(calls);
            state.counters["covered"] = CoveredShare(replay.pixels);
        });
}
BENCHMARK(BM_BareGLReplay)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace
