/*
 * Turns debug marks into coloured squares, lines and labels, and lets a tap select them. Update
 * handles the area outline and the selection frames, then queues temporary objects and, on the
 * flat map only, the stored sets, whose geometry is built on first use and cached in
 * m_MarksManager. m_nDrawnTempObjects splits the temporary list into entries already drawn, which
 * the next Update drops, and entries still waiting. GestureSingleTap copies the marks it hits into
 * m_vecSelectedMarks, which later updates frame. The view must be set and Init run before marks
 * are added or drawn, because new geometry takes its effect from m_resEffect.
 */
#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"

#include "Map/Source/Map/Utils/3DTools/CDebug3D.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <sstream>

namespace Map
{
namespace
{
// Labels are drawn only while the camera is this close (scene units).
constexpr float kLabelDistance = 250.0f;
constexpr float kFrameLineWidth = 2.5f;
// What 16-bit indices reach.
constexpr size_t kMaxVertices = 65536;

Library::LONGPOSITION Whole(const Library::DOUBLEPOSITION& position)
{
    return position.l();
}
}  // namespace

Renderer::CGeometryGroup::EProcessingMode CDebugGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;
// Shared by all debug layers, so two views never hand out the same id.
DebugObjectId CDebugGroup::ms_nNextId = 0;

// Constructor and destructor are defined here, where CGeometryObject is a complete type; the
// header forward-declares it, and the unique_ptr in m_vecTempObjects needs the full type to delete
// it.
CDebugGroup::CDebugGroup() = default;

CDebugGroup::~CDebugGroup() = default;

void CDebugGroup::Init()
{
    Library::CEffectSettings settings;
    settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", "VERTEX_COLOR", "", "");
    settings.m_dwFlags = Library::CEffect::EfAoBlend;
    m_resEffect = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        "runtime_debug3d", settings, /*load=*/true);
}

DebugObjectId CDebugGroup::AddDebugMarks(std::vector<DebugMark> marks)
{
    if (marks.empty())
        return kNoDebugObject;
    // The first id is 0, so callers must test for failure against kNoDebugObject, not zero.
    // Geometry is built later, by DrawStoredSets.
    const DebugObjectId id = ms_nNextId++;
    m_mapMarks[id] = std::move(marks);
    return id;
}

void CDebugGroup::AddTempDebugMarks(std::vector<DebugMark> marks)
{
    if (marks.empty())
        return;
    DrawLines(marks);
    // Must be built before the next line moves the marks away. The entry keeps the marks so that a
    // tap can still find them.
    std::unique_ptr<Renderer::CGeometryObject> object = GenerateGeometryObject(marks);
    m_vecTempObjects.push_back({std::move(marks), std::move(object)});
}

void CDebugGroup::RemoveDebugObject(DebugObjectId id)
{
    if (id == kNoDebugObject)
        return;
    m_mapMarks.erase(id);
    // Selected marks are copies that carry no set id, so the removed set's marks cannot be picked
    // out and the whole selection goes.
    m_vecSelectedMarks.clear();
    m_pMapView->m_DebugGuiData.m_strMessage = Root::CString();
}

void CDebugGroup::AddDebugGeometryObject(std::unique_ptr<Renderer::CGeometryObject> object)
{
    // The object must not be null. Its entry has no marks, so a tap never selects it.
    object->SetEffect(m_resEffect);
    m_vecTempObjects.push_back({{}, std::move(object)});
}

std::vector<const Renderer::CGeometryObject*> CDebugGroup::GetQueuedObjects() const
{
    // The pointers stay owned by the layer: the next Update draws these objects and the one after
    // it deletes them.
    std::vector<const Renderer::CGeometryObject*> queued;
    for (size_t k = m_nDrawnTempObjects; k < m_vecTempObjects.size(); ++k)
        queued.push_back(m_vecTempObjects[k].object.get());
    return queued;
}

