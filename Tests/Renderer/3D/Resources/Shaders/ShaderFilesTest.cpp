/*
 * Checks the text side of file shaders, without compiling anything: how define and precision lists
 * become source lines, how a relative name becomes a full path, and what identifies a file set.
 * CShaderFiles acts as the key, so its equality and its hash are tested together. The fixture
 * keeps a renderer alive around each test, because the defines and the shader path are taken from
 * it.
 */
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Shaders/CFileShaderManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::CShaderFiles;

// The shader back end's renderer, made by name but not initialised: its defines and shader path need no context.
class ShaderFiles : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Renderer::CRenderer::Instantiate()); }
    void TearDown() override { Renderer::CRenderer::Destroy(); }
};

// Turns the lines into standard strings, so that whole lists can be compared with the literals in
// the cases.
std::vector<std::string> Texts(const std::vector<Root::CString>& lines)
{
    std::vector<std::string> texts;
    for (const Root::CString& line : lines)
        texts.emplace_back(line.GetBuffer());
    return texts;
}

// The list is split at each ";" and nothing is trimmed: the blank after the separator in "A 1; B"
// stays, hence the two spaces before B. An empty list gives no line at all, unlike an empty item.
TEST_F(ShaderFiles, DefinesBecomeOneLineAnItem)
{
    const struct
    {
        const char* defines;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"A;B", {"#define A\r\n", "#define B\r\n"}},
        {"A;", {"#define A\r\n", "#define \r\n"}},  // a final separator gives an empty item, which GLSL refuses
        {"A 1; B", {"#define A 1\r\n", "#define  B\r\n"}},
        {"VERTEX_COLOR;TEXTURE0;TEXTURE0_ALPHA;ALPHA_TEST;CONST_COLOR",
         {"#define VERTEX_COLOR\r\n", "#define TEXTURE0\r\n", "#define TEXTURE0_ALPHA\r\n", "#define ALPHA_TEST\r\n",
          "#define CONST_COLOR\r\n"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.defines);
        EXPECT_EQ(Texts(CShaderFiles::ParseDefines(Root::CString(c.defines))), c.lines);
    }
}

// The ";" that separates the statements also ends each of them: without it the block would not compile.
TEST_F(ShaderFiles, PrecisionsAreStatementsALine)
{
    // Empty items are dropped here, so a doubled or final ";" adds nothing, unlike in the defines.
    // An item that starts with "#" is a preprocessor line and gets no ";", which would otherwise
    // become part of the macro's text.
    EXPECT_EQ(CShaderFiles::ParsePrecisions(Root::CString("")), Root::CString(""));
    EXPECT_EQ(CShaderFiles::ParsePrecisions(Root::CString("x;y")), Root::CString("x;\r\ny;\r\n"));
    EXPECT_EQ(CShaderFiles::ParsePrecisions(Root::CString("precision lowp float;;precision mediump int;")),
              Root::CString("precision lowp float;\r\nprecision mediump int;\r\n"));
    EXPECT_EQ(CShaderFiles::ParsePrecisions(Root::CString("#define P highp;precision P float")),
              Root::CString("#define P highp\r\nprecision P float;\r\n"));
}

// Backslashes in the given name become slashes. Just the end of the path is compared, since what
// comes before it depends on where the resources lie.
TEST_F(ShaderFiles, FullPathsLieInTheRenderersShaderFolder)
{
    const std::string path = CShaderFiles::BuildFullPath(Root::CFilePath("postprocess\\postprocess.vsh")).GetBuffer();
    const std::string ending = "res/shaders/opengl/postprocess/postprocess.vsh";
    // Without this guard the unsigned subtraction below would wrap for a short path and substr
    // would throw.
    ASSERT_GE(path.size(), ending.size());
    EXPECT_EQ(path.substr(path.size() - ending.size()), ending);
}

// Equality covers the file names, the defines and the precisions but not the object name. The hash
// adds up the hashes of the two file names, cut to 32 bits, so variants of one file pair collide
// and are told apart by equality. Whatever is added to the hash must also take part in equality,
// or equal keys could land in different buckets.
TEST_F(ShaderFiles, KeysCompareTheirTextsAndHashTheirFileNames)
{
    CShaderFiles named("common.vsh", "common.psh", "TEXTURE0", "", "");
    named.SetObjectName(Root::CString("a name"));
    const CShaderFiles plain("common.vsh", "common.psh", "TEXTURE0", "", "");
    EXPECT_EQ(named, plain);
    const std::hash<CShaderFiles> hash;
    EXPECT_EQ(hash(named), hash(plain));
    const CShaderFiles otherDefines("common.vsh", "common.psh", "VERTEX_COLOR", "", "");
    EXPECT_FALSE(otherDefines == plain);
    EXPECT_EQ(hash(otherDefines), hash(plain));  // the same bucket
    EXPECT_EQ(hash(plain), static_cast<uint32_t>(Root::CString("common.vsh").GetIntHash() +
                                                 Root::CString("common.psh").GetIntHash()));
    EXPECT_FALSE(CShaderFiles("common.vsh", "common.psh", "TEXTURE0", "precision lowp float", "") == plain);
}

// With no defines and no precisions, the text names just the two files.
TEST_F(ShaderFiles, LoaderKeyText)
{
    const Library::CFileShaderLoader loader(CShaderFiles("common.vsh", "common.psh", "", "", ""));
    EXPECT_EQ(loader.GetKeyStr(), Root::CString("vertex shader file: common.vsh, pixel shader file: common.psh"));
}
}  // namespace
