/*
 * Translates the engine's render states into GL calls, with one SetStateInternal overload for each
 * value type. On/off states go through the Capability table to glEnable or glDisable, and the
 * others have a call of their own. Stencil settings arrive one at a time while GL takes them in
 * groups, so they are kept in members and sent again together on each change. The scissor
 * rectangle also depends on the size of the current render target.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL.h"

#include "Renderer/Source/3D/Rendering/OpenGL/GLTables.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"

#include "Root/Source/Log/Log.h"

namespace Renderer
{
namespace
{
// The device state each enable state switches; 0 for a state that is no switch. Alpha test and smoothing belong
// to the fixed-function pipeline, whose names an OpenGL ES 2 and 3 context does not have.
GLenum Capability(int id)
{
    switch (id)
    {
    case RsBlend:
        return GL_BLEND;
    case RsAlphaTest:
        return 0x0BC0;  // GL_ALPHA_TEST
    case RsDepthTest:
        return GL_DEPTH_TEST;
    case RsCullFace:
        return GL_CULL_FACE;
    case RsLineSmooth:
        return 0x0B20;  // GL_LINE_SMOOTH
    case RsPointSmooth:
        return 0x0B10;  // GL_POINT_SMOOTH
    case RsDither:
        return GL_DITHER;
    case RsMultisample:
        return 0x809D;  // GL_MULTISAMPLE
    case RsStencilTest:
        return GL_STENCIL_TEST;
    case RsScissorTest:
        return GL_SCISSOR_TEST;
    default:
        return 0;
    }
}

// The size of what is drawn into: the current target's, else the view's.
void TargetSize(CRendererGL& renderer, int& width, int& height)
{
    CRenderTarget* target = renderer.GetCurrentRenderTarget();
    // The view's size also serves when a target is set but cannot give its dimensions.
    if (target == nullptr || !target->GetAttachmentDimensions(width, height))
        renderer.GetCurrentViewSize(width, height);
}
}  // namespace

void CRendererGL::SetStateInternal(int id, int value)
{
    switch (id)
    {
    case RsMultisample:
        // Multisampling is left as it is when automatic sampling is on or the device lacks it.
        // Otherwise the break leads to the common enable and disable code below.
        if (ms_bAutoSampling || !m_Caps.Has(RcRBMultisample))
            return;
        break;
    case RsDepthWrite:
        CLowGL::glDepthMask(value != 0 ? GL_TRUE : GL_FALSE);
        return;
    case RsDepthFunction:
        CLowGL::glDepthFunc(GLFunction(value));
        return;
    case RsFrontFaceCCW:
        CLowGL::glFrontFace(value != 0 ? GL_CCW : GL_CW);
        return;
    case RsFlatShading:
        CLowGL::glShadeModel(value != 0 ? 0x1D00 : 0x1D01);  // GL_FLAT, GL_SMOOTH
        return;
    case RsMatrixMode:
    {
        static const GLenum kModes[] = {0x1700, 0x1701, 0x1702};  // model-view, projection, texture
        // The range check keeps value inside the three-entry table; other values are ignored.
        if (value >= 0 && value <= 2)
            CLowGL::glMatrixMode(kModes[value]);
        return;
    }
    default:
        break;
    }
    const GLenum capability = Capability(id);
    // An id without a capability ends here, so unknown states are dropped silently.
    if (capability == 0)
        return;
    if (value != 0)
        CLowGL::glEnable(capability);
    else
        CLowGL::glDisable(capability);
}

void CRendererGL::SetStateInternal(int id, unsigned value)
{
    switch (id)
    {
    case RsStencilWriteMask:
        CLowGL::glStencilMask(value);
        return;
    case RsStencilFunction:
        // Function, mask and reference share one GL call. Each case stores its own part and breaks
        // to the glStencilFunc at the end, so a new reference of 5 is sent along with the function
        // and mask set before.
        m_eStencilFunc = static_cast<int32_t>(value);
        break;
    case RsStencilFunctionMask:
        m_uiStencilFuncMask = value;
        break;
    case RsStencilReference:
        m_nStencilRef = static_cast<int32_t>(value);
        break;
    case RsStencilFail:
    case RsStencilDepthFail:
    case RsStencilPass:
        (id == RsStencilFail ? m_eStencilFailOp : id == RsStencilDepthFail ? m_eStencilDepthFailOp : m_eStencilPassOp) =
            static_cast<int32_t>(value);
        // The three operations are also set by one call, so the two that did not change are sent
        // again from their members.
        CLowGL::glStencilOp(GLOperation(m_eStencilFailOp), GLOperation(m_eStencilDepthFailOp),
                            GLOperation(m_eStencilPassOp));
        return;
    case RsCurrentColor:
    {
        const Library::Point4 colour(value);
        CLowGL::glColor4f(colour.x, colour.y, colour.z, colour.w);
        return;
    }
    case RsClearColor:
        // Red sits in the lowest byte and alpha in the highest: 0xFF0080FF gives red 1.0, green
        // 128 / 255 or about 0.5, blue 0 and alpha 1.0.
        CLowGL::glClearColor(static_cast<float>(value & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                             static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                             static_cast<float>((value >> 24) & 0xFF) / 255.0f);
        return;
    case RsColorWriteMask:
        // Bits 0 to 3 stand for red, green, blue and alpha: 15 writes all channels, and 7 leaves
        // alpha untouched.
        CLowGL::glColorMask((value & 1) != 0, (value & 2) != 0, (value & 4) != 0, (value & 8) != 0);
        return;
    default:
        return;
    }
    CLowGL::glStencilFunc(GLFunction(m_eStencilFunc), m_nStencilRef, m_uiStencilFuncMask);
}

void CRendererGL::SetStateInternal(int id, const float& value)
{
    switch (id)
    {
    case RsAlphaReference:
        // The comparison is fixed, so fragments pass when their alpha is greater than the
        // reference.
        CLowGL::glAlphaFunc(GL_GREATER, value);
        return;
    case RsLineWidth:
        CLowGL::glLineWidth(value);
        return;
    case RsPointSize:
        CLowGL::glPointSize(value);
        return;
    default:
        return;
    }
}

void CRendererGL::SetStateInternal(int id, const Library::Point2& value)
{
    if (id == RsDepthRange)
        CLowGL::glDepthRangef(value.x, value.y);
}

void CRendererGL::SetStateInternal(int id, const Library::CRect& value)
{
    if (id != RsScissorRect)
    {
        MORVA_LOG(Error) << "unknown state or wrong state type";
        return;
    }
    int width = 0;
    int height = 0;
    TargetSize(*this, width, height);
    // An all-zero rectangle means the whole target. Any other is flipped, since GL counts y from
    // the bottom edge: with height 600, left 10, top 20, right 110 and bottom 70 become x 10, y
    // 530, width 100 and height 50. The height is the one at the time of the call, so the
    // rectangle must be set again after a switch to a target of another height.
    if (value.left == 0 && value.top == 0 && value.right == 0 && value.bottom == 0)
        CLowGL::glScissor(0, 0, width, height);
    else
        CLowGL::glScissor(value.left, height - value.bottom, value.right - value.left, value.bottom - value.top);
}
}  // namespace Renderer
