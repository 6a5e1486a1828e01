/*
 * Checks how GLSL programs are built from shader files: the pieces of source given to the driver,
 * the tables read back from the linked program, and what is logged and kept when a load fails.
 * Each test writes its shader files, loads a CShader from them inside OnEngine and then inspects
 * the shader's members. The source tests also put a recorder into the global GL function table,
 * which must be made before the load whose sources it is to see.
 */
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "Support/GL/SceneRendererTest.h"
#include "Support/Log/CLogCapture.h"

#include "Root/Source/Debug/CDebug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Library::C3DTypes;
using Library::CShader;
using Library::CShaderFiles;

// Records the source lists handed to the driver, one list a stage, and passes them on.
class CSourceRecorder
{
public:
    // One recorder may live at a time: a second would save Record as the original, and Record
    // would then call itself without end.
    CSourceRecorder()
    {
        ms_pOriginal = CLowGL::ms_Functions.glShaderSource;
        // The lists are static and outlive a recorder, so those of an earlier test are dropped
        // here.
        ms_vecLists.clear();
        CLowGL::ms_Functions.glShaderSource = &Record;
    }
    // Puts the driver's function back, so that shaders loaded after the recorder's scope are no
    // longer recorded.
    ~CSourceRecorder() { CLowGL::ms_Functions.glShaderSource = ms_pOriginal; }
    CSourceRecorder(const CSourceRecorder&) = delete;
    CSourceRecorder& operator=(const CSourceRecorder&) = delete;

    const std::vector<std::vector<std::string>>& Lists() const { return ms_vecLists; }

private:
    // GL calls this through a plain function pointer, which carries no object. The method and the
    // state it uses are therefore static.
    static void GL_APIENTRY Record(GLuint shader, GLsizei count, const GLchar* const* strings, const GLint* lengths)
    {
        // Copies the texts, as the caller's pointers need not outlive the call. Each text is read
        // up to its terminating null; the lengths go to the driver but do not shorten the copy.
        ms_vecLists.emplace_back(strings, strings + count);
        ms_pOriginal(shader, count, strings, lengths);
    }
    static inline decltype(PAL::Graphics::TGLFunctions::glShaderSource) ms_pOriginal = nullptr;
    static inline std::vector<std::vector<std::string>> ms_vecLists;
};

const char* const kVertex = "attribute vec4 a_vPosition0;\nuniform mat4 hu_mPMVMatrix;\n"
                            "void main() { gl_Position = hu_mPMVMatrix * a_vPosition0; }\n";
const char* const kPixel = "void main() { gl_FragColor = vec4(1.0); }\n";

class GLShaderPrograms : public MorvaTest::SceneRendererTest
{
protected:
    // Empty precision texts leave each stage its own default: highp for the vertex stage, mediump
    // for the pixel stage.
    bool Load(CShader& shader, const char* vertex, const char* pixel, const char* defines = "",
              const char* vertexPrecision = "", const char* pixelPrecision = "")
    {
        return CShader::LoadShader(&shader, CShaderFiles(vertex, pixel, defines, vertexPrecision, pixelPrecision));
    }
};

TEST_F(GLShaderPrograms, StageSourcesInTheirOrder)
{
    OnEngine(
        [&]
        {
            // The marker line splits the file: the text above it goes ahead of the precision and
            // the defines, the text below it goes last. The marker itself reaches neither piece.
            WriteShader("marked.vsh", std::string("// before the marker\n#preprocess\n") + kVertex);
            WriteShader("plain.vsh", kVertex);
            WriteShader("plain.psh", kPixel);
            CShader shader;
            CSourceRecorder recorder;
            // The defines are one text split at the semicolons, each part becoming a #define line
            // of its own.
            ASSERT_TRUE(Load(shader, "marked.vsh", "plain.psh", "TEXTURE0;CONST_COLOR"));
            // One call a stage, the vertex stage first. A failing ASSERT leaves only the lambda,
            // but that is enough to keep the indexing below in range.
            ASSERT_EQ(recorder.Lists().size(), 2u);
            const std::vector<std::string>& vertex = recorder.Lists()[0];
            // Version, text above the marker, precision, two defines, shared functions, text below
            // the marker: 1 + 1 + 1 + 2 + 1 + 1 = 7.
            ASSERT_EQ(vertex.size(), 7u);
            EXPECT_EQ(vertex[0], "#version 100\r\n");
            EXPECT_EQ(vertex[1], "// before the marker\n");
            EXPECT_EQ(vertex[2], "precision highp float;\r\n");
            EXPECT_EQ(vertex[3], "#define TEXTURE0\r\n");
            EXPECT_EQ(vertex[4], "#define CONST_COLOR\r\n");
            EXPECT_NE(vertex[5].find("vec2 BlinnTerms("), std::string::npos);  // the shared functions
            EXPECT_EQ(vertex[6], kVertex);                                     // after the marker's line break
            const std::vector<std::string>& pixel = recorder.Lists()[1];
            EXPECT_EQ(pixel[0], "#version 100\r\n");
            // This file has no marker, so the precision follows the version directly, with no
            // empty piece between them.
            EXPECT_EQ(pixel[1], "precision mediump float;\r\nprecision mediump sampler2D;\r\n");
            EXPECT_EQ(pixel.back(), kPixel);
        });
}

