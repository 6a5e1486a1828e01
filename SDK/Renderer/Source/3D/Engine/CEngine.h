#pragma once

#include "Renderer/Source/3D/Objects/CGeometryGroup.h"
#include "Renderer/Source/3D/Objects/CGroupPerf.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Screen/CRect.h"
#include "Library/Source/Screen/TMargin.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CDispatcher;
class CEffect;
class CResource;
}  // namespace Library

namespace Renderer
{
class CGui;
class CRenderTarget;

// A timing record of the frame: start tick and accumulated time (nanoseconds) and a name.
using CPerfStats = CGroupPerfStats::TTimer;

// The process's 3D engine: it turns the ordered geometry groups of the views of a window into one drawn frame, on the
// dispatcher thread that owns the GL context. A window's tick:
//
//   Renderer::CEngine& engine = *Renderer::CEngine::ms_pEngine;          // made by CEngine::Create
//   engine.StartFrame(margin, gui);                                       // timing, off-screen buffers, viewport
//   engine.Update(frameSeconds, view.Camera(), view.Groups());            // every view of the window
//   engine.FinishFrame(gui);                                              // the image into the view, GUI, present
//
// Update lets each group prepare, update and fill its render list pass by pass (first pass, right after it the
// immediate second pass, then after all groups the second pass), culls the listed objects, picks each one's
// projection, hands it to its object renderer, and draws the geometry of no group (immediate items and the frame's
// labels) layer by layer in between. The scene is drawn into an off-screen target that FinishFrame copies into the
// view's present target, whose colour buffer is the view's drawable (a blit where the GPU can blit, else a
// full-view quad of the "blit" effect); without post-processing the scene is drawn into the present target itself.
// Engine thread only.
class CEngine : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CEngine)

public:
    enum EStats : int32_t
    {
        SNone = 0,
        STime = 1,
        SMem = 2,
        SThreading = 3
    };

    // Counters a render pass: index 1 + log2 of the pass (RpFirst 1, RpSecond 2, RpSecondImmediate 3; 0 unused).
    struct CObjectsPassed
    {
        static size_t IndexOf(uint32_t pass);
        void Reset() { std::fill(std::begin(m_arrCounts), std::end(m_arrCounts), 0u); }

        uint32_t m_arrCounts[4] = {};
    };

    CEngine();
    ~CEngine() override;
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    // Makes the singleton (statistics of time on); a second call logs "Engine already created". True.
    static bool Create();
    static void Destroy();

    void StartFrame(const Library::TMargin<float>& margin, CGui* gui);
    void Update(float frameSeconds, const CCamera& camera, const std::vector<std::unique_ptr<CGeometryGroup>>& groups);
    void FinishFrame(CGui* gui);
    // Presents; a lazy present before the first finished frame presents nothing.
    void Swap(bool lazy);

    // The steps of a frame (EngineGroups.cpp).
    void ProcessGeometryGroup(const std::unique_ptr<CGeometryGroup>& group, CRenderPasses::ERenderPass pass,
                              bool visibilityLocked);
    // The immediate items and the labels of the layers from first up to end (not included), in layer order.
    void FlushNonGroupsGeometry(int32_t first, int32_t end);
    // The projection of the transformation type made current, passed on only when it changes.
    void SetProjection(CObject3D::ETransformationType transformation, const CCamera* camera);
    void RenderBounds(const CCamera& camera, const CGeometryObject* object);
    static bool ContainRenderPass(const std::vector<CGeometryGroup*>& groups, CRenderPasses::ERenderPass pass);

    // Off-screen buffers, multisampling and internal resources (EngineOffscreen.cpp).
    void UpdateOffScreenBuffers();
    // The present target's colour buffer follows the current view's drawable and size.
    void UpdatePresentTarget();
    // Makes the present target current.
    void SetFinalRenderTarget();
    void UpdateMultisampling();
    void InitializeInternalResources();
    void DeinitializeInternalResources();

    void SetDebugCamera(const CCamera& camera);
    // Drops the collected labels' buffers.
    void ResetResources();
    // The frame rate the last frame's work would allow; 0 before the first finished frame.
    float GetPotentialFPS() const;
    // The engine's panels, over the engine's dispatcher, which outlives the GUI.
    void RegisterEngineGuiObjects(CGui& gui, Library::CDispatcher& dispatcher);
    CFontDrawer& GetFontDrawer() { return m_FontDrawer; }
    CRenderTarget* GetOffscreenTarget() const { return m_pOffscreenTarget.get(); }
    CRenderTarget* GetPresentTarget() const { return m_pPresentTarget.get(); }

    static CEngine* ms_pEngine;
    static bool ms_bFaceOrientationCCW;
    static bool ms_bTakeScreenshot;
    static Root::CFilePath ms_strScreenshotFilepath;
    static bool ms_bRenderBBox;
    static bool ms_bRenderBSphere;
    static EStats ms_eStats;
    static float ms_fRenderTimeStatsResolution;
    static float ms_fRenderTimeStatsResolutionTotal;
    static float ms_fRenderMemStatsResolution;
    static float ms_fRenderMemStatsResolutionTotal;
    static bool ms_bRenderFPS;
    static bool ms_bRenderFrame;
    static bool ms_bRenderFreeMem;
    static bool ms_bRenderDebugObjects;
    static bool ms_bPostprocessAllowed;
    static bool ms_bLazySwapBuffers;
    static CGeometryGroup::EProcessingMode ms_eGeometryGroupProcessingMode;
    static bool ms_bFinishEveryGeometryGroup;
    static float ms_fReportGroupUpdateTime;
    static float ms_fReportGroupRenderTime;
    static bool ms_bMultisamplingTest;

    uint32_t m_dwClearColor = 0;
    uint32_t m_dwClearFlags = Library::C3DTypes::BColor | Library::C3DTypes::BDepth | Library::C3DTypes::BStencil;
    Library::C3DTypes::EPixelFormat m_eColorFormat = Library::C3DTypes::PfUnknown;
    Library::C3DTypes::EPixelFormat m_eDepthFormat = Library::C3DTypes::PfUnknown;
    int32_t m_nSamples = 0;
    float m_fFrameTime = 0.01f;
    float m_fFps = 0.0f;
    int64_t m_nFrameStartTime = 0;
    int64_t m_nFrameDuration = -1;
    uint32_t m_dwFrame = 0;
    Library::CRect m_rcViewport;
    Library::Matrix4 m_mOrtho = Library::Matrix4::m_Identity;
    Library::Matrix4 m_mNormalizedDevice = Library::Matrix4::m_Identity;
    const Library::Matrix4* m_pCurrentProjection = nullptr;
    std::vector<CGeometryGroup*> m_arrStatsGroups;
    std::vector<CGeometryGroup*> m_arrOtherGroups;
    CPerfStats m_RenderStats;
    CPerfStats m_PostprocessStats;
    CPerfStats m_SwapStats;
    CFontDrawer m_FontDrawer;
    std::unique_ptr<CRenderTarget> m_pOffscreenTarget;
    std::unique_ptr<CRenderTarget> m_pPresentTarget;
    Library::ResPtr<Library::CEffect> m_ptrBlitEffect;
    Library::ResPtr<Library::CResource> m_ptrPostprocessObject;
    CObjectsPassed m_ObjectsConsidered;
    CObjectsPassed m_ObjectsDrawn;
    CObjectsPassed m_ObjectsFrame;
    CCamera m_DebugCamera;
    bool m_bOffscreenValidated = false;

private:
    void DrawOffscreenThroughPostprocess();
};
}  // namespace Renderer

DECLARE_ENUM(Renderer::CEngine::EStats)
