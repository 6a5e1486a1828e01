#pragma once

#include "PAL/Graphics/GL/GLFunctionList.h"
#include "PAL/Graphics/GL/HostView.h"
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "PAL/GraphicsGrx/HPixmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PAL::Graphics
{
inline constexpr uint32_t kViewHandleTag = 62345678;

// One drawable host view; the one drawing context of the process is shared by every handle.
struct HBITMAPGL__
{
    uint32_t dwTag = kViewHandleTag;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    IHostView* pHostView = nullptr;  // not owned
};
using HBITMAPGL = HBITMAPGL__*;

// The entry points of the context, one pointer each (GLFunctionList.h).
struct TGLFunctions
{
#define MORVA_GL_POINTER(result, name, params, args) result(GL_APIENTRY* name) params = nullptr;
#define MORVA_GL3_POINTER(result, name, params, args, alternative) result(GL_APIENTRY* name) params = nullptr;
    MORVA_GL_FUNCTIONS(MORVA_GL_POINTER)
    MORVA_GL3_FUNCTIONS(MORVA_GL3_POINTER)
    MORVA_GL_EXTENSION_FUNCTIONS(MORVA_GL_POINTER)
    // Reached only through CLowGL::glRenderbufferStorage with its host view.
    void(GL_APIENTRY* glRenderbufferStorage)(GLenum target, GLenum internalformat, GLsizei width,
                                             GLsizei height) = nullptr;
#undef MORVA_GL_POINTER
#undef MORVA_GL3_POINTER
};
}  // namespace PAL::Graphics

// The graphics platform layer: its start and stop with the font layer and the application's size, the one OpenGL
// ES context of the process (over EGL, on a small pbuffer, made current
// on the engine thread), the view handles of the host views, detection of the context's version, capabilities and
// extensions, and every GL entry point the engine calls, under its GL name.
//
//   CLowGL::GrxInitialize("res/fonts", -1, -1);         // start-up, before any text is drawn
//   PAL::Graphics::HBITMAPGL view = CLowGL::GlCreateView(&hostView, 0, colourFormat, depthFormat, -1, false);
//   if (CLowGL::m_dwRendererCaps & CLowGL::CapFramebufferObjects) ...
//   CLowGL::glClear(GL_COLOR_BUFFER_BIT);
//   ++CLowGL::m_dwCurrentFrame;                          // the engine, once a frame has been drawn
class CLowGL
{
public:
    CLowGL() = delete;

    // Bits of m_dwRendererCaps.
    enum ECapability : uint32_t
    {
        CapFloatingPoints = 1u << 0,
        CapFixedPoints = 1u << 1,
        CapVersion10 = 1u << 2,
        CapVersion11 = 1u << 3,
        CapVersion2 = 1u << 4,
        CapVersion3 = 1u << 5,
        CapES = 1u << 6,
        CapNonPowerOf2 = 1u << 7,
        CapLimitedNonPowerOf2 = 1u << 8,
        CapVertexBuffers = 1u << 9,
        CapGenerateMipmaps = 1u << 10,
        CapS3TC = 1u << 11,
        CapDXT = 1u << 12,
        CapPVRTC = 1u << 13,
        CapATC = 1u << 14,
        CapETC = 1u << 15,
        CapFramebufferObjects = 1u << 16,
        CapDiscard = 1u << 17,
        CapInvalidate = 1u << 18,
        CapBlit = 1u << 19,
        CapMultisample = 1u << 20,
        CapDrawTexture = 1u << 21,
        CapShaderCompiler = 1u << 22,
        CapProgramBinary = 1u << 23,
        CapVertexArrays = 1u << 24,
        CapDepthTexture = 1u << 25,
        CapES2Compatibility = 1u << 26,
        CapCopyBuffer = 1u << 27,
        CapTimerQuery = 1u << 28,
    };

    // The frame counter: 0 at start, one more after every drawn frame; the resource managers' time stamp.
    static uint32_t m_dwCurrentFrame;
    static bool m_bFrameUpdate;
    static bool m_bEngineUpdate;

    // What detection found (GlDetectCapabilities); the strings are the context's own.
    static const char* m_lpszVendor;
    static const char* m_lpszRenderer;
    static const char* m_lpszVersion;
    static std::string m_lpszExtensions;
    static const char* m_lpszPlatformExtensions;  // the EGL display's extensions
    static int32_t m_iVersionMajor;
    static int32_t m_iVersionMinor;
    static uint32_t m_dwRendererCaps;
    static bool m_bCoreProfile;
    static std::vector<int32_t> m_arrBinaryShaderFormats;
    static int32_t m_nMaxTextureSize;
    static int32_t m_nMaxTextureUnits;
    static int32_t m_nMaxRenderbufferSize;
    static int32_t m_nMaxRenderbufferSamples;
    static float m_fLineWidthRange[2];
    static float m_fPointSizeRange[2];
    static float m_fAALineWidthRange[2];
    static float m_fAAPointSizeRange[2];
    static int32_t m_eWindowColorFormat;
    static int32_t m_eWindowDepthFormat;
    static int32_t m_nWindowMultiSamplingLevel;
    static int32_t m_nWindowMaxMultiSamplingLevel;
    static bool m_bInitialized;
    static bool m_bGL2;
    static bool m_bD3D;
    static bool m_bSoftwareRenderer;

    // The entry points every GL call below goes through.
    static PAL::Graphics::TGLFunctions ms_Functions;

    // Starts the font layer over the fonts folder, unless the folder is empty, and keeps the application's size
    // (-1 by -1 when it is not known).
    static void GrxInitialize(const char* fontsFolder, int appWidth, int appHeight);
    // Stops the font layer.
    static void GrxDeinitialize();
    static void GrxGetAppSize(int* width, int* height);
    static void GrxSetAppSize(int width, int height);

