/*
 * Picks and creates the process's one renderer, filters render-state changes and accounts for GPU
 * resources at shutdown. Instantiate chooses between the Direct3D and OpenGL classes, creates the
 * object by class name and keeps it in ms_pRenderer; Destroy deletes it, and the destructor
 * reports resources that are still counted. Each SetState overload compares with the static cache
 * of its value type and hands only changes to the back end's SetStateInternal. The caches outlive
 * the object, so SetDefaultStates has to bring a new device and the caches into step.
 */
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "PAL/System/CLowSystem.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Containers/CArray.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <initializer_list>

namespace Renderer
{
CRenderer* CRenderer::ms_pRenderer = nullptr;
std::vector<Root::CString> CRenderer::ms_arrRenderers;
std::vector<Root::CString> CRenderer::ms_arrOpenGLLibraries;
CRenderer::EPixelFormat CRenderer::ms_eColorFormat = Library::C3DTypes::PfRGB565;
CRenderer::EPixelFormat CRenderer::ms_eDepthFormat = Library::C3DTypes::PfDepth16;
int32_t CRenderer::ms_nSamples = 0;
CRenderer::ECaps CRenderer::ms_arrSuppressedCaps[kSuppressedCapsCount] = {};
CRenderer::ECaps CRenderer::ms_arrSuppressedCapsSW[kSuppressedCapsCount] = {};
bool CRenderer::ms_bDisableFixedPoints = false;
bool CRenderer::ms_bDisableAlphaBlend = false;
bool CRenderer::ms_bDisableAlphaTest = false;
bool CRenderer::ms_bDisableTexturing = false;
bool CRenderer::ms_bAllowNVidiaNSight = false;
bool CRenderer::ms_bDisableCullFace = false;
bool CRenderer::ms_bRenderVerticalFlip = false;
bool CRenderer::ms_bForceRegularRendering = false;
// Zero at start, so before SetDefaultStates has run, setting false or 0 looks like no change and
// does not reach the back end. The id indexes these arrays without a range check and must lie
// below RsStateCount.
bool CRenderer::ms_boolStates[RsStateCount] = {};
int CRenderer::ms_intStates[RsStateCount] = {};
unsigned CRenderer::ms_unsignedStates[RsStateCount] = {};
float CRenderer::ms_floatStates[RsStateCount] = {};
Library::Point2 CRenderer::ms_point2States[RsStateCount] = {};
Library::CRect CRenderer::ms_rectStates[RsStateCount] = {};

namespace
{
using Library::C3DTypes;

// The kinds of GPU objects: one blank state of every state class the registry knows that has no registered
// subclass (the back end's own class where it has one).
std::vector<CRendererResourceState*> MakeResourceStates()
{
    Root::CArray<const Root::CClassInfo*, const Root::CClassInfo*> classes;
    Root::CRTTI::GetChildren(classes, &CRendererResourceState::m_ClassInfo, false);
    std::vector<CRendererResourceState*> states;
    for (int i = 0; i < classes.GetSize(); ++i)
    {
        // A class is dropped when another class in the list names it as its base. With B derived
        // from A, only B gets a state, so one kind of resource is not counted under both.
        bool leaf = true;
        for (int j = 0; j < classes.GetSize() && leaf; ++j)
            leaf = classes[j]->GetBase() != classes[i];
        if (!leaf)
            continue;
        Root::CBaseObject* object = Root::CRTTI::Create(classes[i]->GetClassName(), &CRendererResourceState::m_ClassInfo);
        states.push_back(static_cast<CRendererResourceState*>(object));
    }
    return states;
}

// Tries the requested format, then the window's, then the preferences in their listed order; the
// order of the set plays no part. Requested RGBA8888 with window RGB565 and a set of RGB565 and
// RGBA4444 gives RGB565. PfUnknown means that nothing matched.
CRenderer::EPixelFormat ChooseFormat(CRenderer::EPixelFormat requested, CRenderer::EPixelFormat window,
                                     const CRenderer::FormatSet& set,
                                     std::initializer_list<CRenderer::EPixelFormat> preferences)
{
    if (set.empty())
        return C3DTypes::PfUnknown;
    if (set.count(requested) != 0)
        return requested;
    if (set.count(window) != 0)
        return window;
    for (CRenderer::EPixelFormat format : preferences)
        if (set.count(format) != 0)
            return format;
    return C3DTypes::PfUnknown;
}
}  // namespace

// Runs before the back end's constructor and, under Instantiate, before ms_pRenderer is assigned.
// A state's constructor must therefore not call Current(), which would find null and start another
// Instantiate.
CRenderer::CRenderer() : m_arrResourceStates(MakeResourceStates()) {}

// The back end's destructor has already finished here, so resources it released itself no longer
// count as left over.
CRenderer::~CRenderer()
{
    CheckResources();
}

bool CRenderer::Instantiate()
{
    if (ms_pRenderer != nullptr)
    {
        MORVA_LOG(Warn) << "Renderer instance already exists";
        return true;
    }
    // The remote session is asked about only on platform 1; platform 9 takes Direct3D in either
    // case.
    const int platform = CLowSystem::SysGetPlatformInfo();
    const bool direct3D = platform == 9 || (platform == 1 && CLowSystem::SysIsRemoteSession());
    // The list is filled once; trial stops at the first class that can be made.
    if (ms_arrRenderers.empty())
    {
        // Names that are already in the list are kept and tried as they stand, and the OpenGL
        // library names are then not added either.
        ms_arrRenderers.emplace_back(direct3D ? "Renderer::CRendererD3D" : "Renderer::CRendererGL2");
        if (!direct3D)
            for (const char* library : {"OpenGL32.dll", "libGLESv2.dll", "libGLESv3.so", "libGLESv2.so"})
                ms_arrOpenGLLibraries.emplace_back(library);
    }
    // Set again for every new renderer, so a colour format stored before this call is lost.
    ms_eColorFormat = direct3D ? C3DTypes::PfBGRA8888 : C3DTypes::PfRGBA8888;
    for (const Root::CString& name : ms_arrRenderers)
    {
        ms_pRenderer = static_cast<CRenderer*>(Root::CRTTI::Create(name, &m_ClassInfo));
        if (ms_pRenderer != nullptr)
            break;
        MORVA_LOG(Error) << (name.IsEmpty() ? "nullptr" : name.GetBuffer()) << " is not a valid renderer class!!!";
    }
    return ms_pRenderer != nullptr;
}

// Clearing the pointer lets a later Instantiate create a new renderer. With no renderer this does
// nothing.
void CRenderer::Destroy()
{
    delete ms_pRenderer;
    ms_pRenderer = nullptr;
}

// Creates the renderer when there is none, so asking for the name can have that side effect. The
// name is that of the concrete back-end class, or empty when none could be made.
Root::CString CRenderer::GetName()
{
    if (ms_pRenderer == nullptr)
        Instantiate();
    return ms_pRenderer != nullptr ? ms_pRenderer->GetClassInfo()->GetClassName() : Root::CString();
}

CRenderer::EPixelFormat CRenderer::ChooseColorPixelFormat(EPixelFormat requested, EPixelFormat window,
                                                          const FormatSet& set)
{
    // With neither the requested nor the window format in the set, a set of RGB888 and RGBA8888
    // gives RGBA8888, which stands earlier in this list.
    return ChooseFormat(requested, window, set,
                        {C3DTypes::PfRGB565, C3DTypes::PfRGBA8888, C3DTypes::PfRGB888, C3DTypes::PfRGBA5551,
                         C3DTypes::PfRGBA4444});
}

CRenderer::EPixelFormat CRenderer::ChooseDepthPixelFormat(EPixelFormat requested, EPixelFormat window,
                                                          const FormatSet& set)
{
    return ChooseFormat(requested, window, set,
                        {C3DTypes::PfDepth16, C3DTypes::PfDepth24, C3DTypes::PfDepth32, C3DTypes::PfDepth24Stencil8});
}

// Null entries are those that CheckResources has emptied; after it has run, the sum is 0.
uint32_t CRenderer::GetResourcesSize() const
{
    uint32_t total = 0;
    for (const CRendererResourceState* state : m_arrResourceStates)
        if (state != nullptr)
            total += static_cast<uint32_t>(state->GetTotalSize());
    return total;
}

// Not a mere query: it also deletes the states. The loop variable is a reference, so the null
// reaches the list, which keeps its length, and a second call finds nothing and returns true.
bool CRenderer::CheckResources()
{
    bool clean = true;
    for (CRendererResourceState*& state : m_arrResourceStates)
    {
        if (state == nullptr)
            continue;
        const int count = state->GetTotalCount();
        const int size = state->GetTotalSize();
        if (count > 0 || size >= 1)
        {
            Root::CDebug::OutputPrint("Error: not all resources removed!!! Resource: %s, Count: %d, Size: %d",
                                      state->GetClassInfo()->GetClassName().GetBuffer(), count, size);
            clean = false;
        }
        delete state;
        state = nullptr;
    }
    return clean;
}

void CRenderer::GetViewportOffset(int& x, int& y)
{
    int width = 0;
    int height = 0;
    GetCurrentViewSize(width, height);
    x = m_rcViewport.left;
    // Turns a y counted downward from the top into one counted upward from the bottom: in a view
    // 600 high, a viewport whose bottom is 500 starts at 600 - 500 = 100.
    y = height - m_rcViewport.bottom;
}

// The answer of a back end without shaders: failure, with the caller's state pointer left
// untouched.
bool CRenderer::CreateShader(Library::CShaderState**, const void*, int, Library::CShaders::EType)
{
    return false;
}

bool CRenderer::BindShader(const Library::CShaderState*)
{
    return false;
}

void CRenderer::DeleteShader(Library::CShaderState**) {}

void CRenderer::SetState(int id, bool value)
{
    if (ms_boolStates[id] == value)
        return;
    ms_boolStates[id] = value;
    // SetStateInternal has no bool overload, so a flag arrives there as the int 1 or 0.
    SetStateInternal(id, value ? 1 : 0);
}

void CRenderer::SetState(int id, int value)
{
    if (ms_intStates[id] == value)
        return;
    ms_intStates[id] = value;
    SetStateInternal(id, value);
}

void CRenderer::SetState(int id, unsigned value)
{
    if (ms_unsignedStates[id] == value)
        return;
    ms_unsignedStates[id] = value;
    SetStateInternal(id, value);
}

void CRenderer::SetState(int id, float value)
{
    // An exact comparison: even the smallest difference in the value is passed on.
    if (ms_floatStates[id] == value)
        return;
    ms_floatStates[id] = value;
    SetStateInternal(id, value);
}

void CRenderer::SetState(int id, const Library::Point2& value)
{
    if (ms_point2States[id] == value)
        return;
    ms_point2States[id] = value;
    SetStateInternal(id, value);
}

void CRenderer::SetState(int id, const Library::CRect& value)
{
    if (ms_rectStates[id] == value)
        return;
    ms_rectStates[id] = value;
    SetStateInternal(id, value);
}

// Skips the comparison because the caches may already hold these values from an earlier device
// while the current one does not.
void CRenderer::SetDefaultStates()
{
    auto setBool = [this](int id, bool value) {
        ms_boolStates[id] = value;
        SetStateInternal(id, value ? 1 : 0);
    };
    auto setUnsigned = [this](int id, unsigned value) {
        ms_unsignedStates[id] = value;
        SetStateInternal(id, value);
    };
    auto setFloat = [this](int id, float value) {
        ms_floatStates[id] = value;
        SetStateInternal(id, value);
    };
    // Ids 0 to 10, 12 to 21, 11, 22 to 28.
    setBool(RsBlend, false);
    setBool(RsAlphaTest, false);
    setFloat(RsAlphaReference, 0.5f);
    setBool(RsDepthTest, true);
    setBool(RsCullFace, true);
    setBool(RsLineSmooth, false);
    setBool(RsPointSmooth, false);
    setBool(RsDither, false);
    setBool(RsMultisample, false);
    setBool(RsDepthWrite, true);
    // Written out because the helpers above cover no int state. With less-or-equal, a fragment at
    // the same depth as an earlier one still passes, so later drawing wins.
    ms_intStates[RsDepthFunction] = C3DTypes::FtLequal;
    SetStateInternal(RsDepthFunction, static_cast<int>(C3DTypes::FtLequal));
    setBool(RsStencilTest, false);
    setUnsigned(RsStencilWriteMask, 0xFFFFFFFFu);
    setUnsigned(RsStencilFunction, C3DTypes::FtAlways);
    // The comparison mask all ones, the reference 0: GL's own start values.
    setUnsigned(RsStencilFunctionMask, 0xFFFFFFFFu);
    setUnsigned(RsStencilReference, 0);
    setUnsigned(RsStencilFail, C3DTypes::OtKeep);
    setUnsigned(RsStencilDepthFail, C3DTypes::OtKeep);
    setUnsigned(RsStencilPass, C3DTypes::OtKeep);
    setBool(RsScissorTest, false);
    // An empty rectangle lets no pixel through, so code that turns on RsScissorTest has to set its
    // own rectangle as well.
    ms_rectStates[RsScissorRect] = Library::CRect(0, 0, 0, 0);
    SetStateInternal(RsScissorRect, ms_rectStates[RsScissorRect]);
    ms_point2States[RsDepthRange] = Library::Point2(0.0f, 1.0f);
    SetStateInternal(RsDepthRange, ms_point2States[RsDepthRange]);
    // Decides which triangles RsCullFace, on by default, treats as back faces.
    setBool(RsFrontFaceCCW, true);
    setBool(RsFlatShading, false);
    setUnsigned(RsCurrentColor, 0xFFFFFFFFu);
    setFloat(RsLineWidth, 1.0f);
    setFloat(RsPointSize, 1.0f);
    setUnsigned(RsClearColor, 0xFFFFFFFFu);
    setUnsigned(RsColorWriteMask, 15);
}
}  // namespace Renderer
