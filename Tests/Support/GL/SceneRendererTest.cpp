/*
 * Prepares a resources folder with the project's shaders, runs the graphics engine over it and
 * lets tests draw a scene into a picture. SetUp points the file system at its folders and copies
 * the shaders before the engine starts; TearDown stops the engine before it clears those names.
 * DrawOffscreen renders into a temporary target whose presented frame arrives in the memory view,
 * from where it is copied into the result.
 */
#include "Support/GL/SceneRendererTest.h"

#include "Support/Environment/BuildPaths.h"

#include "Renderer/Source/3D/Resources/CRenderBuffer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace MorvaTest
{
namespace
{
// Ends in a slash because file names are appended to it directly.
constexpr const char* kShaderFolder = "bundle/res/shaders/opengl/";
}  // namespace

void WriteShippedShaders(const ScopedMorvaRoots& roots)
{
    const std::filesystem::path shipped = SourceFolder() / "Data/resources/res/shaders/opengl";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped))
    {
        // Directories need no copy of their own, as WriteFile creates the folders above each file.
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The path relative to the shipped folder keeps subfolders: "a/b.glsl" there becomes
        // "bundle/res/shaders/opengl/a/b.glsl" in the roots.
        roots.Folder().WriteFile(kShaderFolder + std::filesystem::relative(entry.path(), shipped).generic_string(),
                                 text.str());
    }
}

void SceneRendererTest::SetUp()
{
    ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
    WriteShippedShaders(m_Roots);
    GraphicsEngineTest::SetUp();
}

void SceneRendererTest::TearDown()
{
    GraphicsEngineTest::TearDown();
    Library::Filesystem::FileInitialize("", "");
}

CPicture SceneRendererTest::DrawOffscreen(uint32_t clearColour, const std::function<void()>& draw)
{
    // The view keeps the frames of earlier drawings too, so the count before this one is needed to
    // tell whether a new frame came.
    const size_t presented = m_View.m_vecFrames.size();
    {
        // Declared before the target, the buffers are destroyed after it, so the target never
        // outlives what is attached to it. All three are gone before the frame is read.
        Renderer::CRenderBuffer colour;
        // The colour buffer is given the view, where the frame is presented; the depth buffer gets
        // none.
        colour.Create(Library::C3DTypes::PfRGBA8888, m_View.m_nWidth, m_View.m_nHeight, 0, &m_View);
        Renderer::CRenderBuffer depth;
        depth.Create(Library::C3DTypes::PfDepth16, m_View.m_nWidth, m_View.m_nHeight, 0, nullptr);
        Renderer::CRenderTarget target;
        target.Create();
        EXPECT_TRUE(target.AttachBuffer(&colour));
        EXPECT_TRUE(target.AttachBuffer(&depth));
        EXPECT_TRUE(target.IsValid());
        Renderer().SetCurrentRenderTarget(&target);
        // The empty rectangle selects the whole target as the viewport.
        Renderer().SetViewport(Library::CRect(0, 0, 0, 0));
        target.Clear(clearColour, Library::C3DTypes::BColor | Library::C3DTypes::BDepth);
        draw();
        target.Present();
        Renderer().SetCurrentRenderTarget(nullptr);
    }
    // Exactly one new frame must have come; only then is the last one in the list the result of
    // this drawing alone.
    if (m_View.m_vecFrames.size() != presented + 1)
    {
        ADD_FAILURE() << "the target presented no frame";
        return CPicture{};
    }
    const PAL::Graphics::TPresentedImage& frame = m_View.m_vecFrames.back();
    return CPicture{frame.nWidth, frame.nHeight, frame.vecPixels};
}

Renderer::CCamera SceneRendererTest::Camera(const Library::Point3& eye, const Library::Point3& rotation) const
{
    Renderer::CCamera camera;
    Renderer::CFOV fov;
    // The view's size goes in with the angle, so the picture's proportions follow the view.
    fov.Set(45.0f, Library::CSize{m_View.m_nWidth, m_View.m_nHeight});
    fov.SetNearFar(1.0f, 200.0f);
    camera.SetFOV(fov);
    camera.SetTranslationLocal(eye);
    camera.SetRotationRad(rotation);
    camera.Update();
    return camera;
}

Library::ResPtr<Library::CEffect> SceneRendererTest::Effect(const char* name, const char* vertex, const char* pixel,
                                                            const char* defines,
                                                            std::vector<Library::CUniformValue> uniforms,
                                                            uint32_t flags)
{
    Library::CEffectSettings settings;
    settings.m_shaderFiles = Library::CShaderFiles(vertex, pixel, defines, "", "");
    settings.m_dwFlags = flags;
    settings.m_vecUniformValues = std::move(uniforms);
    return Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        name, settings, /*load=*/false);
}

// A name that the project's shaders already use replaces that file in the test's roots, not in the
// source folder.
void SceneRendererTest::WriteShader(const std::string& name, const std::string& text) const
{
    m_Roots.Folder().WriteFile(kShaderFolder + name, text);
}

void SceneRendererTest::WriteBundleFile(const std::string& name, const std::string& text) const
{
    m_Roots.Folder().WriteFile("bundle/" + name, text);
}
}  // namespace MorvaTest
