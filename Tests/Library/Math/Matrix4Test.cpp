/*
 * Checks a 4x4 matrix that treats points as row vectors: a product applies its left factor first,
 * and the translation sits in elements 12 to 14. The helpers build rotations and translations by
 * hand from the identity, so expected values do not depend on Rotate. Product runs the full
 * multiplication, which is checked against literal numbers and then serves as the reference for
 * the shortcut products, the inverses and Rotate. ExpectMatrixNear allows 1e-5 unless told
 * otherwise, and a tolerance of 0 demands equal values.
 */
#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"

#include "Support/Library/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using Library::Matrix4;
using Library::Point2;
using Library::Point3;
using Library::Point4;
using LibraryTest::ExpectPointNear;

namespace
{
// The rotation by a in the plane of axes i and j: i turns towards j.
Matrix4 Rotation(int i, int j, float a)
{
    Matrix4 m = Matrix4::m_Identity;
    // Row i is where axis i ends up: cos along i and sin along j. The minus sign belongs to row j;
    // on row i it would turn the other way.
    m.m_m[4 * i + i] = cosf(a);
    m.m_m[4 * i + j] = sinf(a);
    m.m_m[4 * j + i] = -sinf(a);
    m.m_m[4 * j + j] = cosf(a);
    return m;
}

Matrix4 RotX(float a)
{
    return Rotation(1, 2, a);
}

Matrix4 RotY(float a)
{
    // The order z towards x continues the cycle x, y, z that the other two follow. Passing (0, 2)
    // would reverse the angle.
    return Rotation(2, 0, a);
}

Matrix4 RotZ(float a)
{
    return Rotation(0, 1, a);
}

Matrix4 Translation(float x, float y, float z)
{
    Matrix4 m = Matrix4::m_Identity;
    m.m_m[12] = x;
    m.m_m[13] = y;
    m.m_m[14] = z;
    return m;
}

Matrix4 Product(const Matrix4& a, const Matrix4& b)
{
    Matrix4 out;
    return a.Multiply(out, b);
}

void ExpectMatrixNear(const Matrix4& actual, const Matrix4& expected, float tolerance = 1e-5f)
{
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(actual.m_m[k], expected.m_m[k], tolerance) << "element " << k;
}

}  // namespace

TEST(Matrix4, ProductAppliesLeftFactorFirst)
{
    // Rotate a quarter turn about z, then move 10 along x: (1, 0, 0) -> (0, 1, 0) -> (10, 1, 0).
    const Matrix4 m = Product(RotZ(1.5707964f), Translation(10, 0, 0));
    Point3 out;
    m.TransformPoint43(out, Point3(1, 0, 0));
    ExpectPointNear(out, Point3(10, 1, 0));

    Matrix4 affine;
    RotZ(1.5707964f).MultiplyAs43By43(affine, Translation(10, 0, 0));
    // Both factors end their rows in 0, 0, 0, 1, so leaving out the last column must not change
    // the result at all.
    ExpectMatrixNear(affine, m, 0.0f);
}

TEST(Matrix4, ProductOfLiteralMatrices)
{
    Matrix4 a;
    Matrix4 b;
    for (int k = 0; k < 16; ++k)
    {
        a.m_m[k] = static_cast<float>(k + 1);
        b.m_m[k] = static_cast<float>(16 - k);
    }
    // The first element is row (1, 2, 3, 4) times column (16, 12, 8, 4): 16 + 24 + 24 + 16 = 80.
    // With the factors swapped it would be 386. Whole numbers this small are exact in a float,
    // hence the zero tolerance.
    const Matrix4 expected{{80, 70, 60, 50, 240, 214, 188, 162, 400, 358, 316, 274, 560, 502, 444, 386}};
    ExpectMatrixNear(Product(a, b), expected, 0.0f);
}

TEST(Matrix4, TranslationOnlyProductsMatchTheFullProduct)
{
    const Matrix4 b = Product(RotY(0.4f), Translation(1, 2, 3));
    const Matrix4 move = Translation(-4, 5, 6);
    Matrix4 fast;
    // Fits only a left factor whose 3x3 block is the identity. The product then keeps the first
    // three rows of b, and only the translation row needs work.
    move.MultiplyAsZeroRotationAndScale43By43(fast, b);
    ExpectMatrixNear(fast, Product(move, b));

    Matrix4 scaleX = Translation(7, 0, -1);
    scaleX.m_m[0] = 2.5f;
    // Here the x scale may differ from 1, which multiplies the first row of b by 2.5 and leaves
    // the next two as they are.
    scaleX.MultiplyAsZeroRotationAndScaleYZ43By43(fast, b);
    ExpectMatrixNear(fast, Product(scaleX, b));
}

