#pragma once

#include "Renderer/Source/3D/Objects/Camera/CFOV.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/LineTemplate.h"
#include "Library/Source/Screen/CRect.h"
#include "Root/Source/Base/CBaseObject.h"

namespace Renderer
{
// The scene camera: eye position and rotations, field of view, the view and projection matrices with their
// products and inverses, the frustum of the frame, and a world offset that keeps single-precision scene
// coordinates small wherever the map is shown.
//
// Global scene coordinates are geographic: x the longitude, z the negated latitude, both in 1/100000 degree, y the
// height in the same unit. Local coordinates, which matrices, vertices and frusta use, are global minus the world
// offset with x multiplied by the longitude correction: local = ((gx - ox) * c, gy - oy, gz - oz). Matrices take
// row vectors; the camera looks along minus its back axis (row 2 of the camera matrix).
//
//   Renderer::CCamera camera;
//   camera.OnViewportChanged(Library::CRect(0, 0, 800, 480));
//   camera.SetNearFarPlanes(10.0f, 100000.0f);
//   camera.m_bWorldOffsetEnabled = true;
//   camera.SetRotationRad(Library::Point3(-1.5707963f, 0.0f, 0.0f));   // looking straight down
//   camera.LookTo(Library::Point3d(742000.0, 4373000.0, 0.0), 3000.0f);  // Monaco, 3000 units up
//   camera.Update();
//   bool seen = camera.IsBSphereInFOV(sphere, nullptr, nullptr, nullptr, nullptr, nullptr);
//
// The owner sets a field of view, places the camera and calls Update once a frame before anything reads its
// matrices or frustum. Engine thread only.
class CCamera : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CCamera)

