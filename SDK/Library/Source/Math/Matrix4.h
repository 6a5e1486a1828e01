#pragma once

#include "Root/Source/Base/RTTIDeclareValue.h"

namespace Library
{
struct Point2;
struct Point3;
struct Point4;

// 4x4 float matrix for world, view and projection transforms. A point is a row vector multiplied on the left:
// x' = x*m0 + y*m4 + z*m8 + w*m12 (and so on), so elements 0-2, 4-6, 8-10 are the images of the axes, 12-14
// the translation and 3, 7, 11, 15 the projective column. Read column by column the same 16 floats are the
// OpenGL matrix and go to the GPU unchanged.
//
// Suffix 43: the matrix is taken as affine (3, 7, 11 read as 0 and 15 as 1, none of them read).
// Suffix 33: only the 3x3 block is used.
// "out" must be neither this matrix nor the other operand unless stated otherwise.
//
//   Matrix4 worldView;
//   world.Multiply(worldView, view);        // transforming by worldView = by world, then by view
//   worldView.TransformPoint43(eye, point);
struct Matrix4
{
    float m_m[16] = {};

    // out = this * b: transforming by out equals transforming by this first and then by b.
    Matrix4& Multiply(Matrix4& out, const Matrix4& b) const;
    void MultiplyAs43By43(Matrix4& out, const Matrix4& b) const;
    // For this being a pure translation.
    void MultiplyAsZeroRotationAndScale43By43(Matrix4& out, const Matrix4& b) const;
    // For this being a scale along x plus a translation.
    void MultiplyAsZeroRotationAndScaleYZ43By43(Matrix4& out, const Matrix4& b) const;
    // Replaces this 3x3 block by its product with b's 3x3 block; the rest stays.
    void MultiplyRotation(const Matrix4& b);

    // this = this * RotX(x) * RotY(y) * RotZ(z), angles in radians, translation included; a zero angle skips
    // its axis.
    void Rotate(float x, float y, float z);
    // The same on the 3x3 block only: the translation and the projective column stay, so an object turns in
    // place about its own position.
    void RotateLocal(const Point3& angles);

    void TransformPoint(Point4& out, const Point4& in) const;
    // With w = 1 and the perspective divide; false, out untouched, when the resulting w is 0.
    bool TransformPoint(Point3& out, const Point3& in) const;
    Point3& TransformPoint43(Point3& out, const Point3& in) const;
    void TransformPoint33(Point3& out, const Point3& in) const;
    void TransformPoint33Transpose(Point3& out, const Point3& in) const;

    // out may be this matrix.
    Matrix4& Transpose(Matrix4& out) const;
    // The inverses fall back to the identity for a singular matrix (general: determinant exactly 0;
    // affine: |det| <= FLT_EPSILON). The fast one expects an orthonormal rotation plus translation.
    void CreateInvertedGeneral(Matrix4& out) const;
    void CreateInvertedAffine(Matrix4& out) const;
    void CreateInvertedFast(Matrix4& out) const;

    // Screen pixels (0, 0 top left) to clip space, view z from -zNear to -zFar onto -1 to 1.
    Matrix4& OrthoRH(int width, int height, float zNear, float zFar);
    // fovY in degrees; principal is the fraction of the view left of and below the optical axis
    // ((0.5, 0.5) centres it).
    void Perspective(float fovY, float aspect, float zNear, float zFar, const Point2& principal);
    void Frustum(float left, float right, float bottom, float top, float zNear, float zFar);

    // (x, y, z) such that this rotation is RotX(x), then RotZ(z), then RotY(y).
    Point3 GetEulerAngles() const;
    // Whether the 3x3 block is the identity: bit for bit without tolerance, else within a relative tolerance.
    bool IsZeroRotationAndScale43(bool useTolerance, float tolerance) const;
    // The same on elements 4-6 and 8-10 only, so a scale along x passes.
    bool IsZeroRotationAndScaleYZ43(bool useTolerance, float tolerance) const;

    static const Matrix4 m_Identity;
    static const Matrix4 m_matIdentity;
};

inline constexpr Matrix4 Matrix4::m_Identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4 Matrix4::m_matIdentity = Matrix4::m_Identity;
}  // namespace Library

DECLARE_POD(Library::Matrix4)
