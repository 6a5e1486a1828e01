/*
 * Brings up OpenGL for the first host view, records what the context can do and keeps track of the
 * views. CreateView leads to Initialize for the first view, which loads a library, makes the
 * context, fills the capabilities and sets the default states in that order; later views only get
 * a handle. The capabilities and the sample count settled there steer later choices, such as how
 * framebuffers are restored and how further views are made. Viewport, matrix and view changes are
 * compared with stored values to spare GL calls.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL.h"

#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLTables.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/CVertexStream.h"

#include "PAL/System/CLowSystem.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Renderer
{
// The value -1 is also what CreateView passes for later views, so a forced index affects the first
// view only.
int32_t CRendererGL::ms_nForcedEGLConfigIndex = -1;
bool CRendererGL::ms_bDefaultDisplay = false;
bool CRendererGL::ms_bAutoSampling = false;
Root::CString CRendererGL::ms_strShaderPath;

namespace
{
using Library::C3DTypes;

bool HasCap(uint32_t bit)
{
    return (CLowGL::m_dwRendererCaps & bit) != 0;
}
}  // namespace

// The flag is static and is only ever switched on here; on other platforms it keeps the value it
// had.
CRendererGL::CRendererGL()
{
    const int platform = CLowSystem::SysGetPlatformInfo();
    if (platform == 5 || platform == 7)
        ms_bAutoSampling = true;
}

CRendererGL::~CRendererGL()
{
    // The views go before GlDestroy, while the platform layer that owns their handles is still up.
    for (auto& [view, handle] : m_mapViews)
        CLowGL::GlDeleteView(handle);
    CLowGL::GlDestroy();
}

// Initialize calls this through the virtual table, so a derived renderer can supply other settings
// for the first view.
void CRendererGL::GetDebugSettings(int& configIndex, bool& defaultDisplay) const
{
    configIndex = ms_nForcedEGLConfigIndex;
    defaultDisplay = ms_bDefaultDisplay;
}

bool CRendererGL::Initialize(PAL::Graphics::IHostView* view)
{
    // The identifier is virtual: this class answers 1, which gives false, and a derived class
    // answering 2 turns the flag on. It is set before the library is loaded and the context is
    // made.
    CLowGL::m_bGL2 = GetRendererIdentifier() == 2;
    // The search stops at the first library that loads, so the order of the list is the order of
    // preference.
    const bool loaded = std::any_of(ms_arrOpenGLLibraries.begin(), ms_arrOpenGLLibraries.end(),
                                    [](const Root::CString& name) { return CLowGL::GlLoadLibrary(name.GetBuffer(), ""); });
    if (!loaded)
        return false;
    int configIndex = -1;
    bool defaultDisplay = false;
    GetDebugSettings(configIndex, defaultDisplay);
    // The sample count is 0 here because FillCaps can settle ms_nSamples only once a context
    // exists; CreateView passes the settled count for later views.
    PAL::Graphics::HBITMAPGL handle =
        CLowGL::GlCreateView(view, 0, ms_eColorFormat, ms_eDepthFormat, configIndex, defaultDisplay);
    // Without a context the renderer stays uninitialised, so that a later view tries again.
    if (handle == nullptr)
        return false;
    m_bInitialized = true;
    m_hCurrentView = handle;
    m_mapViews[view] = handle;
    // This needs the context made above, as it asks GL for limits, and the default states come
    // after it so that the capabilities are already known to them.
    FillCaps();
    SetDefaultStates();
    // The recorded unit starts at -1, which matches no unit, so unit 0 is selected here unless
    // setting the default states has already done it.
    if (m_nActiveTextureUnit != 0)
    {
        CLowGL::glActiveTexture(GL_TEXTURE0);
        m_nActiveTextureUnit = 0;
    }
    SetCurrentRenderTarget(nullptr);
    if (HasCap(CLowGL::CapES) || HasCap(CLowGL::CapES2Compatibility))
    {
        // The position in this list is stored as the kind of each precision entry, 0 to 2 for the
        // float precisions and 3 to 5 for the integer ones. Reordering it would change what stored
        // entries mean.
        const GLenum kinds[] = {GL_LOW_FLOAT, GL_MEDIUM_FLOAT, GL_HIGH_FLOAT, GL_LOW_INT, GL_MEDIUM_INT, GL_HIGH_INT};
        const std::pair<GLenum, int> shaders[] = {{GL_VERTEX_SHADER, Library::CShaders::StVertex},
                                                  {GL_FRAGMENT_SHADER, Library::CShaders::StPixel}};
        for (const auto& [shader, key] : shaders)
            for (int kind = 0; kind < 6; ++kind)
            {
                // Zeroed so that an entry holds defined values even if the query writes nothing.
                GLint range[2] = {0, 0};
                GLint precision = 0;
                CLowGL::glGetShaderPrecisionFormat(shader, kinds[kind], range, &precision);
                m_mapShaderPrecisions[key].push_back({kind, range[0], range[1], precision});
            }
    }
    return true;
}

// Builds the flags in a local and writes them to the capabilities near the end. The format sets
// have to be filled before the four preferred formats are chosen from them. The function reads
// m_bShaders but does not set it, so that has to be decided beforehand.
void CRendererGL::FillCaps()
{
    TCaps& caps = m_Caps;
    const bool es = HasCap(CLowGL::CapES);
    const int major = CLowGL::m_iVersionMajor;
    const int minor = CLowGL::m_iVersionMinor;
    // Compares major before minor: on a 3.1 context atLeast(2, 5) holds because 3 is above 2,
    // while atLeast(3, 2) fails on the minor number.
    const auto atLeast = [major, minor](int wantMajor, int wantMinor) {
        return major > wantMajor || (major == wantMajor && minor >= wantMinor);
    };
    // Strings the platform layer reports as null become empty, so later searches in them need no
    // null check.
    caps.m_strVendor = CLowGL::m_lpszVendor != nullptr ? CLowGL::m_lpszVendor : "";
    caps.m_strRenderer = CLowGL::m_lpszRenderer != nullptr ? CLowGL::m_lpszRenderer : "";
    caps.m_strVersion = CLowGL::m_lpszVersion != nullptr ? CLowGL::m_lpszVersion : "";
    caps.m_iVersionMajor = major;
    caps.m_iVersionMinor = minor;
    caps.m_strExtensions = CLowGL::m_lpszExtensions.c_str();
    caps.m_strPlatformExtensions = CLowGL::m_lpszPlatformExtensions != nullptr ? CLowGL::m_lpszPlatformExtensions : "";
    caps.m_eWindowColorFormat = static_cast<EPixelFormat>(CLowGL::m_eWindowColorFormat);
    caps.m_eWindowDepthFormat = static_cast<EPixelFormat>(CLowGL::m_eWindowDepthFormat);
    caps.m_nMultiSamplingLevel = CLowGL::m_nWindowMultiSamplingLevel;
    caps.m_nMaxMultiSamplingLevel = CLowGL::m_nWindowMaxMultiSamplingLevel;

    // Wireframe rests on glPolygonMode, which OpenGL ES lacks, so only a desktop context starts
    // with the flag.
    uint32_t flags = es ? 0u : static_cast<uint32_t>(RcWireframe);
    const std::pair<uint32_t, uint32_t> direct[] = {
        {CLowGL::CapFloatingPoints, RcFloatingPoints}, {CLowGL::CapFixedPoints, RcFixedPoints},
        {CLowGL::CapNonPowerOf2, RcNonPowerOf2Texture}, {CLowGL::CapLimitedNonPowerOf2, RcLimitedNonPowerOf2Texture},
        {CLowGL::CapVertexBuffers, RcVertexBuffer},     {CLowGL::CapGenerateMipmaps, RcGenerateMipmaps},
        {CLowGL::CapS3TC, RcS3TC},                      {CLowGL::CapDXT, RcDXT_3DLabs},
        {CLowGL::CapPVRTC, RcPVRTC},                    {CLowGL::CapATC, RcATC},
        {CLowGL::CapETC, RcETC},                        {CLowGL::CapFramebufferObjects, RcRB},
        {CLowGL::CapDrawTexture, RcDrawTexture},        {CLowGL::CapDepthTexture, RcDepthTexture},
        {CLowGL::CapCopyBuffer, RcCopyVertexBuffer},    {CLowGL::CapVertexArrays, RcDrawingStateCache}};
    for (const auto& [platform, cap] : direct)
        if (HasCap(platform))
            flags |= cap;
    // Discard, invalidate and blit act on framebuffer objects, so they are not reported without
    // them even if the platform layer names them.
    if ((flags & RcRB) != 0)
    {
        if (HasCap(CLowGL::CapDiscard))
            flags |= RcRBDiscard;
        if (HasCap(CLowGL::CapInvalidate))
            flags |= RcRBInvalidate;
        if (HasCap(CLowGL::CapBlit))
            flags |= RcRBBlit;
    }
    if (caps.m_bShaders && HasCap(CLowGL::CapShaderCompiler))
        flags |= RcShadersCompiler;
    if (caps.m_bShaders && HasCap(CLowGL::CapProgramBinary))
    {
        flags |= RcBinaryShadersCache;
        caps.m_arrBinaryShaderFormats = CLowGL::m_arrBinaryShaderFormats;
    }
    // The limit is queried only with the extension present, since its enumerant would be a GL
    // error otherwise. GL returns a float, which is cut to a whole number.
    if (CLowGL::IsExtensionSupported("GL_EXT_texture_filter_anisotropic"))
    {
        flags |= RcAnisotropicFiltering;
        GLfloat anisotropy = 1.0f;
        CLowGL::glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
        caps.m_nMaxAnisotropy = static_cast<int32_t>(anisotropy);
    }

    if ((flags & RcRB) != 0)
    {
        caps.m_nMaxRenderbufferSize = CLowGL::m_nMaxRenderbufferSize;
        caps.m_setRenderbufferColorFormats = {C3DTypes::PfRGB565, C3DTypes::PfRGBA4444, C3DTypes::PfRGBA5551};
        // The version test depends on the kind of context: OpenGL ES needs 3.0 or the extension,
        // desktop OpenGL needs 1.4. An ES 2.0 context without the extension keeps just the three
        // 16-bit formats.
        if (es ? atLeast(3, 0) || CLowGL::IsExtensionSupported("GL_OES_rgb8_rgba8") : atLeast(1, 4))
            caps.m_setRenderbufferColorFormats.insert({C3DTypes::PfRGB888, C3DTypes::PfRGBA8888});
        caps.m_setRenderbufferDepthFormats = {C3DTypes::PfDepth16};
        if ((!es && atLeast(1, 4)) || CLowGL::IsExtensionSupported("GL_OES_depth24"))
            caps.m_setRenderbufferDepthFormats.insert(C3DTypes::PfDepth24);
        if ((!es && atLeast(1, 4)) || CLowGL::IsExtensionSupported("GL_OES_depth32"))
            caps.m_setRenderbufferDepthFormats.insert(C3DTypes::PfDepth32);
        if ((es && atLeast(3, 0)) ||
            CLowGL::IsAnyExtensionSupported("GL_EXT_packed_depth_stencil", "GL_OES_packed_depth_stencil"))
            caps.m_setRenderbufferDepthFormats.insert(C3DTypes::PfDepth24Stencil8);
        if (!es || atLeast(2, 0) || CLowGL::IsExtensionSupported("GL_OES_stencil8"))
            caps.m_setRenderbufferStencilFormats.insert(C3DTypes::PfStencil8);
    }
    // The sample count follows what blitting and multisampled render buffers allow.
    if ((flags & RcRB) == 0 || !HasCap(CLowGL::CapBlit))
        ms_nSamples = 0;
    else
    {
        // The sign is a request of its own: on platform 5 a positive count is dropped to 0, while
        // a negative one is kept by its magnitude. It has to be read before std::abs removes it.
        const bool negative = ms_nSamples < 0;
        ms_nSamples = std::abs(ms_nSamples);
        if ((!negative && CLowSystem::SysGetPlatformInfo() == 5) || !HasCap(CLowGL::CapMultisample))
            ms_nSamples = 0;
        else
        {
            caps.m_nMaxRenderbufferSamples = CLowGL::m_nMaxRenderbufferSamples;
            // Odd counts are rounded up to even, then held to the driver's limit: with a limit of
            // 4, a request of 3 gives 4 and a request of 5 becomes 6 and then 4.
            ms_nSamples = std::min(ms_nSamples + (ms_nSamples % 2), caps.m_nMaxRenderbufferSamples);
            flags |= RcRBMultisample;
        }
    }
    caps.m_setTextureColorFormats = {C3DTypes::PfRGB888,  C3DTypes::PfRGBA8888, C3DTypes::PfRGB565, C3DTypes::PfRGBA5551,
                                     C3DTypes::PfRGBA4444, C3DTypes::PfA8,       C3DTypes::PfLA88};
    // Compressed formats are offered only by family, each behind the flag gathered above. Either
    // of the two flags here brings in all three DXT formats.
    if ((flags & (RcS3TC | RcDXT_3DLabs)) != 0)
        caps.m_setTextureColorFormats.insert({C3DTypes::PfDXT1, C3DTypes::PfDXT3, C3DTypes::PfDXT5});
    if ((flags & RcPVRTC) != 0)
        caps.m_setTextureColorFormats.insert(
            {C3DTypes::PfPVRTC4_RGB, C3DTypes::PfPVRTC2_RGB, C3DTypes::PfPVRTC4_RGBA, C3DTypes::PfPVRTC2_RGBA});
    if ((flags & RcATC) != 0)
        caps.m_setTextureColorFormats.insert({C3DTypes::PfATC_RGB, C3DTypes::PfATC_RGBEA, C3DTypes::PfATC_RGBIA});
    if ((flags & RcETC) != 0)
        caps.m_setTextureColorFormats.insert(C3DTypes::PfETC_RGB);
    if (HasCap(CLowGL::CapDepthTexture))
    {
        caps.m_setTextureDepthFormats = {C3DTypes::PfDepth16};
        if ((!es && atLeast(1, 4)) || (es && CLowGL::IsExtensionSupported("GL_OES_depth24")))
            caps.m_setTextureDepthFormats.insert(C3DTypes::PfDepth24);
        if ((!es && atLeast(1, 4)) || (es && CLowGL::IsExtensionSupported("GL_OES_depth32")))
            caps.m_setTextureDepthFormats.insert(C3DTypes::PfDepth32);
        if ((es && atLeast(3, 0)) ||
            CLowGL::IsAnyExtensionSupported("GL_EXT_packed_depth_stencil", "GL_OES_packed_depth_stencil"))
            caps.m_setTextureDepthFormats.insert(C3DTypes::PfDepth24Stencil8);
    }
    caps.m_nMaxTextureSize = CLowGL::m_nMaxTextureSize;
    // The renderer records bound textures in an array of kTextureUnits entries, so a driver with
    // 16 units is reported as having 4.
    caps.m_nMaxTextureUnits = std::min(CLowGL::m_nMaxTextureUnits, kTextureUnits);
    std::copy_n(CLowGL::m_fLineWidthRange, 2, caps.m_fLineWidthRange);
    std::copy_n(CLowGL::m_fAALineWidthRange, 2, caps.m_fAALineWidthRange);
    std::copy_n(CLowGL::m_fPointSizeRange, 2, caps.m_fPointSizeRange);
    std::copy_n(CLowGL::m_fAAPointSizeRange, 2, caps.m_fAAPointSizeRange);
    caps.m_bSoftwareRenderer = CLowGL::m_bSoftwareRenderer;
    caps.m_dwCaps = flags;
    // The choice weighs the requested format, the window's format and the supported set, so it has
    // to follow every insertion into these sets.
    caps.m_eRenderbufferColorFormat =
        ChooseColorPixelFormat(ms_eColorFormat, caps.m_eWindowColorFormat, caps.m_setRenderbufferColorFormats);
    caps.m_eRenderbufferDepthFormat =
        ChooseDepthPixelFormat(ms_eDepthFormat, caps.m_eWindowDepthFormat, caps.m_setRenderbufferDepthFormats);
    caps.m_eTextureColorFormat =
        ChooseColorPixelFormat(ms_eColorFormat, caps.m_eWindowColorFormat, caps.m_setTextureColorFormats);
    caps.m_eTextureDepthFormat =
        ChooseDepthPixelFormat(ms_eDepthFormat, caps.m_eWindowDepthFormat, caps.m_setTextureDepthFormats);
}

void CRendererGL::ClampMegaBufferSizes() const
{
    // Both names have to match, whatever their case; another renderer string from the same vendor
    // does not count.
    const bool powerVRSGX = m_Caps.m_strVendor.FindNoCase("Imagination") != m_Caps.m_strVendor.end() &&
                            m_Caps.m_strRenderer.FindNoCase("PowerVR SGX") != m_Caps.m_strRenderer.end();
    for (uint32_t* size : {&CVertexStreamBase::ms_dwMegaVertexBufferSize, &CVertexStreamBase::ms_dwMegaIndexBufferSize})
    {
        // Only a size of 0 is replaced here, so a size set explicitly survives. The replacement is
        // below the limit tested next and is not reset by it.
        if (CLowSystem::SysGetPlatformInfo() == 5 && powerVRSGX && *size == 0)
            *size = 16384;
        // The limit itself is allowed: 262144 stays, 262145 becomes 0.
        if (*size > 262144)
            *size = 0;
    }
    if (Root::CDebug::ms_bMorvaDebug)
    {
        MORVA_LOG(Info).Format("Mega vertex buffer size: %dB", static_cast<int>(CVertexStreamBase::ms_dwMegaVertexBufferSize));
        MORVA_LOG(Info).Format("Mega index buffer size: %dB", static_cast<int>(CVertexStreamBase::ms_dwMegaIndexBufferSize));
    }
}

bool CRendererGL::CreateView(PAL::Graphics::IHostView* view)
{
    if (!m_bInitialized)
    {
        // The first view initialises the renderer; the shared buffers' sizes are fixed before any stream uploads.
        const bool created = Create(view);
        if (created)
            ClampMegaBufferSizes();
        return created;
    }
    // A view that already has a handle is refused, since replacing its map entry would lose the
    // old handle without deleting it.
    if (m_mapViews.count(view) != 0)
        return false;
    PAL::Graphics::HBITMAPGL handle = CLowGL::GlCreateView(view, ms_nSamples, ms_eColorFormat, ms_eDepthFormat, -1, false);
    if (handle == nullptr)
        return false;
    // The map changes only after the handle is known to exist, so a failed creation leaves the
    // earlier views and the current one as they were.
    m_mapViews[view] = handle;
    m_hCurrentView = handle;
    return true;
}

bool CRendererGL::DeleteView(PAL::Graphics::IHostView* view)
{
    const auto found = m_mapViews.find(view);
    if (found == m_mapViews.end())
        return false;
    CLowGL::GlDeleteView(found->second);
    m_mapViews.erase(found);
    // With no handle recorded as current, the next SetCurrentView for a remaining view cannot be
    // skipped as a repeat and makes its context current again.
    m_hCurrentView = nullptr;
    return true;
}

void CRendererGL::SetViewSize(PAL::Graphics::IHostView* view, int width, int height)
{
    const auto found = m_mapViews.find(view);
    if (found != m_mapViews.end())
        CLowGL::GlSetViewSize(found->second, width, height);
}

void CRendererGL::SetCurrentView(PAL::Graphics::IHostView* view)
{
    const auto found = m_mapViews.find(view);
    // Unknown views are ignored, and a view that is already current costs no context switch.
    if (found == m_mapViews.end() || found->second == m_hCurrentView)
        return;
    m_hCurrentView = found->second;
    CLowGL::GlMakeCurrent(m_hCurrentView);
}

void CRendererGL::GetCurrentViewSize(int& width, int& height)
{
    CLowGL::GlGetViewSize(m_hCurrentView, width, height);
}

PAL::Graphics::IHostView* CRendererGL::GetCurrentNativeView()
{
    return CLowGL::GlGetNativeView(m_hCurrentView);
}

void CRendererGL::Screenshot(Library::CImage& image)
{
    int width = 0;
    int height = 0;
    GetCurrentViewSize(width, height);
    // A view with no area leaves the image untouched; the test also keeps negative sizes out of
    // the conversion to size_t below.
    if (width <= 0 || height <= 0)
        return;
    // RGBA, which every OpenGL ES context reads back, so the bytes are the format the image is given.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // At four bytes a pixel each row is already a multiple of 4, so this alignment adds no padding
    // and the buffer size is exact: 100 by 50 pixels take 20000 bytes.
    CLowGL::glPixelStorei(GL_PACK_ALIGNMENT, 4);
    CLowGL::glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    image.Create(C3DTypes::PfRGBA8888, width, height, pixels.data(), 1, true);
}

void CRendererGL::Clear(unsigned buffers)
{
    CLowGL::glClear(TGLBuffers::GetBuffersMask(buffers));
}

void CRendererGL::SetViewport(const Library::CRect& rect)
{
    if (rect == m_rcViewport)
        return;
    // An all-zero rectangle asks for the whole target, or the current view if no target gives its
    // size. The resolved size is stored instead of the zeros, so a later all-zero request normally
    // gets past the comparison above and picks up a changed size.
    if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0)
    {
        int width = 0;
        int height = 0;
        if (m_pCurrentRenderTarget == nullptr || !m_pCurrentRenderTarget->GetAttachmentDimensions(width, height))
            GetCurrentViewSize(width, height);
        m_rcViewport = Library::CRect(0, 0, width, height);
        CLowGL::glViewport(0, 0, width, height);
        return;
    }
    m_rcViewport = rect;
    // GL takes a width and height where the rectangle has edges: (10, 20, 110, 70) becomes a 100
    // by 50 viewport at (10, 20).
    CLowGL::glViewport(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// A null matrix means identity and is skipped when identity is already loaded; a given matrix is
// loaded each time, without comparing it. After an identity load the stored matrix keeps its
// former content, so the identity flag has to be consulted first.
void CRendererGL::SetMatrix(int mode, const Library::Matrix4* matrix, Library::Matrix4& stored, bool& identity)
{
    if (matrix == nullptr && identity)
        return;
    // GL loads into the matrix selected by the current mode, so the mode has to be set before
    // either load. The callers pass 0 for model-view, 1 for projection and 2 for texture.
    SetState(RsMatrixMode, mode);
    if (matrix != nullptr)
    {
        stored = *matrix;
        CLowGL::glLoadMatrixf(stored.m_m);
        identity = false;
        return;
    }
    CLowGL::glLoadIdentity();
    identity = true;
}

void CRendererGL::SetProjectionMatrix(const Library::Matrix4* matrix)
{
    SetMatrix(1, matrix, m_matProjection, m_bProjectionIdentity);
}

void CRendererGL::SetModelViewMatrix(const Library::Matrix4* matrix)
{
    SetMatrix(0, matrix, m_matModelView, m_bModelViewIdentity);
}

void CRendererGL::SetTextureMatrix(const Library::Matrix4* matrix)
{
    SetMatrix(2, matrix, m_matTexture, m_bTextureIdentity);
}

void CRendererGL::SetDefaultStates()
{
    // The array mirrors are set up before the base class applies its defaults, so that they are
    // ready for whatever follows.
    ArrayStateGL1::Init();
    CRenderer::SetDefaultStates();
}

CScopedSaveRT::~CScopedSaveRT()
{
    // With blitting, read and draw can be bound to different framebuffers and are restored one by
    // one. Without it there is a single binding, for which the draw name is enough.
    if (m_Renderer.m_Caps.Has(CRenderer::RcRBBlit))
    {
        m_Renderer.BindSrcRenderTarget(m_uiRead);
        m_Renderer.BindDstRenderTarget(m_uiDraw);
        return;
    }
    m_Renderer.BindRenderTarget(m_uiDraw);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CRendererGL, Renderer::CRenderer)
REGISTER_STATIC_MEMBER(ms_nForcedEGLConfigIndex, 0)
REGISTER_STATIC_MEMBER(ms_bDefaultDisplay, 0)
REGISTER_STATIC_MEMBER(ms_bAutoSampling, 0)
END_REGISTER_CLASS()
