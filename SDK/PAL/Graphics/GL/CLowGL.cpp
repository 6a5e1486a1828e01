/*
 * Keeps the process's one drawing context and the state around it. The first GlCreateView makes
 * the context, fills ms_Functions, then runs detection and the initial states; later views only
 * get a handle that points to their host view. Drawing reaches a host view by
 * glRenderbufferPresent, which reads the pixels back, turns them upright and passes them on.
 * GlDestroy drops the context and its entry points, so GL calls need another GlCreateView after
 * it.
 */
#include "PAL/Graphics/GL/CLowGL.h"

#include "PAL/Graphics/GL/Internal/EglContext.h"
#include "PAL/System/CLowSystem.h"

#include <atomic>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using PAL::Graphics::HBITMAPGL;
using PAL::Graphics::IHostView;

uint32_t CLowGL::m_dwCurrentFrame = 0;
bool CLowGL::m_bFrameUpdate = false;
bool CLowGL::m_bEngineUpdate = false;
const char* CLowGL::m_lpszVendor = nullptr;
const char* CLowGL::m_lpszRenderer = nullptr;
const char* CLowGL::m_lpszVersion = nullptr;
std::string CLowGL::m_lpszExtensions;
const char* CLowGL::m_lpszPlatformExtensions = nullptr;
// Stays -1 until ParseVersion finds a number, so version comparisons against real versions fail
// before detection.
int32_t CLowGL::m_iVersionMajor = -1;
int32_t CLowGL::m_iVersionMinor = -1;
uint32_t CLowGL::m_dwRendererCaps = 0;
bool CLowGL::m_bCoreProfile = false;
std::vector<int32_t> CLowGL::m_arrBinaryShaderFormats;
int32_t CLowGL::m_nMaxTextureSize = 0;
int32_t CLowGL::m_nMaxTextureUnits = 0;
int32_t CLowGL::m_nMaxRenderbufferSize = 0;
int32_t CLowGL::m_nMaxRenderbufferSamples = 0;
float CLowGL::m_fLineWidthRange[2] = {-1.0f, -1.0f};
float CLowGL::m_fPointSizeRange[2] = {-1.0f, -1.0f};
float CLowGL::m_fAALineWidthRange[2] = {-1.0f, -1.0f};
float CLowGL::m_fAAPointSizeRange[2] = {-1.0f, -1.0f};
int32_t CLowGL::m_eWindowColorFormat = -1;
int32_t CLowGL::m_eWindowDepthFormat = -1;
int32_t CLowGL::m_nWindowMultiSamplingLevel = 0;
int32_t CLowGL::m_nWindowMaxMultiSamplingLevel = 0;
bool CLowGL::m_bInitialized = false;
bool CLowGL::m_bGL2 = false;
bool CLowGL::m_bD3D = false;
bool CLowGL::m_bSoftwareRenderer = false;
PAL::Graphics::TGLFunctions CLowGL::ms_Functions;

namespace
{
PAL::Graphics::Internal::CEglContext& Context()
{
    // Built at the first call, so its construction does not depend on the order in which static
    // objects of different source files start.
    static PAL::Graphics::Internal::CEglContext s_context;
    return s_context;
}

// The application's size, as start-up and the host gave it; -1 by -1 until known.
std::atomic<int> g_appWidth{-1};
std::atomic<int> g_appHeight{-1};
}  // namespace

void CLowGL::GrxInitialize(const char* fontsFolder, int appWidth, int appHeight)
{
    if (fontsFolder != nullptr && *fontsFolder != 0)
        CLowFont::FontInitialize(fontsFolder);
    GrxSetAppSize(appWidth, appHeight);
}

void CLowGL::GrxDeinitialize()
{
    CLowFont::FontDeinitialize();
}

void CLowGL::GrxGetAppSize(int* width, int* height)
{
    if (width != nullptr)
        *width = g_appWidth;
    if (height != nullptr)
        *height = g_appHeight;
}

void CLowGL::GrxSetAppSize(int width, int height)
{
    g_appWidth = width;
    g_appHeight = height;
}

bool CLowGL::GlLoadLibrary(const char* name, const char* /*path*/)
{
    return name != nullptr && (std::strcmp(name, "libGLESv2.dll") == 0 || std::strcmp(name, "libGLES_CM.dll") == 0);
}

void CLowGL::GlDestroy()
{
    Context().Release();
    // Back to null pointers: AssertGL tests for this state and returns, while the forwarding gl
    // methods call through the pointer without a test.
    ms_Functions = PAL::Graphics::TGLFunctions();
    m_bInitialized = false;
}

HBITMAPGL CLowGL::GlCreateView(IHostView* hostView, int /*samples*/, int colorFormat, int depthFormat,
                               int /*configIndex*/, bool /*defaultDisplay*/)
{
    if (hostView == nullptr)
        return nullptr;
    // The sample count asked for is not used, so both levels stay 0; the two formats are only
    // recorded, even when no context can be made below.
    m_nWindowMaxMultiSamplingLevel = 0;
    m_nWindowMultiSamplingLevel = 0;
    m_eWindowColorFormat = colorFormat;
    m_eWindowDepthFormat = depthFormat;
    if (!Context().IsCreated())
    {
        // Nothing has been created at this point, so a call made later, in the foreground, can
        // still make the context.
        if (CLowSystem::SysGetRunningBackground())
        {
            CLowSystem::SysDbg("Cannot create EGL context - Application in background!");
            return nullptr;
        }
        std::string error;
        if (!Context().Create(error))
        {
            CLowSystem::SysDbg("Failed to create EGL context: %s", error.c_str());
            return nullptr;
        }
        // The entry points must come first: GlDetectCapabilities and GlInitStates make their GL
        // calls through ms_Functions.
        Context().LoadFunctions(ms_Functions);
        m_lpszPlatformExtensions = Context().GetExtensions();
        m_bInitialized = true;
        GlDetectCapabilities();
        GlInitStates();
    }
    // The caller owns the handle and ends it with GlDeleteView. The host view is only pointed to,
    // so it has to outlive the handle's use.
    auto* view = new PAL::Graphics::HBITMAPGL__;
    view->pHostView = hostView;
    hostView->GetPixelSize(view->nWidth, view->nHeight);
    return view;
}

