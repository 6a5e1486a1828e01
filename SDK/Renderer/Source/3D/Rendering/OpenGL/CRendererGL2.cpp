/*
 * Avoids redundant GL calls by comparing each requested program or texture name with the one
 * recorded as bound, in m_uiProgram and m_arrBoundTextures. Those records must follow every bind
 * and delete, since GL can hand out a freed name again and a stale record would suppress a bind
 * that is needed. Matrices are copied and flagged here without any GL call. Render states pass
 * through filters that forward a fixed set of ids to CRendererGL and drop the rest. CRendererGL's
 * own texture code also reaches BindTexture here, through the virtual call.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL2.h"

#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Renderer
{
Root::CString CRendererGL2::ms_strShaderPath("shaders\\opengl");
// Both debug settings are plain statics, registered as external members at the end of the file and
// read through GetDebugSettings.
int32_t CRendererGL2::ms_nForcedEGLConfigIndex = -1;
bool CRendererGL2::ms_bDefaultDisplay = false;

CRendererGL2::CRendererGL2()
{
    m_Caps.m_bShaders = true;
}

void CRendererGL2::GetDebugSettings(int& configIndex, bool& defaultDisplay) const
{
    configIndex = ms_nForcedEGLConfigIndex;
    defaultDisplay = ms_bDefaultDisplay;
}

bool CRendererGL2::CreateShader(Library::CShaderState** state, const void* /*source*/, int size,
                                Library::CShaders::EType type)
{
    CLowGL::GlSetGlView();
    auto* shader = new CShaderStateGL2(size, type);
    *state = shader;
    switch (type)
    {
    case Library::CShaders::StVertex:
        // The GL object is created empty. The source argument is ignored, so nothing is compiled
        // here.
        shader->m_uiName = CLowGL::glCreateShader(GL_VERTEX_SHADER);
        break;
    case Library::CShaders::StPixel:
        shader->m_uiName = CLowGL::glCreateShader(GL_FRAGMENT_SHADER);
        break;
    case Library::CShaders::StProgram:
        shader->m_uiName = CLowGL::glCreateProgram();
        break;
    }
    return true;
}

bool CRendererGL2::BindShader(const Library::CShaderState* state)
{
    // Every shader state is one of CreateShader's: no cast to check on each draw.
    const GLuint name = state != nullptr ? static_cast<const CShaderStateGL2*>(state)->m_uiName : 0;
    // The return value tells the caller whether the program changed. Null stands for program 0.
    // m_uiProgram starts as kNoProgram, which matches no bound name, so the first call reaches GL
    // even for null.
    if (name == m_uiProgram)
        return false;
    CLowGL::glUseProgram(name);
    m_uiProgram = name;
    return true;
}

void CRendererGL2::DeleteShader(Library::CShaderState** state)
{
    CLowGL::GlSetGlView();
    if (state == nullptr || *state == nullptr)
        return;
    const GLuint name = NameOf(*state);
    if ((*state)->m_nType == Library::CShaders::StProgram)
    {
        // GL puts off deleting a program that is in use, so it is released first. Resetting the
        // record to kNoProgram, not 0, makes the next BindShader call GL whatever it is given,
        // including a new program that got the same name.
        if (name == m_uiProgram)
        {
            CLowGL::glUseProgram(0);
            m_uiProgram = kNoProgram;
        }
        CLowGL::glDeleteProgram(name);
    }
    else
    {
        CLowGL::glDeleteShader(name);
    }
    delete *state;
    *state = nullptr;
}

void CRendererGL2::BindTexture(const Library::CTextureState* state, unsigned unit)
{
    // The unit becomes active before the early returns, so callers can rely on it for the GL calls
    // that follow, even when the texture was already bound there. Unlike the base version, a null
    // state really binds texture 0.
    SetActiveTextureUnit(unit);
    if (unit >= kTextureUnits)
        return;
    const GLuint name = NameOf(state);
    if (m_arrBoundTextures[unit] == name)
        return;
    CLowGL::glBindTexture(GL_TEXTURE_2D, name);
    m_arrBoundTextures[unit] = name;
}

void CRendererGL2::DeleteTexture(Library::CTextureState** state)
{
    CLowGL::GlSetGlView();
    if (state == nullptr || *state == nullptr)
        return;
    const GLuint name = NameOf(*state);
    // A deleted name stays bound in GL's own state only; the records forget it without a call.
    for (GLuint& bound : m_arrBoundTextures)
        if (bound == name)
            bound = 0;
    if (m_bCollectResources)
    {
        m_arrCollectedStates.push_back(*state);
        return;
    }
    CLowGL::glDeleteTextures(1, &name);
    delete *state;
    *state = nullptr;
}

void CRendererGL2::SetProjectionMatrix(const Library::Matrix4* matrix)
{
    // Null means identity: the flag is set and the stored matrix keeps its old value, so readers
    // must check the flag first. The other two matrix setters follow the same rule.
    m_bProjectionIdentity = matrix == nullptr;
    if (matrix != nullptr)
        m_matProjection = *matrix;
}

void CRendererGL2::SetModelViewMatrix(const Library::Matrix4* matrix)
{
    m_bModelViewIdentity = matrix == nullptr;
    if (matrix != nullptr)
        m_matModelView = *matrix;
}

void CRendererGL2::SetTextureMatrix(const Library::Matrix4* matrix)
{
    m_bTextureIdentity = matrix == nullptr;
    if (matrix != nullptr)
        m_matTexture = *matrix;
}

Root::CString CRendererGL2::ExtendShaderDefine(const Root::CString& define) const
{
    // For example, "FOG 1" becomes "#define FOG 1" followed by a line break, so results can be
    // joined one after another.
    return Root::CString("#define ") + define + "\r\n";
}

void CRendererGL2::SetStateInternal(int id, int value)
{
    switch (id)
    {
    case RsBlend:
    case RsDepthTest:
    case RsCullFace:
    case RsDither:
    case RsMultisample:
    case RsDepthWrite:
    case RsDepthFunction:
    case RsStencilTest:
    case RsScissorTest:
    case RsFrontFaceCCW:
        CRendererGL::SetStateInternal(id, value);
        return;
    default:
        return;  // kept in the state caches for the shaders, or no state of OpenGL ES 2
    }
}

void CRendererGL2::SetStateInternal(int id, unsigned value)
{
    // The range test depends on the stencil ids being declared in one run from RsStencilWriteMask
    // to RsStencilPass. An id inserted between them would be forwarded too.
    if ((id >= RsStencilWriteMask && id <= RsStencilPass) || id == RsClearColor || id == RsColorWriteMask)
        CRendererGL::SetStateInternal(id, value);
}

void CRendererGL2::SetStateInternal(int id, const float& value)
{
    if (id == RsLineWidth)
        CRendererGL::SetStateInternal(id, value);
}

void CRendererGL2::SetDefaultStates()
{
    // The shader pipeline's attribute mirrors; the fixed-function arrays have no meaning on this context.
    ArrayStateGL2::Init();
    // The qualified call goes straight to CRenderer, so an override in CRendererGL would not run.
    CRenderer::SetDefaultStates();
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CRendererGL2, Renderer::CRendererGL)
REGISTER_STATIC_MEMBER(ms_nForcedEGLConfigIndex, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bDefaultDisplay, Root::MfExternal)
END_REGISTER_CLASS()
