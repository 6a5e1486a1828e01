// The values derived from an object's model matrix and the camera, each computed at most once a frame.
#include "Renderer/Source/3D/Objects/CGeometryObject.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include "PAL/Graphics/GL/CLowGL.h"

namespace Renderer
{
using Library::Matrix4;
using Library::Point3;

// The frame number is the only key: after a change of the model matrix, or with another camera,
// the same frame still returns the value computed first. The cache is allocated on first use, so a
// value nobody asks for costs one null pointer.
template <class T, class F> const T& CGeometryObject::Cached(std::unique_ptr<TFrameCache<T>>& cache, F&& compute)
{
    if (cache == nullptr)
        cache = std::make_unique<TFrameCache<T>>();
    if (cache->m_dwFrame != CLowGL::m_dwCurrentFrame)
    {
        cache->m_value = compute();
        cache->m_dwFrame = CLowGL::m_dwCurrentFrame;
    }
    return cache->m_value;
}

const Matrix4& CGeometryObject::GetInvertedModelMatrix()
{
    return Cached(m_pInvertedModel, [this] {
        Matrix4 inverse;
        m_matModel.CreateInvertedAffine(inverse);
        return inverse;
    });
}

// The transposed inverse keeps normals perpendicular to their surface under uneven scaling. A
// model scaled by 2 in x scales normals by 0.5 in x, so their length can change.
const Matrix4& CGeometryObject::GetNormalMatrix()
{
    return Cached(m_pNormal, [this] {
        Matrix4 normal;
        GetInvertedModelMatrix().Transpose(normal);
        return normal;
    });
}

const Matrix4& CGeometryObject::GetLocalToGeoMatrix()
{
    return Cached(m_pLocalToGeo, [this] {
        Matrix4 geo = m_matModel;
        if (m_bMultVerticesX)
            geo.m_m[0] /= m_fOffsetCorrectionX;
        // The correction divides the translation before the offset is added, so the offset itself
        // stays undivided: translation 10, correction 2 and offset 100 give 10 / 2 + 100 = 105.
        geo.m_m[12] = geo.m_m[12] / m_fOffsetCorrectionX + m_vOffset.x;
        geo.m_m[13] += m_vOffset.y;
        geo.m_m[14] += m_vOffset.z;
        return geo;
    });
}

const Matrix4& CGeometryObject::GetModelViewMatrix(const CCamera* camera)
{
    return Cached(m_pModelView, [this, camera] {
        Matrix4 modelView;
        m_matModel.MultiplyAs43By43(modelView, camera->m_matView);
        return modelView;
    });
}

const Matrix4& CGeometryObject::GetInvertedModelViewMatrix(const CCamera* camera)
{
    return Cached(m_pInvertedModelView, [this, camera] {
        Matrix4 inverse;
        GetModelViewMatrix(camera).CreateInvertedAffine(inverse);
        return inverse;
    });
}

const Point3& CGeometryObject::GetCameraPositionOS(const CCamera* camera)
{
    return Cached(m_pCameraPositionOS, [this, camera] {
        // While visibility is locked, the eye is that of the locked camera. Elements 12 to 14 are
        // the matrix's translation, the eye's position in world space.
        const Matrix4& eye = camera->m_bVisibilityLocked ? camera->m_matLockedCamera : camera->m_matCamera;
        Point3 position;
        GetInvertedModelMatrix().TransformPoint43(position, Point3(eye.m_m[12], eye.m_m[13], eye.m_m[14]));
        return position;
    });
}

const Point3& CGeometryObject::GetNormalizedViewDirOS(const CCamera* camera)
{
    return Cached(m_pViewDirOS, [this, camera] {
        Point3 direction;
        GetInvertedModelMatrix().TransformPoint33Transpose(direction, camera->m_vViewDir);
        // A zero vector is returned unchanged, since dividing by its length would give NaN.
        const float length = direction.Length();
        return length > 0.0f ? direction / length : direction;
    });
}
}  // namespace Renderer
