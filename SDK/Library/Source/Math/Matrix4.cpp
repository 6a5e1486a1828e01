/*
 * Implements the matrix products, point transforms, inverses and projections on one flat array in
 * which element 4 * row + column belongs to that row and column. The three affine products fill
 * the 3x3 block in their own way and then share one helper for the translation and the projective
 * column. Products and inverses write into out while they still read their operands, whereas the
 * point transforms build a whole result before assigning it. The projection builders first reset
 * this matrix to zeros and then set the elements that differ.
 */
#include "Library/Source/Math/Matrix4.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Library
{
namespace
{
// Translation of an affine product whose left factor's 3x3 block is applied to a's translation; also writes
// the projective column of an affine result.
void WriteAffineTranslation(float* out, const float* a, const float* b)
{
    // With a's translation (5, 0, 0) and a b that scales x by 2 and moves it by 1, out[12] becomes
    // 5 * 2 + 1 = 11.
    for (int j = 0; j < 3; ++j)
        out[12 + j] = a[12] * b[j] + a[13] * b[4 + j] + a[14] * b[8 + j] + b[12 + j];
    // These are set outright because the callers fill just the first three columns, and out may
    // hold anything beforehand.
    out[3] = 0.0f;
    out[7] = 0.0f;
    out[11] = 0.0f;
    out[15] = 1.0f;
}

// Column 3 of out stays as it was: MultiplyRotation relies on that to keep its projective column,
// and the affine products fill it afterwards.
void CopyRow3(float* out, const float* in, int row)
{
    std::copy_n(in + 4 * row, 3, out + 4 * row);
}

bool ElementMatches(float a, float b, bool useTolerance, float tolerance)
{
    // Comparing bits is stricter than ==: -0.0 does not match 0.0, so a block with a negative zero
    // is not taken for the identity here.
    if (!useTolerance)
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    // The tolerance scales with the larger magnitude but never drops below its absolute value.
    // With 0.001, 0.0005 matches 0, and 1000.5 matches 1000 because about 1.0 is allowed. A NaN
    // element fails.
    return std::max({std::fabs(a), std::fabs(b), 1.0f}) * tolerance >= std::fabs(b - a);
}

bool RowMatches(const float* m, int row, const Point3& axis, bool useTolerance, float tolerance)
{
    const float* r = m + 4 * row;
    return ElementMatches(r[0], axis.x, useTolerance, tolerance) &&
           ElementMatches(r[1], axis.y, useTolerance, tolerance) &&
           ElementMatches(r[2], axis.z, useTolerance, tolerance);
}
}  // namespace

// Each element is row i of this matrix times column j of b. If out shared storage with an operand,
// later elements would be computed from results already written.
Matrix4& Matrix4::Multiply(Matrix4& out, const Matrix4& b) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out.m_m[4 * i + j] = m_m[4 * i] * b.m_m[j] + m_m[4 * i + 1] * b.m_m[4 + j] + m_m[4 * i + 2] * b.m_m[8 + j] +
                                 m_m[4 * i + 3] * b.m_m[12 + j];
    return out;
}

void Matrix4::MultiplyAs43By43(Matrix4& out, const Matrix4& b) const
{
    // The fourth term of the full product is dropped because elements 3, 7 and 11 of this matrix
    // count as 0.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m_m[4 * i + j] = m_m[4 * i] * b.m_m[j] + m_m[4 * i + 1] * b.m_m[4 + j] + m_m[4 * i + 2] * b.m_m[8 + j];
    WriteAffineTranslation(out.m_m, m_m, b.m_m);
}

void Matrix4::MultiplyAsZeroRotationAndScale43By43(Matrix4& out, const Matrix4& b) const
{
    // An identity block times b's block is b's block, so the rows are copied without arithmetic.
    // This matrix is not checked here; IsZeroRotationAndScale43 tests that condition.
    for (int row = 0; row < 3; ++row)
        CopyRow3(out.m_m, b.m_m, row);
    WriteAffineTranslation(out.m_m, m_m, b.m_m);
}

void Matrix4::MultiplyAsZeroRotationAndScaleYZ43By43(Matrix4& out, const Matrix4& b) const
{
    // Row 0 of this matrix counts as (m_m[0], 0, 0): with m_m[0] = 3 and b's first row (0, 2, 0)
    // the result is (0, 6, 0). Elements 1 and 2 are not read, and IsZeroRotationAndScaleYZ43 does
    // not look at them either.
    for (int j = 0; j < 3; ++j)
        out.m_m[j] = m_m[0] * b.m_m[j];
    CopyRow3(out.m_m, b.m_m, 1);
    CopyRow3(out.m_m, b.m_m, 2);
    WriteAffineTranslation(out.m_m, m_m, b.m_m);
}

