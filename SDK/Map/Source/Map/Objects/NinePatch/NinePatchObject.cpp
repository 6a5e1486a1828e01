/*
 * Builds a bubble's triangle mesh from its fixed ranges and places it on the screen. Build loads
 * the texture to learn its size, has AxisStops work out the vertex lines of each axis, crosses the
 * two lists into a grid and uploads it. GetCoverRect and SetTransform work from the stretched size
 * given to the constructor, not from the mesh; the first yields the rectangle whose corner the
 * second takes, and both need the same flip.
 */
#include "Map/Source/Map/Objects/NinePatch/NinePatchObject.h"

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/Resources/CResourceManagers.h"
#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
uint32_t NinePatchObject::ms_clrBBox = 0xFF00FFFF;
uint32_t NinePatchObject::ms_clrBSphere = 0xFFFF00FF;

namespace
{
using Library::CSize;
using Library::Point2;

// One position along an axis: in pixels, and as a texture coordinate.
struct Stop
{
    float position;
    float coordinate;
};

// The stops across one axis of texels texels stretched to target pixels: the fixed ranges at their texel size, the
// texels between them scaled by the stretch factor. flip turns the coordinate (v runs from 1 at texel 0).
std::vector<Stop> AxisStops(const std::vector<CSize>& ranges, uint32_t fixed, int texels, int target, bool flip)
{
    // The target pixels left for each texel that is not fixed: 8 texels, 4 of them fixed, on 20
    // pixels give (20 - 4) / (8 - 4) = 4. Build has made sure that fixed is below texels, so the
    // divisor is not 0.
    const float stretch =
        static_cast<float>(target - static_cast<int>(fixed)) / static_cast<float>(texels - static_cast<int>(fixed));
    const float last = static_cast<float>(texels - 1);
    const auto coordinate = [&](float t) { return flip ? 1.0f - t : t; };
    std::vector<Stop> stops;
    stops.reserve(2 * ranges.size() + 2);
    // A range that starts at texel 0 brings this stop itself; a second one would add cells of no
    // width.
    if (ranges.front().cx != 0)
        stops.push_back({0.0f, coordinate(0.0f)});
    float walked = 0.0f;
    for (const CSize& range : ranges)
    {
        const float first = static_cast<float>(range.cx);
        const float size = static_cast<float>(range.cy - range.cx + 1);
        // walked counts the fixed texels before this range, so first - walked is the number of
        // stretching ones. With ranges (0, 1) and (4, 5), 8 texels and 20 pixels, the second range
        // starts at 2 + (4 - 2) * 4 = 10 and ends at 12, and the closing stop lies at 20.
        const float at = range.cx == 0 ? walked : walked + (first - walked) * stretch;
        stops.push_back({at, coordinate(first / last)});
        stops.push_back({at + size, coordinate(static_cast<float>(range.cy) / last)});
        walked += size;
    }
    if (ranges.back().cy != texels - 1)
        stops.push_back({static_cast<float>(target), coordinate(1.0f)});
    return stops;
}

constexpr size_t kMaxVertices = 65536;
}  // namespace

NinePatchObject::NinePatchObject(Library::ResPtr<Library::CTexture> texture, const Library::CSize& size)
    : mTexture(std::move(texture)), m_StretchedSize(size), m_Instances{this}
{
}

