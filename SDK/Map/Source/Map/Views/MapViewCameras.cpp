// The render cameras placed from the camera model, the terrain around the camera requested, and the camera's speed
// and turning speed measured.
#include "Map/Source/Map/Utils/Math/WrapPeriod.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Library/Source/Math/CMath.h"
#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float kPi = 3.1415920f;
// Exactly half of kPi above, so a tilt of -kHalfPi cancels to zero in the globe rotation.
constexpr float kHalfPi = 1.5707960f;
constexpr float kFlatNear = 2.0f;
constexpr float kFlatFar = 25000.0f;
constexpr float kFlatFarLocked = 50000.0f;
// Metres (scene units) of terrain requested around the flat camera's ground point.
constexpr double kPreloadRadius = 80000.0;
// Where a camera model without a position starts: the whole earth, looked down on.
const Library::DOUBLEPOSITION kWorldView(1637226.2, 4820830.3);
constexpr float kWorldDistance = 12000000.0f;

// Replaces the heightmap's "not loaded" marker by height 0, so that the marker never enters the
// camera calculations.
float HeightOr0(C3DMapHeightmap& heightmap, int32_t x, int32_t y)
{
    const float height = heightmap.GetHeight(x, y);
    return height == C3DMapHeightmap::kNotLoaded ? 0.0f : height;
}

// Divides in double before narrowing, so fractions survive: 2500000 ticks give 2.5. The speed
// averages must be filled and queried with this same clock.
float NowMilliseconds()
{
    return static_cast<float>(static_cast<double>(CLowTime::TimeGetTickAppPrecise()) / 1000000.0);
}
}  // namespace

Library::CSize C3DMapView::ViewportSize() const
{
    const Library::CRect& viewport = m_Engine.m_rcViewport;
    // A viewport of no size (before the first frame) would give the cameras no aspect.
    return Library::CSize{std::max(viewport.right - viewport.left, 1), std::max(viewport.bottom - viewport.top, 1)};
}