std::unique_ptr<Renderer::CGeometryObject>
CDebugGroup::GenerateGeometryObject(const std::vector<DebugMark>& marks) const
{
    auto object = std::make_unique<Renderer::CGeometryObject>(Root::CString("dbgMarks"));
    object->SetProperties(Renderer::CGeometryObject::DgFarBackground, Renderer::CObject3D::TtCameraOnly,
                          Renderer::CGeometryObject::VtNone, /*callUpdate=*/false);
    Renderer::CVertexBuffer* buffer = object->GetVertexBuffer();
    buffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    Renderer::CVertexStream<Library::Point3>* positionStream = buffer->GetVerticesStreamSafe(false, false, 0);
    Renderer::CVertexStream<uint32_t>* colourStream = buffer->GetColorsStreamSafe(false, false, 0);
    Renderer::CVertexStream<uint16_t>* indexStream = buffer->GetIndicesStreamSafe(false, false, 0);
    std::vector<Library::Point3>& positions = positionStream->LockArray();
    std::vector<uint32_t>& colours = colourStream->LockArray();
    std::vector<uint16_t>& indices = indexStream->LockArray();
    positions.reserve(4 * marks.size());
    colours.reserve(4 * marks.size());
    indices.reserve(6 * marks.size());
    for (const DebugMark& mark : marks)
    {
        if (mark.m_position == Library::DOUBLEPOSITION::Invalid)
            continue;
        // Four vertices per square allow 16384 squares. The last one starts at index 65532 and
        // ends at 65535, the largest value uint16_t holds.
        if (positions.size() + 4 > kMaxVertices)
        {
            MORVA_LOG(Error) << "Debug marks: more than " << kMaxVertices / 4
                             << " squares do not fit 16-bit indices; the rest are not drawn";
            break;
        }
        // One unit above the terrain keeps the square from sinking into it.
        const float h = C3DTools::GetHeightSafe(m_pMapView->GetHeightmap(), static_cast<int>(mark.m_position.lX),
                                                static_cast<int>(mark.m_position.lY)) +
                        1.0f;
        // Only the longitude side is corrected: size 20 with a correction of 0.5 gives w = 40 and
        // s = 20.
        const float w = mark.m_fSize / Renderer::CCamera::GetCorrectionX(mark.m_position);
        const float s = mark.m_fSize;
        const auto x = static_cast<float>(mark.m_position.lX);
        const auto y = static_cast<float>(mark.m_position.lY);
        const auto base = static_cast<uint16_t>(positions.size());
        // Scene x is longitude, y is height and z is negated latitude. Corners 0 and 1 lie on the
        // lower latitude, 2 and 3 on the higher; both triangles share the edge 1-2 and wind the
        // same way.
        positions.insert(positions.end(),
                         {{x - w, h, -(y - s)}, {x + w, h, -(y - s)}, {x - w, h, -(y + s)}, {x + w, h, -(y + s)}});
        colours.insert(colours.end(), 4, mark.m_dwColor);
        for (const int corner : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<uint16_t>(base + corner));
    }
    positionStream->UnlockArray(Renderer::UcUpload);
    colourStream->UnlockArray(Renderer::UcUpload);
    indexStream->UnlockArray(Renderer::UcUpload);
    object->RecomputeBounds(nullptr, 0, 0);
    // Re-based on the camera's offset in place, so the positions go to the GPU again.
    if (!IsGlobeView() && object->Recompute(GetCamera()))
    {
        positionStream->LockArray();
        positionStream->UnlockArray(Renderer::UcUpload);
    }
    object->SetEffect(m_resEffect);
    return object;
}

void CDebugGroup::DrawLines(const std::vector<DebugMark>& marks) const
{
    CDebug3D drawer(0xFF0000FFu, 1.0f);
    // Starts at the second mark, since each line runs back to the mark before it; the first mark's
    // line width has no effect.
    for (size_t i = 1; i < marks.size(); ++i)
    {
        if (marks[i].m_fLineWidth <= 0.0f)
            continue;
        drawer.SetColor(marks[i].m_dwColor);
        drawer.SetLineWidth(marks[i].m_fLineWidth);
        drawer.AddLineGeo(Whole(marks[i - 1].m_position), Whole(marks[i].m_position));
    }
}