void NinePatchObject::Build(const NinePatchConfig& config)
{
    Library::CResourceHolder* holder = mTexture.GetHolder();
    if (holder != nullptr)
    {
        holder->SetTimeStamp();
        // Loaded synchronously because the texture's width and height are read right below.
        if (holder->GetResource() == nullptr)
            holder->GetManager()->LoadResource(holder, /*bSync=*/true);
    }
    const Library::CTexture* texture = mTexture.Get();
    const int w = texture != nullptr ? texture->GetWidth() : 0;
    const int h = texture != nullptr ? texture->GetHeight() : 0;
    // Has to come before the back() calls, which need a range on each axis.
    if (config.IsEmpty())
        return;
    // The ranges come from the caller, so the texture may differ in size. A missing texture counts
    // as 0 x 0 and is refused here; passing leaves each axis at least one stretching texel.
    if (config.m_vecFixedColumns.back().cy >= w || config.m_vecFixedRows.back().cy >= h ||
        config.GetFixedWidth() >= static_cast<uint32_t>(w) || config.GetFixedHeight() >= static_cast<uint32_t>(h))
    {
        MORVA_LOG(Error) << "A nine-patch bubble of " << w << " x " << h << " texels does not match its ranges";
        return;
    }
    const std::vector<Stop> columns =
        AxisStops(config.m_vecFixedColumns, config.GetFixedWidth(), w, m_StretchedSize.cx, /*flip=*/false);
    const std::vector<Stop> rows = AxisStops(config.m_vecFixedRows, config.GetFixedHeight(), h, m_StretchedSize.cy,
                                             /*flip=*/true);
    const size_t n = columns.size();
    // 65536 vertices have 65535 as their highest index, the largest uint16_t, and the casts below
    // rely on that.
    if (n * rows.size() > kMaxVertices)
    {
        MORVA_LOG(Error) << "A nine-patch bubble of " << n << " x " << rows.size()
                         << " vertices does not fit 16-bit indices";
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(n * rows.size());
    for (const Stop& row : rows)
        for (const Stop& column : columns)
            vertices.push_back(
                Vertex(Point2(column.position, row.position), Point2(column.coordinate, row.coordinate)));
    std::vector<uint16_t> indices;
    // A range on each axis gives at least two stops, so neither subtraction wraps. 4 x 4 stops
    // make 9 cells and 54 indices.
    indices.reserve(6 * (n - 1) * (rows.size() - 1));
    for (size_t i = 0; i + n < vertices.size(); ++i)
    {
        // Quads join neighbours of one line to those of the next, never a line's end to the next line's start.
        if ((i + 1) % n == 0)
            continue;
        const auto k = static_cast<uint16_t>(i);
        const auto below = static_cast<uint16_t>(i + n);
        // With n = 4, vertex 0 gives the triangles (0, 4, 1) and (1, 4, 5).
        indices.insert(indices.end(), {k, below, static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k + 1), below,
                                       static_cast<uint16_t>(below + 1)});
    }

    Renderer::CVertexStream<uint16_t>* indexStream =
        m_VertexBuffer.GetIndicesStreamSafe(false, false, static_cast<int>(indices.size()));
    std::copy(indices.begin(), indices.end(),
              indexStream->Lock(0, static_cast<int32_t>(indices.size()), static_cast<int32_t>(indices.size())));
    indexStream->Unlock(Renderer::UcUpload, false, "nine-patch bubble");
    Renderer::CVertexStream<Vertex>* vertexStream =
        m_VertexBuffer.GetDataStreamSafe(false, false, static_cast<int>(vertices.size()));
    std::copy(vertices.begin(), vertices.end(),
              vertexStream->Lock(0, static_cast<int32_t>(vertices.size()), static_cast<int32_t>(vertices.size())));
    vertexStream->Unlock(Renderer::UcUpload, false, "nine-patch bubble");
    m_VertexBuffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    SetProperties(DgFarBackground, TtViewportAndObject, VtNone, /*callUpdate=*/false);
}

const std::vector<NinePatchObject::Vertex>& NinePatchObject::GetVertices() const
{
    static const std::vector<Vertex> kNone;
    const Renderer::CVertexStream<Vertex>* stream = m_VertexBuffer.GetDataStreamSafe(false, false, 0);
    return stream != nullptr ? stream->GetData() : kNone;
}

const std::vector<uint16_t>& NinePatchObject::GetIndices() const
{
    static const std::vector<uint16_t> kNone;
    const Renderer::CVertexStream<uint16_t>* stream = m_VertexBuffer.GetIndicesStream();
    return stream != nullptr ? stream->GetData() : kNone;
}

Library::TRect<float> NinePatchObject::GetCoverRect(const Point2& position, const Point2& flip,
                                                    const Point2& anchor) const
{
    const float w = static_cast<float>(m_StretchedSize.cx);
    const float h = static_cast<float>(m_StretchedSize.cy);
    // The bracket is anchor.x for a flip of 1 and 1 - anchor.x for -1. With width 120, anchor 0.2
    // and position 100 the left edge is 76, or 4 when mirrored.
    const float left = position.x - (anchor.x * flip.x + (1.0f - flip.x) * 0.5f) * w;
    const float top = position.y - (anchor.y * flip.y + (1.0f - flip.y) * 0.5f) * h;
    return {left, top, left + w, top + h};
}

void NinePatchObject::SetTransform(const Point2& position, const Point2& flip)
{
    m_matModel = Library::Matrix4::m_Identity;
    m_matModel.m_m[0] = flip.x;
    m_matModel.m_m[5] = flip.y;
    // A flip of -1 maps x to -x, left of the origin, and adding the size brings the mesh back.
    // With position 4 and width 120, x = 0 lands on 124 and x = 120 on 4.
    m_matModel.m_m[12] = position.x + (flip.x < 0.0f ? static_cast<float>(m_StretchedSize.cx) : 0.0f);
    m_matModel.m_m[13] = position.y + (flip.y < 0.0f ? static_cast<float>(m_StretchedSize.cy) : 0.0f);
}

int32_t NinePatchObject::GetSize(EMemTarget target) const
{
    return m_VertexBuffer.GetSize(target);
}

Renderer::CVertexBufferBase* NinePatchObject::GetFlexibleVertexBufferPointer() const
{
    // The buffer is mutable so that this const getter can hand out a writable pointer.
    return &m_VertexBuffer;
}

Renderer::CVertexBufferBaseRenderData* NinePatchObject::GetRenderData(bool /*prepare*/)
{
    return m_VertexBuffer.GetRenderData();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::NinePatchObject, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(mAlpha, "alpha", 0)
REGISTER_MEMBER_ALIAS(mTexture, "texture", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBBox, "ms_clrBBox", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBSphere, "ms_clrBSphere", 0)
END_REGISTER_CLASS()
