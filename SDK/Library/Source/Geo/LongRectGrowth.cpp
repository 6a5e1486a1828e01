#include "Library/Source/Geo/LongRect.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/Internal/LongitudeArc.h"
#include "Library/Source/Math/Point2.h"

#include <algorithm>

// The growth operations of LONGRECT.
namespace Library
{
using GeoUnits::kFullTurn;
using GeoUnits::kHalfTurn;
using LongitudeArc::Eastward;
using LongitudeArc::Middle;

namespace
{
void SpanWholeTurn(LONGRECT& r)
{
    r.lLeft = -kHalfTurn;
    r.lRight = kHalfTurn;
}

bool SpansWholeTurn(int64_t left, int64_t right)
{
    return right - left >= kFullTurn;
}

// Half of the scaled extent, in single precision; one beyond the world is the world's (beyond int32 it would be
// none).
int64_t HalfScaled(int64_t extent, float f)
{
    const double half = static_cast<float>(extent) * f * 0.5f;
    return GeoUnits::CoordinateFromDouble(std::min(half, static_cast<double>(kFullTurn)));
}

// The normalised rectangle (LONGRECT::NormalizeRange) of edges that were moved in 64 bits.
LONGRECT Normalized(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const auto [west, east] = LongitudeArc::NormalizedEdges(left, right);
    return LONGRECT(west, LongitudeArc::ClampedLatitude(top), east, LongitudeArc::ClampedLatitude(bottom));
}
}  // namespace

void LONGRECT::Grow(const LONGRECT& o)
{
    if (!o.IsValid())
        return;
    int64_t right = o.lRight;
    if (!IsValid())
    {
        *this = o;
    }
    else
    {
        const int64_t ownWidth = int64_t{lRight} - lLeft;
        lTop = std::max(lTop, o.lTop);
        lBottom = std::min(lBottom, o.lBottom);

        // Whichever edge reaches further from the other rectangle's middle wins, so that the union takes the
        // short way round between the two.
        const int64_t middle = Middle(lLeft, lRight);
        const int64_t otherMiddle = Middle(o.lLeft, o.lRight);
        bool keepRight = false;
        if (Eastward(otherMiddle - middle) < kHalfTurn)
        {
            if (Eastward(otherMiddle - lLeft) < Eastward(otherMiddle - o.lLeft))
                lLeft = o.lLeft;
            keepRight = Eastward(o.lRight - middle) <= Eastward(lRight - middle);
        }
        else
        {
            if (Eastward(middle - lLeft) < Eastward(middle - o.lLeft))
                lLeft = o.lLeft;
            keepRight = Eastward(o.lRight - otherMiddle) <= Eastward(lRight - otherMiddle);
        }
        if (keepRight)
            right = lRight;
        // Edges that meet after a union with width means the arcs close the whole turn (two hemispheres).
        const bool closesTurn = right == lLeft && (o.lRight != o.lLeft || ownWidth != 0);
        if (right < lLeft || closesTurn)
            right += kFullTurn;
    }
    if (SpansWholeTurn(lLeft, right))
        SpanWholeTurn(*this);
    else
        *this = Normalized(lLeft, lTop, right, lBottom);
}

void LONGRECT::Grow(int32_t x, int32_t y)
{
    if (!IsValid())
    {
        *this = LONGRECT(x, y, x, y);
        NormalizeRange();
        return;
    }
    if (*this == World)
        return;
    const int64_t westOfLeft = Eastward(int64_t{lLeft} - x);
    int64_t right = lRight;
    if ((right - lLeft) + westOfLeft < kFullTurn)
    {
        // Outside the arc: move the nearer edge; a tie moves the right one.
        if (westOfLeft < Eastward(int64_t{x} - lRight))
            lLeft = x;
        else
            right = x;
        if (right < lLeft)
            right += kFullTurn;
    }
    lBottom = std::min(lBottom, y);
    lTop = std::max(lTop, y);
    if (right - lLeft > kFullTurn)
        SpanWholeTurn(*this);
    else
        lRight = LongitudeArc::Saturated(right);
}

void LONGRECT::Grow180(const LONGRECT& o)
{
    if (!IsValid())
    {
        *this = o;
        return;
    }
    lLeft = std::min({lLeft, o.lLeft, o.lRight});
    lRight = std::max({lRight, o.lLeft, o.lRight});
    lBottom = std::min({lBottom, o.lBottom, o.lTop});
    lTop = std::max({lTop, o.lBottom, o.lTop});
}

void LONGRECT::GrowBy(int32_t dx, int32_t dy)
{
    *this = Normalized(int64_t{lLeft} - dx, int64_t{lTop} + dy, int64_t{lRight} + dx, int64_t{lBottom} - dy);
}

void LONGRECT::GrowByDistance(double metres)
{
    LONGPOSITION extent;
    LONGPOSITION::GetDistanceInDegrees(LONGPOSITION(0, static_cast<int32_t>(Middle(lTop, lBottom))), metres, extent);
    GrowBy(extent.lX, extent.lY);
}

void LONGRECT::Scale(float f)
{
    if (f == 1.0f)
        return;
    const int64_t width = int64_t{lRight} - lLeft;
    const int64_t height = int64_t{lTop} - lBottom;
    const int64_t halfWidth = HalfScaled(width, f);
    const int64_t halfHeight = HalfScaled(height, f);
    const int64_t centreX = lLeft + width / 2;
    const int64_t centreY = lBottom + height / 2;
    // Never narrower than one unit.
    *this = Normalized(centreX - halfWidth, centreY + halfHeight + (halfHeight == 0 ? 1 : 0),
                       centreX + halfWidth + (halfWidth == 0 ? 1 : 0), centreY - halfHeight);
    if (SpansWholeTurn(lLeft, lRight))
        SpanWholeTurn(*this);
}

void LONGRECT::Offset(const LONGPOSITION& by)
{
    Offset(by.lX, by.lY);
}

void LONGRECT::Offset(const Point2i& by)
{
    Offset(by.x, by.y);
}

void LONGRECT::Offset(int32_t dx, int32_t dy)
{
    *this = Normalized(int64_t{lLeft} + dx, int64_t{lTop} + dy, int64_t{lRight} + dx, int64_t{lBottom} + dy);
}
}  // namespace Library
