/*
 * Answers overlap, containment, intersection and difference questions for rectangles whose
 * longitudes may run across the 180th meridian. Longitude tests rest on eastward distances from an
 * arc's west edge, mostly through PointOverlap, so the turn in which an edge is stored does not
 * matter; latitudes are compared as plain numbers. Methods that build a common part call
 * Intersects first and give Invalid on a miss. Edge differences are taken in 64 bits, since two
 * int32 edges can lie further apart than int32 holds, and are saturated or normalised on the way
 * back.
 */
#include "Library/Source/Geo/LongRect.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/Internal/LongitudeArc.h"
#include "Library/Source/Geo/LongLine.h"
#include "Library/Source/Math/CMath.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CRect.h"

#include "Root/Source/Containers/CArray.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Library
{
using GeoUnits::kFullTurn;
using GeoUnits::kHalfTurn;
using GeoUnits::kQuarterTurn;
using LongitudeArc::ArcLength;
using LongitudeArc::EastwardOffset;
using LongitudeArc::Middle;
using LongitudeArc::Saturated;

namespace
{
// A longitude outside [-18000000, 18000000) brought into it.
int32_t WrapLongitude(int32_t x)
{
    if (x >= -kHalfTurn && x < kHalfTurn)
        return x;
    // 18200000 becomes 36200000 % 36000000 = 200000 and ends as -17800000. For -18200000 the
    // remainder is -200000, as % keeps the sign, so a turn is added before shifting back to
    // 17800000.
    int64_t r = (int64_t{x} + kHalfTurn) % kFullTurn;
    if (r < 0)
        r += kFullTurn;
    return static_cast<int32_t>(r - kHalfTurn);
}
}  // namespace

LONGPOSITION LONGRECT::GetCenter() const
{
    // With lLeft > lRight the plain middle lies on the far side of the globe: for 17000000 and
    // -17000000 it is 0, and the half turn moves it to 18000000.
    const int64_t x = Middle(lLeft, lRight) + (lLeft > lRight ? kHalfTurn : 0);
    // Past the int32 limit the same meridian a turn west.
    const int64_t fitting = x > std::numeric_limits<int32_t>::max() ? x - kFullTurn : x;
    return {static_cast<int32_t>(fitting), static_cast<int32_t>(Middle(lTop, lBottom))};
}

bool LONGRECT::PointOverlap(int32_t a1, int32_t a2, int32_t p)
{
    // A point matches by its stored number, without wrapping.
    if (a1 == a2)
        return p == a2;
    // Both ends belong to the arc. For 17700000 .. 18200000 the length is 500000, and -17900000
    // lies 400000 east of the west end, hence inside.
    return ArcLength(a1, a2) >= EastwardOffset(a1, p);
}

bool LONGRECT::ArcsOverlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2)
{
    const bool aIsPoint = a1 == a2;
    const bool bIsPoint = b1 == b2;
    if (aIsPoint && bIsPoint)
        return a2 == b2;
    if (aIsPoint)
        return b1 == a2 || b2 == a2 || PointOverlap(b1, b2, a1);
    if (PointOverlap(a1, a2, b1) || PointOverlap(a1, a2, b2))
        return true;
    if (bIsPoint)
        return b2 == a2 || b2 == a1;
    // Reached when neither end of b lies in a, which still leaves the case of b covering a
    // entirely: 0 .. 100 around 10 .. 20.
    return PointOverlap(b1, b2, a1) || PointOverlap(b1, b2, a2);
}

bool LONGRECT::ArcIncludesAllOfOther(int32_t a1, int32_t a2, int32_t b1, int32_t b2)
{
    if (a1 == b1 && a2 == b2)
        return true;
    // The ends alone do not prove inclusion, as b may leave a and come back in on the other side.
    // For a = -15000000 .. 15000000 and b = 14000000 .. 22000000 both ends of b lie in a, but its
    // middle, 18000000, is 33000000 east of a1 and a is only 30000000 long.
    const int64_t middle = Middle(b1, b2) + (b1 > b2 ? kHalfTurn : 0);
    // A point includes nothing but the same point.
    if (a1 == a2)
        return a1 == b1 && middle == a1 && a2 == b2;
    const int64_t length = ArcLength(a1, a2);
    return length >= EastwardOffset(a1, b1) && length >= EastwardOffset(a1, middle) && length >= EastwardOffset(a1, b2);
}