void CDebugGroup::Draw(Renderer::CGeometryObject& object)
{
    // Only queues a raw pointer, so the object must outlive this call. That is why Update deletes
    // temporary objects one update after queueing them.
    m_vecObjects.push_back({&object, object.GetEffect()});
}

void CDebugGroup::Update(float /*frameSeconds*/)
{
    DrawVisibleArea();
    DrawSelectionFrames();
    // With three entries drawn last time and two added since, this drops the first three; the two
    // are then queued and the count becomes 2.
    m_vecTempObjects.erase(m_vecTempObjects.begin(),
                           m_vecTempObjects.begin() + static_cast<std::ptrdiff_t>(m_nDrawnTempObjects));
    for (TempEntry& entry : m_vecTempObjects)
        Draw(*entry.object);
    // Entries appended after this point lie beyond the count, so they wait for the next Update
    // instead of being dropped undrawn.
    m_nDrawnTempObjects = m_vecTempObjects.size();
    if (IsGlobeView())
        return;
    DrawStoredSets();
}

void CDebugGroup::DrawVisibleArea() const
{
    if (!m_pMapView->m_DebugGuiData.m_bDrawVisibleRect)
        return;
    Library::LONGRECT area = m_pMapView->GetMaxVisibleArea();
    if (!area.IsValid())
        return;
    CDebug3D drawer(0, 4.0f);
    // Red is the lowest byte, so 0x4040FF is a light red. The outlines shrink to 0.9, 0.81 and
    // 0.729 of the full size as alpha falls.
    for (const uint32_t alpha : {255u, 191u, 127u, 63u})
    {
        drawer.SetColor(alpha << 24 | 0x4040FFu);
        drawer.AddRectGeo(area, -1.0f);
        area.Scale(0.9f);
    }
}

void CDebugGroup::DrawSelectionFrames()
{
    const int32_t chosen = m_pMapView->m_DebugGuiData.m_nSelectedMark;
    for (size_t i = 0; i < m_vecSelectedMarks.size(); ++i)
    {
        // -1 frames every selected mark; another value is an index into the selection and frames
        // that mark alone.
        if (chosen != -1 && static_cast<size_t>(chosen) != i)
            continue;
        const DebugMark& mark = m_vecSelectedMarks[i];
        CDebug3D drawer(ContrastColor(mark.m_dwColor), kFrameLineWidth);
        const Library::LONGPOSITION at = Whole(mark.m_position);
        Library::LONGRECT frame(at.lX, at.lY, at.lX, at.lY);
        const float correction = Renderer::CCamera::GetCorrectionX(mark.m_position);
        // The added 1 makes up for the fraction the cast drops, so the frame's half side exceeds
        // the square's: 2.7 becomes 3.
        frame.GrowBy(static_cast<int32_t>(mark.m_fSize / correction) + 1, static_cast<int32_t>(mark.m_fSize) + 1);
        drawer.AddRectGeo(frame, -1.0f);
        for (const DebugMarkLine& line : mark.m_vecLines)
        {
            drawer.SetColor(line.m_dwColor);
            drawer.AddLineGeo(Whole(line.m_from), Whole(line.m_to));
        }
    }
}

void CDebugGroup::DrawStoredSets()
{
    for (auto& [id, marks] : m_mapMarks)
    {
        // The id is sign-extended: 5 stays 5, while 0x80000000 becomes 0xFFFFFFFF80000000. Find
        // and AddManual must use the same key.
        const auto key = static_cast<unsigned long long>(static_cast<long long>(static_cast<int32_t>(id)));
        Library::CResourceHolder* holder = m_MarksManager.Find(key).GetHolder();
        auto* object = holder != nullptr ? static_cast<Renderer::CGeometryObject*>(holder->GetResource()) : nullptr;
        if (object != nullptr)
        {
            holder->SetTimeStamp();
        }
        else
        {
            // release() hands the object over to m_MarksManager. When the cache has no object for
            // the key, it is rebuilt here from the stored marks.
            object = GenerateGeometryObject(marks).release();
            m_MarksManager.AddManual(key, object, /*bUpdateSizes=*/false);
        }
        DrawLines(marks);
        Draw(*object);
        if (m_pMapView->GetViewCamera().GetDistance() < kLabelDistance)
            DrawLabels(marks);
    }
}