TEST(Matrix4, MultiplyRotationKeepsTranslationAndLastColumn)
{
    Matrix4 m = Translation(1, 2, 3);
    m.m_m[3] = 0.5f;
    // Only the 3x3 block of the argument may take part, so the translation (9, 9, 9) must leave no
    // trace.
    const Matrix4 rotation = Product(RotX(0.3f), Translation(9, 9, 9));
    m.MultiplyRotation(rotation);
    Matrix4 expected = RotX(0.3f);
    expected.m_m[12] = 1;
    expected.m_m[13] = 2;
    expected.m_m[14] = 3;
    expected.m_m[3] = 0.5f;
    ExpectMatrixNear(m, expected);
}

TEST(Matrix4, InversesUndoTheTransform)
{
    Matrix4 scaled = Product(Product(RotX(0.2f), RotY(-1.1f)), Translation(3, -4, 5));
    // Doubling one element means the block is no longer a rotation, so its transpose is not its
    // inverse. The determinant is 1 + cos(1.1)^2, about 1.21, so the matrix can still be inverted.
    scaled.m_m[0] *= 2.0f;
    Matrix4 general = scaled;
    general.m_m[3] = 0.1f;  // projective part: only the general inverse handles it
    // Rotation and translation only, because the fast inverse is meant for matrices whose block is
    // undone by its transpose.
    const Matrix4 rigid = Product(Product(RotZ(0.7f), RotX(-0.4f)), Translation(-2, 8, 1));

    struct Case
    {
        const char* name;
        Matrix4 matrix;
        void (Matrix4::*invert)(Matrix4&) const;
    };
    const Case cases[] = {
        {"general", general, &Matrix4::CreateInvertedGeneral},
        {"affine", scaled, &Matrix4::CreateInvertedAffine},
        {"fast", rigid, &Matrix4::CreateInvertedFast},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Matrix4 inverse;
        (c.matrix.*c.invert)(inverse);
        ExpectMatrixNear(Product(c.matrix, inverse), Matrix4::m_Identity);
        ExpectMatrixNear(Product(inverse, c.matrix), Matrix4::m_Identity);
    }
}

TEST(Matrix4, SingularInversesFallBackToIdentity)
{
    Matrix4 zeroRow = Translation(1, 2, 3);
    zeroRow.m_m[4] = zeroRow.m_m[5] = zeroRow.m_m[6] = zeroRow.m_m[7] = 0.0f;
    // Starts away from the identity, to show that the fallback is written and not merely left
    // over.
    Matrix4 out = Translation(5, 5, 5);
    zeroRow.CreateInvertedGeneral(out);
    ExpectMatrixNear(out, Matrix4::m_Identity, 0.0f);

    Matrix4 tiny = Matrix4::m_Identity;
    tiny.m_m[0] = tiny.m_m[5] = tiny.m_m[10] = 1e-3f;  // det 1e-9 is below FLT_EPSILON
    // A scale of 0.001 does have an inverse, 1000, but the determinant shrinks with the cube of
    // the scale, so small uniform scales count as singular.
    tiny.CreateInvertedAffine(out);
    ExpectMatrixNear(out, Matrix4::m_Identity, 0.0f);
}

TEST(Matrix4, TransposeMayRunInPlace)
{
    Matrix4 m;
    for (int k = 0; k < 16; ++k)
        m.m_m[k] = static_cast<float>(k);
    // Source and target are the same matrix. A plain element-by-element copy would store 4 in
    // element 1 and then read it back for element 4, losing the 1.
    m.Transpose(m);
    EXPECT_EQ(m.m_m[1], 4.0f);
    EXPECT_EQ(m.m_m[4], 1.0f);
    EXPECT_EQ(m.m_m[3], 12.0f);
    EXPECT_EQ(m.m_m[15], 15.0f);
}

TEST(Matrix4, TransformPointWithZeroWLeavesOutputUntouched)
{
    Matrix4 m = Matrix4::m_Identity;
    // With elements 3, 7 and 11 at 0 as well, w is 0 for any point and there is nothing to divide
    // by. Callers must look at the returned bool, since the output keeps its old value.
    m.m_m[15] = 0.0f;
    Point3 out(7, 8, 9);
    EXPECT_FALSE(m.TransformPoint(out, Point3(1, 2, 3)));
    EXPECT_EQ(out, Point3(7, 8, 9));

    m.m_m[15] = 2.0f;
    EXPECT_TRUE(m.TransformPoint(out, Point3(1, 2, 3)));
    EXPECT_EQ(out, Point3(0.5f, 1, 1.5f));
}

