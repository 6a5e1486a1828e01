/*
 * Drives a frame of the 3D engine through one shared instance: StartFrame prepares targets,
 * viewport and projections, Update draws a view's geometry groups pass by pass, and FinishFrame
 * moves the image on to be presented. The order matters, because Update and FinishFrame reuse the
 * viewport and targets that StartFrame left behind, and FinishFrame advances the frame counter
 * that the next StartFrame and Swap read. The present falls either at the end of FinishFrame or,
 * in lazy mode, at the start of the next StartFrame. Matrices, timers and statistics lists live in
 * the instance, while switches such as the screenshot request are static.
 */
#include "Renderer/Source/3D/Engine/CEngine.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/Panels/CBasicRendererStatsGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CFileOpStatsGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CResourceManagerGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CResourcesGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CThreadingGuiObject.h"
#include "Renderer/Source/3D/Objects/CPostprocessObject.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/Immediate/CBaseRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "Library/Source/App/CStorageFolders.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <cmath>

namespace Renderer
{
CEngine* CEngine::ms_pEngine = nullptr;
bool CEngine::ms_bFaceOrientationCCW = true;
// A one-shot request: Swap takes the picture and puts the flag back to false.
bool CEngine::ms_bTakeScreenshot = false;
// While this is empty, Swap fills in a default path and keeps it, so later screenshots overwrite
// the same file unless a new path is set.
Root::CFilePath CEngine::ms_strScreenshotFilepath;
bool CEngine::ms_bRenderBBox = false;
bool CEngine::ms_bRenderBSphere = false;

namespace
{
// Restores a flag when the scope ends, also by an exception.
class CRestoreFlag
{
public:
    // The initialiser list reads the old value before the body overwrites the flag; assigning
    // earlier would lose the value to restore.
    CRestoreFlag(bool& flag, bool value) : m_rFlag(flag), m_bPrevious(flag) { m_rFlag = value; }
    ~CRestoreFlag() { m_rFlag = m_bPrevious; }
    // A copy would write the old value back a second time, at the end of its own scope.
    CRestoreFlag(const CRestoreFlag&) = delete;
    CRestoreFlag& operator=(const CRestoreFlag&) = delete;

private:
    bool& m_rFlag;
    bool m_bPrevious;
};

int64_t Now() { return CLowTime::TimeGetTickAppPrecise(); }
void Start(CPerfStats& stats) { stats.m_nStart = Now(); }
// Adds to the total, so several Start and Stop pairs sum up until someone sets m_nElapsed to 0.
void Stop(CPerfStats& stats) { stats.m_nElapsed += Now() - stats.m_nStart; }
}  // namespace

// Counts how often the pass can be shifted right before it is 0, so the highest set bit decides:
// pass 1 gives 1, pass 2 gives 2, pass 4 gives 3. The counters have four slots, so a pass used as
// an index must be below 8.
size_t CEngine::CObjectsPassed::IndexOf(uint32_t pass)
{
    size_t index = 1;
    for (uint32_t rest = pass >> 1; rest != 0; rest >>= 1)
        ++index;
    // The loop starts counting at 1, so without this case a pass of 0 would share the slot of pass
    // 1.
    return pass == 0 ? 0 : index;
}

// Needs a current renderer, whose window formats and sample count are taken over before the
// internal resources are made. ms_pEngine is still null while this runs, so code called from here
// can't reach the engine through it.
CEngine::CEngine()
{
    CRenderer& renderer = CRenderer::Current();
    m_eColorFormat = renderer.m_Caps.m_eWindowColorFormat;
    m_eDepthFormat = renderer.m_Caps.m_eWindowDepthFormat;
    m_nSamples = renderer.m_Caps.m_nMultiSamplingLevel;
    InitializeInternalResources();
}

CEngine::~CEngine()
{
    CPostprocessObjectGeometry::ReleaseGeometry();
    DeinitializeInternalResources();
}

bool CEngine::Create()
{
    if (ms_pEngine != nullptr)
    {
        MORVA_LOG(Warn) << "Engine already created";
        return true;
    }
    // The pointer is set after the constructor has returned; if that throws, ms_pEngine stays null
    // and Create can be called again.
    ms_pEngine = new CEngine();
    // Overwrites any statistics mode chosen before the engine was made.
    ms_eStats = STime;
    return true;
}

void CEngine::Destroy()
{
    // Deleting null does nothing, so a call without an engine has no effect. The pointer is reset
    // afterwards so that Create can make a new engine.
    delete ms_pEngine;
    ms_pEngine = nullptr;
}

void CEngine::StartFrame(const Library::TMargin<float>& margin, CGui* gui)
{
    CLowGL::m_bFrameUpdate = true;
    m_dwFrame = CLowGL::m_dwCurrentFrame;
    // Taken before the lazy present below, so the frame's duration includes a present in either
    // mode.
    m_nFrameStartTime = Now();
    CGeometryObjectRenderer::ms_nPostprocess = 0;
    Library::CShader::ms_fFrameTime = static_cast<float>(CLowTime::TimeGetTickApp()) * 0.001f;
    Start(m_RenderStats);
    m_ObjectsFrame.Reset();
    // Presents the previous frame while its image is still in the present target; the target
    // updates and clears below must not come first.
    if (ms_bLazySwapBuffers)
        Swap(true);
    UpdateMultisampling();
    if (ms_bPostprocessAllowed)
    {
        UpdateOffScreenBuffers();
    }
    else
    {
        UpdatePresentTarget();
        SetFinalRenderTarget();
    }

    // With a margin the present target gets a clear of its own before the inset viewport is set,
    // because the scene doesn't cover the strips outside that viewport.
    CRenderer& renderer = CRenderer::Current();
    // A NaN margin counts as one that is not 0.
    if (!(margin.left == 0.0f && margin.top == 0.0f && margin.right == 0.0f && margin.bottom == 0.0f))
        renderer.ClearRenderTarget(m_pPresentTarget.get(), m_dwClearColor, m_dwClearFlags);
    int width = 0;
    int height = 0;
    renderer.GetCurrentViewSize(width, height);
    // The bottom margin goes into the lower y bound, as GL counts y from the bottom. A view of
    // 1000 x 800 with margins left 100, right 50, top 40 and bottom 20 gives x from 100 to 950 and
    // y from 20 to 760, so 850 x 740. Fractions of a margin are cut off.
    m_rcViewport = Library::CRect(static_cast<int32_t>(margin.left), static_cast<int32_t>(margin.bottom),
                                  width - static_cast<int32_t>(margin.right), height - static_cast<int32_t>(margin.top));
    const int viewportWidth = m_rcViewport.right - m_rcViewport.left;
    const int viewportHeight = m_rcViewport.bottom - m_rcViewport.top;
    m_mOrtho.OrthoRH(viewportWidth, viewportHeight, 0.0f, 1.0f);
    // Builds the matrix that keeps normalized coordinates relative to the whole view although the
    // viewport is inset. In the example above x is shifted by (50 - 100) / 1000 = -0.05, then
    // scaled by 1000 / 850. The view's left edge, -1, becomes about -1.235, which the viewport
    // maps to pixel 100 + 425 * (-0.235), about 0.
    Library::Matrix4 shifted = Library::Matrix4::m_Identity;
    shifted.m_m[12] += (margin.right - margin.left) / static_cast<float>(width);
    shifted.m_m[13] += (margin.top - margin.bottom) / static_cast<float>(height);
    Library::Matrix4 scale = Library::Matrix4::m_Identity;
    scale.m_m[0] = static_cast<float>(width) / static_cast<float>(viewportWidth);
    scale.m_m[5] = static_cast<float>(height) / static_cast<float>(viewportHeight);
    shifted.Multiply(m_mNormalizedDevice, scale);
    renderer.SetViewport(m_rcViewport);
    // The GUI gets the time step of the previous frame, since Update stores the new one later;
    // before the first Update it is the initial 0.01.
    if (gui != nullptr)
        gui->NewFrame(m_rcViewport, m_fFrameTime);
    renderer.ClearRenderTarget(m_pOffscreenTarget != nullptr ? m_pOffscreenTarget.get() : m_pPresentTarget.get(),
                               m_dwClearColor, m_dwClearFlags);
    CRenderer::ms_bRenderVerticalFlip = false;
    renderer.SetState(RsFrontFaceCCW, ms_bFaceOrientationCCW);
    // Emptied once a frame and not in Update, so the groups of all views of the window gather
    // here. The entries are plain pointers that don't keep a group alive.
    m_arrStatsGroups.clear();
    m_arrOtherGroups.clear();
}

// Walks the groups several times: all are prepared before any is drawn, then each runs its first
// and immediate second pass, and the second pass follows once every group is through. Geometry of
// no group is drawn in between.
void CEngine::Update(float frameSeconds, const CCamera& camera,
                     const std::vector<std::unique_ptr<CGeometryGroup>>& groups)
{
    m_ObjectsConsidered.Reset();
    m_ObjectsDrawn.Reset();
    const CRestoreFlag engineUpdate(CLowGL::m_bEngineUpdate, true);
    // A static initialiser runs once, so the memory report appears at the first Update and not
    // again.
    static const bool s_reported = (Root::CDebug::ReportFreeRAM("CEngine::Update()"), true);
    (void)s_reported;
    m_fFrameTime = frameSeconds;
    const bool locked = camera.m_bVisibilityLocked;
    CRenderer& renderer = CRenderer::Current();
    renderer.SetViewport(m_rcViewport);
    // SetProjection compares addresses, not contents. Forgetting the last one makes it pass the
    // matrix on again, even if the same matrix object was refilled meanwhile.
    m_pCurrentProjection = nullptr;
    m_FontDrawer.BeginCollect();
    CGeometryGroup::ms_eCurrentRenderPass = CGeometryObject::ms_eCurrentRenderPass = CRenderPasses::RpFirst;
    for (const std::unique_ptr<CGeometryGroup>& group : groups)
    {
        if (!group->m_bEnabled)
            continue;
        group->m_PerfControl.m_arrTimers[CGroupPerfStats::TmUpdate].m_nStart = Now();
        group->PrepareData();
        group->m_PerfControl.EndUpdate();
    }
    for (const std::unique_ptr<CGeometryGroup>& group : groups)
    {
        // Cleared once per Update, before the passes, so that the render times of a group's passes
        // add up.
        for (CGroupPerfStats::TTimer& timer : group->m_PerfControl.m_arrTimers)
            timer.m_nElapsed = 0;
        group->m_PerfControl.m_nItems = 0;
        // Memory statistics list just the groups that ask for statistics; time statistics list
        // every group, sorted into two lists. The other modes list none.
        if (ms_eStats == SMem && group->m_PerfControl.m_bStatistics)
            m_arrStatsGroups.push_back(group.get());
        else if (ms_eStats == STime)
            (group->m_PerfControl.m_bStatistics ? m_arrStatsGroups : m_arrOtherGroups).push_back(group.get());
        // Draws the single lowest layer before each group. The minimum is written as a subtraction
        // because 2147483648 doesn't fit an int before the minus sign is applied.
        FlushNonGroupsGeometry(-2147483647 - 1, -2147483647);
        for (const CRenderPasses::ERenderPass pass : {CRenderPasses::RpFirst, CRenderPasses::RpSecondImmediate})
        {
            if (!group->m_GroupRenderPasses.Has(pass))
                continue;
            CGeometryGroup::ms_eCurrentRenderPass = CGeometryObject::ms_eCurrentRenderPass = pass;
            ProcessGeometryGroup(group, pass, locked);
        }
    }
    // Ends the frame's collection and opens the next; ending it once more would clear the frame's draw calls.
    FlushNonGroupsGeometry(-2147483647, 2147483647);
    CGeometryGroup::ms_eCurrentRenderPass = CGeometryObject::ms_eCurrentRenderPass = CRenderPasses::RpSecond;
    for (const std::unique_ptr<CGeometryGroup>& group : groups)
        ProcessGeometryGroup(group, CRenderPasses::RpSecond, locked);
    // A group with m_bCallProcessed has already had Processed at the end of each pass it ran. This
    // additional call comes with RpNone as the current pass, which tells it apart.
    CGeometryGroup::ms_eCurrentRenderPass = CGeometryObject::ms_eCurrentRenderPass = CRenderPasses::RpNone;
    for (const std::unique_ptr<CGeometryGroup>& group : groups)
        if (group->m_bCallProcessed)
            group->Processed();
    if (locked)
    {
        SetProjection(CObject3D::TtCameraOnly, &camera);
        CBaseRenderer::DebugCamera(m_DebugCamera, camera, 0xFF0000FFu);
        const Library::Matrix4 stored = renderer.GetProjectionMatrix();
        renderer.SetProjectionMatrix(&stored);
    }
}

void CEngine::FinishFrame(CGui* gui)
{
    CLowGL::m_bFrameUpdate = false;
    m_RenderStats.m_nElapsed = 0;
    m_PostprocessStats.m_nElapsed = 0;
    m_SwapStats.m_nElapsed = 0;
    CRenderer& renderer = CRenderer::Current();
    renderer.SetViewport(m_rcViewport);
    renderer.SetModelViewMatrix(nullptr);
    Start(m_PostprocessStats);
    if (m_pOffscreenTarget != nullptr)
    {
        SetFinalRenderTarget();
        if (!renderer.m_Caps.Has(CRenderer::RcRBBlit))
            DrawOffscreenThroughPostprocess();
        else
            m_pOffscreenTarget->BlitTo(m_pPresentTarget.get(), Library::C3DTypes::BColor);
        // Must follow the copy: the contents are given up here, and StartFrame clears the target
        // before the next scene.
        m_pOffscreenTarget->Invalidate(Library::C3DTypes::BColor | Library::C3DTypes::BDepthAndStencil);
    }
    Stop(m_PostprocessStats);
    // Keeps the division below finite: a step of 0 counts as 0.1 and reports 10 frames a second.
    if (m_fFrameTime == 0.0f)
        m_fFrameTime = 0.1f;
    m_fFps = 1.0f / m_fFrameTime;
    SetProjection(CObject3D::TtViewport, nullptr);
    if (gui != nullptr)
        gui->FinishFrame();
    if (!ms_bLazySwapBuffers)
        Swap(false);
    m_nFrameDuration = Now() - m_nFrameStartTime;
    // Counted up after the present, so a value of 0 means that no frame has been finished, which
    // is what Swap checks.
    ++CLowGL::m_dwCurrentFrame;
}

void CEngine::DrawOffscreenThroughPostprocess()
{
    CRenderer& renderer = CRenderer::Current();
    renderer.SetState(RsFrontFaceCCW, ms_bFaceOrientationCCW);
    const CRestoreFlag flip(CRenderer::ms_bRenderVerticalFlip, false);
    const CRestoreFlag regular(CRenderer::ms_bForceRegularRendering, true);
    // Offers the scene's colour buffer as a texture for this one quad; the list is emptied again
    // at the end, even if nothing was drawn.
    CRenderTarget::UpdateColorTexturesList(m_pOffscreenTarget->GetAttachedBuffer(Library::C3DTypes::BColor));
    // A resource that is null or no geometry object gives null here, and the quad is left out.
    if (auto* object = dynamic_cast<CGeometryObject*>(m_ptrPostprocessObject.Get()))
    {
        SetProjection(object->GetTransformationType(), nullptr);
        CGeometryObjectRenderer::Render(nullptr, object, m_ptrBlitEffect);
    }
    CRenderTarget::ClearTexturesList();
}

void CEngine::Swap(bool lazy)
{
    Start(m_SwapStats);
    // When this skips the present, a pending screenshot request stays set for a later call.
    if (!(lazy && CLowGL::m_dwCurrentFrame == 0))
    {
        CRenderer& renderer = CRenderer::Current();
        if (ms_bTakeScreenshot)
        {
            Library::CImage image;
            // Has to be read before the present and the buffer swap, after which the back buffer's
            // contents are no longer defined.
            renderer.Screenshot(image);
            if (ms_strScreenshotFilepath.IsEmpty())
                ms_strScreenshotFilepath = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches,
                                                                             Root::CFilePath()) /
                                           "screenshot.bmp";
            image.Save(ms_strScreenshotFilepath);
            ms_bTakeScreenshot = false;
        }
        if (m_pPresentTarget != nullptr)
        {
            m_pPresentTarget->Present();
            m_pPresentTarget->Invalidate(Library::C3DTypes::BColor | Library::C3DTypes::BDepthAndStencil);
        }
        renderer.SwapBuffers();
    }
    Stop(m_SwapStats);
}