void Matrix4::MultiplyRotation(const Matrix4& b)
{
    // Embedding b's block in an identity keeps b's translation and projective column out of the
    // product. The copy is also taken before this matrix changes, so b may be this matrix.
    Matrix4 rotation = m_Identity;
    for (int row = 0; row < 3; ++row)
        CopyRow3(rotation.m_m, b.m_m, row);
    // Multiply cannot write into its own operand, so the result goes through a separate matrix and
    // only its 3x3 block is copied back.
    Matrix4 product;
    Multiply(product, rotation);
    for (int row = 0; row < 3; ++row)
        CopyRow3(m_m, product.m_m, row);
}

// No divide takes place, so the resulting w is left to the caller. With in.w = 0 the translation
// drops out and the input behaves as a direction.
void Matrix4::TransformPoint(Point4& out, const Point4& in) const
{
    out = Point4(in.x * m_m[0] + in.y * m_m[4] + in.z * m_m[8] + in.w * m_m[12],
                 in.x * m_m[1] + in.y * m_m[5] + in.z * m_m[9] + in.w * m_m[13],
                 in.x * m_m[2] + in.y * m_m[6] + in.z * m_m[10] + in.w * m_m[14],
                 in.x * m_m[3] + in.y * m_m[7] + in.z * m_m[11] + in.w * m_m[15]);
}

bool Matrix4::TransformPoint(Point3& out, const Point3& in) const
{
    const float w = in.x * m_m[3] + in.y * m_m[7] + in.z * m_m[11] + m_m[15];
    // Just an exact zero is rejected. After Perspective, w is -z, so a point behind the eye has a
    // negative w and is still divided and reported as true.
    if (w == 0.0f)
        return false;
    const float r = 1.0f / w;
    out = Point3((in.x * m_m[0] + in.y * m_m[4] + in.z * m_m[8] + m_m[12]) * r,
                 (in.x * m_m[1] + in.y * m_m[5] + in.z * m_m[9] + m_m[13]) * r,
                 (in.x * m_m[2] + in.y * m_m[6] + in.z * m_m[10] + m_m[14]) * r);
    return true;
}

// Skips the projective column and the divide, so it suits affine matrices and cannot fail. The
// result is built before the assignment, so out and in may be the same point.
Point3& Matrix4::TransformPoint43(Point3& out, const Point3& in) const
{
    out = Point3(in.x * m_m[0] + in.y * m_m[4] + in.z * m_m[8] + m_m[12],
                 in.x * m_m[1] + in.y * m_m[5] + in.z * m_m[9] + m_m[13],
                 in.x * m_m[2] + in.y * m_m[6] + in.z * m_m[10] + m_m[14]);
    return out;
}

// Leaves the translation out, as directions need; any scale in the block still changes the length.
void Matrix4::TransformPoint33(Point3& out, const Point3& in) const
{
    out = Point3(in.x * m_m[0] + in.y * m_m[4] + in.z * m_m[8], in.x * m_m[1] + in.y * m_m[5] + in.z * m_m[9],
                 in.x * m_m[2] + in.y * m_m[6] + in.z * m_m[10]);
}

// Takes dot products with the rows instead of the columns. For an orthonormal block this is the
// inverse rotation and undoes TransformPoint33.
void Matrix4::TransformPoint33Transpose(Point3& out, const Point3& in) const
{
    out = Point3(in.x * m_m[0] + in.y * m_m[1] + in.z * m_m[2], in.x * m_m[4] + in.y * m_m[5] + in.z * m_m[6],
                 in.x * m_m[8] + in.y * m_m[9] + in.z * m_m[10]);
}

Matrix4& Matrix4::Transpose(Matrix4& out) const
{
    // The copy is what allows out to be this matrix; otherwise the first swapped elements would
    // overwrite values still to be read.
    const Matrix4 source = *this;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out.m_m[4 * j + i] = source.m_m[4 * i + j];
    return out;
}

