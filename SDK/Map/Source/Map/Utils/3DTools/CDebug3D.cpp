/*
 * Turns points, lines, triangles, boxes and spheres into one geometry object per call and hands it
 * to the debug layer found at construction. Most shapes go through AddElements, which converts the
 * points to the frame that the flat map or the globe needs, checks the indices and fills the
 * buffer. The wire box and sphere instead pair MakeLineObject with FinishLineObject, which draw
 * without indices. Colour and line width are read when the object is built, so a later SetColor or
 * SetLineWidth affects only later calls.
 */
#include "Map/Source/Map/Utils/3DTools/CDebug3D.h"

#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"

#include "Library/Source/Math/CMath.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <utility>

namespace
{
using Library::Point3;
using Renderer::CGeometryObject;

// Only x is scaled by the longitude correction. With an offset x of 742000 and a correction of
// 0.5, x 743000 becomes (743000 - 742000) * 0.5 = 500.
void ToCameraRelative(Point3& p, const Renderer::CCamera& camera)
{
    p = Point3((p.x - camera.m_vWorldOffset.x) * camera.m_fCorrectionX, p.y - camera.m_vWorldOffset.y,
               p.z - camera.m_vWorldOffset.z);
}

// The exact reverse of ToCameraRelative, so the division comes before the offset is added: 500 /
// 0.5 + 742000 = 743000. The correction must not be zero, and a change to one of the two functions
// needs the same change in the other.
void ToWorld(Point3& p, const Renderer::CCamera& camera)
{
    p = Point3(p.x / camera.m_fCorrectionX + camera.m_vWorldOffset.x, p.y + camera.m_vWorldOffset.y,
               p.z + camera.m_vWorldOffset.z);
}

// Positions and one colour per vertex; identity indices unless given, none when the buffer draws without them.
void WriteStreams(CGeometryObject& object, const std::vector<Point3>& vertices, uint32_t colour,
                  const std::vector<uint16_t>* indices)
{
    // Each stream is filled between LockArray and UnlockArray, and the unlock passes the upload
    // request, so the data must be complete by then.
    Renderer::CVertexBuffer* buffer = object.GetVertexBuffer();
    Renderer::CVertexStream<Point3>* positions = buffer->GetVerticesStreamSafe(false, false, 0);
    positions->LockArray() = vertices;
    positions->UnlockArray(Renderer::UcUpload);
    Renderer::CVertexStream<uint32_t>* colours = buffer->GetColorsStreamSafe(false, false, 0);
    colours->LockArray().assign(vertices.size(), colour);
    colours->UnlockArray(Renderer::UcUpload);
    // The buffer's m_bIndexed must be set before this call, as it decides whether an index stream
    // is written at all.
    if (!buffer->m_Settings.m_bIndexed)
        return;
    Renderer::CVertexStream<uint16_t>* stream = buffer->GetIndicesStreamSafe(false, false, 0);
    std::vector<uint16_t>& written = stream->LockArray();
    if (indices != nullptr)
    {
        written = *indices;
    }
    else
    {
        written.resize(vertices.size());
        // The cast would wrap past 65535; AddElements has refused larger vertex counts before it
        // gets here.
        for (size_t k = 0; k < written.size(); ++k)
            written[k] = static_cast<uint16_t>(k);
    }
    stream->UnlockArray(Renderer::UcUpload);
}

// 16-bit indices reach 65536 vertices; an index past the vertices would make the GPU read outside them.
bool FitsSixteenBitIndices(size_t vertexCount, const std::vector<uint16_t>* indices)
{
    // Exactly 65536 vertices pass, since their highest index is 65535.
    if (vertexCount > 65536)
    {
        MORVA_LOG(Error) << "CDebug3D: " << vertexCount << " vertices do not fit 16-bit indices; nothing drawn";
        return false;
    }
    if (indices != nullptr)
        for (const uint16_t index : *indices)
            if (index >= vertexCount)
            {
                MORVA_LOG(Error) << "CDebug3D: index " << index << " past the " << vertexCount
                                 << " vertices; nothing drawn";
                return false;
            }
    return true;
}

// The twelve edges of the box as one strip, three of them twice.
std::vector<Point3> BoxStrip(const Point3& lo, const Point3& hi)
{
    // 16 points make 15 segments: the twelve edges and three repeats, which let the strip reach
    // every edge without lifting the pen.
    return {{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z},
            {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z},
            {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z},
            {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}};
}

// Three circles of 19 points each (x-y, x-z, y-z planes) that one line loop joins.
std::vector<Point3> SphereCircles(const Point3& c, float h)
{
    constexpr int kSteps = 18;
    constexpr float kFullTurn = 6.283184f;  // the single-precision constant the circles have always used
    std::vector<Point3> circles(3 * (kSteps + 1));
    for (int i = 0; i <= kSteps; ++i)
    {
        // Steps are 20 degrees apart, and step 18 comes back to step 0, which closes each circle
        // within its own 19 points.
        const float a = static_cast<float>(i) / static_cast<float>(kSteps) * kFullTurn;
        const float s = std::sin(a) * h;
        const float k = std::cos(a) * h;
        // The first circle starts and ends at the centre plus h in y, the other two at the centre
        // plus h in z. So the loop's joins, from the first circle to the second and from the third
        // back to the first, run along one and the same chord.
        circles[i] = Point3(c.x + s, c.y + k, c.z);
        circles[kSteps + 1 + i] = Point3(c.x + s, c.y, c.z + k);
        circles[2 * (kSteps + 1) + i] = Point3(c.x, c.y + s, c.z + k);
    }
    return circles;
}
}  // namespace

