/*
 * Draws a textured rectangle with a small shader program of its own. The constructor gets three
 * shader states from the renderer, then compiles and links them with direct GL calls, and the
 * drawer counts as ready only when all of that succeeded. Draw turns pixel edges into clip
 * coordinates, hands positions and texture coordinates to the array state and draws a four-vertex
 * strip. It does not look at the ready flag itself, so callers ask IsReady first.
 */
#include "Support/GL/QuadDrawer.h"

#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include <vector>

namespace MorvaTest
{
namespace
{
const char* const kVertexSource = "#version 100\n"
                                  "attribute vec3 a_vPosition0;\n"
                                  "attribute vec2 a_vTexCoord0;\n"
                                  "varying vec2 v_uv;\n"
                                  "void main() { v_uv = a_vTexCoord0; gl_Position = vec4(a_vPosition0, 1.0); }\n";
// GLSL ES gives floats no default precision in a fragment shader, so v_uv would not compile
// without the precision line.
const char* const kPixelSource = "#version 100\n"
                                 "precision mediump float;\n"
                                 "uniform sampler2D u_texture;\n"
                                 "varying vec2 v_uv;\n"
                                 "void main() { gl_FragColor = texture2D(u_texture, v_uv); }\n";

GLuint NameOf(const Library::CShaderState* state)
{
    return Renderer::NameOf(state);
}

bool Compile(const Library::CShaderState* state, const char* source)
{
    const GLuint shader = NameOf(state);
    CLowGL::glShaderSource(shader, 1, &source, nullptr);
    CLowGL::glCompileShader(shader);
    GLint compiled = GL_FALSE;
    CLowGL::glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled == GL_TRUE;
}
}  // namespace

CQuadDrawer::CQuadDrawer(Renderer::CRenderer& renderer) : m_Renderer(renderer)
{
    renderer.CreateShader(&m_pVertex, kVertexSource, 0, Library::CShaders::StVertex);
    renderer.CreateShader(&m_pPixel, kPixelSource, 0, Library::CShaders::StPixel);
    renderer.CreateShader(&m_pProgram, nullptr, 0, Library::CShaders::StProgram);
    // After a failed compile the drawer stays not ready, and the destructor still hands back all
    // three states.
    if (!Compile(m_pVertex, kVertexSource) || !Compile(m_pPixel, kPixelSource))
        return;
    const GLuint program = NameOf(m_pProgram);
    CLowGL::glAttachShader(program, NameOf(m_pVertex));
    CLowGL::glAttachShader(program, NameOf(m_pPixel));
    // Attribute locations take effect at linking, so they are bound before glLinkProgram. The
    // names come from the array state's own table, which ties each index to the same attribute
    // there and here; GL accepts names that the program does not use.
    for (GLuint attribute = 0; attribute < Library::C3DTypes::kAttributeCount; ++attribute)
        CLowGL::glBindAttribLocation(program, attribute,
                                     Renderer::TArrayStateGL2::TAttributeName::ms_arrAttributeNames[attribute]);
    CLowGL::glLinkProgram(program);
    GLint linked = GL_FALSE;
    CLowGL::glGetProgramiv(program, GL_LINK_STATUS, &linked);
    m_bReady = linked == GL_TRUE;
}

CQuadDrawer::~CQuadDrawer()
{
    m_Renderer.DeleteShader(&m_pProgram);
    m_Renderer.DeleteShader(&m_pVertex);
    m_Renderer.DeleteShader(&m_pPixel);
}

void CQuadDrawer::Draw(const Library::CTexture& texture, const std::array<int, 4>& rect, int targetWidth,
                       int targetHeight)
{
    // For a target 64 wide, x = 0 gives -1, x = 32 gives 0 and x = 64 gives 1.
    const auto toX = [targetWidth](int x) { return 2.0f * static_cast<float>(x) / static_cast<float>(targetWidth) - 1.0f; };
    // Pixel rows count downwards but clip space points up, hence the flip: for a height of 64, y =
    // 0 gives 1 and y = 64 gives -1.
    const auto toY = [targetHeight](int y) {
        return 1.0f - 2.0f * static_cast<float>(y) / static_cast<float>(targetHeight);
    };
    // A strip from the top-left corner; the texture's first row is its bottom (texture coordinate 0), as GL has it.
    const float positions[] = {toX(rect[0]), toY(rect[1]), 0, toX(rect[0]), toY(rect[3]), 0,
                               toX(rect[2]), toY(rect[1]), 0, toX(rect[2]), toY(rect[3]), 0};
    // In the order of the positions: top-left, bottom-left, top-right, bottom-right.
    const float coordinates[] = {0, 1, 0, 0, 1, 1, 1, 0};
    static const std::vector<Renderer::StreamComponent> kPosition{{Renderer::StreamComponent::UsPosition0}};
    static const std::vector<Renderer::StreamComponent> kCoordinate{
        {Renderer::StreamComponent::UsTexCoord0, Library::C3DTypes::DtFloatVec2}};
    Renderer::CVertexStreamRenderData positionData{nullptr, 4, positions, 0, 12, &kPosition};
    Renderer::CVertexStreamRenderData coordinateData{nullptr, 4, coordinates, 0, 8, &kCoordinate};
    m_Renderer.BindShader(m_pProgram);
    m_Renderer.BindTexture(texture.GetTextureState(), 0);
    // The sampler takes the unit the texture was bound to, 0. glUniform1i writes to the program in
    // use, so this has to follow BindShader.
    CLowGL::glUniform1i(CLowGL::glGetUniformLocation(NameOf(m_pProgram), "u_texture"), 0);
    Renderer::ArrayStateGL2::SetVertexData(&positionData);
    // The program has no colour attribute, so there is no colour stream to feed.
    Renderer::ArrayStateGL2::SetColorData(nullptr);
    Renderer::ArrayStateGL2::SetTexCoordData(&coordinateData);
    Renderer::ArrayStateGL2::DisableNonFlexibleAttrs();
    CLowGL::glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
}  // namespace MorvaTest
