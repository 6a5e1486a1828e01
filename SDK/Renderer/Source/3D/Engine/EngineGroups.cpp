// The steps of a frame that walk the geometry groups and the geometry of no group.

#include "Renderer/Source/3D/Engine/CEngine.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringCollectorRenderer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/Immediate/CBaseRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CVertexStream.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "PAL/System/CLowMem.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Renderer
{
namespace
{
using EMode = CGeometryGroup::EProcessingMode;

int64_t Now() { return CLowTime::TimeGetTickAppPrecise(); }

// Whether the debug switch is on and the group's mode or the engine's override is the mode.
bool DebugModeIs(EMode groupMode, EMode mode)
{
    // With the debug switch off neither mode has an effect. With it on, the engine's override
    // applies to every group, whatever the group's own mode is.
    return Root::CDebug::ms_bMorvaDebug && (groupMode == mode || CEngine::ms_eGeometryGroupProcessingMode == mode);
}

bool IsTextRenderer(const CObjectRenderer* renderer)
{
    return renderer != nullptr && renderer->GetClassInfo()->IsDerivedFrom(&CStringCollectorRenderer::m_ClassInfo);
}

// The override effect of the entry when its resource can be had, else the object's own.
Library::ResPtr<Library::CEffect>& EffectOf(GeometryDrawCall& entry)
{
    // A handle can be set while its resource is still null, hence both tests. The result is a
    // reference into the entry or the object, so it must not be used after either is gone.
    if (entry.m_ptrEffect && entry.m_ptrEffect.Get() != nullptr)
        return entry.m_ptrEffect;
    return entry.m_pObject->GetEffect();
}

// Uploads the range of the positions that Recompute rewrote.
void FlushDirtyPositions(CGeometryObject& object)
{
    CVertexBuffer* buffer = object.GetVertexBufferPointer();
    CVertexStream<Library::Point3>* positions = buffer != nullptr ? buffer->GetVerticesStream() : nullptr;
    // No vertex buffer, no position stream or no changed range all mean that there is nothing to
    // upload.
    if (positions == nullptr || !positions->GetChangedRange().m_bSet)
        return;
    const TElementRange changed = positions->GetChangedRange();
    // Unlock is what uploads, and it must be paired with a Lock that succeeded; after a failed
    // Lock nothing is sent.
    if (positions->Lock(changed.m_nFirst, changed.Count(), 0) != nullptr)
        positions->Unlock(UcUpload, false, nullptr);
}

// What the visibility test is given: the model matrix, or the position with the x scale, by transformation.
void TestInputs(const CGeometryObject& object, const Library::Matrix4*& matrix, const Library::Point3*& position,
                const float*& scaleX, Library::Point3& row3)
{
    // All three stay null for the other transformation types, whose bounds are tested as they are.
    matrix = nullptr;
    position = nullptr;
    scaleX = nullptr;
    if (object.m_eTransformation == CObject3D::TtCameraAndObject)
        matrix = &object.m_matModel;
    else if (object.m_eTransformation == CObject3D::TtCameraAndObjectPosition)
    {
        // Elements 12 to 14 hold the translation. The point is stored in the caller's row3 because
        // position refers to it after this function has returned; a local would be gone by then.
        row3 = Library::Point3(object.m_matModel.m_m[12], object.m_matModel.m_m[13], object.m_matModel.m_m[14]);
        position = &row3;
        if (object.m_bMultVerticesX)
            scaleX = &object.m_matModel.m_m[0];
    }
}
}  // namespace

void CEngine::SetProjection(CObject3D::ETransformationType transformation, const CCamera* camera)
{
    const Library::Matrix4* chosen = nullptr;
    switch (transformation)
    {
    case CObject3D::TtCameraOnly:
    case CObject3D::TtCameraAndObject:
    case CObject3D::TtCameraAndObjectPosition:
        // Without a camera the choice is null, so callers that pass none should use the viewport
        // or normalized device types.
        chosen = camera != nullptr ? &camera->m_matProjection : nullptr;
        break;
    case CObject3D::TtViewport:
    case CObject3D::TtViewportAndObject:
        chosen = &m_mOrtho;
        break;
    case CObject3D::TtNormalizedDevice:
        chosen = &m_mNormalizedDevice;
        break;
    }
    // Equal addresses count as no change. Code that sets a projection past this method, or refills
    // a matrix in place, must reset m_pCurrentProjection to null, as FlushNonGroupsGeometry does
    // after each flush.
    if (chosen == m_pCurrentProjection)
        return;
    CRenderer::Current().SetProjectionMatrix(chosen);
    m_pCurrentProjection = chosen;
}

// Runs one pass of one group: the group refills its list, then each listed object is recomputed,
// tested for visibility, updated and drawn. Times are gathered in the group's own counters.
void CEngine::ProcessGeometryGroup(const std::unique_ptr<CGeometryGroup>& group, CRenderPasses::ERenderPass pass,
                                   bool visibilityLocked)
{
    const EMode mode = group->GetProcessingMode();
    if (DebugModeIs(mode, CGeometryGroup::PmDisableProcessingAndRendering))
        return;
    // Update calls the second pass for every group without checking, so disabled groups and those
    // without the pass are turned away here.
    if (!group->m_bEnabled || !group->m_GroupRenderPasses.Has(pass))
        return;
    // Culling and projection use the group's own camera, which need not be the one given to
    // Update.
    const CCamera& camera = group->GetCamera();
    CGeometryObjectUpdateParams params{&camera, m_fFrameTime, false, -1.0f};
    CGroupPerfControl& perf = group->m_PerfControl;
    perf.m_arrTimers[CGroupPerfStats::TmUpdate].m_nStart = Now();
    // With visibility locked the list is neither emptied nor refilled, so the objects of the last
    // unlocked update are drawn again and can be looked at from elsewhere.
    if (!visibilityLocked)
    {
        const char* name = group->GetClassInfo()->GetClassName().GetBuffer();
        CLowMem::MemStatStart(name);
        CBaseRenderer::ms_bPersisting = true;
        // The list is built anew for each pass; without this the entries of the previous pass or
        // frame would be drawn again.
        group->m_vecObjects.clear();
        group->Update(m_fFrameTime);
        CBaseRenderer::ms_bPersisting = false;
        CLowMem::MemStatEnd(name);
    }
    perf.EndUpdate();

    // Stops just the draw calls: updating, culling and the objects' callbacks still run, so their
    // cost can be measured alone.
    const bool renderingDisabled = DebugModeIs(mode, CGeometryGroup::PmDisableRendering);
    CGroupPerfStats::TTimer& render = perf.m_arrTimers[CGroupPerfStats::TmRender];
    render.m_nStart = Now();
    uint32_t considered = 0;
    uint32_t drawn = 0;
    // Without this flag the list is not walked, and both counts stay 0.
    if (group->m_bIncrementalRender)
    {
        group->m_IncrementalRender.UpdateValue(static_cast<int>(group->m_vecObjects.size()), m_fFrameTime);
        for (GeometryDrawCall& entry : group->m_vecObjects)
        {
            CGeometryObject& object = *entry.m_pObject;
            Library::ResPtr<Library::CEffect>& effect = EffectOf(entry);
            if (!object.m_RenderPasses.Has(pass))
                continue;
            // Comes before the visibility test and the drawing, so that both work with the
            // recomputed object and the GPU has the new positions.
            if (!visibilityLocked && object.Recompute(camera))
                FlushDirtyPositions(object);
            // Objects without a visibility test keep these values: visible, with -1 for a distance
            // that was not measured.
            bool visible = true;
            float distance = -1.0f;
            if (object.m_eVisibilityTest != CGeometryObject::VtNone)
            {
                const Library::Matrix4* matrix = nullptr;
                const Library::Point3* position = nullptr;
                const float* scaleX = nullptr;
                Library::Point3 row3;
                TestInputs(object, matrix, position, scaleX, row3);
                // The sphere goes first, as it is the cheaper test and also yields the distance.
                // The box is tested just for objects that ask for it and whose sphere passed, so
                // it can reject more but never bring an object back.
                visible = camera.IsBSphereVisible(object.m_BSphere, matrix, scaleX, position, nullptr, &distance);
                if (visible && object.m_eVisibilityTest == CGeometryObject::VtBBox)
                    visible = camera.IsBBoxInFOV(object.m_BBox, matrix, scaleX, position);
            }
            // One params object serves the whole list, so both fields have to be set anew for each
            // entry before Update sees them.
            params.m_bVisible = visible;
            params.m_fDistance = distance;
            ++considered;
            // Update is also called for invisible objects, which learn this from params. If it
            // returns false, the object is not drawn and gets no PostRender.
            if (object.m_bCallUpdate && !object.Update(params))
                continue;
            if (visible)
            {
                SetProjection(object.m_eTransformation, &camera);
                if (group->m_IncrementalRender.RenderAllowed(0))
                {
                    if (!renderingDisabled)
                    {
                        ++drawn;
                        auto* renderer = static_cast<CGeometryObjectRenderer*>(object.GetObjectRenderer());
                        // An object without a renderer of its own is drawn by the shared static
                        // Render. Text renderers are left out while visibility is locked.
                        if (renderer == nullptr)
                            CGeometryObjectRenderer::Render(&camera, &object, effect);
                        else if (!(visibilityLocked && IsTextRenderer(renderer)))
                            renderer->Render(&camera, effect);
                    }
                    // Outside the check for disabled rendering, so bounds can still be shown when
                    // the objects themselves are not drawn.
                    if (Root::CDebug::ms_bMorvaDebug)
                        RenderBounds(camera, &object);
                }
            }
            if (object.m_bCallUpdate)
                object.PostRender(params);
        }
    }
    if (group->m_bCallProcessed)
        group->Processed();
    // The time covers the whole walk, including culling, the objects' updates and Processed, not
    // just the draw calls.
    render.m_nElapsed += Now() - render.m_nStart;
    // Waiting for the GPU after each group gives that group's work a time of its own. The render
    // timer has already been read, so the wait doesn't count into it.
    if (Root::CDebug::ms_bMorvaDebug && ms_bFinishEveryGeometryGroup)
    {
        CGroupPerfStats::TTimer& finish = perf.m_arrTimers[CGroupPerfStats::TmFlush];
        finish.m_nStart = Now();
        CRenderer::Current().Finish();
        finish.m_nElapsed += Now() - finish.m_nStart;
    }
    if (Root::CDebug::ms_bMorvaDebug)
    {
        // Nanoseconds to milliseconds: 2,500,000 becomes 2.5. Render time adds up over the passes,
        // so a later pass may reach the limit where the first did not.
        const auto updateMs = static_cast<float>(perf.m_arrTimers[CGroupPerfStats::TmUpdate].m_nElapsed) * 1e-6f;
        const auto renderMs = static_cast<float>(render.m_nElapsed) * 1e-6f;
        if (updateMs >= ms_fReportGroupUpdateTime || renderMs >= ms_fReportGroupRenderTime)
        {
            // May be empty, in which case the message below falls back to the class name.
            const Root::CString& name = group->GetObjectName();
            // A measure of the machine (a software renderer always takes longer), not a fault: a developer's note.
            MORVA_LOG(Debug).Format("%s update(%.2f)/render(%.2f) time too high",
                                   (name.IsEmpty() ? group->GetClassInfo()->GetClassName() : name).GetBuffer(),
                                   static_cast<double>(updateMs), static_cast<double>(renderMs));
        }
    }
    const size_t index = CObjectsPassed::IndexOf(pass);
    m_ObjectsConsidered.m_arrCounts[index] = considered;
    m_ObjectsDrawn.m_arrCounts[index] = drawn;
}

// Merges two sources, immediate items and labels, by layer. With items in layers 0 and 5 and
// labels in 5, the first round asks both and learns 0 and 5; layer 0 then draws items alone, and
// layer 5 draws items and then labels over them.
void CEngine::FlushNonGroupsGeometry(int32_t first, int32_t end)
{
    CStringsCollector* collector = m_FontDrawer.GetCollector();
    auto* texts = collector != nullptr ? static_cast<CStringCollectorRenderer*>(collector->GetObjectRenderer()) : nullptr;
    // The collection has to be closed before the labels are drawn. A call for a smaller range
    // leaves it open, as more labels may follow.
    if (end == CBaseRenderer::kAllLayers)
        m_FontDrawer.EndCollect();
    int32_t current = first;
    int32_t nextItems = first;
    // Without a text renderer the next label layer lies beyond any that the loop reaches, so the
    // null pointer is never used.
    int32_t nextTexts = texts != nullptr ? first : CBaseRenderer::kAllLayers;
    Library::ResPtr<Library::CEffect> none;
    while (current < end)
    {
        if (nextItems <= current)
        {
            // Layer() goes in as the layer to draw and comes back as the next one that has items.
            // It must come back greater than current, or the loop would not advance; the same
            // holds for the labels.
            CBaseRenderer::Layer() = current;
            CBaseRenderer::FlushItems();
            // The flush may have set a projection of its own, so the remembered one can no longer
            // be relied on.
            m_pCurrentProjection = nullptr;
            nextItems = CBaseRenderer::Layer();
        }
        if (nextTexts <= current)
        {
            texts->SetLayer(current);
            texts->Render(nullptr, none);
            m_pCurrentProjection = nullptr;
            nextTexts = texts->GetLayer();
        }
        // Jumps straight to the nearest layer in use; stepping through the whole int range one by
        // one would take far too long.
        current = std::min(nextItems, nextTexts);
    }
    if (end == CBaseRenderer::kAllLayers)
        m_FontDrawer.BeginCollect();
}

void CEngine::RenderBounds(const CCamera& camera, const CGeometryObject* object)
{
    // Both sides must agree: the object has to be marked for debugging, and at least one of the
    // two switches must be on.
    if (!object->Debugging() || !(ms_bRenderBSphere || ms_bRenderBBox))
        return;
    CRenderer& renderer = CRenderer::Current();
    // With the depth test on, nearer geometry hides the parts of the bounds that lie behind it.
    renderer.SetState(RsDepthTest, true);
    renderer.SetState(RsDepthWrite, true);
    renderer.SetState(RsStencilTest, false);
    // Just the view matrix is set here; an object's model matrix is handed to each debug draw
    // instead.
    renderer.SetModelViewMatrix(&camera.m_matView);
    const bool byModel = object->m_eTransformation == CObject3D::TtCameraAndObject ||
                         object->m_eTransformation == CObject3D::TtCameraAndObjectPosition;
    // Objects placed by their model matrix use it for all their custom bounds; the others supply a
    // matrix for each index.
    const auto extraMatrix = [&](int index) {
        return byModel ? &object->m_matModel : object->GetCustomBoundsMatrix(index);
    };
    const Library::Matrix4* own = byModel ? &object->m_matModel : nullptr;
    if (ms_bRenderBBox)
    {
        // A box that never got a point has no extent to draw; the custom boxes and the spheres are
        // checked in the same way.
        if (object->m_BBox.m_bHasPoints)
            CBaseRenderer::DebugBBox(object->m_BBox, object->GetBBoxColor(), own);
        if (object->m_pCustomBBoxes != nullptr)
            for (size_t k = 0; k < object->m_pCustomBBoxes->size(); ++k)
                if ((*object->m_pCustomBBoxes)[k]->m_bHasPoints)
                    CBaseRenderer::DebugBBox(*(*object->m_pCustomBBoxes)[k], object->GetBBoxColor(),
                                             extraMatrix(static_cast<int>(k)));
    }
    if (ms_bRenderBSphere)
    {
        if (object->m_BSphere.m_bValid)
            CBaseRenderer::DebugBSphere(object->m_BSphere, object->GetBSphereColor(), own);
        if (object->m_pCustomBSpheres != nullptr)
            for (size_t k = 0; k < object->m_pCustomBSpheres->size(); ++k)
                if ((*object->m_pCustomBSpheres)[k]->m_bValid)
                    CBaseRenderer::DebugBSphere(*(*object->m_pCustomBSpheres)[k], object->GetBSphereColor(),
                                                extraMatrix(static_cast<int>(k)));
    }
}

bool CEngine::ContainRenderPass(const std::vector<CGeometryGroup*>& groups, CRenderPasses::ERenderPass pass)
{
    // Stops at the first group that has the pass; an empty list gives false.
    return std::any_of(groups.begin(), groups.end(),
                       [pass](const CGeometryGroup* group) { return group->m_GroupRenderPasses.Has(pass); });
}
}  // namespace Renderer