// Without a current view or a matching layer the group stays null and AddDebugObject drops what it
// gets. The pointer is not owned and is looked up only here, so a drawer keeps the layer of the
// view that was current when it was made.
CDebug3D::CDebug3D(uint32_t colour, float lineWidth)
    : m_pDebugGroup(nullptr), m_dwColor(colour), m_fLineWidth(lineWidth)
{
    if (C3DMapView::ms_pCurrentView == nullptr)
        return;
    Renderer::CGeometryGroup* layer =
        C3DMapView::ms_pCurrentView->GetGeometryGroupByClass(&Map::CDebugGroup::m_ClassInfo);
    // The class is checked before the static_cast, which by itself would accept a layer of another
    // class.
    if (layer != nullptr && layer->GetClassInfo() != nullptr &&
        layer->GetClassInfo()->IsDerivedFrom(&Map::CDebugGroup::m_ClassInfo))
        m_pDebugGroup = static_cast<Map::CDebugGroup*>(layer);
}

// Dereferences the current view without a test, so the drawing calls need one even though the
// constructor does not.
C3DMapView& CDebug3D::View()
{
    return *C3DMapView::ms_pCurrentView;
}

bool CDebug3D::IsGlobeView()
{
    return View().GetLod() >= 1;
}

// Takes world coordinates and ignores y, so points that differ only in height land on the same
// spot. For example x 742000 and z -4374000 give longitude 7.42 and latitude 43.74 degrees; the
// factor 1.000001 then lifts the point just off the globe's surface.
void CDebug3D::ProjectOnGlobe(Point3& vertex)
{
    const Point3 unit = Library::CMath::GeoTo3d(Library::Point2(vertex.x * 0.00001f, vertex.z * -0.00001f));
    vertex = unit * C3DMapView::ms_fGlobeRadius * 1.000001f;
}

// Takes ownership in either case: without a layer the object is destroyed on return.
void CDebug3D::AddDebugObject(std::unique_ptr<CGeometryObject> object) const
{
    if (m_pDebugGroup != nullptr)
        m_pDebugGroup->AddDebugGeometryObject(std::move(object));
}

