/*
 * Gathers the labels of a frame and turns them into one vertex stream, one index stream and a
 * short list of draw calls. AddString only records a label between BeginCollect and EndCollect;
 * EndCollect sorts the labels, has WriteLabel place each picture in an atlas and write its quad,
 * and merges neighbours that can be drawn together. The sorted list points into m_Strings, so that
 * container must stay unchanged while EndCollect works. The renderer later reads the draw calls
 * and the streams, which therefore have to describe the same frame.
 */
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlasManager.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringCollectorRenderer.h"
#include "Renderer/Source/Resources/CGlobalManager.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Renderer
{
bool CStringsCollector::ms_bDisableAddString = false;
uint32_t CStringsCollector::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CStringsCollector::ms_clrBSphere = 0xFFFFFFFFu;

namespace
{
constexpr int32_t kInitialCapacity = 2048;
// Every vertex gets this one depth; a label's own m_fDepth affects the sort order and nothing else
// in the geometry.
constexpr float kLabelDepth = -0.75f;

// Sets the global manager's ignore-limits flag for its life, giving the old value back on every way out.
class CIgnoreLimits
{
public:
    CIgnoreLimits() : m_rFlag(Library::CGlobalManager::ref().IgnoreLimitsRef()), m_bPrevious(m_rFlag) { m_rFlag = true; }
    ~CIgnoreLimits() { m_rFlag = m_bPrevious; }
    CIgnoreLimits(const CIgnoreLimits&) = delete;
    CIgnoreLimits& operator=(const CIgnoreLimits&) = delete;

private:
    // Must stay declared before m_bPrevious: members are initialised in declaration order, and
    // m_bPrevious is read through this reference.
    bool& m_rFlag;
    bool m_bPrevious;
};

// Drops labels that could not be drawn: an image label whose handle is empty, or a text whose font
// cannot be had. The image is reached through the caller's own handle, so that handle must live
// until EndCollect is done.
bool IsSelected(const CTextImage& label)
{
    if (label.m_pImage != nullptr)
        return *label.m_pImage != nullptr;
    Library::CFont* font = label.m_ptrFont.Get();
    return font != nullptr && font->GetFontInternal() != nullptr;
}
}  // namespace

CStringsCollector::CStringsCollector()
{
    SetTransformationType(TtViewport);
    // The renderer keeps a pointer back to this object and finds the draw calls through it.
    m_pObjectRenderer = std::make_unique<CStringCollectorRenderer>(this);
    m_VertexBuffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    m_VertexBuffer.m_Settings.m_bIndexed = true;
}

void CStringsCollector::SetInitialCapacity()
{
    m_VertexBuffer.GetIndicesStreamSafe(/*dynamic=*/true, false, 0)->SetInitialCount(kInitialCapacity);
    m_VertexBuffer.GetDataStreamSafe(/*dynamic=*/true, false, 0)->SetInitialCount(kInitialCapacity);
}

bool CStringsCollector::InitBuffers()
{
    SetInitialCapacity();
    return true;
}

void CStringsCollector::BeginCollect()
{
    m_bCollecting = true;
    SetInitialCapacity();
    // Only the recorded labels go here. The previous draw calls stay until EndCollect, and
    // m_SortedStrings must not be followed before then, as its pointers refer to the labels just
    // cleared.
    m_Strings.clear();
}

bool CStringsCollector::AddString(bool /*flag*/, const CTextStyleParams& style, const CTextDrawParams& draw)
{
    if (!style.m_ptrFont || draw.m_pText == nullptr)
        return false;
    CTextImage& label = m_Strings.emplace_back();
    label.m_ptrFont = style.m_ptrFont;
    // The key holds the text, limits, font and style but no position, colour, angle or scale, so
    // labels differing only in those share one atlas cell.
    label.m_Key = CTextImageKey(*draw.m_pText, style.m_MaxSize, style.m_ptrFont, style.m_Style);
    label.m_Position = draw.m_Position;
    label.m_fDepth = draw.m_fDepth;
    label.m_dwColor = draw.m_dwColor;
    label.m_Angle = draw.m_Angle;
    label.m_Scale = draw.m_Scale;
    label.m_nLayer = draw.m_nLayer;
    return true;
}

bool CStringsCollector::AddString(const CImageDrawParams& draw)
{
    if (draw.m_pImage == nullptr || draw.m_pPosition == nullptr)
        return false;
    CTextImage& label = m_Strings.emplace_back();
    // An empty handle still queues a label and returns true; it keeps a default key and is left
    // out by IsSelected in EndCollect.
    if (*draw.m_pImage != nullptr)
        label.m_Key = CTextImageKey(**draw.m_pImage);
    label.m_pImage = draw.m_pImage;
    label.m_Position = Library::Point2(draw.m_pPosition->x, draw.m_pPosition->y);
    label.m_fDepth = draw.m_pPosition->z;
    label.m_dwColor = draw.m_dwColor;
    label.m_nLayer = draw.m_nLayer;
    label.m_Angle = draw.m_Angle;
    label.m_Scale = draw.m_Scale;
    return true;
}

void CStringsCollector::EndCollect()
{
    m_bCollecting = false;
    // Cleared before the early return, so a frame without labels leaves nothing to draw even
    // though the streams keep their old contents.
    m_SortedStrings.clear();
    m_DrawCalls.clear();
    if (m_Strings.empty())
        return;
    for (CTextImage& label : m_Strings)
        if (IsSelected(label))
            m_SortedStrings.push_back(&label);
    // The stable sort keeps labels that compare equal in the order they were added, so overlapping
    // ones do not swap from frame to frame.
    std::stable_sort(m_SortedStrings.begin(), m_SortedStrings.end(),
                     [](const CTextImage* a, const CTextImage* b) { return DrawsBefore(*a, *b); });

    // Held until the function returns, which covers the loading of pictures and atlases in the
    // loop as well as the commit of the buffers.
    const CIgnoreLimits ignoreLimits;
    const auto count = static_cast<int32_t>(m_SortedStrings.size());
    CVertexStream<TVertex>* vertexStream = m_VertexBuffer.GetDataStreamSafe(/*dynamic=*/true, false, 0);
    CVertexStream<uint16_t>* indexStream = m_VertexBuffer.GetIndicesStreamSafe(/*dynamic=*/true, false, 0);
    // Room is taken for all selected labels at 4 vertices and 6 indices each; labels that fail
    // leave the tail unused.
    TVertex* vertices = vertexStream->Lock(0, 4 * count, 0);
    uint16_t* indices = indexStream->Lock(0, 6 * count, 0);
    // Counts labels actually written, not visited, so a failed label leaves no gap and the next
    // one takes its slot.
    uint32_t written = 0;
    for (CTextImage* label : m_SortedStrings)
    {
        // Indices are 16 bits wide and reach at most 65536 vertices, or 16384 quads, so labels are
        // split into ranges whose indices start again at 0. The label numbered kLabelsPerRange has
        // inRange 0, base 0 and a first vertex of 4 * kLabelsPerRange.
        const uint32_t inRange = written % kLabelsPerRange;
        if (!WriteLabel(*label, static_cast<uint16_t>(4 * inRange), vertices + 4 * written, indices + 6 * written))
            continue;
        // A byte offset, at 2 bytes an index: the label in slot 3 starts at 2 * 6 * 3 = 36.
        label->m_nIndexOffset = 2 * 6 * written;
        const uint32_t firstVertex = 4 * (written - inRange);
        CScreenDrawCall* last = m_DrawCalls.empty() ? nullptr : &m_DrawCalls.back();
        // Indices of successive labels lie side by side, so a call is extended by raising its
        // count: three matching labels give one call of 18 indices. Layer, colour, atlas and first
        // vertex must all agree, because the renderer sets each of them once for a whole call.
        if (last != nullptr && last->m_nLayer == label->m_nLayer && last->m_dwColor == label->m_dwColor &&
            last->m_ptrAtlas.GetHolder() == label->m_ptrAtlas.GetHolder() && last->m_nFirstVertex == firstVertex)
            last->m_nIndexCount += 6;
        else
            m_DrawCalls.push_back({label->m_nLayer, label->m_nIndexOffset, 6, label->m_dwColor, label->m_ptrAtlas,
                                   firstVertex});
        ++written;
    }
    vertexStream->Unlock(UcNoUpload, false, nullptr);
    indexStream->Unlock(UcNoUpload, false, nullptr);
    // The streams were unlocked without an upload, so this commit is the step that sends both of
    // them.
    if (m_VertexBuffer.CommitChanged(UcUpload, "string collector"))
        InvalidateDrawingStateCache();
}

bool CStringsCollector::WriteLabel(CTextImage& label, uint16_t base, TVertex* vertices, uint16_t* indices)
{
    // Must come first: it makes sure that the picture has a cell, which GetPos below looks up by
    // the same key. Image labels go through the same call.
    label.m_ptrAtlas = CTextureAtlasManager::ref().AddTextImage(label);
    const CTextureAtlas* atlas = label.m_ptrAtlas.Get();
    if (atlas == nullptr)
    {
        MORVA_LOG(Error) << "Failed to create image for string \"" << label.m_Key.m_Text.GetText() << "\"";
        return false;
    }
    const Root::Rect cell = atlas->GetPos(label.m_Key);
    label.m_AtlasPos = Library::Point2i(cell.x, cell.y);
    label.m_AtlasSize = Library::CSize{cell.width, cell.height};
    if (label.m_pImage != nullptr)
    {
        // An image has no measured rectangle, so it gets one from its cell with inclusive last
        // texels: a cell of 64 by 32 gives 0, 0, 63, 31.
        int32_t* text = label.m_TextureInfo.m_rcText;
        text[0] = 0;
        text[1] = 0;
        text[2] = cell.width - 1;
        text[3] = cell.height - 1;
    }
    else
    {
        // Taken from the atlas because the manager does not measure a text it already knows, which
        // would leave the label's own record unfilled.
        label.m_TextureInfo = atlas->GetTextureInfo(label.m_Key);
    }
    GenerateStringVertexData(label, base, vertices, indices);
    return true;
}

// Lower layers come first, then greater depths, then smaller y, so that later labels are drawn
// over earlier ones. Depths 0.5 and 0.2 put 0.5 first, while 0.5 and 0.5004 count as equal and y
// decides. If either depth is -1 or less, depth and y are both skipped. Atlas and colour come
// last, since they serve to bring mergeable labels together.
bool CStringsCollector::DrawsBefore(const CTextImage& a, const CTextImage& b)
{
    if (a.m_nLayer != b.m_nLayer)
        return a.m_nLayer < b.m_nLayer;
    if (a.m_fDepth > -1.0f && b.m_fDepth > -1.0f)
    {
        if (std::fabs(a.m_fDepth - b.m_fDepth) > 0.001f)
            return a.m_fDepth > b.m_fDepth;
        if (std::fabs(a.m_Position.y - b.m_Position.y) > 0.1f)
            return a.m_Position.y < b.m_Position.y;
    }
    const Library::CResourceHolder* atlasA = a.m_ptrAtlas.GetHolder();
    const Library::CResourceHolder* atlasB = b.m_ptrAtlas.GetHolder();
    if (atlasA != atlasB)
        return std::less<const Library::CResourceHolder*>()(atlasA, atlasB);
    return a.m_dwColor < b.m_dwColor;
}

void CStringsCollector::GenerateStringVertexData(CTextImage& label, uint16_t base, TVertex* vertices,
                                                 uint16_t* indices)
{
    const Library::CSize size = label.GetPixelSize();
    const float hw = static_cast<float>(size.cx) * 0.5f;
    const float hh = static_cast<float>(size.cy) * 0.5f;
    // The position is the top left corner before the transform, while scaling and turning happen
    // about the centre. A label of 100 by 20 at (10, 30) has its centre at (60, 40); at scale 2 it
    // spans x from -40 to 160.
    const Library::Point2 centre(label.m_Position.x + hw, label.m_Position.y + hh);
    // Rows of the transform: (cos a * sx, -sin a * sx) and (sin a * sy, cos a * sy), an angle of either sign.
    const float degrees = label.m_Angle.IsValid() ? label.m_Angle.Get() : 0.0f;
    const float angle = degrees * 3.141592f / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float sx = label.m_Scale.x;
    const float sy = label.m_Scale.y;
    // The minus sign belongs to a y axis that points down: at 90 degrees and scale 1 the middle of
    // the right edge moves to hw above the centre.
    const auto place = [&](float px, float py) {
        return Library::Point3(centre.x + px * c * sx + py * s * sy, centre.y - px * s * sx + py * c * sy, kLabelDepth);
    };
    const CTextureAtlas* atlas = label.m_ptrAtlas.Get();
    // Without an atlas a divisor of 1 avoids a division by zero.
    const float width = atlas != nullptr ? static_cast<float>(atlas->GetWidth()) : 1.0f;
    const float height = atlas != nullptr ? static_cast<float>(atlas->GetHeight()) : 1.0f;
    const int32_t* text = label.m_TextureInfo.m_rcText;
    // Texture coordinates add the cell's origin to the text rectangle inside it: a left edge of 2
    // in a cell at x 128 of a 2048 wide atlas gives 130 / 2048, about 0.063.
    const float uL = static_cast<float>(text[0] + label.m_AtlasPos.x) / width;
    const float uR = static_cast<float>(text[2] + label.m_AtlasPos.x) / width;
    const float vT = static_cast<float>(text[1] + label.m_AtlasPos.y) / height;
    const float vB = static_cast<float>(text[3] + label.m_AtlasPos.y) / height;
    vertices[0] = TVertex(place(-hw, -hh), Library::Point2(uL, vT));
    vertices[1] = TVertex(place(hw, -hh), Library::Point2(uR, vT));
    vertices[2] = TVertex(place(hw, hh), Library::Point2(uR, vB));
    vertices[3] = TVertex(place(-hw, hh), Library::Point2(uL, vB));
    // Two triangles share the diagonal between corners 1 and 3, with the same winding; base 8
    // gives 8, 11, 9 and 9, 11, 10.
    const uint16_t quad[6] = {base, static_cast<uint16_t>(base + 3), static_cast<uint16_t>(base + 1),
                              static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 3),
                              static_cast<uint16_t>(base + 2)};
    std::copy_n(quad, 6, indices);
    label.m_nIndexCount = 6;
}

CVertexBufferBaseRenderData* CStringsCollector::GetRenderData(bool /*prepare*/)
{
    return m_VertexBuffer.GetRenderData();
}

CVertexBufferBase* CStringsCollector::GetFlexibleVertexBufferPointer() const { return &m_VertexBuffer; }

void CStringsCollector::ClearBuffers()
{
    // Labels, pointers to them and draw calls go together with the streams, so that no draw call
    // is left referring to deleted geometry.
    m_Strings.clear();
    m_SortedStrings.clear();
    m_DrawCalls.clear();
    m_VertexBuffer.DeleteStreams(/*emptyOnly=*/false);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CStringsCollector, Renderer::CGeometryObject)
REGISTER_STATIC_MEMBER(ms_bDisableAddString, 0)
REGISTER_STATIC_MEMBER(ms_clrBBox, 0)
REGISTER_STATIC_MEMBER(ms_clrBSphere, 0)
END_REGISTER_CLASS()
