/*
 * Draws simple coloured shapes: rectangles are queued and drawn later by FlushItems, while boxes,
 * spheres and camera frustums are drawn at once. All but the frustum go through DrawColoured,
 * which passes client arrays to the platform renderer; the frustum is built as a temporary
 * geometry object. They share the effect that Init obtains and Clear releases, so Init comes
 * before any drawing. The corner, circle and colour arrays are file-wide scratch memory that draws
 * overwrite, so drawing belongs on one thread at a time.
 */
#include "Renderer/Source/3D/Rendering/Immediate/CBaseRenderer.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Renderer
{
Library::ResPtr<Library::CEffect> CBaseRenderer::m_resEffect;
std::vector<std::unique_ptr<CBaseRenderer::TItem>> CBaseRenderer::ms_arrItems;
bool CBaseRenderer::ms_bPersisting = false;

namespace
{
using Library::C3DTypes;
using Library::Point3;

constexpr int kBoxCorners = 8;
constexpr int kCirclePoints = 8;
// Corners 0-3 form one face and 4-7 the opposite one, in the order CBBox::GeneratePoints gives them.
constexpr uint16_t kBoxEdges[24] = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7};
// Counter-clockwise once the pixel projection turns y upward, as the line effect culls back faces.
constexpr uint16_t kQuadTriangles[6] = {0, 2, 1, 0, 3, 2};

Point3 s_arrBoxCorners[kBoxCorners];
Point3 s_arrCirclePoints[kCirclePoints];
// One colour per vertex, filled before each draw. Eight entries match the largest vertex count
// used here, so a shape with more vertices needs a larger array.
uint32_t s_arrColours[kBoxCorners];

// Client arrays of positions and colours, indexed or in order, drawn with the line effect. The components tell the
// back end an index array from a vertex array, so that each is bound apart from any server buffer.
void DrawColoured(C3DTypes::EPrimitiveType primitive, const Point3* positions, int vertexCount,
                  const uint16_t* indices, int indexCount)
{
    static const std::vector<StreamComponent> s_positionComponents{
        {StreamComponent::UsPosition0, C3DTypes::DtFloatVec3, 0, false}};
    static const std::vector<StreamComponent> s_colourComponents{{StreamComponent::UsColor0, C3DTypes::DtDword, 0, true}};
    static const std::vector<StreamComponent> s_indexComponents{{StreamComponent::UsIndex, C3DTypes::DtWord, 0, false}};
    CPlatformObjectRenderer* platform = CPlatformObjectRenderer::ms_pSelf;
    // With no platform renderer, or an effect that cannot be bound, the shape is skipped without a
    // message.
    if (platform == nullptr || !platform->BindEffect(CBaseRenderer::m_resEffect))
        return;
    CVertexBufferSettings settings;
    settings.m_ePrimitiveType = primitive;
    settings.m_bIndexed = indices != nullptr;
    settings.m_nVertexCount = vertexCount;
    CVertexStreamRenderData vertices;
    vertices.m_nCount = vertexCount;
    vertices.m_pClientData = positions;
    vertices.m_pComponents = &s_positionComponents;
    CVertexStreamRenderData colours = vertices;
    colours.m_pClientData = s_arrColours;
    colours.m_pComponents = &s_colourComponents;
    CVertexStreamRenderData indexData;
    indexData.m_nCount = indexCount;
    indexData.m_pClientData = indices;
    indexData.m_pComponents = &s_indexComponents;
    CVertexBufferRenderData data;
    data.m_pSettings = &settings;
    data.m_pVertices = &vertices;
    data.m_pColors = &colours;
    data.m_pIndices = indices != nullptr ? &indexData : nullptr;
    // The settings and streams are locals and the scratch arrays get reused, so the platform
    // renderer has to finish reading them before this call returns.
    platform->RenderGeometryData(&data, nullptr, nullptr);
}

void FillColours(uint32_t colour, int count) { std::fill_n(s_arrColours, count, colour); }

// A filled rectangle in viewport pixels.
struct TSquareItem final : CBaseRenderer::TItem
{
    TSquareItem(const Library::CRect& rect, uint32_t colour, int32_t layer)
        : TItem(layer), m_Corners{Point3(static_cast<float>(rect.left), static_cast<float>(rect.top), 0.0f),
                                  Point3(static_cast<float>(rect.right), static_cast<float>(rect.top), 0.0f),
                                  Point3(static_cast<float>(rect.right), static_cast<float>(rect.bottom), 0.0f),
                                  Point3(static_cast<float>(rect.left), static_cast<float>(rect.bottom), 0.0f)},
          m_dwColour(colour)
    {
    }
    void Draw() const override
    {
        // The colours are filled at draw time and not on queueing, because other shapes overwrite
        // the shared array in between.
        FillColours(m_dwColour, 4);
        DrawColoured(C3DTypes::PtTriangles, m_Corners.data(), 4, kQuadTriangles, 6);
    }

    std::array<Point3, 4> m_Corners;
    uint32_t m_dwColour;
};
}  // namespace