bool LONGRECT::Intersects(const LONGRECT& o) const
{
    // Edges that merely touch count as overlapping, so an intersection can have zero height or
    // width.
    if (lBottom > o.lTop || lTop < o.lBottom)
        return false;
    const bool thisIsPoint = lLeft == lRight;
    const bool otherIsPoint = o.lLeft == o.lRight;
    if (thisIsPoint && otherIsPoint)
        return lLeft == o.lLeft;
    if (thisIsPoint)
        return PointOverlap(o.lLeft, o.lRight, lLeft);
    if (otherIsPoint)
        return PointOverlap(lLeft, lRight, o.lLeft);
    return PointOverlap(lLeft, lRight, o.lLeft) || PointOverlap(lLeft, lRight, o.lRight) ||
           PointOverlap(o.lLeft, o.lRight, lLeft) || PointOverlap(o.lLeft, o.lRight, lRight);
}

bool LONGRECT::IsPointInside(int32_t x, int32_t y) const
{
    return lBottom <= y && y <= lTop && PointOverlap(lLeft, lRight, x);
}

bool LONGRECT::IncludesAllOf(const LONGRECT& o) const
{
    if (lTop < o.lTop || lBottom > o.lBottom)
        return false;
    return ArcIncludesAllOfOther(lLeft, lRight, o.lLeft, o.lRight);
}

LONGRECT LONGRECT::GetIntersectionRect(const LONGRECT& o) const
{
    if (!o.Intersects(*this))
        return Invalid;
    // Each edge is this one's when it lies in the other arc, else the other's when that lies in this arc.
    const auto pickEdge = [&](int32_t own, int32_t other, int32_t& edge)
    {
        if (PointOverlap(o.lLeft, o.lRight, own))
            edge = own;
        else if (PointOverlap(lLeft, lRight, other))
            edge = other;
        else
            return false;
        return true;
    };
    // The zero longitudes are placeholders that pickEdge fills in.
    LONGRECT r(0, std::min(lTop, o.lTop), 0, std::max(lBottom, o.lBottom));
    if (!pickEdge(lLeft, o.lLeft, r.lLeft) || !pickEdge(lRight, o.lRight, r.lRight))
        return Invalid;

    // Two full-turn arcs overlap in a full turn, which the wrapping below would fold into a zero width.
    const bool fullTurn = int64_t{r.lRight} - r.lLeft == kFullTurn;
    // The picked edges may come from different turns, so both are wrapped and the right one is
    // then put east of the left. For 17700000 .. 18200000 and 17800000 .. 18500000 the picks are
    // 17800000 and 18200000; the latter wraps to -17800000 and gets its turn back.
    r.lLeft = WrapLongitude(r.lLeft);
    r.lRight = WrapLongitude(r.lRight);
    if (r.lRight < r.lLeft || (fullTurn && r.lRight == r.lLeft))
        r.lRight += kFullTurn;
    return r;
}

void LONGRECT::ShrinkInto(const LONGRECT& o)
{
    if (!Intersects(o))
    {
        *this = Invalid;
        return;
    }
    int64_t left = lLeft;
    int64_t right = lRight;
    // Two narrow rectangles whose west edges are more than half a turn apart are stored in
    // different turns. With this at -17900000 .. -17800000 and o at 17700000 .. 18200000 the
    // distance is -35600000, so this one moves to 18100000 .. 18200000.
    const int64_t leftDistance = left - o.lLeft;
    if (right - left < kHalfTurn && int64_t{o.lRight} - o.lLeft < kHalfTurn &&
        (leftDistance >= kHalfTurn + 1 || leftDistance <= -(kHalfTurn + 1)))
    {
        // The same area a full turn away: bring this one next to o first.
        const int64_t shift = left < o.lLeft ? kFullTurn : -kFullTurn;
        left += shift;
        right += shift;
    }
    // Plain maximum and minimum work only on edges of the same turn, so this has to follow the
    // shift.
    std::tie(lLeft, lRight) =
        LongitudeArc::NormalizedEdges(std::max<int64_t>(left, o.lLeft), std::min<int64_t>(right, o.lRight));
    lBottom = LongitudeArc::ClampedLatitude(std::max(lBottom, o.lBottom));
    lTop = LongitudeArc::ClampedLatitude(std::min(lTop, o.lTop));
}

