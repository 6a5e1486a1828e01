// Between screen pixels and geographic positions. The flat scene places (x, y, height) at ((x - ox) × c,
// height - oy, -y - oz) with the flat camera's world offset and longitude correction; the globe is the sphere of
// radius 5000 about the origin, y to the north pole and z to longitude 0 on the equator.
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Map/Source/Map/Utils/Math/WrapPeriod.h"
#include "Map/Source/Map/Utils/Terrain/TerrainRay.h"

#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/CMath.h"
#include "Library/Source/Math/LineTemplate.h"

#include <cmath>
#include <cstring>

namespace
{
// Positions count 1/100000 of a degree, so half a turn is 180 × 100000 = 18000000.
constexpr double kHalfTurn = 18000000.0;
// How far a ray of the flat map is followed to the ground, in map units.
constexpr float kTerrainRayLength = 100000.0f;

// Compares the bytes, not the values, so a point matches only if it holds the very bit pattern of
// Point3::Invalid.
bool IsInvalidPoint(const Library::Point3& point)
{
    return std::memcmp(&point, &Library::Point3::Invalid, sizeof(Library::Point3)) == 0;
}
}  // namespace

bool C3DMapView::HasArea() const
{
    return ActualWidth() > 0 && ActualHeight() > 0;
}

// Takes the margin off the pixel, turns it into a ray through the active camera, and meets it with
// the sphere on the globe (m_nLod above 0) or with the terrain on the flat map. A view with no
// area, a pixel with no ray and a ray that misses all give Invalid, so callers must test the
// result.
Library::DOUBLEPOSITION C3DMapView::ScreenToGeo(const Library::Point2i& screen) const
{
    if (screen == Library::Point2i::Invalid || !HasArea())
        return Library::DOUBLEPOSITION::Invalid;
    const Library::Point2 margin = MarginOffset();
    const Library::Point2i point(screen.x - static_cast<int32_t>(margin.x), screen.y - static_cast<int32_t>(margin.y));
    const Renderer::CCamera& camera = GetCamera();
    Library::CLineTemplate<Library::Point3> line;
    if (!camera.GetFOVLineFromScreenPoint(line, point))
        return Library::DOUBLEPOSITION::Invalid;
    if (m_nLod > 0)
    {
        const Library::CBSphere globe(Library::Point3::Null, ms_fGlobeRadius);
        // Both crossings are written, the nearer first.
        Library::Point3d hits[2];
        if (globe.GetLineIntersection(hits, line, /*segmentOnly=*/true) == 0)
            return Library::DOUBLEPOSITION::Invalid;
        const Library::Point2d degrees = Library::CMath::P3dToGeo(hits[0]);
        const float longitude = static_cast<float>(degrees.x) * 100000.0f;
        const float latitude = static_cast<float>(degrees.y) * 100000.0f;
        float wrapped = longitude;
        // Brings the longitude into the half-open range from -18000000 up to, but not including,
        // 18000000. For example 18100000 becomes 36100000, leaves 100000 after fmod, and ends as
        // -17900000. fmod keeps the sign of its input, hence the extra turn for negative
        // remainders.
        if (longitude < -18000000.0f || longitude >= 18000000.0f)
        {
            wrapped = std::fmod(longitude + 18000000.0f, 36000000.0f);
            if (wrapped < 0.0f)
                wrapped += 36000000.0f;
            wrapped -= 18000000.0f;
        }
        return Library::DOUBLEPOSITION(wrapped, latitude);
    }
    Library::Point3d ground;
    if (!Map::IntersectTerrain(camera, m_Heightmap, point, ground, kTerrainRayLength))
        return Library::DOUBLEPOSITION::Invalid;
    return Library::DOUBLEPOSITION(Map::WrapPeriod(ground.x, kHalfTurn), ground.y);
}

// Returns false, with out untouched, only on the flat map where the height is not loaded. The
// globe ignores terrain height and puts the point on the sphere itself.
bool C3DMapView::GetSurface3DCoord(Library::Point3& out, int x, int y) const
{
    if (m_nLod > 0)
    {
        out = Library::CMath::GeoTo3d(
                  Library::Point2(static_cast<float>(x) * 0.00001f, static_cast<float>(y) * 0.00001f)) *
              ms_fGlobeRadius;
        return true;
    }
    const float height = m_Heightmap.GetHeight(x, y);
    if (height == C3DMapHeightmap::kNotLoaded)
        return false;
    const Library::Point3& offset = m_FlatCamera.m_vWorldOffset;
    // The subtraction runs in double because a float holds whole numbers exactly only up to
    // 16777216, less than half a turn; the smaller difference is then narrowed. Latitude is
    // negated since north runs towards negative z.
    out = Library::Point3(static_cast<float>((static_cast<double>(x) - offset.x) * m_FlatCamera.m_fCorrectionX),
                          height - offset.y, static_cast<float>(-static_cast<double>(y) - offset.z));
    return true;
}

bool C3DMapView::GeoToScreen(Library::Point3& screen, const Library::LONGPOSITION& position) const
{
    Library::Point3 point;
    if (!HasArea() || !GetSurface3DCoord(point, position.lX, position.lY))
        return false;
    return GetCamera().GLToScreen(screen, point);
}

bool C3DMapView::GeoToScreen(Library::Point2& screen, const Library::LONGPOSITION& position) const
{
    Library::Point3 projected;
    const bool onScreen = GeoToScreen(projected, position);
    screen = Library::Point2(projected.x, projected.y);
    return onScreen;
}

// For a point already in scene space. On the flat map a y of -FLT_MAX is refused as well; on the
// globe y is the polar axis, so that test is left out. A refused point leaves screen unwritten.
bool C3DMapView::GeoToScreen(Library::Point2& screen, const Library::Point3& scenePoint) const
{
    if (!HasArea() || IsInvalidPoint(scenePoint) || (m_nLod <= 0 && scenePoint.y == -FLT_MAX))
        return false;
    Library::Point3 projected;
    const bool onScreen = GetCamera().GLToScreen(projected, scenePoint);
    screen = Library::Point2(projected.x, projected.y);
    return onScreen;
}

bool C3DMapView::GeoToScreen(Library::Point3& screen, const Library::Point3& scenePoint,
                             const Library::CSize& size) const
{
    if (!HasArea() || IsInvalidPoint(scenePoint) || (m_nLod <= 0 && scenePoint.y == -FLT_MAX))
        return false;
    return GetCamera().GLToScreen(screen, scenePoint, size);
}

void C3DMapView::SetCurrentScreenPoint(const Library::Point2i& screen)
{
    m_CurrentScreenPoint = screen;
    // The position is worked out once, with the camera as it stands now; a later camera move does
    // not update it here.
    m_CurrentGeoPoint = ScreenToGeo(screen).l();
}
