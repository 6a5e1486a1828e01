/*
 * Turns the finished ImGui frame into scissored draws. Render ends the frame, CopyDrawData packs
 * all draw lists into the GUI object's two streams, SetStates binds the effect and turns the
 * scissor test on, and DrawLists walks the same lists again to issue the draws. Copying and
 * drawing must visit the lists in the same order, since the draw offsets are running sums of the
 * list sizes.
 */
#include "Renderer/Source/3D/Gui/CGuiRenderer.h"

#include "Renderer/Source/3D/Gui/CGuiGeometryObject.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstring>

namespace Renderer
{
namespace
{
using TVertex = CVB_P2T2C4::TData0;
// CopyDrawData moves whole vertex and index arrays with memcpy, so a differing element size has to
// stop the build.
static_assert(sizeof(TVertex) == sizeof(ImDrawVert), "the GUI buffer holds ImGui's vertices as they are");
static_assert(sizeof(ImDrawIdx) == sizeof(uint16_t), "the GUI draws 16-bit indices");

// The size of what is drawn into: the current target's, else the view's.
void TargetSize(CRenderer& renderer, int& width, int& height)
{
    CRenderTarget* target = renderer.GetCurrentRenderTarget();
    if (target == nullptr || !target->GetAttachmentDimensions(width, height))
        renderer.GetCurrentViewSize(width, height);
}

// The command's clip rectangle moved by the viewport's offset, truncated toward zero and clamped to the target;
// false when nothing of it is left.
bool ScissorOf(const ImDrawCmd& command, int offsetX, int offsetY, int width, int height, Library::CRect& scissor)
{
    // With a clip rectangle of x -5.5 to 50 and y 10.2 to 60, no offset and a 40 by 100 target,
    // left becomes 0, top 10, right 40 and bottom 60. A rectangle wholly to the right of the
    // target ends with left at or past right and gives false.
    scissor.left = std::max(0, static_cast<int>(command.ClipRect.x + static_cast<float>(offsetX)));
    scissor.top = std::max(0, static_cast<int>(command.ClipRect.y + static_cast<float>(offsetY)));
    scissor.right = std::min(width, static_cast<int>(command.ClipRect.z + static_cast<float>(offsetX)));
    scissor.bottom = std::min(height, static_cast<int>(command.ClipRect.w + static_cast<float>(offsetY)));
    return scissor.left < scissor.right && scissor.top < scissor.bottom;
}

bool IsInsideList(const ImDrawList& list, const ImDrawCmd& command)
{
    // The whole index range has to fit in the list, but only the first vertex is checked. Taking
    // the vertex count as at least 1 lets a list without vertices pass with offset 0.
    return command.IdxOffset + command.ElemCount <= static_cast<unsigned>(list.IdxBuffer.Size) &&
           command.VtxOffset < static_cast<unsigned>(std::max(list.VtxBuffer.Size, 1));
}
}  // namespace

void CGuiRenderer::Render(const CCamera* camera, Library::ResPtr<Library::CEffect>& /*effect*/)
{
    // Comes before the early returns, so the ImGui frame is ended even when nothing can be drawn.
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || !CopyDrawData(*data) || !SetStates(camera))
        return;
    DrawLists(*data, camera);
    // Later draws would otherwise be clipped to the last command's rectangle. When the first
    // SetStates fails, the test was never turned on here.
    CRenderer::Current().SetState(RsScissorTest, false);
}

