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

namespace
{
void SpanWholeTurn(LONGRECT& r)
{
    r.lLeft = -kHalfTurn;
    r.lRight = kHalfTurn;
}
}  // namespace

void LONGRECT::Grow(const LONGRECT& o)
{
    if (!o.IsValid())
        return;
    if (!IsValid())
    {
        *this = o;
    }
    else
    {
        const int32_t ownWidth = lRight - lLeft;
        lTop = std::max(lTop, o.lTop);
        lBottom = std::min(lBottom, o.lBottom);

        // Whichever edge reaches further from the other rectangle's middle wins, so that the union takes the
        // short way round between the two.
        const int32_t middle = (lLeft + lRight) / 2;
        const int32_t otherMiddle = (o.lLeft + o.lRight) / 2;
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
        if (!keepRight)
            lRight = o.lRight;
        // Edges that meet after a union with width means the arcs close the whole turn (two hemispheres).
        const bool closesTurn = lRight == lLeft && (o.lRight != o.lLeft || ownWidth != 0);
        if (lRight < lLeft || closesTurn)
            lRight += kFullTurn;
    }
    if (lRight - lLeft >= kFullTurn)
        SpanWholeTurn(*this);
    else
        NormalizeRange();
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
    const int32_t westOfLeft = Eastward(lLeft - x);
    if ((lRight - lLeft) + westOfLeft < kFullTurn)
    {
        // Outside the arc: move the nearer edge; a tie moves the right one.
        if (westOfLeft < Eastward(x - lRight))
            lLeft = x;
        else
            lRight = x;
        if (lRight < lLeft)
            lRight += kFullTurn;
    }
    lBottom = std::min(lBottom, y);
    lTop = std::max(lTop, y);
    if (lRight - lLeft > kFullTurn)
        SpanWholeTurn(*this);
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
    lLeft -= dx;
    lRight += dx;
    lBottom -= dy;
    lTop += dy;
    NormalizeRange();
}

void LONGRECT::GrowByDistance(double metres)
{
    LONGPOSITION extent;
    LONGPOSITION::GetDistanceInDegrees(LONGPOSITION(0, (lTop + lBottom) / 2), metres, extent);
    GrowBy(extent.lX, extent.lY);
}

void LONGRECT::Scale(float f)
{
    if (f == 1.0f)
        return;
    const int32_t width = lRight - lLeft;
    const int32_t height = lTop - lBottom;
    const int32_t halfWidth = GeoUnits::CoordinateFromDouble(static_cast<float>(width) * f * 0.5f);
    const int32_t halfHeight = GeoUnits::CoordinateFromDouble(static_cast<float>(height) * f * 0.5f);
    const int32_t centreX = lLeft + width / 2;
    const int32_t centreY = lBottom + height / 2;
    *this = LONGRECT(centreX - halfWidth, centreY + halfHeight, centreX + halfWidth, centreY - halfHeight);
    if (halfWidth == 0)
        lRight += 1;
    if (halfHeight == 0)
        lTop += 1;
    if (lRight - lLeft >= kFullTurn)
        SpanWholeTurn(*this);
    NormalizeRange();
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
    lLeft += dx;
    lRight += dx;
    lTop += dy;
    lBottom += dy;
    NormalizeRange();
}
}  // namespace Library