// Converts the caller's vector in place, so a vector passed twice as DtWorld on the flat map would
// be re-based twice; fill it anew for each call.
void CDebug3D::AddElements(EDbgTarget target, Library::C3DTypes::EPrimitiveType type, std::vector<Point3>& points,
                           const std::vector<uint16_t>* indices) const
{
    auto object = std::make_unique<CGeometryObject>(Root::CString("dbgLines"));
    object->m_eDepthGroup = CGeometryObject::DgFarBackground;
    object->SetTransformationType(target == DtScreen ? Renderer::CObject3D::TtViewport
                                                     : Renderer::CObject3D::TtCameraOnly);
    const bool globe = IsGlobeView();
    const Renderer::CCamera& camera = View().GetCamera();
    // ProjectOnGlobe reads longitude and latitude, so camera-relative points must first go back to
    // world coordinates.
    if (target == DtCamera && globe)
        for (Point3& p : points)
            ToWorld(p, camera);
    if (target == DtWorld && !globe)
        for (Point3& p : points)
            ToCameraRelative(p, camera);
    // DtDirect points are not re-based on the flat map, so their object does not take the camera's
    // offset.
    if (target != DtDirect && !globe)
        object->CopyOffset(camera);

    std::vector<Point3> vertices;
    // A refusal here leaves the layer unchanged, but the points have already been converted.
    if (!FitsSixteenBitIndices(points.size(), indices))
        return;
    // Clearing the lowest bit rounds the count down to whole pairs: 5 points give 4 vertices, and
    // 1 point gives none.
    if (type == Library::C3DTypes::PtLines)
        vertices.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(points.size() & ~size_t{1}));
    else
        vertices = points;
    // Screen points are pixels and not positions on the earth, so they are never laid on the
    // globe.
    if (target != DtScreen && globe)
        for (Point3& vertex : vertices)
            ProjectOnGlobe(vertex);

    object->m_eVisibilityTest = CGeometryObject::VtNone;
    Renderer::CVertexBufferSettings& settings = object->GetVertexBuffer()->m_Settings;
    settings.m_ePrimitiveType = type;
    settings.m_bIndexed = true;
    settings.m_fLineWidth = type == Library::C3DTypes::PtTriangles ? 1.0f : m_fLineWidth;
    WriteStreams(*object, vertices, m_dwColor, indices);
    object->RecomputeBounds(nullptr, 0, 0);
    AddDebugObject(std::move(object));
}

void CDebug3D::AddPoint(EDbgTarget target, const Point3& p) const
{
    // A local vector, as AddElements changes the points it is given and p is const.
    std::vector<Point3> points{p};
    AddElements(target, Library::C3DTypes::PtPoints, points, nullptr);
}

void CDebug3D::AddLine(EDbgTarget target, const Point3& a, const Point3& b) const
{
    std::vector<Point3> points{a, b};
    AddElements(target, Library::C3DTypes::PtLines, points, nullptr);
}

void CDebug3D::AddLines(EDbgTarget target, std::vector<Point3>& points) const
{
    AddElements(target, Library::C3DTypes::PtLines, points, nullptr);
}

void CDebug3D::AddLineLoop(EDbgTarget target, const Point3& a, const Point3& b, const Point3& c) const
{
    // PtLines takes separate pairs, so each corner appears twice, as the end of one side and the
    // start of the next.
    std::vector<Point3> points{a, b, b, c, c, a};
    AddElements(target, Library::C3DTypes::PtLines, points, nullptr);
}

void CDebug3D::AddLineRect(EDbgTarget target, const Point3& p1, const Point3& p2) const
{
    const float z = target == DtScreen ? -0.5f : p1.z;
    // For p1 (10, 10) and p2 (100, 50) the sides run (10, 10), (10, 50), (100, 50), (100, 10) and
    // back. Only x and y of p2 are used.
    std::vector<Point3> points{{p1.x, p1.y, z}, {p1.x, p2.y, z}, {p1.x, p2.y, z}, {p2.x, p2.y, z},
                               {p2.x, p2.y, z}, {p2.x, p1.y, z}, {p2.x, p1.y, z}, {p1.x, p1.y, z}};
    AddElements(target, Library::C3DTypes::PtLines, points, nullptr);
}

void CDebug3D::AddTriangle(EDbgTarget target, const Point3& a, const Point3& b, const Point3& c) const
{
    std::vector<Point3> points{a, b, c};
    AddElements(target, Library::C3DTypes::PtTriangles, points, nullptr);
}

// Without an index list, each three successive points form one triangle; the vector may be changed
// as described at AddElements.
void CDebug3D::AddTriangles(EDbgTarget target, std::vector<Point3>& points) const
{
    AddElements(target, Library::C3DTypes::PtTriangles, points, nullptr);
}

