#include "Support/GL/SceneRendererTest.h"

#include "Support/Environment/BuildPaths.h"

#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"

#include "Root/Source/FileSystem/Filesystem.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace MorvaTest
{
namespace
{
constexpr const char* kShaderFolder = "bundle/res/shaders/opengl/";
}  // namespace

void SceneRendererTest::SetUp()
{
    ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
    const std::filesystem::path shipped = SourceFolder() / "Data/resources/res/shaders/opengl";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        WriteShader(std::filesystem::relative(entry.path(), shipped).generic_string(), text.str());
    }
    ASSERT_TRUE(Renderer::CRenderer::Instantiate());
    ASSERT_TRUE(Renderer::CRenderer::ms_pRenderer->CreateView(&m_View)) << "no OpenGL ES context on this machine";
    Renderer::CPlatformObjectRenderer::Create();
    ASSERT_NE(Renderer::CPlatformObjectRenderer::ms_pSelf, nullptr);
    Renderer::CGeometryObjectRenderer::ms_pGeometryObjectRenderer = Renderer::CGeometryObjectRendererFactory::Create(nullptr);
}

void SceneRendererTest::TearDown()
{
    delete Renderer::CGeometryObjectRenderer::ms_pGeometryObjectRenderer;
    Renderer::CGeometryObjectRenderer::ms_pGeometryObjectRenderer = nullptr;
    Root::CDeletableBaseObjectSingletonBase::DeleteAll();
    Renderer::CPlatformObjectRenderer::Destroy();
    Renderer::CRenderer::Destroy();
    Library::Filesystem::FileInitialize("", "");
}

void SceneRendererTest::WriteShader(const std::string& name, const std::string& text) const
{
    m_Roots.Folder().WriteFile(kShaderFolder + name, text);
}

void SceneRendererTest::WriteBundleFile(const std::string& name, const std::string& text) const
{
    m_Roots.Folder().WriteFile("bundle/" + name, text);
}
}  // namespace MorvaTest
