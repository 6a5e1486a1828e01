#include "Support/GL/SceneRendererTest.h"
#include "Support/Log/CLogCapture.h"

#include "Renderer/Source/3D/Resources/Shaders/CFileShaderManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::CShader;
using Library::CShaderFiles;

// Every file set the engine and the map layers ask for, with the defines they use: each compiles and links at the
// OpenGL ES level of the run (3.2, or 2.0 under MESA_GLES_VERSION_OVERRIDE=2.0), with the version line and
// precision block of the prologue and the shared functions.
struct ShippedCase
{
    const char* vertex;
    const char* pixel;
    const char* defines;
    std::vector<const char*> uniforms;  // the active ones the program must report
};

const ShippedCase kShipped[] = {
    {"common.vsh", "common.psh", "", {"hu_mPMVMatrix"}},
    {"common.vsh", "common.psh", "VERTEX_COLOR", {"hu_mPMVMatrix"}},
    {"common.vsh", "common.psh", "TEXTURE0", {"u_tAmbient", "hu_mPMVMatrix"}},
    {"common.vsh", "common.psh", "TEXTURE0;CONST_COLOR", {"u_tAmbient", "hu_mPMVMatrix", "u_vColor"}},
    {"common.vsh", "common.psh", "VERTEX_COLOR;TEXTURE0;TEXTURE0_ALPHA;ALPHA_TEST;CONST_COLOR",
     {"u_tAmbient", "hu_mPMVMatrix", "u_vColor", "hu_fAlphaTestValue"}},
    {"imgui.vsh", "imgui.psh", "VERTEX_COLOR", {"u_sTexture0", "hu_mPMVMatrix"}},
    {"postprocess\\postprocess.vsh", "postprocess\\postprocess.psh", "", {"hu_sSceneTexture0"}},
    {"blinn.vsh", "blinn.psh", "", {"hu_mPMVMatrix", "hu_vCameraPosOS", "u_vAmbient", "u_vDiffuse", "u_vSpecular",
                                    "u_fShininess"}},
    {"blinn.vsh", "blinn.psh", "TEXTURE_A;TEXTURE_D;TEXTURE_S",
     {"u_tAmbient", "u_tDiffuse", "u_tSpecular", "u_vAmbient", "u_vDiffuse", "u_vSpecular", "u_fShininess"}},
};

class GLShippedShaders : public MorvaTest::SceneRendererTest
{
};

TEST_F(GLShippedShaders, CompileAndLinkAtThisLevel)
{
    OnEngine(
        [&]
        {
            CLogCapture log;
            for (const ShippedCase& c : kShipped)
            {
                SCOPED_TRACE(std::string(c.vertex) + " " + c.defines);
                const Library::ResPtr<CShader> shader(
                    Root::CDeletableBaseObjectSingleton<Library::CFileShaderManager>::ref().Add(
                        new Library::CFileShaderLoader(CShaderFiles(c.vertex, c.pixel, c.defines, "", "")), true,
                        true));
                const CShader* program = shader.Get();
                ASSERT_NE(program, nullptr) << testing::PrintToString(log.Lines());
                for (const char* uniform : c.uniforms)
                    EXPECT_GE(program->FindUniformIndex(uniform), 0) << uniform;
                EXPECT_EQ(program->GetSize(Library::CResource::MtVideoMem), 3 * 10240);
                EXPECT_EQ(program->m_ShaderFiles, CShaderFiles(c.vertex, c.pixel, c.defines, "", ""));
            }
            EXPECT_EQ(log.Lines(), std::vector<std::string>());
        });
}

// A missing file gives no shader at any request, and is compiled once until the shaders are cleared (the resources
// changed).
TEST_F(GLShippedShaders, AMissingFileGivesNoShaderAndIsTriedOnceUntilCleared)
{
    OnEngine(
        [&]
        {
            Library::CFileShaderManager& shaders =
                Root::CDeletableBaseObjectSingleton<Library::CFileShaderManager>::ref();
            const CShaderFiles missing("absent.vsh", "common.psh", "", "", "");
            MORVA_GL_COUNTER(glCreateShader) attempts;
            for (int request = 0; request < 3; ++request)
            {
                if (request == 2)
                    shaders.ClearAllHolders();
                const Library::ResPtr<Library::CResource> shader =
                    shaders.Add(new Library::CFileShaderLoader(missing), true, true);
                ASSERT_NE(shader.GetHolder(), nullptr);
                EXPECT_EQ(shader.GetHolder()->GetResource(), nullptr);
                EXPECT_EQ(attempts.Calls(), request < 2 ? 1 : 2);
            }
            EXPECT_EQ(shaders.GetHoldersNum(), 1);
        });
}
}  // namespace
