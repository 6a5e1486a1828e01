#include "Map/Source/Map/Utils/PathRibbon/PathRibbon.h"

#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"
#include "Map/Source/Map/Utils/PathRibbon/PlaneVectors.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Library::Point2;
using PlaneVectors::RightOf;
using PlaneVectors::Scaled;
using PlaneVectors::Unit;

namespace
{
using Pair = CPathGeometryCollector::EPathGeometryCollectorType;

// Below this cosine of the turn a corner is sharp: bevelled, or mitred on the inner side and rounded outside.
constexpr float kSharpTurn = 0.3f;
// A mitre stays within 1 / 0.7 of the half width where the corner is not sharp.
constexpr float kLeastMitreCosine = 0.7f;

// One point of the path as its joins see it.
struct Corner
{
    Point2 point;
    Point2 width;      // full, along x and y
    Point2 half;       // half the width
    Point2 r1, r2;     // right normals of the segments before and after
    Point2 b;          // their bisector
    Point2 c, c1, c2;  // the point shifted along b, r1 and r2
    float len1, len2;  // lengths of the segments before and after
    float cosHalf;     // cosine of half the turn
    float cosTurn;
    bool turnsLeft;

    Point2 R1() const { return Scaled(half, r1); }
    Point2 R2() const { return Scaled(half, r2); }
    Point2 B() const { return Scaled(half, b); }
    Point2 W1() const { return Scaled(width, r1); }
    Point2 W2() const { return Scaled(width, r2); }
    Point2 Shift() const { return c - point; }
};

Corner CornerAt(const CPathGeometryInput& input, int i, float xScale)
{
    Corner k{};
    const Point2 before = input.GetGeometryPoint(i - 1, xScale);
    k.point = input.GetGeometryPoint(i, xScale);
    const Point2 after = input.GetGeometryPoint(i + 1, xScale);
    const float correction = input.GetOnGlobe() ? Renderer::CCamera::GetCorrectionX(static_cast<int>(k.point.y)) : 1.0f;
    k.width = Point2(input.GetWidth() / correction, input.GetWidth());
    k.half = k.width * 0.5f;
    const Point2 u1 = Unit(k.point - before);
    const Point2 u2 = Unit(after - k.point);
    k.len1 = (k.point - before).Length();
    k.len2 = (after - k.point).Length();
    k.r1 = RightOf(u1);
    k.r2 = RightOf(u2);
    const Point2 bisector = k.r1 + k.r2;
    // A path that turns back on itself has no bisector: the join faces back along the way it came.
    k.b = bisector.LengthSquared() > 1e-4f ? Unit(bisector) : -u1;
    const Point2 shift = k.half * input.GetShift();
    k.c = k.point + Scaled(shift, k.b);
    k.c1 = k.point + Scaled(shift, k.r1);
    k.c2 = k.point + Scaled(shift, k.r2);
    k.cosHalf = std::fabs(k.b.Dot(k.r1));
    k.cosTurn = u1.Dot(u2);
    k.turnsLeft = (after - k.point).Dot(k.R1()) < 0.0f;
    return k;
}

void AddMitredPair(const Corner& k, float v, CPathGeometryCollector& strip)
{
    const Point2 m = k.B() / std::max(k.cosHalf, kLeastMitreCosine);
    strip.AddPointsPair(k.c - m, k.c + m, v, 0.0f, 1.0f, Pair::PgPlain);
}

// The inner mitre point shared, each segment ending square to its own direction on the outer side.
void AddPerpendicularCorner(const Corner& k, float v, CPathGeometryCollector& strip)
{
    const Point2 m = k.B() / std::max(k.cosHalf, kLeastMitreCosine);
    if (k.turnsLeft)
    {
        strip.AddPointsPair(k.c - m, k.c - m + k.W1(), v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c - m, k.c + m, v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c - m, k.c - m + k.W2(), v, 0.0f, 1.0f, Pair::PgPlain);
    }
    else
    {
        strip.AddPointsPair(k.c + m - k.W1(), k.c + m, v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c - m, k.c + m, v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c + m - k.W2(), k.c + m, v, 0.0f, 1.0f, Pair::PgPlain);
    }
}

// A full mitre on the inner side, two steps of round on the outer one.
void AddSharpMitre(const Corner& k, float v, CPathGeometryCollector& strip)
{
    const Point2 m = k.B() / k.cosHalf;
    const Point2& p = k.point;
    if (k.turnsLeft)
    {
        strip.AddPointsPair(k.c1 - m, k.c1 - m + k.W1(), v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c1 - m, p + k.R1(), v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c - m, p + k.B(), v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c2 - m, p + k.R2(), v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c2 - m, k.c2 - m + k.W2(), v, 0.0f, 1.0f, Pair::PgPlain);
    }
    else
    {
        strip.AddPointsPair(k.c1 + m - k.W1(), k.c1 + m, v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(p - k.R1(), k.c1 + m, v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(p - k.B(), k.c + m, v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(p - k.R2(), k.c2 + m, v, 0.0f, 1.0f, Pair::PgPlain);
        strip.AddPointsPair(k.c2 + m - k.W2(), k.c2 + m, v, 0.0f, 1.0f, Pair::PgPlain);
    }
}

// Both segments end square; one separate triangle fills the outer gap and the inner sides overlap.
void AddBevel(const Corner& k, float v, CPathGeometryCollector& strip)
{
    const Point2& p = k.point;
    strip.AddPointsPair(k.c1 - k.R1(), k.c1 + k.R1(), v, 0.0f, 1.0f, Pair::PgRepeatSecond);
    if (k.turnsLeft)
    {
        strip.AddPointsPair(k.c1 - k.Shift(), p + k.R1(), v, 0.5f, 1.0f, Pair::PgRepeatFirst);
        strip.AddPointsPair(k.c2 - k.Shift(), p + k.R2(), v, 0.5f, 1.0f, Pair::PgRepeatSecond);
    }
    else
    {
        strip.AddPointsPair(p - k.R1(), k.c1 + k.Shift(), v, 0.0f, 0.5f, Pair::PgRepeatFirst);
        strip.AddPointsPair(p - k.R2(), k.c2 + k.Shift(), v, 0.0f, 0.5f, Pair::PgRepeatSecond);
    }
    strip.AddPointsPair(k.c2 - k.R2(), k.c2 + k.R2(), v, 0.0f, 1.0f, Pair::PgRepeatFirst);
}

bool IsStraight(float cosTurn)
{
    return std::fabs(cosTurn - 1.0f) <= std::numeric_limits<float>::epsilon() * std::max(std::fabs(cosTurn), 1.0f);
}
}  // namespace

void BuildPathRibbon(const CPathGeometryInput& input, float xScale, CPathGeometryCollector& strip)
{
    const float multiplier = input.GetTexScaleMultiplicator();
    const int last = input.GetSize() - 1;
    for (int i = 0; i <= last; ++i)
    {
        const Corner k = CornerAt(input, i, xScale);
        const float v = input.GetTextureV(i, multiplier);
        if (i == 0 && input.GetRoundBegin())
            strip.AddRoundBegin(k.c, input.GetGeometryPoint(-1, xScale) + k.Shift(), k.R1(), k.half, v);
        const bool perpendicular = input.HasPerpendicularCorners();
        if (i == 0 || i == last || (k.cosTurn > kSharpTurn && !perpendicular) ||
            (perpendicular && IsStraight(k.cosTurn)))
            AddMitredPair(k, v, strip);
        else if (k.cosTurn > kSharpTurn)
            AddPerpendicularCorner(k, v, strip);
        else if (std::min(k.len1, k.len2) <= k.half.y / k.cosHalf)
            AddBevel(k, v, strip);
        else
            AddSharpMitre(k, v, strip);
        if (i == last && input.GetRoundEnd())
            strip.AddRoundEnd(k.c, input.GetGeometryPoint(last + 1, xScale) + k.Shift(), k.R2(), k.half, v);
    }
}