void LONGRECT::NormalizeRange()
{
    std::tie(lLeft, lRight) = LongitudeArc::NormalizedEdges(lLeft, lRight);
    lTop = LongitudeArc::ClampedLatitude(lTop);
    lBottom = LongitudeArc::ClampedLatitude(lBottom);
}

LONGRECT LONGRECT::GetAligned(int stepX, int stepY) const
{
    // Normalising comes second, so a latitude that was widened past the pole is clamped and may no
    // longer be a multiple of stepY.
    LONGRECT r = GetAlignedDenormalized(stepX, stepY);
    r.NormalizeRange();
    return r;
}

LONGRECT LONGRECT::GetAlignedDenormalized(int stepX, int stepY) const
{
    LONGRECT r;
    CMath::MathAlignNumbers(r.lLeft, r.lRight, lLeft, lRight, stepX);
    CMath::MathAlignNumbers(r.lBottom, r.lTop, lBottom, lTop, stepY);
    return r;
}

std::pair<int32_t, int32_t> LONGRECT::GetSize() const
{
    // An unordered rectangle gives negative sizes: Invalid yields -2 and -2.
    return {Saturated(int64_t{lRight} - lLeft), Saturated(int64_t{lTop} - lBottom)};
}

void LONGRECT::GetComplements(const LONGRECT& a, const LONGRECT& b, Root::CArray<LONGRECT, const LONGRECT&>& out)
{
    out.SetSize(0);
    const auto append = [&out](const LONGRECT& r)
    {
        const int index = out.GetSize();
        out.SetSize(index + 1);
        out[index] = r;
    };
    if (!a.IsValid() || !a.Intersects(b))
    {
        append(b);
        return;
    }
    LONGRECT common = a.GetIntersectionRect(b);
    // The rectangles only touch and share no area, so the strips south and north take b's full
    // longitudes.
    if (common.lRight <= common.lLeft || common.lTop <= common.lBottom)
    {
        common.lLeft = b.lLeft;
        common.lRight = b.lRight;
    }

    // Longitudes as eastward offsets from b's west edge, whichever side of the meridian either rectangle is
    // stored on: a covers [aStart, aEnd] and, when it runs past a full turn, [0, aEnd - full turn] as well.
    const int64_t width = int64_t{b.lRight} - b.lLeft;
    // The added turn makes a negative remainder positive: a.lLeft = -17900000 and b.lLeft =
    // 17700000 differ by -35600000, which becomes 400000.
    const int64_t aStart = ((int64_t{a.lLeft} - b.lLeft) % kFullTurn + kFullTurn) % kFullTurn;
    const int64_t aEnd = aStart + (int64_t{a.lRight} - a.lLeft);
    const int64_t wrappedEnd = std::max<int64_t>(aEnd - kFullTurn, 0);
    const auto strip = [&b](int64_t from, int64_t to)
    { return LONGRECT(static_cast<int32_t>(b.lLeft + from), b.lTop, static_cast<int32_t>(b.lLeft + to), b.lBottom); };
    // With b = 17700000 .. 18200000 and a = -17900000 .. -17850000, width is 500000, aStart 400000
    // and aEnd 450000. The strips are 17700000 .. 18100000 and 18150000 .. 18200000.
    if (aStart <= width)
    {
        if (aStart > wrappedEnd)
            append(strip(wrappedEnd, aStart));
        if (aEnd < width)
            append(strip(aEnd, width));
    }
    else if (wrappedEnd < width)
        append(strip(wrappedEnd, width));  // a reaches in across b's west edge only

    if (a.lBottom > b.lBottom)
        append(LONGRECT(common.lLeft, a.lBottom, common.lRight, b.lBottom));
    if (a.lTop < b.lTop)
        append(LONGRECT(common.lLeft, b.lTop, common.lRight, a.lTop));
}

