/*
 * Makes an OpenGL ES context current without a window, and fills the table of GL function pointers
 * for it. Create binds the API, opens a display (surfaceless first, then a device), tries a
 * version 3 and then a version 2 context, and makes it current on a small pbuffer. LoadFunctions
 * relies on the version that succeeded, so it belongs after Create. Release undoes the context and
 * surface but keeps the display, which a later Create on the same object uses again.
 */
#include "PAL/Graphics/GL/Internal/EglContext.h"

#include "PAL/Graphics/GL/TEGLConfigs.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <vector>


namespace PAL::Graphics::Internal
{
namespace
{
// The context draws into the engine's own framebuffers; the pbuffer only makes it current.
constexpr EGLint kPbufferSide = 16;
// CLowGL's pixel format values of the wished pbuffer.
constexpr int32_t kRGBA8888 = 1;
constexpr int32_t kDepth24Stencil8 = 10;

// The caller names the exact function pointer type, as EGL returns a generic one. A non-null
// result does not prove that the function is supported, so extensions are tested separately.
template <class T> T Proc(const char* name)
{
    return reinterpret_cast<T>(eglGetProcAddress(name));
}

// A null name means that an entry has no substitute; its table pointer then becomes null.
template <class T> T ProcOrNull(const char* name)
{
    return name != nullptr ? Proc<T>(name) : nullptr;
}

// Client extensions belong to EGL itself and are asked for without a display, so this works before
// any is opened. EGL returns null if it cannot list them, which counts as not supported.
bool HasClientExtension(const char* name)
{
    const char* list = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    return list != nullptr && CLowGL::_IsExtensionSupported(list, name);
}

// Gets a display that needs no window system, or EGL_NO_DISPLAY if the entry point or the
// extension is missing. The display is not initialised yet; OpenDisplay does that.
EGLDisplay SurfacelessDisplay()
{
    const auto getPlatformDisplay = Proc<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
    if (getPlatformDisplay == nullptr || !HasClientExtension("EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// Gets a display straight from a graphics device, for systems without the surfaceless platform.
// Only the first device that EGL reports is considered.
EGLDisplay DeviceDisplay()
{
    const auto getPlatformDisplay = Proc<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
    const auto queryDevices = Proc<PFNEGLQUERYDEVICESEXTPROC>("eglQueryDevicesEXT");
    if (getPlatformDisplay == nullptr || queryDevices == nullptr || !HasClientExtension("EGL_EXT_platform_device"))
        return EGL_NO_DISPLAY;
    EGLDeviceEXT device = nullptr;
    EGLint count = 0;
    // The call may succeed and still report no device, so the count is tested as well.
    if (queryDevices(1, &device, &count) != EGL_TRUE || count < 1)
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
}
}  // namespace

// Leaves m_pDisplay set to the first display that initialises; error is written only if none does.
bool CEglContext::OpenDisplay(std::string& error)
{
    // Release keeps the display, so a second Create on this object ends here with the one already
    // open.
    if (m_pDisplay != nullptr)
        return true;
    // Both candidates are fetched before the loop starts, and their order makes the surfaceless
    // display preferred. One that exists but fails to initialise gives way to the next.
    for (EGLDisplay display : {SurfacelessDisplay(), DeviceDisplay()})
    {
        if (display == EGL_NO_DISPLAY)
            continue;
        EGLint major = 0;
        EGLint minor = 0;
        if (eglInitialize(display, &major, &minor) == EGL_TRUE)
        {
            m_pDisplay = display;
            // The version goes into static members of TEGLConfigs, so it is shared by the whole
            // process and not kept per context.
            TEGLConfigs::ms_nEGLVersionMajor = major;
            TEGLConfigs::ms_nEGLVersionMinor = minor;
            m_szExtensions = eglQueryString(display, EGL_EXTENSIONS);
            return true;
        }
    }
    error = "no EGL display (neither surfaceless nor a device)";
    return false;
}

// Tries one API level, 3 or 2. The members are set only after the context exists, so a failed try
// leaves nothing behind and Create can go on to the next level.
bool CEglContext::CreateContext(int major)
{
    // Every configuration of the display, ordered by the chooser for an RGBA pbuffer of the API level.
    EGLint count = 0;
    // With a null array EGL reports just the number of configurations, which sizes the vectors
    // below.
    if (eglGetConfigs(m_pDisplay, nullptr, 0, &count) != EGL_TRUE || count < 1)
        return false;
    std::vector<EGLConfig> configs(static_cast<size_t>(count));
    eglGetConfigs(m_pDisplay, configs.data(), count, &count);
    std::vector<int32_t> handles(static_cast<size_t>(count));
    // One flat table, kAttributeCount values per configuration: attribute a of configuration i is
    // at i x kAttributeCount + a, in the order of ms_arrConfigAttrsList.
    std::vector<int32_t> values(static_cast<size_t>(count) * TEGLConfig::kAttributeCount);
    for (EGLint i = 0; i < count; ++i)
    {
        // The handles are 32-bit integers while an EGLConfig is a pointer type, so the position in
        // configs stands for it.
        handles[static_cast<size_t>(i)] = i;
        for (int a = 0; a < TEGLConfig::kAttributeCount; ++a)
            eglGetConfigAttrib(m_pDisplay, configs[static_cast<size_t>(i)], TEGLConfigs::ms_arrConfigAttrsList[a],
                               &values[static_cast<size_t>(i) * TEGLConfig::kAttributeCount + a]);
    }
    TEGLConfigs chooser(handles.data(), count, values.data());
    TConfigSettings wish;
    wish.nSurfaceType = EGL_PBUFFER_BIT;
    wish.nRenderableType = major >= 3 ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_ES2_BIT;
    wish.eColorFormat = kRGBA8888;
    wish.eDepthFormat = kDepth24Stencil8;
    int index = -1;
    const TConfigSettings chosen = chooser.Sort(wish, index);
    // The sort's result is tested against the API level and the pbuffer bit before index is used.
    // A result lacking either fails this level.
    if ((chosen.nRenderableType & wish.nRenderableType) == 0 || (chosen.nSurfaceType & EGL_PBUFFER_BIT) == 0)
        return false;
    EGLConfig config = configs[static_cast<size_t>(index)];
    // EGL reads the attributes as name and value pairs up to EGL_NONE. The new context shares
    // objects with no other one.
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, major, EGL_NONE};
    EGLContext context = eglCreateContext(m_pDisplay, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT)
        return false;
    m_pConfig = config;
    m_pContext = context;
    // This is the level asked for, and LoadFunctions decides by it which names to look up.
    m_nMajor = major;
    return true;
}

// On failure error holds the reason, and whatever was already made is released, except the
// display.
bool CEglContext::Create(std::string& error)
{
    // The bound API is state of the calling thread and decides what kind of context
    // eglCreateContext makes, so it comes first. Release resets it through eglReleaseThread, hence
    // the binding on each call.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE)
    {
        error = "EGL has no OpenGL ES";
        return false;
    }
    if (!OpenDisplay(error))
        return false;
    // Version 2 is tried only after version 3 has failed.
    if (!CreateContext(3) && !CreateContext(2))
    {
        error = "no OpenGL ES 3 or 2 context";
        Release();
        return false;
    }
    const EGLint pbufferAttributes[] = {EGL_WIDTH, kPbufferSide, EGL_HEIGHT, kPbufferSide, EGL_NONE};
    m_pSurface = eglCreatePbufferSurface(m_pDisplay, m_pConfig, pbufferAttributes);
    // If the surface could not be made, the second test is skipped and the context is released
    // below.
    if (m_pSurface == EGL_NO_SURFACE || eglMakeCurrent(m_pDisplay, m_pSurface, m_pSurface, m_pContext) != EGL_TRUE)
    {
        error = "the context cannot be made current";
        Release();
        return false;
    }
    return true;
}

// Can be called on a partly built object, as after a failed Create, and repeatedly: each handle is
// tested before it is destroyed and all are cleared at the end.
void CEglContext::Release()
{
    if (m_pDisplay == nullptr)
        return;
    // The context is unbound first, because EGL puts off destroying a context or surface while it
    // is current. This acts on the calling thread, so Release belongs on the thread where the
    // context is current.
    eglMakeCurrent(m_pDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_pSurface != nullptr && m_pSurface != EGL_NO_SURFACE)
        eglDestroySurface(m_pDisplay, m_pSurface);
    if (m_pContext != nullptr)
        eglDestroyContext(m_pDisplay, m_pContext);
    // Drops the thread's EGL state, including the bound API.
    eglReleaseThread();
    // The display stays initialised for the process, as EGL keeps it: terminating it would unload the driver that
    // a later context loads again.
    m_pConfig = m_pContext = m_pSurface = nullptr;
}

// Answers for the calling thread only. The null test matters: with no context made and none
// current, both sides of the comparison would be null and the result would be true.
bool CEglContext::IsCurrent() const
{
    return m_pContext != nullptr && eglGetCurrentContext() == m_pContext;
}

// Overwrites the table's pointers with the entries for the level that CreateContext stored. On a
// version 2 context glBindVertexArray is looked up as glBindVertexArrayOES, while
// glCopyBufferSubData, which has no substitute, becomes null.
void CEglContext::LoadFunctions(TGLFunctions& functions) const
{
    // An OpenGL ES 2 context reaches the OpenGL ES 3 entries through their extension names.
    const bool es3 = m_nMajor >= 3;
// #name turns the entry's name into the string to look up, and decltype takes the pointer type
// from the table member, so the parameter lists are not needed here.
#define MORVA_GL_LOAD(result, name, params, args) functions.name = Proc<decltype(functions.name)>(#name);
#define MORVA_GL3_LOAD(result, name, params, args, alternative)                                                        \
    functions.name = es3 ? Proc<decltype(functions.name)>(#name) : ProcOrNull<decltype(functions.name)>(alternative);
    // The core and extension lists share one loader macro; the OpenGL ES 3 list needs its own, as
    // its entries have the fifth argument.
    MORVA_GL_FUNCTIONS(MORVA_GL_LOAD)
    MORVA_GL3_FUNCTIONS(MORVA_GL3_LOAD)
    MORVA_GL_EXTENSION_FUNCTIONS(MORVA_GL_LOAD)
#undef MORVA_GL_LOAD
#undef MORVA_GL3_LOAD
    functions.glRenderbufferStorage = Proc<decltype(functions.glRenderbufferStorage)>("glRenderbufferStorage");
}
}  // namespace PAL::Graphics::Internal
