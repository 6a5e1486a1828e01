#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include <cstdint>
#include <vector>

namespace Renderer
{
class CTextureAtlas;

// Every label of a map frame, texts and images alike, drawn as one object: between BeginCollect and EndCollect the
// layers add their labels; EndCollect gives each a picture in a texture atlas, sorts them into drawing order (by
// layer; by depth and then height on screen where both have a depth; then by atlas and colour), writes one
// textured quad per label into one vertex and index buffer and cuts it into draw calls of one layer, colour and
// atlas, which CStringCollectorRenderer draws layer by layer in viewport pixels.
//
//   collector.BeginCollect();
//   collector.AddString(false, style, draw);          // for every label of the frame
//   collector.EndCollect();
//
// A label turns about its centre by its angle (either sign) and scales about it. Vertex numbers are 16-bit: the
// quads are written in ranges of at most 16,384 labels, each drawn from its own first vertex, so a frame may hold
// more. Engine thread only.
class CStringsCollector : public CGeometryObject
{
    DECLARE_CLASS(Renderer::CStringsCollector)

public:
    // One draw call: a run of whole quads of one layer, colour and atlas, in one vertex range.
    struct CScreenDrawCall
    {
        int32_t m_nLayer = 0;
        uint32_t m_nIndexOffset = 0;  // bytes into the index stream
        uint32_t m_nIndexCount = 0;   // 6 a label
        uint32_t m_dwColor = 0;
        Library::ResPtr<CTextureAtlas> m_ptrAtlas;
        uint32_t m_nFirstVertex = 0;  // of the call's vertex range, whose vertex numbers its indices are
    };
    using TVertex = CVB_P3T2::TData0;

    static constexpr uint32_t kLabelsPerRange = 16384;

    CStringsCollector();

    bool InitBuffers();
    void BeginCollect();
    // False, adding nothing, when the style's font pointer has no holder. The flag has no effect.
    bool AddString(bool flag, const CTextStyleParams& style, const CTextDrawParams& draw);
    bool AddString(const CImageDrawParams& draw);
    void EndCollect();
    bool IsCollecting() const { return m_bCollecting; }
    // The labels added since the collection began, those EndCollect drops included.
    uint32_t GetCollectedCount() const { return static_cast<uint32_t>(m_Strings.size()); }
    std::vector<CTextImage>* GetStringsData() { return &m_Strings; }
    const std::vector<CScreenDrawCall>& GetDrawCalls() const { return m_DrawCalls; }
    // Destroys the labels and every stream of the buffer; the draw calls then name nothing and are dropped too.
    void ClearBuffers();

    CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    CVertexBufferBase* GetFlexibleVertexBufferPointer() const override;
    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }

    // The drawing order of EndCollect's stable sort: whether a comes before b.
    static bool DrawsBefore(const CTextImage& a, const CTextImage& b);
    // The label's quad as four vertices (top-left, top-right, bottom-right, bottom-left) from the base vertex and
    // six indices; its atlas cell must be set.
    static void GenerateStringVertexData(CTextImage& label, uint16_t base, TVertex* vertices, uint16_t* indices);

    static bool ms_bDisableAddString;
    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    // Places the label in an atlas and writes its quad; false, writing nothing, when it has no atlas.
    bool WriteLabel(CTextImage& label, uint16_t base, TVertex* vertices, uint16_t* indices);
    void SetInitialCapacity();

    mutable CVB_P3T2 m_VertexBuffer;
    std::vector<CTextImage> m_Strings;
    std::vector<CTextImage*> m_SortedStrings;
    std::vector<CScreenDrawCall> m_DrawCalls;
    bool m_bCollecting = false;
};
}  // namespace Renderer