void CDebug3D::AddQuad(EDbgTarget target, std::vector<Point3>& points) const
{
    // Both triangles share the diagonal from point 1 to point 3, so the points must go round the
    // quad in order. With fewer than four points index 3 fails the index check and nothing is
    // drawn.
    static const std::vector<uint16_t> kQuad{0, 3, 1, 1, 3, 2};
    AddElements(target, Library::C3DTypes::PtTriangles, points, &kQuad);
}

void CDebug3D::AddBSphereGL(EDbgTarget target, const Library::CBSphere& sphere, bool reverseWinding) const
{
    constexpr int kSegments = 24;
    int vertexCount = 0;
    int indexCount = 0;
    // The generator runs twice with the same arguments: first for the counts alone, then to fill
    // arrays of exactly that size. Segments, radius and winding must stay equal in both calls, or
    // the arrays may not fit.
    Library::CGeometryGenerator::GenerateTexturedSphere(&vertexCount, &indexCount, nullptr, nullptr, nullptr, kSegments,
                                                        kSegments, sphere.m_fRadius, reverseWinding, 1.0f);
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    std::vector<Point3> points(static_cast<size_t>(vertexCount));
    std::vector<uint16_t> indices(static_cast<size_t>(indexCount));
    Library::CGeometryGenerator::GenerateTexturedSphere(nullptr, nullptr, points.data(), nullptr, indices.data(),
                                                        kSegments, kSegments, sphere.m_fRadius, reverseWinding, 1.0f);
    AddElements(target, Library::C3DTypes::PtTriangles, points, &indices);
}

// Leaves depth group and camera offset to the caller, which sets them before FinishLineObject
// gives the object away.
std::unique_ptr<CGeometryObject> CDebug3D::MakeLineObject(const char* name,
                                                          Library::C3DTypes::EPrimitiveType type) const
{
    auto object = std::make_unique<CGeometryObject>(Root::CString(name));
    Renderer::CVertexBufferSettings& settings = object->GetVertexBuffer()->m_Settings;
    settings.m_ePrimitiveType = type;
    // Without indices WriteStreams stops after the colours, so these objects need no 16-bit check.
    settings.m_bIndexed = false;
    settings.m_fLineWidth = m_fLineWidth;
    return object;
}

// Vertices must be world coordinates when projectOnGlobe is set, as ProjectOnGlobe reads them as
// longitude and latitude.
void CDebug3D::FinishLineObject(std::unique_ptr<CGeometryObject> object, std::vector<Point3> vertices,
                                bool projectOnGlobe) const
{
    if (projectOnGlobe)
        for (Point3& vertex : vertices)
            ProjectOnGlobe(vertex);
    // Counted from the final vector, so it matches the streams written next.
    object->GetVertexBuffer()->m_Settings.m_nVertexCount = static_cast<int32_t>(vertices.size());
    WriteStreams(*object, vertices, m_dwColor, nullptr);
    object->RecomputeBounds(nullptr, 0, 0);
    AddDebugObject(std::move(object));
}

void CDebug3D::AddBBoxGL(const Library::CBBox& box, const Point3* offset) const
{
    const Point3 shift = offset != nullptr ? *offset : Point3(0.0f, 0.0f, 0.0f);
    std::unique_ptr<CGeometryObject> object = MakeLineObject("dbgBox", Library::C3DTypes::PtLineStrip);
    // The box is given in camera-relative coordinates, so the object has to carry the offset they
    // are relative to.
    object->CopyOffset(View().GetCamera());
    FinishLineObject(std::move(object), BoxStrip(box.m_ptMin + shift, box.m_ptMax + shift), /*projectOnGlobe=*/false);
}

void CDebug3D::AddBSphereGL(const Library::CBSphere& sphere, const Point3* offset) const
{
    const Point3 centre = offset != nullptr ? sphere.m_ptCenter + *offset : sphere.m_ptCenter;
    std::unique_ptr<CGeometryObject> object = MakeLineObject("dbgSphere", Library::C3DTypes::PtLineLoop);
    object->m_eDepthGroup = CGeometryObject::DgFarBackground;
    object->CopyOffset(View().GetCamera());
    // A sphere of radius 10 gets circles of radius 5.
    FinishLineObject(std::move(object), SphereCircles(centre, 0.5f * sphere.m_fRadius), /*projectOnGlobe=*/false);
}