bool LONGRECT::InRange() const
{
    // lRight may reach 54000000, a full turn beyond the largest lLeft. The order of the edges is
    // not tested, so Invalid passes too.
    return lLeft >= -kHalfTurn && lLeft <= kHalfTurn && lRight >= -kHalfTurn && lRight <= kHalfTurn + kFullTurn &&
           InRangeY(kQuarterTurn);
}

bool LONGRECT::InRangeY(int32_t limit) const
{
    return lBottom >= -limit && lBottom <= limit && lTop >= -limit && lTop <= limit;
}

bool LONGRECT::IsPointInRange(int32_t x, int32_t y)
{
    // Unlike lRight, a point's longitude has to be in the normal range: 18200000 is rejected.
    return x >= -kHalfTurn && x <= kHalfTurn && y >= -kQuarterTurn && y <= kQuarterTurn;
}

bool LONGRECT::IsPointNearCorner(const LONGPOSITION& pos, double dist) const
{
    const LONGPOSITION corners[] = {{lRight, lBottom}, {lLeft, lBottom}, {lRight, lTop}, {lLeft, lTop}};
    // The comparison is strict, so with dist 0 not even a corner itself matches.
    return std::any_of(std::begin(corners), std::end(corners),
                       [&](const LONGPOSITION& corner) { return Geometry::EuclideanDistance(corner, pos) < dist; });
}

LONGPOSITION LONGRECT::GetIntersectionLine(const LONGPOSITION& a, const LONGPOSITION& b) const
{
    const LONGPOSITION leftBottom(lLeft, lBottom);
    const LONGPOSITION leftTop(lLeft, lTop);
    const LONGPOSITION rightTop(lRight, lTop);
    const LONGPOSITION rightBottom(lRight, lBottom);
    // The order decides the result when the segment crosses several edges: one that enters through
    // the bottom and leaves through the top gives the bottom crossing.
    const LONGLINE edges[] = {
        {rightBottom, leftBottom}, {leftBottom, leftTop}, {leftTop, rightTop}, {rightTop, rightBottom}};
    for (const LONGLINE& edge : edges)
    {
        const LONGPOSITION crossing = edge.GetIntersectionPoint(a, b, /*segments=*/true);
        if (crossing.IsValid())
            return crossing;
    }
    return LONGPOSITION::Invalid;
}

CRect LONGRECT::GetScreenRect(const CRect& screen, const LONGRECT& a, const LONGRECT& b)
{
    // Pixels per coordinate unit, taken from the widths alone; a must have a width other than
    // zero.
    const float scale =
        static_cast<float>(int64_t{screen.right} - screen.left) / static_cast<float>(int64_t{a.lRight} - a.lLeft);
    // The screen edge moved by the scaled distance between two edges.
    const auto moved = [scale](int32_t screenEdge, int32_t from, int32_t to, int sign)
    {
        // With an 800 pixel screen and a 1600 units wide the scale is 0.5, so an edge of b 400
        // units further east moves 200 pixels right. The sign -1 turns a move north into a smaller
        // screen y.
        const int64_t delta = GeoUnits::CoordinateFromDouble(static_cast<float>(int64_t{to} - from) * scale);
        return Saturated(screenEdge + sign * delta);
    };
    return CRect(moved(screen.left, a.lLeft, b.lLeft, 1), moved(screen.top, a.lTop, b.lTop, -1),
                 moved(screen.right, a.lRight, b.lRight, 1), moved(screen.bottom, a.lBottom, b.lBottom, -1));
}
}  // namespace Library
