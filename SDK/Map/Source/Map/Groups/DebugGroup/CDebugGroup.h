#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/DebugGroup/DebugMark.h"
#include "Map/Source/Map/Groups/DebugGroup/DebugMarksManager.h"

#include "Renderer/Source/Resources/ResPtr.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Renderer
{
class CGeometryObject;
}  // namespace Renderer

namespace Map
{
// The debug layer of a map view, its last layer: stored mark sets (under an id until removed, their geometry built
// once and cached), temporary marks and debug geometry objects (drawn in the next frame, then dropped), all drawn
// with the "runtime_debug3d" effect. A single tap selects the marks under it, frames them, and reports them in the
// view's debug data, which the "Debug objects" window shows; it also outlines the view's visible area when that window
// asks for it.
//
//   Map::CDebugGroup& debug = ...;                        // the view's layer of this class
//   Map::DebugMark mark;
//   mark.m_position = Library::DOUBLEPOSITION(742460.0, 4373800.0);
//   mark.m_dwColor = 0xFF0000FFu;                          // opaque red (red in the lowest byte)
//   mark.m_fSize = 20.0f;                                  // half a side, 1e-5 degree; also the tap radius
//   const Map::DebugObjectId id = debug.AddDebugMarks({mark});
//   debug.RemoveDebugObject(id);
//
// Engine thread only.
class CDebugGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CDebugGroup)

public:
    CDebugGroup();
    ~CDebugGroup() override;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }
    void Update(float frameSeconds) override;
    void Init() override;
    void Clear() override {}
    void GestureSingleTap(float x, float y) override;

    // kNoDebugObject for an empty list, which takes no id.
    DebugObjectId AddDebugMarks(std::vector<DebugMark> marks);
    // Drawn in the next frame only; an empty list does nothing.
    void AddTempDebugMarks(std::vector<DebugMark> marks);
    // An id that is not stored is no error; any id but kNoDebugObject empties the selection and its message.
    void RemoveDebugObject(DebugObjectId id);
    // Drawn in the next frame with the layer's effect, whatever effect it had.
    void AddDebugGeometryObject(std::unique_ptr<Renderer::CGeometryObject> object);
    // The squares of the marks with a position, two triangles each, on the terrain.
    std::unique_ptr<Renderer::CGeometryObject> GenerateGeometryObject(const std::vector<DebugMark>& marks) const;

    // The objects added since the last update, which the next one draws, in order.
    std::vector<const Renderer::CGeometryObject*> GetQueuedObjects() const;
    const std::vector<DebugMark>& GetSelectedMarks() const { return m_vecSelectedMarks; }
    const DebugMarksManager& GetMarksManager() const { return m_MarksManager; }
    const Library::ResPtr<Library::CEffect>& GetEffect() const { return m_resEffect; }

    static EProcessingMode ms_eProcessingMode;

private:
    struct TempEntry
    {
        std::vector<DebugMark> marks;
        std::unique_ptr<Renderer::CGeometryObject> object;
    };

    void DrawSelectionFrames();
    // Under the view's switch "Draw visible rect": the view's largest visible area outlined, then three times
    // more, each a tenth smaller and fainter.
    void DrawVisibleArea() const;
    void DrawStoredSets();
    void DrawLabels(std::vector<DebugMark>& marks);
    // The joining lines of a list, as temporary geometry.
    void DrawLines(const std::vector<DebugMark>& marks) const;
    void Draw(Renderer::CGeometryObject& object);

    std::unordered_map<DebugObjectId, std::vector<DebugMark>> m_mapMarks;
    std::vector<TempEntry> m_vecTempObjects;
    std::vector<DebugMark> m_vecSelectedMarks;
    Library::ResPtr<Library::CEffect> m_resEffect;
    size_t m_nDrawnTempObjects = 0;
    DebugMarksManager m_MarksManager;

    static DebugObjectId ms_nNextId;
};
}  // namespace Map