// Divides the adjugate by the determinant, building both from shared 2x2 sub-determinants. For a
// diagonal of 2, 4, 5, 1: c5 = 5, adjugate[0] = 4 * 5 = 20, det = 2 * 20 = 40, and out's first
// element is 20 / 40 = 0.5.
void Matrix4::CreateInvertedGeneral(Matrix4& out) const
{
    const float* a = m_m;
    // 2x2 sub-determinants of the upper two and the lower two rows.
    const float s0 = a[0] * a[5] - a[4] * a[1];
    const float s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3];
    const float s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3];
    const float s5 = a[2] * a[7] - a[6] * a[3];
    const float c0 = a[8] * a[13] - a[12] * a[9];
    const float c1 = a[8] * a[14] - a[12] * a[10];
    const float c2 = a[8] * a[15] - a[12] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10];
    const float c4 = a[9] * a[15] - a[13] * a[11];
    const float c5 = a[10] * a[15] - a[14] * a[11];

    // The cofactors are already laid out transposed, so the loop at the end can scale them index
    // by index.
    const float adjugate[16] = {
        a[5] * c5 - a[6] * c4 + a[7] * c3,     -a[1] * c5 + a[2] * c4 - a[3] * c3,
        a[13] * s5 - a[14] * s4 + a[15] * s3,  -a[9] * s5 + a[10] * s4 - a[11] * s3,
        -a[4] * c5 + a[6] * c2 - a[7] * c1,    a[0] * c5 - a[2] * c2 + a[3] * c1,
        -a[12] * s5 + a[14] * s2 - a[15] * s1, a[8] * s5 - a[10] * s2 + a[11] * s1,
        a[4] * c4 - a[5] * c2 + a[7] * c0,     -a[0] * c4 + a[1] * c2 - a[3] * c0,
        a[12] * s4 - a[13] * s2 + a[15] * s0,  -a[8] * s4 + a[9] * s2 - a[11] * s0,
        -a[4] * c3 + a[5] * c1 - a[6] * c0,    a[0] * c3 - a[1] * c1 + a[2] * c0,
        -a[12] * s3 + a[13] * s1 - a[14] * s0, a[8] * s3 - a[9] * s1 + a[10] * s0,
    };
    const float det = a[0] * adjugate[0] + a[4] * adjugate[1] + a[8] * adjugate[2] + a[12] * adjugate[3];
    // A tiny but non-zero determinant passes and gives very large elements. The identity fallback
    // is not signalled to the caller.
    if (det == 0.0f)
    {
        out = m_Identity;
        return;
    }
    const float invDet = 1.0f / det;
    for (int k = 0; k < 16; ++k)
        out.m_m[k] = adjugate[k] * invDet;
}

void Matrix4::CreateInvertedAffine(Matrix4& out) const
{
    const float* a = m_m;
    const float adjugate[9] = {
        a[5] * a[10] - a[6] * a[9], a[2] * a[9] - a[1] * a[10], a[1] * a[6] - a[2] * a[5],
        a[6] * a[8] - a[4] * a[10], a[0] * a[10] - a[2] * a[8], a[2] * a[4] - a[0] * a[6],
        a[4] * a[9] - a[5] * a[8],  a[1] * a[8] - a[0] * a[9],  a[0] * a[5] - a[1] * a[4],
    };
    const float det = a[0] * adjugate[0] + a[4] * adjugate[1] + a[8] * adjugate[2];
    // The limit also catches small scales: a uniform scale of 0.004 has a determinant of 6.4e-8,
    // below FLT_EPSILON (about 1.19e-7), and yields the identity, while 0.01 gives 1e-6 and is
    // inverted.
    if (std::fabs(det) <= FLT_EPSILON)
    {
        out = m_Identity;
        return;
    }
    const float invDet = 1.0f / det;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out.m_m[4 * row + col] = adjugate[3 * row + col] * invDet;
    // Must follow the loop above, since it sends the negated translation through the inverted
    // block in out. A scale of 2 with a translation of 6 gives -(6 * 0.5) = -3.
    for (int j = 0; j < 3; ++j)
        out.m_m[12 + j] = -(a[12] * out.m_m[j] + a[13] * out.m_m[4 + j] + a[14] * out.m_m[8 + j]);
    out.m_m[3] = 0.0f;
    out.m_m[7] = 0.0f;
    out.m_m[11] = 0.0f;
    out.m_m[15] = 1.0f;
}

// Uses the transposed block as the inverse, which holds for an orthonormal block alone; there is
// no determinant and no fallback.
void Matrix4::CreateInvertedFast(Matrix4& out) const
{
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out.m_m[4 * row + col] = m_m[4 * col + row];
    // For a quarter turn about z and translation (3, 0, 0), m_m[4] is -1, so the inverse
    // translation is (0, 3, 0).
    for (int j = 0; j < 3; ++j)
        out.m_m[12 + j] = -(m_m[12] * m_m[4 * j] + m_m[13] * m_m[4 * j + 1] + m_m[14] * m_m[4 * j + 2]);
    out.m_m[3] = 0.0f;
    out.m_m[7] = 0.0f;
    out.m_m[11] = 0.0f;
    out.m_m[15] = 1.0f;
}