// Returned by reference, so that FlushItems can advance the layer and other code can choose the
// starting one. The initial kAllLayers stands for drawing the whole queue in one go.
int32_t& CBaseRenderer::Layer()
{
    static int32_t s_layer = kAllLayers;
    return s_layer;
}

void CBaseRenderer::Init()
{
    m_resEffect = Library::ResPtr<Library::CEffect>();
    Library::CEffectSettings settings;
    settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", "VERTEX_COLOR", "", "");
    settings.m_dwFlags = Library::CEffect::EfAoBlend;
    m_resEffect = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        "runtime_debuglines", settings, /*load=*/false);
}

void CBaseRenderer::Clear() { m_resEffect = Library::ResPtr<Library::CEffect>(); }

// With kAllLayers one call draws the whole queue. Otherwise each call draws one layer, moves on to
// the next higher one in use and keeps the queue for the following call. With items on layers 0, 2
// and 5 and a start at 0, three calls draw 0, 2 and 5, and the third empties the queue. Items
// below the starting layer are dropped undrawn at that point.
void CBaseRenderer::FlushItems()
{
    CRenderer& renderer = CRenderer::Current();
    const Library::CRect& viewport = renderer.GetViewport();
    Library::Matrix4 ortho;
    ortho.OrthoRH(viewport.right - viewport.left, viewport.bottom - viewport.top, 0.0f, 1.0f);
    renderer.SetModelViewMatrix(nullptr);
    renderer.SetProjectionMatrix(&ortho);
    // With depth testing off, items cover each other in queue order. Both states are still off on
    // return.
    renderer.SetState(RsDepthTest, false);
    renderer.SetState(RsDepthWrite, false);

    int32_t& layer = Layer();
    if (!ms_arrItems.empty())
    {
        if (layer == kAllLayers)
        {
            for (const std::unique_ptr<TItem>& item : ms_arrItems)
                item->Draw();
        }
        else
        {
            // kAllLayers doubles as "none found", which works as long as it is above the layers in
            // use, since the minimum is taken against it.
            int32_t next = kAllLayers;
            for (const std::unique_ptr<TItem>& item : ms_arrItems)
            {
                if (item->m_nLayer == layer)
                    item->Draw();
                else if (item->m_nLayer > layer)
                    next = std::min(next, item->m_nLayer);
            }
            if (next != kAllLayers)
            {
                layer = next;
                return;
            }
        }
    }
    ms_arrItems.clear();
    layer = kAllLayers;
}

// The width is a margin added on each side, not an outline: a rectangle from 10,10 to 20,20 with
// width 2 is filled from 8,8 to 22,22.
void CBaseRenderer::Square(const Library::CRect& rect, uint32_t colour, int width, int32_t layer)
{
    const Library::CRect& viewport = CRenderer::Current().GetViewport();
    const int viewWidth = viewport.right - viewport.left;
    const int viewHeight = viewport.bottom - viewport.top;
    if (width < 1 || rect.left > viewWidth || rect.right < 0 || rect.top > viewHeight || rect.bottom < 0)
        return;
    const Library::CRect grown(rect.left - width, rect.top - width, rect.right + width, rect.bottom + width);
    ms_arrItems.push_back(std::make_unique<TSquareItem>(grown, colour, layer));
}