public:
    static constexpr float kDefaultWorldOffsetLimitSq = 400000000.0f;

    CCamera();
    // Back to the start: identity matrices, no translation, rotation or offset, correction 1, flags off.
    bool Init();

    void SetFOV(const CFOV& fov);
    // Only the stored angle and the projection change; see the note in the source.
    void SetFOVY(float degrees);
    void SetNearFarPlanes(float zNear, float zFar);
    // A perspective field of view of the rectangle's size with the current vertical angle.
    void OnViewportChanged(const Library::CRect& viewport);
    // Freezes the world offset, widens the projection to twice the far distance, remembers the camera matrix.
    void LockVisibility(bool lock);

    void SetTranslationLocal(const Library::Point3& local);
    // g in global scene axes (x longitude, y height, z negated latitude).
    void SetTranslationGlobal(const Library::Point3& global);
    // target: x longitude, y latitude, z height, in 1/100000 degree; the eye goes distance back from it along the
    // current pitch and yaw.
    void LookTo(const Library::Point3d& target, float distance);
    void SetRotationRad(const Library::Point3& rotation);
    void SetOriginRotationRad(const Library::Point3& rotation);
    void SetOptionalRotationMatrix(const Library::Matrix4& rotation);
    const Library::Matrix4& GetOptionalRotationMatrix() const { return m_matOptionalRotation; }

    // Recomputes everything derived from the placement and the field of view.
    void Update();

    virtual float GetGroundMpp() const;
    virtual float GetRealGroundMpp() const;
    virtual float GetGroundDistance() const;
    // The eye in world space: the local translation with its x correction undone, plus the world offset.
    Library::Point3 GetEyePoint() const;
    virtual float GetDistanceScaleFactor() const;
    virtual bool IsGlobeView() const;

    // cos(latitude) of a latitude in 1/100000 degree.
    static float GetCorrectionX(double latitude);
    static float GetCorrectionX(int latitude);
    static float GetCorrectionX(const Library::LONGPOSITION& position);
    static float GetCorrectionX(const Library::LONGRECT& rect);
    static float GetCorrectionX(const Library::DOUBLEPOSITION& position);

    // screen: pixels, top-left origin, z a depth from 0 (near) to 1 (far).
    bool ScreenToGL(Library::Point3& out, const Library::Point3& screen) const;
    bool GLOnScreen(const Library::Point3& local) const;
    // out is written in any case; true for a depth from 0 to 1.0001.
    bool GLToScreen(Library::Point3& out, const Library::Point3& local) const;
    // Whether a label of the size centred on the point touches the viewport.
    bool GLToScreen(Library::Point3& out, const Library::Point3& local, const Library::CSize& size) const;
    // geo: longitude, latitude, height in 1/100000 degree.
    bool GeoToScreen(Library::Point2& out, const Library::Point3& geo) const;

    // Visibility tests (CCameraVisibility.cpp). A bound is brought into local coordinates by an offset (x times
    // the scale when given, then the offset added; a sphere's radius grows by a scale above 1), else by a
    // matrix, else taken as local.
    bool IsPointInFOV(const Library::Point3& p, const Library::Matrix4* m, float* depth) const;
    bool IsBSphereInFOV(const Library::CBSphere& s, const Library::Matrix4* m, const float* scaleX,
                        const Library::Point3* offset, float* viewDepth, float* distance) const;
    bool IsBSphereVisible(const Library::CBSphere& s, const Library::Matrix4* m, const float* scaleX,
                          const Library::Point3* offset, float* viewDepth, float* distance) const
    {
        return IsBSphereInFOV(s, m, scaleX, offset, viewDepth, distance);
    }
    bool IsBBoxInFOV(const Library::CBBox& b, const Library::Matrix4* m, const float* scaleX,
                     const Library::Point3* offset) const;
    // The sphere first, then the box when one is given and the sphere passed.
    bool IsInFOV(const Library::CBSphere* s, const Library::CBBox* b, const Library::Matrix4* m, const float* scaleX,
                 const Library::Point3* offset, float* viewDepth, float* distance, bool* culledBySphere,
                 bool* culledByBox) const;
    // The distance from a point at d to the surface of a sphere of radius r about the origin; 0 inside.
    static float DistanceFromSphere(float d, float r);
    // A point on the ground (height 0), in 1/100000 degree.
    bool IsGlobalPointInFOV(int longitude, int latitude) const;
    // From the near plane to the far plane through the screen point, local coordinates; false outside the viewport.
    bool GetFOVLineFromScreenPoint(Library::CLineTemplate<Library::Point3>& line, const Library::Point2i& screen) const;
    // The ground rectangle between the two heights that the frustum sees; LONGRECT::Invalid when none.
    void GetVisibleArea(Library::LONGRECT& rect, float lowHeight, float highHeight) const;
    // a and b point at two points each; out is written in any case; true for a crossing inside both segments.
    static bool CrossLines(const Library::Point2* a, const Library::Point2* b, Library::Point2& out);
    static bool IsPointInsidePolygon(const Library::Point2& p, const Library::Point2* polygon, int count);

    bool m_bVisibilityLocked = false;
    bool m_bWorldOffsetEnabled = false;
    Library::Point3 m_vTranslation;
    Library::Point3 m_vNearPlanePoint;
    // Euler angles in radians: x pitch, y yaw, z roll.
    Library::Point3 m_vRotation;
    // A rotation about the local origin applied after the translation.
    Library::Point3 m_vOriginRotation;
    Library::Point3 m_vWorldOffset;
    float m_fCorrectionX = 1.0f;
    float m_fWorldOffsetLimitSq = kDefaultWorldOffsetLimitSq;
    Library::Matrix4 m_matCamera = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matView = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matViewRotation = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matProjection = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matProjectionInv = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matViewProjection = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matViewProjectionInv = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matLockedCamera = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matOptionalRotation = Library::Matrix4::m_Identity;
    bool m_bOptionalRotation = false;
    Library::Point3 m_vAxisX;
    Library::Point3 m_vAxisXNeg;
    Library::Point3 m_vAxisY;
    Library::Point3 m_vAxisYNeg;
    Library::Point3 m_vAxisZ;
    Library::Point3 m_vViewDir;
    // The eye plane: its value at a point is the point's depth in front of the eye.
    Library::Point4 m_CameraPlane;
    CFOV m_FOV;
    // The same field of view with the frustum built at the origin (camera space).
    CFOV m_OriginFOV;
    Library::Point3d m_vLookToTarget;

private:
    void RebuildProjection(float farDistance);
    void UpdateWorldOffset();
    // Local to global and back with the current offset and correction.
    Library::Point3 ToGlobal(const Library::Point3& local) const;
    Library::Point3 ToLocal(const Library::Point3& global) const;
};
}  // namespace Renderer