Matrix4& Matrix4::OrthoRH(int width, int height, float zNear, float zFar)
{
    *this = Matrix4();
    // Together with the -1 in element 12, a width of 800 maps pixel 0 to -1, 400 to 0 and 800 to
    // 1. Width, height and zFar - zNear are divisors and must not be 0.
    m_m[0] = 2.0f / static_cast<float>(width);
    // The negative sign turns y over: with element 13, row 0 lands on 1 and the row at height on
    // -1.
    m_m[5] = -2.0f / static_cast<float>(height);
    m_m[10] = -2.0f / (zFar - zNear);
    m_m[12] = -1.0f;
    m_m[13] = 1.0f;
    m_m[14] = -(zNear + zFar) / (zFar - zNear);
    m_m[15] = 1.0f;
    return *this;
}

void Matrix4::Perspective(float fovY, float aspect, float zNear, float zFar, const Point2& principal)
{
    // Height of the view at the near plane, with fovY converted from degrees: 90 degrees and zNear
    // = 1 give about 2.
    const float height = tanf(fovY * 0.5f * 3.141592f / 180.0f) * (zNear + zNear);
    const float width = aspect * height;
    const float px = principal.x * width;
    const float py = principal.y * height;
    const float right = width - px;
    const float top = height - py;

    *this = Matrix4();
    m_m[0] = (zNear + zNear) / (right + px);
    m_m[5] = (zNear + zNear) / (top + py);
    // An off-centre principal point shifts the view: width 4 and principal.x = 0.25 give px = 1,
    // right = 3 and (3 - 1) / 4 = 0.5. At 0.5 the element is 0.
    m_m[8] = (right - px) / (right + px);
    m_m[9] = (top - py) / (top + py);
    m_m[10] = -(zNear + zFar) / (zFar - zNear);
    // Makes the clip w equal to -z, so the later divide shrinks distant points; element 15 has to
    // stay 0 for this.
    m_m[11] = -1.0f;
    m_m[14] = -((zFar + zFar) * zNear) / (zFar - zNear);
}

// Takes the view's edges at the near plane directly; Perspective yields the same matrix as edges
// -px, right, -py and top. Opposite edges must differ, as must zNear and zFar.
void Matrix4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar)
{
    *this = Matrix4();
    m_m[0] = (zNear + zNear) / (right - left);
    m_m[5] = (zNear + zNear) / (top - bottom);
    m_m[8] = (left + right) / (right - left);
    m_m[9] = (bottom + top) / (top - bottom);
    m_m[10] = -(zNear + zFar) / (zFar - zNear);
    m_m[11] = -1.0f;
    m_m[14] = zFar * -2.0f * zNear / (zFar - zNear);
}

Point3 Matrix4::GetEulerAngles() const
{
    // This element is the sine of z. It is read as such only if the block carries no scale.
    const float s = m_m[1];
    // Gimbal lock: the rotation about z is a quarter turn and x folds into y.
    if (s > 0.9998f)
        return Point3(0.0f, atan2f(m_m[8], m_m[10]), 1.570796f);
    if (s < -0.9998f)
        return Point3(0.0f, atan2f(m_m[8], m_m[10]), -1.570796f);
    // Elements 0, 2, 5 and 9 share the cosine of z as a factor, which cancels inside atan2f. Past
    // about 88.9 degrees that factor is too close to 0 to give usable angles, hence the branches
    // above.
    return Point3(atan2f(-m_m[9], m_m[5]), atan2f(-m_m[2], m_m[0]), asinf(s));
}

bool Matrix4::IsZeroRotationAndScale43(bool useTolerance, float tolerance) const
{
    return RowMatches(m_m, 0, Point3::AxisX, useTolerance, tolerance) &&
           IsZeroRotationAndScaleYZ43(useTolerance, tolerance);
}

bool Matrix4::IsZeroRotationAndScaleYZ43(bool useTolerance, float tolerance) const
{
    return RowMatches(m_m, 1, Point3::AxisY, useTolerance, tolerance) &&
           RowMatches(m_m, 2, Point3::AxisZ, useTolerance, tolerance);
}
}  // namespace Library

BEGIN_REGISTER_POD(Library::Matrix4)
REGISTER_MEMBER_ALIAS(m_m, "values", Root::MfSer)
END_REGISTER_POD()