TEST(Matrix4, TransposedBlockIsTheInverseRotation)
{
    const Matrix4 r = Product(RotY(0.8f), Translation(4, 4, 4));
    Point3 rotated;
    Point3 back;
    r.TransformPoint33(rotated, Point3(1, 2, 3));
    // The transpose of a rotation block undoes it. The translation (4, 4, 4) plays no part in
    // either call.
    r.TransformPoint33Transpose(back, rotated);
    ExpectPointNear(back, Point3(1, 2, 3));

    Point4 homogeneous;
    r.TransformPoint(homogeneous, Point4(1, 2, 3, 0));  // w = 0: a direction, no translation
    ExpectPointNear(Point3(homogeneous), rotated);
    EXPECT_EQ(homogeneous.w, 0.0f);
}

TEST(Matrix4, EulerAnglesOfComposedRotations)
{
    struct Case
    {
        const char* name;
        Matrix4 matrix;
        Point3 expected;
    };
    // Angles are in radians for a matrix built as x, then z, then y. With z at a quarter turn, the
    // x and y turns share one axis and cannot be told apart, so x is reported as 0 and y takes the
    // whole 0.3.
    const Case cases[] = {
        {"x then z then y", Product(Product(RotX(0.2f), RotZ(0.4f)), RotY(-0.7f)), Point3(0.2f, -0.7f, 0.4f)},
        {"gimbal lock", Product(RotZ(1.5707964f), RotY(0.3f)), Point3(0.0f, 0.3f, 1.570796f)},
        {"identity", Matrix4::m_Identity, Point3(0, 0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectPointNear(c.matrix.GetEulerAngles(), c.expected);
    }
}

TEST(Matrix4, PerspectivePrincipalPointShiftsTheAxis)
{
    Matrix4 m;
    m.Perspective(60, 1.5f, 1, 100, Point2(0.5f, 0.5f));
    EXPECT_EQ(m.m_m[8], 0.0f);
    EXPECT_EQ(m.m_m[9], 0.0f);
    EXPECT_EQ(m.m_m[11], -1.0f);
    EXPECT_EQ(m.m_m[15], 0.0f);
    // 0.5235987 is half of the 60 degrees, in radians.
    EXPECT_NEAR(m.m_m[5], 1.0f / tanf(0.5235987f), 1e-5f);

    m.Perspective(60, 1.5f, 1, 100, Point2(0.25f, 0.5f));
    // The shift is 1 - 2 * 0.25 = 0.5, which is 0 for a centred point at 0.5.
    EXPECT_NEAR(m.m_m[8], 0.5f, 1e-6f);

    // The near and far planes land on -1 and 1 after the divide.
    Point3 out;
    ASSERT_TRUE(m.TransformPoint(out, Point3(0, 0, -1)));
    EXPECT_NEAR(out.z, -1.0f, 1e-5f);
    ASSERT_TRUE(m.TransformPoint(out, Point3(0, 0, -100)));
    EXPECT_NEAR(out.z, 1.0f, 1e-5f);
}

TEST(Matrix4, FrustumMatchesCentredPerspective)
{
    Matrix4 perspective;
    perspective.Perspective(90, 2.0f, 1, 10, Point2(0.5f, 0.5f));
    Matrix4 frustum;
    // Half of 90 degrees has tangent 1, so at near distance 1 the half height is 1 and, with
    // aspect 2, the half width is 2.
    frustum.Frustum(-2, 2, -1, 1, 1, 10);
    ExpectMatrixNear(frustum, perspective);
}

TEST(Matrix4, OrthoMapsScreenCornersToClipCorners)
{
    Matrix4 m;
    // Screen y runs downwards, so the origin lands at the top left of clip space. The view looks
    // along -z: z = 0 is the near end and z = -1 the far one.
    m.OrthoRH(800, 600, 0, 1);
    Point3 out;
    m.TransformPoint43(out, Point3(0, 0, 0));
    ExpectPointNear(out, Point3(-1, 1, -1));
    m.TransformPoint43(out, Point3(800, 600, -1));
    ExpectPointNear(out, Point3(1, -1, 1));
}

TEST(Matrix4, ZeroRotationTestsBitsOrTolerance)
{
    Matrix4 negativeZero = Matrix4::m_Identity;
    negativeZero.m_m[1] = -0.0f;
    // Passing false compares bits, where -0 differs from 0; passing true uses the tolerance
    // instead.
    EXPECT_FALSE(negativeZero.IsZeroRotationAndScale43(false, 0.0f));
    EXPECT_TRUE(negativeZero.IsZeroRotationAndScale43(true, 1e-6f));

    Matrix4 nearOne = Translation(4, 5, 6);
    nearOne.m_m[0] = 1.0000005f;
    EXPECT_FALSE(nearOne.IsZeroRotationAndScale43(false, 0.0f));
    EXPECT_TRUE(nearOne.IsZeroRotationAndScale43(true, 1e-6f));

    Matrix4 nan = Matrix4::m_Identity;
    nan.m_m[5] = std::nanf("");
    // Comparisons with NaN are false, so a check that only looks for a difference above the
    // tolerance would let it through.
    EXPECT_FALSE(nan.IsZeroRotationAndScale43(true, 1.0f));

    Matrix4 scaleX = Matrix4::m_Identity;
    scaleX.m_m[0] = 3.0f;
    EXPECT_FALSE(scaleX.IsZeroRotationAndScale43(false, 0.0f));
    EXPECT_TRUE(scaleX.IsZeroRotationAndScaleYZ43(false, 0.0f));
}

TEST(Matrix4, IdentityCopiesAgree)
{
    ExpectMatrixNear(Matrix4::m_matIdentity, Matrix4::m_Identity, 0.0f);
}

TEST(Matrix4, RotateMultipliesAxisRotationsOnTheRight)
{
    const Matrix4 start = Product(RotX(0.3f), Translation(5, -2, 7));
    Matrix4 m = start;
    m.Rotate(0.4f, -1.1f, 2.0f);
    // The turns are appended on the right in the order x, y, z, so they also act on the
    // translation already in the matrix.
    ExpectMatrixNear(m, Product(Product(Product(start, RotX(0.4f)), RotY(-1.1f)), RotZ(2.0f)));

    // Rotate(a, b, 0) is Rotate(a, 0, 0) then Rotate(0, b, 0), unlike b first.
    Matrix4 together = Matrix4::m_Identity;
    together.Rotate(0.5f, 0.8f, 0.0f);
    Matrix4 stepwise = Matrix4::m_Identity;
    stepwise.Rotate(0.5f, 0.0f, 0.0f);
    stepwise.Rotate(0.0f, 0.8f, 0.0f);
    ExpectMatrixNear(together, stepwise, 0.0f);
    Matrix4 reversed = Matrix4::m_Identity;
    reversed.Rotate(0.0f, 0.8f, 0.0f);
    reversed.Rotate(0.5f, 0.0f, 0.0f);
    // Element 1 is 0 when x turns first, but sin 0.8 * sin 0.5, about 0.34, when y does.
    EXPECT_GT(std::fabs(reversed.m_m[1] - together.m_m[1]), 0.1f);
}

TEST(Matrix4, QuarterTurnAboutZ)
{
    Matrix4 m = Matrix4::m_Identity;
    m.Rotate(0.0f, 0.0f, 1.5707964f);
    // The float nearest to a quarter turn is not exact, so its cosine is a tiny number, not 0.
    // EXPECT_FLOAT_EQ would reject that against 0.
    EXPECT_NEAR(m.m_m[0], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m.m_m[1], 1.0f);
    EXPECT_FLOAT_EQ(m.m_m[4], -1.0f);
    EXPECT_NEAR(m.m_m[5], 0.0f, 1e-6f);
    Point3 out;
    ExpectPointNear(m.TransformPoint43(out, Point3(1, 0, 0)), Point3(0, 1, 0));

    // Rotate turns the translation with the rest; RotateLocal keeps it and turns the 3x3 block only.
    Matrix4 moved = Translation(5, 0, 0);
    moved.Rotate(0.0f, 0.0f, 1.5707964f);
    ExpectPointNear(Point3(moved.m_m[12], moved.m_m[13], moved.m_m[14]), Point3(0, 5, 0));
    Matrix4 local = Translation(5, 0, 0);
    local.m_m[3] = 0.25f;
    local.RotateLocal(Point3(0.0f, 0.0f, 1.5707964f));
    Matrix4 expected = m;
    expected.m_m[3] = 0.25f;
    expected.m_m[12] = 5.0f;
    ExpectMatrixNear(local, expected);
    EXPECT_EQ(local.m_m[12], 5.0f);
}

TEST(Matrix4, ZeroAnglesLeaveTheMatrixBitForBit)
{
    Matrix4 m = Product(RotY(0.7f), Translation(-0.0f, 3, 4));
    m.m_m[7] = 0.5f;
    const Matrix4 before = m;
    // Zero angles, negative zero included, must change nothing. The bytewise comparison below also
    // catches rounding in the last bit or a changed sign of zero, which a tolerance would hide.
    m.Rotate(0.0f, -0.0f, 0.0f);
    m.RotateLocal(Point3(-0.0f, 0.0f, 0.0f));
    EXPECT_EQ(std::memcmp(m.m_m, before.m_m, sizeof(m.m_m)), 0);
}