void CEngine::SetDebugCamera(const CCamera& camera)
{
    // Keeps a copy, so later moves of the given camera don't change the one that Update draws
    // while visibility is locked.
    m_DebugCamera = camera;
    m_DebugCamera.SetObjectName(camera.GetObjectName());
}

void CEngine::ResetResources()
{
    if (CStringsCollector* collector = m_FontDrawer.GetCollector())
        collector->ClearBuffers();
}

float CEngine::GetPotentialFPS() const
{
    // The duration is in nanoseconds: 8,000,000 gives 125. The initial -1 and a duration of 0 both
    // give 0 instead of a negative or infinite rate.
    return m_nFrameDuration < 1 ? 0.0f : 1e9f / static_cast<float>(m_nFrameDuration);
}

void CEngine::RegisterEngineGuiObjects(CGui& gui, Library::CDispatcher& dispatcher)
{
    CBasicRendererStatsGuiObject::Register(gui);
    CThreadingGuiObject::Register(gui, dispatcher);
    CResourcesGuiObject::Register(gui);
    CResourceManagerGuiObject::Register(gui, dispatcher);
    CFileOpStatsGuiObject::Register(gui);
}
}  // namespace Renderer

// Statics without an entry here, such as ms_bRenderBBox, are not registered with the class.
BEGIN_REGISTER_CLASS(Renderer::CEngine, Root::CBaseObject)
REGISTER_STATIC_MEMBER(ms_eStats, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_fRenderTimeStatsResolution, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_fRenderTimeStatsResolutionTotal, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_fRenderMemStatsResolution, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_fRenderMemStatsResolutionTotal, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bRenderFPS, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bRenderFrame, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bRenderFreeMem, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bRenderDebugObjects, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bPostprocessAllowed, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bLazySwapBuffers, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_eGeometryGroupProcessingMode, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bFinishEveryGeometryGroup, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_fReportGroupUpdateTime, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_fReportGroupRenderTime, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bMultisamplingTest, 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CEngine::EStats, "Renderer::CEngine")
ENUM_CONST(SNone) ENUM_CONST(STime) ENUM_CONST(SMem) ENUM_CONST(SThreading)
END_REGISTER_ENUM()
