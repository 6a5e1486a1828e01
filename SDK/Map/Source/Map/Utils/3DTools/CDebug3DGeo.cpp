// The drawer's operations on geographic positions: terrain points, geo lines, crosses and rectangles, and the screen
// positions of scene points.
#include "Map/Source/Map/Utils/3DTools/CDebug3D.h"

#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <algorithm>
#include <utility>

namespace
{
using Library::Point3;

// 180 and 90 degrees in units of 1e-5 degree.
constexpr int32_t kMaxLongitude = 18000000;
constexpr int32_t kMaxLatitude = 9000000;

// Positions past the limits stop there and do not wrap round: longitude 18100000 becomes 18000000,
// not -17900000.
Library::LONGPOSITION Clamped(int x, int y)
{
    return {std::clamp(x, -kMaxLongitude, kMaxLongitude), std::clamp(y, -kMaxLatitude, kMaxLatitude)};
}

// One segment per 4 degrees of the longer side on the globe, 1 to 20; 1 on the flat map.
int SegmentsPerEdge(const Library::LONGRECT& r, bool globe)
{
    if (!globe)
        return 1;
    // Measured in 1e-5 degree, so 400000 is 4 degrees. A side of 1000000 gives 1000000 / 400000 =
    // 2 segments, the division rounding down.
    const int32_t longer = std::max(r.lRight - r.lLeft, r.lTop - r.lBottom);
    if (longer < 400000)
        return 1;
    // From 8400000 on the division would give 21 or more.
    if (longer > 8399999)
        return 20;
    return longer / 400000;
}

// Appends two vertices per segment for PtLines. The points lie evenly on the straight line from a
// to b; on the globe each is projected on its own, so more segments follow the curve more closely.
void AddEdge(std::vector<Point3>& vertices, const Point3& a, const Point3& b, int segments)
{
    const float n = static_cast<float>(segments);
    for (int i = 0; i < segments; ++i)
    {
        vertices.push_back(a + (b - a) * (static_cast<float>(i) / n));
        // The same expression gives the next segment's start, so neighbouring segments meet
        // exactly.
        vertices.push_back(a + (b - a) * (static_cast<float>(i + 1) / n));
    }
}
}  // namespace

Point3 CDebug3D::GetTerrainPoint(EDbgTarget target, const Library::LONGPOSITION& position) const
{
    return GetTerrainPoint(target, position.lX, position.lY);
}

// The height is read at the clamped position, so it belongs to the point returned. Position
// (742000, 4374000) at height 50 gives world (742000, 51, -4374000).
Point3 CDebug3D::GetTerrainPoint(EDbgTarget target, int x, int y) const
{
    const Library::LONGPOSITION at = Clamped(x, y);
    const float height = C3DTools::GetHeightSafe(View().GetHeightmap(), at.lX, at.lY) + 1.0f;
    Point3 point(static_cast<float>(at.lX), height, -static_cast<float>(at.lY));
    // Must stay the same formula as ToCameraRelative in CDebug3D.cpp, because AddElements undoes
    // it with ToWorld on the globe.
    if (target == DtCamera)
    {
        const Renderer::CCamera& camera = View().GetCamera();
        point = Point3((point.x - camera.m_vWorldOffset.x) * camera.m_fCorrectionX, point.y - camera.m_vWorldOffset.y,
                       point.z - camera.m_vWorldOffset.z);
    }
    return point;
}

void CDebug3D::AddTerrainPoint(int x, int y) const
{
    // The target given to GetTerrainPoint and to AddElements must agree, as AddElements relies on
    // it to know which frame the points are in.
    std::vector<Point3> points{GetTerrainPoint(DtCamera, x, y)};
    AddElements(DtCamera, Library::C3DTypes::PtPoints, points, nullptr);
}

void CDebug3D::AddPointGeo(const Library::LONGPOSITION& position) const
{
    // The height is looked up at the position as given, without the clamping of GetTerrainPoint.
    const float height = C3DTools::GetHeightSafe(View().GetHeightmap(), position.lX, position.lY) + 1.0f;
    AddPointGeo(Point3(static_cast<float>(position.lX), static_cast<float>(position.lY), height));
}

void CDebug3D::AddPointGeo(const Point3& point) const
{
    // Reorders geographic axes to scene axes: (742000, 4374000, 51) becomes (742000, 51,
    // -4374000).
    Point3 world(point.x, point.z, -point.y);
    if (!IsGlobeView())
    {
        const Renderer::CCamera& camera = View().GetCamera();
        world = Point3((world.x - camera.m_vWorldOffset.x) * camera.m_fCorrectionX, world.y - camera.m_vWorldOffset.y,
                       world.z - camera.m_vWorldOffset.z);
    }
    std::vector<Point3> points{world};
    AddElements(DtCamera, Library::C3DTypes::PtPoints, points, nullptr);
}

