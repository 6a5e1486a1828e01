/*
 * Keeps the scene camera's placement and lens and derives matrices, axes and frustum planes from
 * them. The setters mostly store values, and those that change the lens also rebuild the
 * projection and its inverse; Update then combines placement and projection, so view-projection
 * and frustum lag behind a setter until it runs. Positions are held relative to a world offset,
 * with x shrunk by the cosine of the latitude. UpdateWorldOffset changes offset, correction and
 * translation together, because each has a meaning only with the other two.
 */
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include "Renderer/Source/3D/Objects/Camera/Internal/CameraMath.h"

#include "Library/Source/Math/MathConstants.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>

namespace Renderer
{
namespace
{
using CameraMath::Normalised;
using CameraMath::Row;
using CameraMath::SetRow;
using Library::Matrix4;
using Library::Point3;

// The latitude that the offset and the correction are computed from stays within +-90 degrees.
constexpr double kMaxLatitude = 9000000.0;
// The world offset lies on a grid of this many units.
constexpr double kOffsetGrid = 10.0;

// Takes 1/100000 degree: 6000000 is 60 degrees and gives 0.5. Cosine is even, so a negated
// latitude, as scene z holds it, gives the same result.
double CorrectionOf(double latitude)
{
    return std::cos(latitude / 100000.0 * Library::MathConstants::kPi / 180.0);
}

}  // namespace

CCamera::CCamera()
{
    Init();
}

// Leaves the field of view and the projection alone, so a camera that is initialised again keeps
// its lens.
bool CCamera::Init()
{
    m_matCamera = Matrix4::m_Identity;
    m_vTranslation = Point3::Null;
    m_vRotation = Point3::Null;
    m_vOriginRotation = Point3::Null;
    m_vWorldOffset = Point3::Null;
    m_fCorrectionX = 1.0f;
    m_fWorldOffsetLimitSq = kDefaultWorldOffsetLimitSq;
    m_bVisibilityLocked = false;
    m_bWorldOffsetEnabled = false;
    m_bOptionalRotation = false;
    m_matOptionalRotation = Matrix4::m_Identity;
    return true;
}

// The far distance is a parameter so that the projection can reach further than the stored field
// of view. The inverse is rebuilt here too, as the two must match.
void CCamera::RebuildProjection(float farDistance)
{
    if (m_FOV.m_nType == CFOV::FtOrthographic)
        m_matProjection.OrthoRH(m_FOV.m_Size.cx, m_FOV.m_Size.cy, m_FOV.m_fNear, farDistance);
    else
        m_matProjection.Perspective(m_FOV.m_fFOVY, m_FOV.m_fAspect, m_FOV.m_fNear, farDistance, m_FOV.m_vCenter);
    m_matProjection.CreateInvertedGeneral(m_matProjectionInv);
}

void CCamera::SetFOV(const CFOV& fov)
{
    m_FOV = fov;
    m_OriginFOV = fov;
    RebuildProjection(m_FOV.m_fFar);
}

// The tangent, the horizontal angle and the pixel factors keep the values of the last CFOV::Set: culling keeps the
// old frustum width until the next OnViewportChanged. Nothing in the system calls this; it stays as specified.
void CCamera::SetFOVY(float degrees)
{
    m_FOV.m_fFOVY = degrees;
    m_OriginFOV = m_FOV;
    RebuildProjection(m_FOV.m_fFar);
}

void CCamera::SetNearFarPlanes(float zNear, float zFar)
{
    // Exact comparison is enough here: it only saves the rebuild when the same values are set
    // again.
    if (zNear == m_FOV.m_fNear && zFar == m_FOV.m_fFar)
        return;
    m_FOV.SetNearFar(zNear, zFar);
    m_OriginFOV = m_FOV;
    RebuildProjection(m_FOV.m_fFar);
}

void CCamera::OnViewportChanged(const Library::CRect& viewport)
{
    // Only the vertical angle carries over; a rectangle from (0, 0) to (800, 480) gives a size of
    // 800 by 480.
    m_FOV.Set(m_FOV.m_fFOVY, Library::CSize{viewport.right - viewport.left, viewport.bottom - viewport.top});
    m_FOV.SetNearFar(m_FOV.m_fNear, m_FOV.m_fFar);
    m_OriginFOV = m_FOV;
    m_matProjection.Perspective(m_FOV.m_fFOVY, m_FOV.m_fAspect, m_FOV.m_fNear, m_FOV.m_fFar, m_FOV.m_vCenter);
    m_matProjection.CreateInvertedGeneral(m_matProjectionInv);
}

void CCamera::LockVisibility(bool lock)
{
    if (lock == m_bVisibilityLocked)
        return;
    // Only the projection gets the doubled distance, for example 200000 for a far plane at 100000.
    // m_FOV keeps its own, so the culling planes do not move outwards.
    const float farDistance = lock ? m_FOV.m_fFar * 2.0f : m_FOV.m_fFar;
    m_matProjection.Perspective(m_FOV.m_fFOVY, m_FOV.m_fAspect, m_FOV.m_fNear, farDistance, m_FOV.m_vCenter);
    m_matProjection.CreateInvertedGeneral(m_matProjectionInv);
    if (lock)
        m_matLockedCamera = m_matCamera;
    m_bVisibilityLocked = lock;
}

Point3 CCamera::ToGlobal(const Point3& local) const
{
    // Inverse of ToLocal. With offset x 740000 and correction 0.5, local x 1000 becomes 1000 / 0.5
    // + 740000 = 742000, and ToLocal turns that back into 1000.
    return Point3(local.x / m_fCorrectionX + m_vWorldOffset.x, local.y + m_vWorldOffset.y,
                  local.z + m_vWorldOffset.z);
}

Point3 CCamera::ToLocal(const Point3& global) const
{
    return Point3((global.x - m_vWorldOffset.x) * m_fCorrectionX, global.y - m_vWorldOffset.y,
                  global.z - m_vWorldOffset.z);
}

void CCamera::SetTranslationLocal(const Point3& local)
{
    if (!(local == m_vTranslation))
        m_vTranslation = local;
}

void CCamera::SetTranslationGlobal(const Point3& global)
{
    // The comparison is made in global terms, so the current offset and correction take part in
    // it.
    if (!(global == ToGlobal(m_vTranslation)))
        m_vTranslation = ToLocal(global);
}

// Puts the eye at the target plus distance along the back axis, which comes from the stored pitch
// and yaw, so the rotation has to be set first. At a pitch of -90 degrees the cosine terms vanish
// and the eye is distance above the target.
void CCamera::LookTo(const Library::Point3d& target, float distance)
{
    m_vLookToTarget = Library::Point3d(target.x, target.z, -target.y);
    const double pitch = m_vRotation.x;
    const double yaw = m_vRotation.y;
    // The large offsets are subtracted in double and only the small difference is rounded to
    // float. Latitude enters negated because scene z points south.
    const Point3 local(static_cast<float>((target.x - m_vWorldOffset.x) * m_fCorrectionX +
                                          distance * std::cos(pitch) * std::sin(yaw)),
                       static_cast<float>((target.z - m_vWorldOffset.y) - distance * std::sin(pitch)),
                       static_cast<float>((-target.y - m_vWorldOffset.z) + distance * std::cos(pitch) * std::cos(yaw)));
    SetTranslationLocal(local);
    UpdateWorldOffset();
}

void CCamera::SetRotationRad(const Point3& rotation)
{
    // An unchanged rotation returns before the flag is cleared, so a matrix given to
    // SetOptionalRotationMatrix stays in force.
    if (rotation == m_vRotation)
        return;
    m_vRotation = rotation;
    m_bOptionalRotation = false;
}

void CCamera::SetOriginRotationRad(const Point3& rotation)
{
    if (!(rotation == m_vOriginRotation))
        m_vOriginRotation = rotation;
}

void CCamera::SetOptionalRotationMatrix(const Matrix4& rotation)
{
    m_matOptionalRotation = rotation;
    m_bOptionalRotation = true;
    // The angles are kept in step with the matrix because LookTo works from them.
    m_vRotation = rotation.GetEulerAngles();
}

// Moves the offset under the eye once the eye is the limit away from it horizontally, so that local coordinates
// stay within about 20000 units of the origin. Computed in double: global x and z reach 18000000.
void CCamera::UpdateWorldOffset()
{
    if (!m_bWorldOffsetEnabled || m_bVisibilityLocked)
        return;
    const float x = m_vTranslation.x;
    const float z = m_vTranslation.z;
    // The limit is a squared distance: 400000000 is 20000 squared. Height plays no part.
    if (x * x + z * z < m_fWorldOffsetLimitSq)
        return;
    // Global coordinates must be recovered with the old offset and correction before either is
    // replaced below.
    const double gx = static_cast<double>(x) / m_fCorrectionX + m_vWorldOffset.x;
    const double gy = static_cast<double>(m_vTranslation.y) + m_vWorldOffset.y;
    const double gz = std::clamp(static_cast<double>(z) + m_vWorldOffset.z, -kMaxLatitude, kMaxLatitude);
    // Truncation goes towards zero: 742003 gives an offset of 742000 and leaves 3 for the
    // translation. Multiples of ten are even, so a float holds them exactly at 18000000, where odd
    // integers no longer fit.
    const double ox = std::trunc(gx / kOffsetGrid) * kOffsetGrid;
    const double oz = std::trunc(gz / kOffsetGrid) * kOffsetGrid;
    const double correction = CorrectionOf(gz);
    // The offset has no height, so the whole global height goes into the translation.
    m_vWorldOffset = Point3(static_cast<float>(ox), 0.0f, static_cast<float>(oz));
    m_fCorrectionX = static_cast<float>(correction);
    m_vTranslation = Point3(static_cast<float>((gx - ox) * correction), static_cast<float>(gy),
                            static_cast<float>(gz - oz));
}

void CCamera::Update()
{
    // Has to come first, since it may replace the translation that everything below is built from.
    UpdateWorldOffset();

    m_matCamera = Matrix4::m_Identity;
    if (m_bOptionalRotation)
    {
        for (int row = 0; row < 3; ++row)
            SetRow(m_matCamera, row, Row(m_matOptionalRotation, row));
    }
    else
    {
        m_matCamera.Rotate(m_vRotation.x, m_vRotation.y, m_vRotation.z);
    }
    // Set after the camera's own rotation, which therefore turns the camera in place; the origin
    // rotation that follows swings the position as well.
    SetRow(m_matCamera, 3, m_vTranslation);
    m_matCamera.Rotate(m_vOriginRotation.x, m_vOriginRotation.y, m_vOriginRotation.z);

    m_vAxisX = Normalised(Row(m_matCamera, 0));
    m_vAxisY = Normalised(Row(m_matCamera, 1));
    m_vAxisZ = Normalised(Row(m_matCamera, 2));
    m_vAxisXNeg = -m_vAxisX;
    m_vAxisYNeg = -m_vAxisY;
    m_vViewDir = -m_vAxisZ;
    m_vNearPlanePoint = m_vTranslation - m_vAxisZ * m_FOV.m_fNear;

    m_matCamera.CreateInvertedFast(m_matView);
    m_matViewRotation = m_matView;
    // Elements 12 to 14 are the translation row; clearing them leaves a view that turns with the
    // camera but does not move with it.
    m_matViewRotation.m_m[12] = m_matViewRotation.m_m[13] = m_matViewRotation.m_m[14] = 0.0f;
    // With row vectors the view comes first and the projection second.
    m_matView.Multiply(m_matViewProjection, m_matProjection);
    m_matViewProjection.CreateInvertedGeneral(m_matViewProjectionInv);

    // The first frustum is in local coordinates and needs the finished camera matrix; the second
    // uses identity and stays in camera space.
    m_FOV.CreateFromMatrix(m_matCamera);
    m_OriginFOV.CreateFromMatrix(Matrix4::m_Identity);
    const Library::Point4& nearPlane = m_FOV.m_arrPlanes[CFOV::PlNear];
    const Point3 normal(nearPlane.x, nearPlane.y, nearPlane.z);
    // Shifts the near plane back through the eye. Looking straight down from height 3000 the
    // normal is (0, -1, 0) and the last term 3000, so a point at height 1000 gets depth 2000.
    m_CameraPlane = Library::Point4(normal.x, normal.y, normal.z, -normal.Dot(Row(m_matCamera, 3)));
}

float CCamera::GetGroundMpp() const
{
    // The distance comes from a virtual call, so a derived camera that overrides GetGroundDistance
    // changes this result too.
    return GetGroundDistance() * m_FOV.m_fDistanceToMpp;
}

float CCamera::GetRealGroundMpp() const
{
    return GetGroundDistance() * m_FOV.m_fDistanceToRealMpp;
}

float CCamera::GetGroundDistance() const
{
    // Local height equals global height as long as the offset's y is 0, the value that Init and
    // UpdateWorldOffset give it.
    return m_vTranslation.y;
}

Library::Point3 CCamera::GetEyePoint() const
{
    return Library::Point3(m_vTranslation.x / m_fCorrectionX + m_vWorldOffset.x, m_vTranslation.y + m_vWorldOffset.y,
                           m_vTranslation.z + m_vWorldOffset.z);
}

float CCamera::GetDistanceScaleFactor() const
{
    return 1.0f;
}

bool CCamera::IsGlobeView() const
{
    return false;
}

float CCamera::GetCorrectionX(double latitude)
{
    return static_cast<float>(CorrectionOf(latitude));
}

float CCamera::GetCorrectionX(int latitude)
{
    const float degrees = static_cast<float>(latitude) / 100000.0f;
    // Computed in float throughout, so the last digits may differ from the double overload.
    return std::cos(degrees * static_cast<float>(Library::MathConstants::kPi) / 180.0f);
}

float CCamera::GetCorrectionX(const Library::LONGPOSITION& position)
{
    return GetCorrectionX(static_cast<int>(position.lY));
}

float CCamera::GetCorrectionX(const Library::LONGRECT& rect)
{
    // The integer mean, in 64 bits: the two latitudes may add up beyond 32 bits.
    return GetCorrectionX(static_cast<int>((static_cast<int64_t>(rect.lTop) + rect.lBottom) / 2));
}

float CCamera::GetCorrectionX(const Library::DOUBLEPOSITION& position)
{
    return GetCorrectionX(position.lY);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CCamera, Root::CBaseObject)
END_REGISTER_CLASS()