bool CGuiRenderer::CopyDrawData(const ImDrawData& data)
{
    auto* object = dynamic_cast<CGuiGeometryObject*>(m_pObject);
    if (object == nullptr)
        return false;
    CVB_P2T2C4& buffer = object->GetGuiBuffer();
    CVertexStream<uint16_t>* indexStream = buffer.GetIndicesStreamSafe(/*dynamic=*/true, false, 0);
    CVertexStream<TVertex>* vertexStream = buffer.GetDataStreamSafe(/*dynamic=*/true, false, 0);
    std::vector<uint16_t>& indices = indexStream->LockArray();
    std::vector<TVertex>& vertices = vertexStream->LockArray();
    // Sized for all lists together, so the copies below need no growth and the previous frame's
    // surplus is dropped.
    indices.resize(static_cast<size_t>(data.TotalIdxCount));
    vertices.resize(static_cast<size_t>(data.TotalVtxCount));
    size_t vertex = 0;
    size_t index = 0;
    for (int n = 0; n < data.CmdListsCount; ++n)
    {
        const ImDrawList& list = *data.CmdLists[n];
        std::memcpy(static_cast<void*>(vertices.data() + vertex), list.VtxBuffer.Data,
                    static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        // Indices are copied unchanged and stay relative to their own list; DrawLists adds the
        // list's first vertex at draw time. That keeps them within 16 bits however many vertices
        // the lists have together.
        std::memcpy(indices.data() + index, list.IdxBuffer.Data,
                    static_cast<size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        vertex += static_cast<size_t>(list.VtxBuffer.Size);
        index += static_cast<size_t>(list.IdxBuffer.Size);
    }
    indexStream->UnlockArray(UcUpload);
    vertexStream->UnlockArray(UcUpload);
    return true;
}

// Also run in the middle of a frame for the reset marker, so it has to set up everything a draw
// relies on. False means the effect could not be bound and nothing may be drawn.
bool CGuiRenderer::SetStates(const CCamera* camera)
{
    // The statics are set before BindEffect, so code that reads them during the binding finds this
    // object and camera.
    CPlatformObjectRenderer::ms_pObject = m_pObject;
    Library::CShader::ms_pObject = m_pObject;
    Library::CShader::ms_pCamera = camera;
    SetDepthBuffer();
    SetStencilBuffer();
    SetTransformationMatrix(camera);
    CPlatformObjectRenderer* platform = CPlatformObjectRenderer::ms_pSelf;
    if (platform == nullptr || !platform->BindEffect(m_pObject->GetEffect()))
    {
        if (Root::CDebug::ms_bMorvaDebug)
        {
            const Root::CString& name = m_pObject->GetObjectName();
            // An object without a name is logged under its class name.
            MORVA_LOG(Info).Format("object %s pending in CGeometryObjectRenderer::Render, rendering skipped\r\n",
                                   name.IsEmpty() ? m_pObject->GetClassInfo()->GetClassName() : name);
        }
        return false;
    }
    // The binding leaves the projection-model-view matrix to the draw.
    platform->ApplyTransformation();
    CRenderer::Current().SetState(RsScissorTest, true);
    return true;
}

void CGuiRenderer::DrawLists(const ImDrawData& data, const CCamera* camera)
{
    CRenderer& renderer = CRenderer::Current();
    CPlatformObjectRenderer* platform = CPlatformObjectRenderer::ms_pSelf;
    auto* object = static_cast<CGuiGeometryObject*>(m_pObject);
    const auto* renderData = static_cast<const CFlexibleVertexBufferRenderData*>(object->GetRenderData(false));
    // Holds a copy of the buffer's index description, so that the count can be changed for each
    // command without touching the buffer's own.
    static CVertexStreamRenderData s_indices;
    int offsetX = 0;
    int offsetY = 0;
    renderer.GetViewportOffset(offsetX, offsetY);
    int width = 0;
    int height = 0;
    TargetSize(renderer, width, height);
    // Start of the current list within the shared streams. If the first list has 100 vertices and
    // 150 indices, a command of the second with vertex offset 0 and index offset 30 draws from
    // vertex 100 and index 180.
    unsigned vertexBase = 0;
    unsigned indexBase = 0;
    for (int n = 0; n < data.CmdListsCount; ++n)
    {
        const ImDrawList& list = *data.CmdLists[n];
        for (const ImDrawCmd& command : list.CmdBuffer)
        {
            // Must be tested before the callback branch: ImGui stores the marker in UserCallback
            // as a special value that is no callable function.
            if (ImGuiAdapter::IsResetRenderState(command))
            {
                // If the effect cannot be bound again, the rest of the frame is dropped; Render
                // still turns the scissor test off.
                if (!SetStates(camera))
                    return;
                continue;
            }
            if (command.UserCallback != nullptr)
            {
                command.UserCallback(&list, &command);
                continue;
            }
            if (!IsInsideList(list, command))
            {
                MORVA_LOG(Warn).Format("developer GUI: a draw command outside its list (%u indices at %u of %d) skipped",
                                       command.ElemCount, command.IdxOffset, list.IdxBuffer.Size);
                continue;
            }
            Library::CRect scissor;
            // The emptiness test comes first, so the scissor is worked out only for commands that
            // have indices.
            if (command.ElemCount == 0 || !ScissorOf(command, offsetX, offsetY, width, height, scissor))
                continue;
            renderer.SetState(RsScissorRect, scissor);
            s_indices = *renderData->m_pIndices;
            s_indices.m_nCount = static_cast<int32_t>(command.ElemCount);
            platform->SetStreams(renderData, vertexBase + command.VtxOffset);
            platform->Draw(renderData->m_pSettings, &s_indices, indexBase + command.IdxOffset);
        }
        // Advances by the full list sizes even when commands were skipped, because CopyDrawData
        // copied the lists whole.
        vertexBase += static_cast<unsigned>(list.VtxBuffer.Size);
        indexBase += static_cast<unsigned>(list.IdxBuffer.Size);
    }
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CGuiRenderer, Renderer::CGeometryObjectRenderer)
END_REGISTER_CLASS()
