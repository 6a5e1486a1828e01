#pragma once

#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"

#include <cstdint>

struct ImDrawData;

namespace Renderer
{
// Draws the developer GUI's frame: finishes the ImGui frame of the current context, copies its draw lists into the
// GUI object's buffer and issues one scissored draw a draw command (a user callback is called instead; ImGui's
// reset-render-state marker sets the GUI's states again). A command whose clip rectangle, moved by the viewport's
// offset and clamped to the target, is empty draws nothing, and so does one whose indices or vertices lie outside
// its list; draw lists past 65,536 vertices come split into pieces by their vertex offsets.
class CGuiRenderer : public CGeometryObjectRenderer
{
    DECLARE_CLASS(Renderer::CGuiRenderer)

public:
    explicit CGuiRenderer(CGeometryObject* object = nullptr) : CGeometryObjectRenderer(object) {}

    // The effect argument is ignored: the object's own draws the GUI.
    void Render(const CCamera* camera, Library::ResPtr<Library::CEffect>& effect) override;

    // Copies every list's vertices, then its indices, list after list, into the object's two streams and uploads
    // them; false when the object has no GUI buffer.
    bool CopyDrawData(const ImDrawData& data);

private:
    bool SetStates(const CCamera* camera);
    void DrawLists(const ImDrawData& data, const CCamera* camera);
};
}  // namespace Renderer