TEST_F(GLShaderPrograms, PrecisionTextsReplaceTheirStagesDefaults)
{
    OnEngine(
        [&]
        {
            WriteShader("plain.vsh", kVertex);
            WriteShader("plain.psh", kPixel);
            CShader shader;
            CSourceRecorder recorder;
            // The text is given without its semicolon and line break, which the loader adds. The
            // pixel precision is left empty, so that stage keeps both of its default statements.
            ASSERT_TRUE(Load(shader, "plain.vsh", "plain.psh", "", "precision mediump float"));
            ASSERT_EQ(recorder.Lists().size(), 2u);
            EXPECT_EQ(recorder.Lists()[0][1], "precision mediump float;\r\n");
            EXPECT_EQ(recorder.Lists()[1][1], "precision mediump float;\r\nprecision mediump sampler2D;\r\n");
        });
}

TEST_F(GLShaderPrograms, UniformTableSamplersFirstArraysByTheirNames)
{
    OnEngine(
        [&]
        {
            // The shader reads every uniform, since a linker may drop unused ones from the table.
            // Reading u_vArray[3], the last element, also keeps the reported size of the array at
            // 4.
            WriteShader("table.vsh",
                        "attribute vec4 a_vPosition0;\nattribute vec2 a_vTexCoord0;\n"
                        "uniform mat4 hu_mPMVMatrix;\nuniform vec4 u_vArray[4];\nuniform vec4 u_vOne[1];\n"
                        "varying vec2 v_vTexCoord;\n"
                        "void main() { gl_Position = hu_mPMVMatrix * a_vPosition0 + u_vArray[3] + u_vOne[0];\n"
                        "v_vTexCoord = a_vTexCoord0; }\n");
            WriteShader("table.psh",
                        "uniform sampler2D u_tFirst;\nuniform sampler2D u_tSecond;\nuniform float u_fMix;\n"
                        "varying vec2 v_vTexCoord;\n"
                        "void main() { gl_FragColor = mix(texture2D(u_tFirst, v_vTexCoord),\n"
                        "texture2D(u_tSecond, v_vTexCoord), u_fMix); }\n");
            CShader shader;
            ASSERT_TRUE(Load(shader, "table.vsh", "table.psh"));
            // Two samplers, u_fMix, the matrix and the two arrays make 6: an array is one entry,
            // whatever its size.
            ASSERT_EQ(shader.m_arrUniforms.size(), 6u);
            for (int sampler : {0, 1})
                EXPECT_EQ(shader.m_arrUniforms[sampler].m_eType, C3DTypes::DtTexture2D);
            // The samplers take entries 0 and 1, so any other uniform sits at 2 or above. The
            // check also stops a negative index from being used below.
            const int array = shader.FindUniformIndex("u_vArray");
            ASSERT_GE(array, 2);
            EXPECT_EQ(shader.m_arrUniforms[array].m_nSize, 4);
            // Drivers report a one-element array as "u_vOne[0]" too: it is found by its name all the same.
            const int one = shader.FindUniformIndex("u_vOne");
            ASSERT_GE(one, 2);
            EXPECT_EQ(shader.m_arrUniforms[one].m_nSize, 1);
            const int pmv = shader.FindUniformIndex("hu_mPMVMatrix");
            ASSERT_GE(pmv, 0);
            EXPECT_EQ(shader.m_arrUniforms[pmv].m_eHandled, CShader::HuPMVMatrix);
            EXPECT_EQ(shader.m_nPMVMatrixLocation, shader.m_arrUniforms[pmv].m_nLocation);
            // The list holds indices into m_arrUniforms, not GL locations, and names only built-in
            // uniforms: the u_ ones are absent.
            EXPECT_EQ(shader.m_arrHandledUniforms, std::vector<int32_t>{pmv});

            // The table has a fixed slot for each kind of attribute, used or not. Locations go by
            // kind too: the texture coordinate is at 2 although the shader has just two
            // attributes, and an undeclared one reads -1.
            ASSERT_EQ(shader.m_arrAttributes.size(), 8u);
            EXPECT_EQ(shader.m_arrAttributes[C3DTypes::AttPosition0].m_nLocation, 0);
            EXPECT_EQ(shader.m_arrAttributes[C3DTypes::AttPosition0].m_eType, C3DTypes::DtFloatVec4);
            EXPECT_EQ(shader.m_arrAttributes[C3DTypes::AttTexCoord0].m_nLocation, 2);
            EXPECT_EQ(shader.m_arrAttributes[C3DTypes::AttNormal0].m_nLocation, -1);
        });
}