// Places both the flat and the globe camera from one set of camera model values, whatever the
// current level of detail, so either is ready when the view switches.
bool C3DMapView::UpdateCameras()
{
    const float fovY = GetFovY();
    Library::DOUBLEPOSITION target = m_ViewCamera.GetPosition();
    SetMargin(m_ViewCamera.GetPadding());
    const Library::CSize size = ViewportSize();
    if (Map::IsNoPosition(target))
    {
        // The fallback is stored in the model rather than used only here, so the distance,
        // rotation and tilt read below belong to the same place.
        const Map::AnimationProperties atOnce;
        m_ViewCamera.SetPosition(kWorldView, atOnce);
        m_ViewCamera.SetDistance(kWorldDistance, atOnce);
        m_ViewCamera.SetTilt(-kHalfPi, atOnce);
        target = m_ViewCamera.GetPosition();
    }
    const float distance = m_ViewCamera.GetDistance();
    const float rotation = m_ViewCamera.GetRotation();
    const float tilt = m_ViewCamera.GetTilt();

    Renderer::CFOV flat;
    flat.Set(fovY, size);
    flat.SetNearFar(kFlatNear, m_FlatCamera.m_bVisibilityLocked ? kFlatFarLocked : kFlatFar);
    flat.SetCenter(m_ViewCamera.GetCenter());
    m_FlatCamera.SetFOV(flat);
    m_FlatCamera.m_bWorldOffsetEnabled = true;
    // The target is put on the terrain, so the distance counts from the ground and not from height
    // 0.
    const float ground = HeightOr0(m_Heightmap, static_cast<int32_t>(target.lX), static_cast<int32_t>(target.lY));
    // LookTo receives only a target and a distance; the direction comes from the rotation, which
    // therefore has to be set first.
    m_FlatCamera.SetRotationRad(Library::Point3(tilt, rotation, 0.0f));
    m_FlatCamera.LookTo(Library::Point3d(target.lX, target.lY, ground), distance);
    m_FlatCamera.Update();

    m_GlobeCamera.m_bWorldOffsetEnabled = false;
    const auto longitude = static_cast<float>(target.lX);
    const auto latitude = static_cast<float>(target.lY);
    // Positions are in 1e-5 degree: a longitude of 1637226.2 is 16.37226 degrees, or about 0.2858
    // radians.
    const float lambda = longitude / 100000.0f * kPi / 180.0f;
    const float phi = latitude / 100000.0f * kPi / 180.0f;
    const float globeDistance = distance * ms_fGlobeRadiusesRatio;
    const Library::Point3 eyeTarget =
        Library::CMath::GeoTo3d(Library::Point2(longitude * 0.00001f, latitude * 0.00001f)) * ms_fGlobeRadius;
    Library::Matrix4 rotationMatrix = Library::Matrix4::m_Identity;
    // Looking straight down is a tilt of -kHalfPi, which gives no pitch here. The camera's own
    // tilt and rotation go in before the turn to latitude and longitude; rotations do not commute,
    // so swapping the two calls gives another view.
    rotationMatrix.Rotate(tilt + kHalfPi, 0.0f, rotation);
    rotationMatrix.Rotate(-phi, lambda, 0.0f);
    const float* m = rotationMatrix.m_m;
    // Steps back from the surface point along the matrix's third axis (elements 8 to 10) by the
    // globe distance, with the translation in elements 12 to 14 taken off.
    const Library::Point3 eye(eyeTarget.x - (m[12] - globeDistance * m[8]),
                              eyeTarget.y - (m[13] - globeDistance * m[9]),
                              eyeTarget.z - (m[14] - globeDistance * m[10]));
    m_GlobeCamera.SetTranslationGlobal(eye);
    m_GlobeCamera.SetOptionalRotationMatrix(rotationMatrix);
    Renderer::CFOV globe;
    globe.Set(fovY, size);
    const bool firstGlobeLevel = m_nLod == 1;
    // The near plane follows the eye's height above the globe: a height of 300 gives 100 at level
    // 1 and 200 at other levels. The floor of 0.01 keeps it positive when the eye is at or below
    // the globe's radius.
    globe.SetNearFar(std::max((eye.Length() - ms_fGlobeRadius) / (firstGlobeLevel ? 3.0f : 1.5f), 0.01f),
                     firstGlobeLevel ? 5000.0f : 65000.0f);
    globe.SetCenter(m_ViewCamera.GetCenter());
    m_GlobeCamera.SetFOV(globe);
    m_GlobeCamera.Update();
    return true;
}

bool C3DMapView::PreloadHeightmap()
{
    // From level 2 on no terrain is requested, and m_fCameraTerrainHeight keeps its last value.
    if (m_nLod > 1)
        return true;
    const Library::Point3& position = m_FlatCamera.m_vTranslation;
    const Library::Point3& offset = m_FlatCamera.m_vWorldOffset;
    // Dividing by the correction undoes the scaling of x, giving longitude in 1e-5 degree again,
    // where 18000000 is 180 degrees.
    const float x = Map::WrapPeriod(position.x / m_FlatCamera.m_fCorrectionX + offset.x, 18000000.0f);
    const float z = position.z + offset.z;
    // North is towards negative z, so latitude is the negated z.
    float y = -z;
    if (!(z > -9000000.0f && z <= 9000000.0f))
    {
        // Brings a z outside the range back into the same span that -z covers inside it, from
        // -9000000 up to but not including 9000000. For z = 10000000 the remainder is -1000000,
        // raised to 17000000, and y becomes 8000000. fmod keeps the sign of its first argument,
        // hence the correction.
        float r = std::fmod(9000000.0f - z, 18000000.0f);
        if (r < 0.0f)
            r += 18000000.0f;
        y = r - 9000000.0f;
    }
    const auto groundX = static_cast<int32_t>(x);
    const auto groundY = static_cast<int32_t>(y);
    // Without height data in any loaded map (known again when maps change) there is nothing to preload: the cells
    // of 80 km around would all be looked up every frame, and each new one read only to be found empty.
    int columns = 0;
    int rows = 0;
    int spacing = 0;
    int levels = 0;
    if (m_Heightmap.GetCellInfo(columns, rows, spacing, levels))
    {
        // Starts as a single point and grows by the radius on every side.
        Library::LONGRECT around(groundX, groundY, groundX, groundY);
        around.GrowByDistance(kPreloadRadius);
        // Called for the loading it sets off; the answer is not needed.
        m_Heightmap.IsHeightmapCached(around);
    }
    m_fCameraTerrainHeight = HeightOr0(m_Heightmap, groundX, groundY);
    return true;
}