    // Accepts exactly "libGLESv2.dll" and "libGLES_CM.dll" (names the renderer offers in turn); loads nothing, the
    // entry points come with the context.
    static bool GlLoadLibrary(const char* name, const char* path);
    // Releases the context, its pbuffer and the display; a later view makes a new one.
    static void GlDestroy();

    // A handle for the host view; the first one makes the context (OpenGL ES 3, else 2) and runs detection and the
    // initial states. None when no context can be made. Samples, configuration index and default display are not
    // used: drawing goes into the engine's own framebuffers.
    static PAL::Graphics::HBITMAPGL GlCreateView(PAL::Graphics::IHostView* hostView, int samples, int colorFormat,
                                                 int depthFormat, int configIndex, bool defaultDisplay);
    static void GlDeleteView(PAL::Graphics::HBITMAPGL view);
    static void GlSetViewSize(PAL::Graphics::HBITMAPGL view, int width, int height);
    // The host view's pixel size, asked each time.
    static void GlGetViewSize(PAL::Graphics::HBITMAPGL view, int& width, int& height);
    static PAL::Graphics::IHostView* GlGetNativeView(PAL::Graphics::HBITMAPGL view);
    // The one context stays current on the engine thread: these have nothing to do.
    static void GlSwapBuffers(PAL::Graphics::HBITMAPGL) {}
    static void GlMakeCurrent(PAL::Graphics::HBITMAPGL) {}
    static void GlSetGlView() {}
    // Whether the context exists and is current on the calling thread: GL calls from elsewhere reach no context.
    static bool GlIsContextCurrent();

    // Storage of the bound render buffer: the host view's pixel size in an RGBA format when a host view is given,
    // else the format and size given.
    static void glRenderbufferStorage(GLenum target, GLenum internalFormat, int width, int height,
                                      PAL::Graphics::IHostView* hostView);
    // Reads the bound read framebuffer (whose colour attachment is the view's render buffer) and hands the picture
    // to the host view's present sink.
    static void glRenderbufferPresent(PAL::Graphics::IHostView* hostView);

    static void GlDetectCapabilities();
    static void GlInitStates();
    static bool IsExtensionSupported(const char* name);
    static bool IsAnyExtensionSupported(const char* a, const char* b);
    static bool IsAnyExtensionSupported(const char* a, const char* b, const char* c);
    // Whole names of a list separated by blanks; a prefix of a longer name does not match.
    static bool _IsExtensionSupported(const char* list, const char* name);
    static bool IsPlatformExtensionSupported(const char* name);
    // Version, kind and version bits from a version string, as detection reads them (also for tests).
    static void ParseVersion(const char* version);

    // Floats to 16.16 fixed point, only on a context without floating-point entry points.
    static void GlF2X(int* fixed, const float* values, int count);
    // A new RGBA buffer with power-of-two sides, transparent white, the pixmap's rows in its last rows (array delete).
    static void GlPixmapTexture(unsigned char** pixels, const PAL::Graphics::HPIXMAP__* pixmap, int& textureWidth,
                                int& textureHeight, int& x, int& y, int& width, int& height);

    // A text for a texture, in two calls. Without a buffer in info: measures the text within the limits (0: none)
    // and records the buffer geometry for it (CLowFont::SizeBuffer); false when it cannot be measured. The caller
    // then puts a buffer of info.m_nDataSize bytes into info and calls again, which draws the text into it.
    static bool GlPrepareText(CLowFont::CFontTextureInfo& info, PAL::Graphics::HFONT__* font, const std::string& text,
                              const CLowFont::CStyle& style, int maxWidth, int maxHeight);

    // "AssertGL: GL_INVALID_ENUM (0x500)" through SysDbg for a pending error.
    static void AssertGL();

#define MORVA_GL_FORWARD(result, name, params, args)                                                                   \
    static result name params { return ms_Functions.name args; }
#define MORVA_GL3_FORWARD(result, name, params, args, alternative) MORVA_GL_FORWARD(result, name, params, args)
    MORVA_GL_FUNCTIONS(MORVA_GL_FORWARD)
    MORVA_GL3_FUNCTIONS(MORVA_GL3_FORWARD)
    MORVA_GL_EXTENSION_FUNCTIONS(MORVA_GL_FORWARD)
#undef MORVA_GL_FORWARD
#undef MORVA_GL3_FORWARD

    // The fixed-function entries of OpenGL ES 1, which an OpenGL ES 2 and 3 context does not have: no effect.
    static void glAlphaFunc(GLenum, GLfloat) {}
    static void glColor4f(GLfloat, GLfloat, GLfloat, GLfloat) {}
    static void glShadeModel(GLenum) {}
    static void glMatrixMode(GLenum) {}
    static void glLoadMatrixf(const GLfloat*) {}
    static void glLoadIdentity() {}
    static void glEnableClientState(GLenum) {}
    static void glDisableClientState(GLenum) {}
    static void glVertexPointer(GLint, GLenum, GLsizei, const void*) {}
    static void glColorPointer(GLint, GLenum, GLsizei, const void*) {}
    static void glTexCoordPointer(GLint, GLenum, GLsizei, const void*) {}
    static void glTexEnvi(GLenum, GLenum, GLint) {}
    static void glTexEnvfv(GLenum, GLenum, const GLfloat*) {}
    static void glPointSize(GLfloat) {}
    // OpenGL ES has no polygon mode (nor the wireframe capability that asks for it).
    static void glPolygonMode(GLenum, GLenum) {}
};