// Only the two ends follow the terrain, so higher ground between them can rise above the line.
void CDebug3D::AddLineGeo(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b) const
{
    std::vector<Point3> points{GetTerrainPoint(DtWorld, a), GetTerrainPoint(DtWorld, b)};
    AddElements(DtWorld, Library::C3DTypes::PtLines, points, nullptr);
}

// Two diagonals, each an object of its own, whose four ends take the terrain height at their own
// place. The centre's height is not read.
void CDebug3D::AddCrossGeo(const Library::LONGPOSITION& centre, int halfSize) const
{
    const int s = halfSize;
    AddLineGeo(centre + Library::LONGPOSITION(-s, -s), centre + Library::LONGPOSITION(s, s));
    AddLineGeo(centre + Library::LONGPOSITION(-s, s), centre + Library::LONGPOSITION(s, -s));
}

void CDebug3D::AddRectGeo(const Library::LONGRECT& r, float lift) const
{
    // A rectangle of zero width or height passes and is drawn as a line or a point with its posts.
    if (r.lLeft > r.lRight || r.lBottom > r.lTop)
        return;
    auto object = std::make_unique<Renderer::CGeometryObject>(Root::CString("dbgRect"));
    // The vertices stay in world coordinates, as for DtDirect, so no camera offset is copied.
    object->SetProperties(Renderer::CGeometryObject::DgOverlay, Renderer::CObject3D::TtCameraOnly,
                          Renderer::CGeometryObject::VtNone, /*callUpdate=*/false);
    Renderer::CVertexBufferSettings& settings = object->GetVertexBuffer()->m_Settings;
    settings.m_ePrimitiveType = Library::C3DTypes::PtLines;
    settings.m_bIndexed = false;
    settings.m_fLineWidth = m_fLineWidth;
    // A rectangle of 1000 by 1000 units gets a lift of 2000 * 0.005 = 10.
    if (lift <= 0.0f)
        lift = static_cast<float>((r.lRight - r.lLeft) + (r.lTop - r.lBottom)) * 0.005f;

    const bool globe = IsGlobeView();
    // On the globe ProjectOnGlobe ignores heights, so a constant saves the heightmap lookup.
    const auto height = [&](int32_t x, int32_t y)
    { return globe ? 1.0f : C3DTools::GetHeightSafe(View().GetHeightmap(), x, y) + 1.0f; };
    const float hLT = height(r.lLeft, r.lTop);
    const float hRT = height(r.lRight, r.lTop);
    const float hLB = height(r.lLeft, r.lBottom);
    const float hRB = height(r.lRight, r.lBottom);
    const float left = static_cast<float>(r.lLeft);
    const float right = static_cast<float>(r.lRight);
    // Scene z is the negated latitude, so top has the smaller z of the two.
    const float top = -static_cast<float>(r.lTop);
    const float bottom = -static_cast<float>(r.lBottom);
    const Point3 lt(left, hLT + lift, top);
    const Point3 rt(right, hRT + lift, top);
    const Point3 lb(left, hLB + lift, bottom);
    const Point3 rb(right, hRB + lift, bottom);
    // Four posts come first, each a pair from the terrain point to the lifted corner. The edges
    // then add 8 vertices per segment: 16 in all on the flat map, at most 168 on the globe.
    std::vector<Point3> vertices{{left, hLT, top},    lt, {right, hRT, top},    rt,
                                 {left, hLB, bottom}, lb, {right, hRB, bottom}, rb};
    const int segments = SegmentsPerEdge(r, globe);
    AddEdge(vertices, lt, rt, segments);
    AddEdge(vertices, rt, rb, segments);
    AddEdge(vertices, rb, lb, segments);
    AddEdge(vertices, lb, lt, segments);
    FinishLineObject(std::move(object), std::move(vertices), /*projectOnGlobe=*/globe);
}

void CDebug3D::AddRect2Geo(const Library::LONGRECT& r, float lift) const
{
    // The work is done on a copy, so this drawer keeps its colour and width; the copy points to
    // the same debug layer.
    CDebug3D thick = *this;
    thick.SetLineWidth(4.0f);
    thick.AddRectGeo(r, lift);
    thick.SetColor(0xFF000000u);
    thick.SetLineWidth(1.0f);
    // The same rectangle and lift give the same vertices, so the black line runs exactly along the
    // thick one.
    thick.AddRectGeo(r, lift);
}

Library::Point2 CDebug3D::GetGLToScreen(const Point3& point) const
{
    Point3 screen;
    // On failure the contents of screen are not used.
    if (!View().GetCamera().GLToScreen(screen, point))
        return {0.0f, 0.0f};
    return {screen.x, screen.y};
}

// The point measured is the one GetTerrainPoint gives, clamped and 1.0 above the ground, in the
// camera-relative frame that GetGLToScreen expects.
Library::Point2 CDebug3D::GetGLTerrainPointOnScreen(const Library::LONGPOSITION& position) const
{
    return GetGLToScreen(GetTerrainPoint(DtCamera, position));
}