// Measures from one call to the next, so it has to run after the flat camera was placed for the
// frame. The first call only stores the position and rotation.
void C3DMapView::UpdateCameraSpeed(float frameSeconds)
{
    const float now = NowMilliseconds();
    const Library::Point3& position = m_FlatCamera.m_vTranslation;
    const Library::Point3& offset = m_FlatCamera.m_vWorldOffset;
    // Widened to double before the world offset is added, so small movements far from the origin
    // are not rounded away.
    const Library::Point3d here(static_cast<double>(position.x) / m_FlatCamera.m_fCorrectionX + offset.x,
                                static_cast<double>(position.y) + offset.y, static_cast<double>(position.z) + offset.z);
    // A step of no time measures no speed: the place is kept for the next.
    const bool timed = frameSeconds > 0.0f;
    // Comparing the bytes recognises the Invalid marker whatever its values are, even ones that do
    // not compare equal to themselves.
    if (timed && std::memcmp(&m_LastCameraPosition, &Library::Point3d::Invalid, sizeof(Library::Point3d)) != 0)
    {
        const Library::Point3d moved = here - m_LastCameraPosition;
        // 3.6 turns metres per second into km/h: 10 units in 0.5 seconds are 20 m/s, or 72 km/h.
        m_fCameraSpeed = static_cast<float>(std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z)) /
                         frameSeconds * 3.6f;
        m_CameraSpeedAverage.Add(m_fCameraSpeed, now);
    }
    m_LastCameraPosition = here;

    const Library::Point3& turn = m_FlatCamera.m_vRotation;
    if (!timed || std::memcmp(&m_LastCameraRotation, &Library::Point3::Invalid, sizeof(Library::Point3)) == 0)
    {
        m_LastCameraRotation = turn;
        return;
    }
    // Takes the short way across the seam: a turn from 3.1 to -3.1 counts as about 0.083 radians,
    // not 6.2.
    const auto delta = [](float last, float current) { return Map::WrapPeriod(last - current, kPi); };
    const float dx = delta(m_LastCameraRotation.x, turn.x);
    const float dy = delta(m_LastCameraRotation.y, turn.y);
    const float dz = delta(m_LastCameraRotation.z, turn.z);
    m_fCameraRotationSpeed = std::sqrt(dx * dx + dy * dy + dz * dz) * 159.15497f / frameSeconds;
    m_CameraRotationSpeedAverage.Add(m_fCameraRotationSpeed, now);
    m_LastCameraRotation = turn;
}

float C3DMapView::GetAverageCameraSpeed(float milliseconds) const
{
    // -FLT_MAX means that there is no average for the period; DrawDebugInfo tests for exactly this
    // value, so the two must change together.
    return m_CameraSpeedAverage.Average(milliseconds, NowMilliseconds()).value_or(-FLT_MAX);
}

float C3DMapView::GetAverageCameraRotationSpeed(float milliseconds) const
{
    return m_CameraRotationSpeedAverage.Average(milliseconds, NowMilliseconds()).value_or(-FLT_MAX);
}