void CDebugGroup::DrawLabels(std::vector<DebugMark>& marks)
{
    CLowFont::CStyle style;
    style.m_ColorText = 0xFFFFFFFFu;
    style.m_ColorBorder = 0xFF000000u;
    style.m_eTextWrap = 0;
    style.m_eTextAlign = CLowFont::AlignCenter;
    style.m_fBorder = 0.0f;
    style.m_nScale = 1;
    const Renderer::CTextStyleParams text(
        Library::ResPtr<Library::CFont>(m_pMapView->GetSkinManager().Get(Root::CString("map/fonts/bold.12"))), style);
    int width = 0;
    int height = 0;
    Renderer::CRenderer::Current().GetCurrentViewSize(width, height);
    Renderer::CFontDrawer& drawer = m_pMapView->GetDrawer();
    for (DebugMark& mark : marks)
    {
        Library::Point2 point;
        if (!m_pMapView->GeoToScreen(point, Whole(mark.m_position)))
            continue;
        if (point.x < 0.0f || point.x >= static_cast<float>(width) || point.y < 0.0f ||
            point.y >= static_cast<float>(height))
            continue;
        // Measured once and kept in the mark, which is why the marks are passed non-const. Labels
        // centred outside the view are skipped before this cost.
        if (mark.m_textExtent[0] <= 0 || mark.m_textExtent[1] <= 0)
        {
            const Library::CSize extent = drawer.GetTextExtent(text, mark.m_text);
            mark.m_textExtent[0] = extent.cx;
            mark.m_textExtent[1] = extent.cy;
        }
        // Centres the text on the mark: an 80 by 12 label at (200, 100) starts at (160, 94).
        point.x -= static_cast<float>(mark.m_textExtent[0]) * 0.5f;
        point.y -= static_cast<float>(mark.m_textExtent[1]) * 0.5f;
        drawer.RenderText(text, Renderer::CTextDrawParams{&mark.m_text, point, -1.0f, ContrastColor(mark.m_dwColor),
                                                          Library::AngleDegrees(0.0f), Library::Point2(1.0f, 1.0f), 0});
    }
}

void CDebugGroup::GestureSingleTap(float x, float y)
{
    const Library::DOUBLEPOSITION geo =
        m_pMapView->ScreenToGeo(Library::Point2i(static_cast<int32_t>(x), static_cast<int32_t>(y)));
    if (geo == Library::DOUBLEPOSITION::Invalid)
        return;
    std::vector<DebugMark> hit;
    const auto collect = [&](const std::vector<DebugMark>& marks)
    {
        // The hit area is a circle, compared in squares to avoid a root. At size 20 a squared
        // distance of 399 hits and 400 does not.
        for (const DebugMark& mark : marks)
            if (Library::Geometry::SquaredEuclideanDistance(mark.m_position, geo) < mark.m_fSize * mark.m_fSize)
                hit.push_back(mark);
    };
    for (const auto& [id, marks] : m_mapMarks)
        collect(marks);
    // Entries drawn by the last Update are still in the list, so temporary marks can be tapped
    // too.
    for (const TempEntry& entry : m_vecTempObjects)
        collect(entry.marks);
    // A tap that hits nothing leaves the previous selection and message in place.
    if (hit.empty())
        return;
    std::ostringstream message;
    message << "Selected " << hit.size() << " debug object(s)\n";
    for (size_t i = 0; i < hit.size(); ++i)
        message << "  " << i << ": " << hit[i].m_strDescription.GetBuffer() << "\n";
    DebugGuiData& data = m_pMapView->m_DebugGuiData;
    // The highest index that can be chosen: three hits give 2, while a single hit gives -1, as
    // there is nothing to choose between. It must be read before hit is moved away.
    data.m_nSelectedMarkMax = hit.size() == 1 ? -1 : static_cast<int32_t>(hit.size()) - 1;
    m_vecSelectedMarks = std::move(hit);
    data.m_strMessage = Root::CString(message.str().c_str());
    MORVA_LOG(Debug) << data.m_strMessage.GetBuffer();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CDebugGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