TEST_F(GLShaderPrograms, AProgramWithoutTheTransformation)
{
    OnEngine(
        [&]
        {
            WriteShader("fixed.vsh", "attribute vec4 a_vPosition0;\nvoid main() { gl_Position = a_vPosition0; }\n");
            WriteShader("plain.psh", kPixel);
            CShader shader;
            ASSERT_TRUE(Load(shader, "fixed.vsh", "plain.psh"));
            // A location of -1 tells that the program has no transformation to receive.
            EXPECT_EQ(shader.m_nPMVMatrixLocation, -1);
            EXPECT_TRUE(shader.m_arrUniforms.empty());
        });
}

TEST_F(GLShaderPrograms, FailuresAndTheirMessages)
{
    OnEngine(
        [&]
        {
            WriteShader("plain.vsh", kVertex);
            WriteShader("broken.vsh", "void main() { this is not GLSL }\n");
            WriteShader("plain.psh", kPixel);
            // Each stage compiles by itself; only linking finds that the vertex stage never writes
            // v_vMissing.
            WriteShader("varying.psh", "varying vec4 v_vMissing;\nvoid main() { gl_FragColor = v_vMissing; }\n");
            CLogCapture log;
            CShader missing;
            EXPECT_FALSE(Load(missing, "absent.vsh", "plain.psh"));
            EXPECT_TRUE(log.Lines().empty());             // a missing file says nothing
            EXPECT_NE(missing.m_pVertexShader, nullptr);  // the states made so far stay with the shader

            CShader broken;
            EXPECT_FALSE(Load(broken, "broken.vsh", "plain.psh"));
            ASSERT_GE(log.Lines().size(), 2u);
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(log.Lines()[0].rfind("E Error compiling shader ", 0), 0u) << log.Lines()[0];
            EXPECT_NE(log.Lines()[0].find("res/shaders/opengl/broken.vsh"), std::string::npos);
            // A vertex stage that does not compile ends the load before the pixel stage is
            // created.
            EXPECT_EQ(broken.m_pPixelShader, nullptr);

            log.Take();
            CShader unlinked;
            EXPECT_FALSE(Load(unlinked, "plain.vsh", "varying.psh"));
            ASSERT_FALSE(log.Lines().empty());
            const std::string last = log.Lines().back();
            EXPECT_EQ(last.rfind("E Error linking shaders ", 0), 0u) << last;
            EXPECT_NE(last.find("plain.vsh & "), std::string::npos) << last;
        });
}

TEST_F(GLShaderPrograms, WhileDebuggingAFailingStageIsReadThreeTimes)
{
    OnEngine(
        [&]
        {
            WriteShader("broken.vsh", "void main() { this is not GLSL }\n");
            WriteShader("plain.psh", kPixel);
            CLogCapture log;
            {
                // The braces end this counter before the next one is made, so each counts the
                // compiles of a single load.
                MORVA_GL_COUNTER(glCompileShader) compiles;
                CShader shader;
                EXPECT_FALSE(Load(shader, "broken.vsh", "plain.psh"));
                EXPECT_EQ(compiles.Calls(), 1);
            }
            // The switch is global and must be turned back before the test ends. The check between
            // is an EXPECT, which carries on after a failure; an ASSERT there could skip the
            // reset.
            Root::CDebug::ms_bMorvaDebug = true;
            MORVA_GL_COUNTER(glCompileShader) compiles;
            CShader shader;
            EXPECT_FALSE(Load(shader, "broken.vsh", "plain.psh"));
            Root::CDebug::ms_bMorvaDebug = false;
            // Three attempts at the vertex stage with one compile each; the pixel stage is never
            // reached.
            EXPECT_EQ(compiles.Calls(), 3);
        });
}
}  // namespace