void CBaseRenderer::DebugBBox(const Library::CBBox& box, uint32_t colour, const Library::Matrix4* matrix)
{
    if (!box.m_bHasPoints)
        return;
    box.GeneratePoints(s_arrBoxCorners, /*bottomOnly=*/false);
    // Moving the eight corners one by one keeps a rotated box oriented, where transforming only
    // its extents would give another axis-aligned box.
    if (matrix != nullptr)
        for (Point3& corner : s_arrBoxCorners)
            matrix->TransformPoint43(corner, corner);
    FillColours(colour, kBoxCorners);
    DrawColoured(C3DTypes::PtLines, s_arrBoxCorners, kBoxCorners, kBoxEdges, 24);
}

void CBaseRenderer::DebugBSphere(const Library::CBSphere& sphere, uint32_t colour, const Library::Matrix4* matrix)
{
    Library::CBSphere shown = sphere;
    if (matrix != nullptr)
    {
        matrix->TransformPoint43(shown.m_ptCenter, sphere.m_ptCenter);
        // The radius grows by the longest of the three matrix rows, so uneven scaling still gives
        // a sphere large enough: rows of length 1, 2 and 3 turn a radius of 2 into 6.
        float largest = 0.0f;
        for (int row = 0; row < 3; ++row)
        {
            const float* axis = matrix->m_m + 4 * row;
            largest = std::max(largest, std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]));
        }
        shown.m_fRadius *= largest;
        shown.m_bValid = true;
    }
    FillColours(colour, kCirclePoints);
    // Both circles use the same point array, so the first has to be drawn before the second is
    // generated. Eight points closed by the line loop make each an octagon.
    Library::CGeometryGenerator::GenerateCircleXY(s_arrCirclePoints, shown.m_ptCenter, shown.m_fRadius, kCirclePoints);
    DrawColoured(C3DTypes::PtLineLoop, s_arrCirclePoints, kCirclePoints, nullptr, 0);
    Library::CGeometryGenerator::GenerateCircleYZ(s_arrCirclePoints, shown.m_ptCenter, shown.m_fRadius, kCirclePoints);
    DrawColoured(C3DTypes::PtLineLoop, s_arrCirclePoints, kCirclePoints, nullptr, 0);
}

void CBaseRenderer::DebugCamera(const CCamera& shown, const CCamera& viewer, uint32_t colour)
{
    CGeometryObject frustum(Root::CString("MainCameraFrustum"));
    frustum.SetProperties(CGeometryObject::DgWorld, CObject3D::TtCameraOnly, CGeometryObject::VtNone,
                          /*callUpdate=*/false);
    CVertexBuffer* buffer = frustum.GetVertexBuffer();
    // The points must come in the corner order that kBoxEdges assumes, 0-3 for one face and 4-7
    // for the opposite one, or the lines would join the wrong corners.
    std::copy_n(shown.m_FOV.m_arrPoints, kBoxCorners,
                buffer->GetVerticesStreamSafe(false, false, 0)->Lock(0, kBoxCorners, kBoxCorners));
    std::fill_n(buffer->GetColorsStreamSafe(false, false, 0)->Lock(0, kBoxCorners, kBoxCorners), kBoxCorners, colour);
    std::copy_n(kBoxEdges, 24, buffer->GetIndicesStreamSafe(false, false, 0)->Lock(0, 24, 24));
    buffer->m_Settings.m_ePrimitiveType = C3DTypes::PtLines;
    buffer->m_Settings.m_bIndexed = true;
    buffer->m_Settings.m_nVertexCount = kBoxCorners;
    buffer->m_Settings.m_fLineWidth = 1.0f;
    // The locked arrays have to be filled before this. The flags name the three streams written
    // above, so a further stream would need its flag here too.
    buffer->UnlockArrays(UcClientMemory, CVertexBuffer::SmVertices | CVertexBuffer::SmColors | CVertexBuffer::SmIndices);
    frustum.SetEffect(m_resEffect);
    CGeometryObjectRenderer::Render(&viewer, &frustum, m_resEffect);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CBaseRenderer, Root::CBaseObject)
END_REGISTER_CLASS()
