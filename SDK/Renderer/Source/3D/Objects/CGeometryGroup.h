#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/CGroupPerf.h"

#include <vector>

namespace Renderer
{
// One entry of a group's render list: the object and the effect to draw it with instead of its own (empty: its
// own).
struct GeometryDrawCall
{
    CGeometryObject* m_pObject = nullptr;
    Library::ResPtr<Library::CEffect> m_ptrEffect;
};

// The unit the engine updates and draws: a named list of geometry objects, the passes it takes part in, an
// enable switch, a debugging aid that reveals its objects one at a time, and per-frame timers with optional work
// limits. Every map layer derives from it.
//
//   class CRoadsGroup : public Renderer::CGeometryGroup
//   {
//       const Renderer::CCamera& GetCamera() const override { return m_View.Camera(); }
//       void Update(float frameTime) override { ... m_vecObjects.push_back({tile, {}}); }
//   };
//
// The processing mode is honoured by the engine only while the debug switch is on. Engine thread only.
class CGeometryGroup : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CGeometryGroup)

public:
    enum EProcessingMode : int32_t
    {
        PmEnableProcessingAndRendering = 0,
        PmDisableRendering = 1,
        PmDisableProcessingAndRendering = 2
    };

    CGeometryGroup();

    // One mode for all groups.
    virtual EProcessingMode GetProcessingMode() const { return ms_eProcessingMode; }
    virtual void SetProcessingMode(EProcessingMode mode) const { ms_eProcessingMode = mode; }
    virtual void Update(float /*frameTime*/) {}
    // The base gives one shared default camera; groups that draw give their view's.
    virtual const CCamera& GetCamera() const;
    virtual void Processed() {}
    virtual void PrepareData() {}
    // Where a layer draws its developer panel.
    virtual void CustomGui(bool /*visible*/) {}
    // " (N)" with the number of objects.
    virtual void GetCustomStatText(Root::CString& text) const;

    CRenderPasses m_GroupRenderPasses;
    std::vector<GeometryDrawCall> m_vecObjects;
    CIncrementalRender m_IncrementalRender;
    CGroupPerfControl m_PerfControl;
    // The engine advances the incremental render each pass and draws the list; clear: updated, nothing drawn.
    bool m_bIncrementalRender = true;
    bool m_bEnabled = true;
    // The engine calls Processed after each pass.
    bool m_bCallProcessed = false;

    static EProcessingMode ms_eProcessingMode;
    // The pass the engine processes.
    static uint32_t ms_eCurrentRenderPass;
};
}  // namespace Renderer

DECLARE_ENUM(Renderer::CGeometryGroup::EProcessingMode)