bool CLowGL::GlIsContextCurrent()
{
    return Context().IsCurrent();
}

void CLowGL::GlDeleteView(HBITMAPGL view)
{
    // A null handle is allowed, as delete ignores it. The host view and the shared context stay.
    delete view;
}

void CLowGL::GlSetViewSize(HBITMAPGL view, int width, int height)
{
    if (view == nullptr)
        return;
    // Changes the handle's copy only; GlGetViewSize asks the host view and does not read these
    // fields.
    view->nWidth = width;
    view->nHeight = height;
}

void CLowGL::GlGetViewSize(HBITMAPGL view, int& width, int& height)
{
    // Width and height keep the caller's values here, so they should be set before the call.
    if (view == nullptr || view->pHostView == nullptr)
        return;
    view->pHostView->GetPixelSize(width, height);
}

IHostView* CLowGL::GlGetNativeView(HBITMAPGL view)
{
    return view != nullptr ? view->pHostView : nullptr;
}

void CLowGL::glRenderbufferStorage(GLenum target, GLenum internalFormat, int width, int height, IHostView* hostView)
{
    if (hostView != nullptr)
    {
        // The view's picture in 8-bit channels where the context has them.
        hostView->GetPixelSize(width, height);
        // RGBA8 is a core render buffer format from OpenGL ES 3 on; an ES 2 context needs the
        // extension, and without it gets four bits per channel.
        const bool eightBits = m_iVersionMajor >= 3 || IsExtensionSupported("GL_OES_rgb8_rgba8");
        internalFormat = eightBits ? GL_RGBA8_OES : GL_RGBA4;
    }
    ms_Functions.glRenderbufferStorage(target, internalFormat, width, height);
}

void CLowGL::glRenderbufferPresent(IHostView* hostView)
{
    if (hostView == nullptr)
        return;
    // Zero to begin with, because a failing GL query leaves its output alone; the check below then
    // ends the call.
    GLint width = 0;
    GLint height = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
    if (width <= 0 || height <= 0)
        return;
    // Widened before multiplying, so the byte count is not computed in int. A 1920 by 1080 picture
    // has 7680 bytes a row and 8294400 in all.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const auto rows = static_cast<size_t>(height);
    PAL::Graphics::TPresentedImage image;
    image.nWidth = width;
    image.nHeight = height;
    image.vecPixels.resize(rowBytes * rows);
    // Four-byte pixels make every row a multiple of 4, so this alignment adds no padding and
    // glReadPixels fills exactly rowBytes * rows bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.vecPixels.data());
    // GL's rows run bottom up, the view's top down: turned in place, by whole rows (a swap of ranges is a call per
    // byte where the engine is compiled unoptimised).
    std::vector<uint8_t> row(rowBytes);
    // Stops at half the height, or the rows would be swapped back. With 5 rows, 0 changes with 4
    // and 1 with 3, and row 2 stays.
    for (size_t top = 0; top < rows / 2; ++top)
    {
        uint8_t* upper = image.vecPixels.data() + top * rowBytes;
        uint8_t* lower = image.vecPixels.data() + (rows - 1 - top) * rowBytes;
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
    hostView->Present(std::move(image));
}

void CLowGL::GlF2X(int* fixed, const float* values, int count)
{
    // On a context with floating-point entry points the output array is left untouched, so the
    // caller must pass on its floats there.
    if ((m_dwRendererCaps & CapFloatingPoints) != 0 || count < 1)
        return;
    // The fraction beyond 16 bits is cut off toward zero: 1.5 becomes 98304. Values must lie
    // within -32768 and just under 32768 for the result to fit an int.
    for (int i = 0; i < count; ++i)
        fixed[i] = static_cast<int>(values[i] * 65536.0f);
}

void CLowGL::AssertGL()
{
    static const char* const kNames[] = {"GL_INVALID_ENUM",      "GL_INVALID_VALUE",  "GL_INVALID_OPERATION",
                                         "GL_STACK_OVERFLOW",    "GL_STACK_UNDERFLOW", "GL_OUT_OF_MEMORY",
                                         "GL_INVALID_FRAMEBUFFER_OPERATION"};
    // Null before the first context and after GlDestroy, when there is no error state to ask for.
    if (ms_Functions.glGetError == nullptr)
        return;
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return;
    // The error codes from 0x500 to 0x506 are consecutive, so the offset picks the name: 0x502
    // gives index 2, GL_INVALID_OPERATION. The table must keep that order.
    const char* name = error >= 0x500 && error <= 0x506 ? kNames[error - 0x500] : "(unknown)";
    CLowSystem::SysDbg("AssertGL: %s (0x%x)\n", name, error);
}
