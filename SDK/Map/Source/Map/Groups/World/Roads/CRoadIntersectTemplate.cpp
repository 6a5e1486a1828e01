/*
 * Cuts a polyline into the parts that lie within a rectangle, one part for each call of NextPart.
 * The position in the polyline is kept in the object between calls, so a caller repeats the call
 * until it returns false. Segments with one end inside go through _Clip and those with both ends
 * outside through _Through; both compute border points with the same interpolation. Flags tell the
 * caller which ends of a part were made by the cut rather than taken from the polyline.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadIntersectTemplate.h"

#include <cmath>

namespace Map
{
namespace
{
using Position = Library::LONGPOSITION;

// The coordinate of the point where the line from anchor through toward reaches the edge: the anchor's other
// coordinate moved by the share of the way to the edge, the product formed in 64 bits, the quotient in single
// precision, the sum truncated toward zero.
int32_t Interpolate(int32_t anchorAlong, int32_t anchorAcross, int32_t towardAlong, int32_t towardAcross, int32_t edge)
{
    // A zero span means the line runs parallel to the edge, and the division below would fail.
    const int64_t span = int64_t{towardAlong} - anchorAlong;
    if (span == 0)
        return anchorAcross;
    const int64_t product = (int64_t{edge} - anchorAlong) * (int64_t{towardAcross} - anchorAcross);
    const float quotient = static_cast<float>(product) / static_cast<float>(span);
    // From (0, 0) toward along 10, across 6, the edge at 4 gives 24 / 10 = 2.4 and so 2.
    return static_cast<int32_t>(std::trunc(static_cast<double>(anchorAcross) + quotient));
}

Position ToHorizontalEdge(const Position& anchor, const Position& toward, int32_t edge)
{
    return {Interpolate(anchor.lY, anchor.lX, toward.lY, toward.lX, edge), edge};
}

Position ToVerticalEdge(const Position& anchor, const Position& toward, int32_t edge)
{
    return {edge, Interpolate(anchor.lX, anchor.lY, toward.lX, toward.lY, edge)};
}

enum EOutcode : unsigned
{
    OcLeft = 1,
    OcTop = 2,
    OcRight = 4,
    OcBottom = 8,
};

// The edges themselves count as within, giving 0. Top is the larger latitude, and at most one side
// bit and one of top and bottom can be set together.
unsigned Outcode(const Library::LONGRECT& rect, const Position& p)
{
    unsigned code = 0;
    if (p.lX < rect.lLeft)
        code |= OcLeft;
    else if (p.lX > rect.lRight)
        code |= OcRight;
    if (p.lY > rect.lTop)
        code |= OcTop;
    else if (p.lY < rect.lBottom)
        code |= OcBottom;
    return code;
}

// Moves p onto the edge its outcode names, sides first, along the line toward the other point.
Position ToEdge(const Library::LONGRECT& rect, unsigned code, const Position& p, const Position& toward)
{
    // A point beyond a corner has two bits set; after this move the caller computes the outcode
    // afresh to see whether the other one still holds.
    if ((code & OcLeft) != 0)
        return ToVerticalEdge(p, toward, rect.lLeft);
    if ((code & OcRight) != 0)
        return ToVerticalEdge(p, toward, rect.lRight);
    if ((code & OcTop) != 0)
        return ToHorizontalEdge(p, toward, rect.lTop);
    return ToHorizontalEdge(p, toward, rect.lBottom);
}

// Each edge moves a point at most once; a point still outside after that (truncation at a corner) misses.
constexpr int kMaxEdgeMoves = 4;
}  // namespace

// Each step starts from the point the step before produced. In a rectangle from 0 to 10, with (5,
// 5) inside and (25, 15) outside, the top edge gives (15, 10) and the right edge then (10, 7).
// When no edge applies the result stays default-constructed, so NextPart checks IsValid before
// using it.
Position CRoadIntersectTemplate<Position>::_Clip(const Position& inside, Position other) const
{
    Position result;
    if (other.lY > m_rect.lTop && other.lY != inside.lY)
        result = other = ToHorizontalEdge(inside, other, m_rect.lTop);
    if (other.lY < m_rect.lBottom && other.lY != inside.lY)
        result = other = ToHorizontalEdge(inside, other, m_rect.lBottom);
    if (other.lX < m_rect.lLeft && other.lX != inside.lX)
        result = other = ToVerticalEdge(inside, other, m_rect.lLeft);
    if (other.lX > m_rect.lRight && other.lX != inside.lX)
        result = other = ToVerticalEdge(inside, other, m_rect.lRight);
    return result;
}

bool CRoadIntersectTemplate<Position>::_Through(const Position& a, const Position& b, Position& entry,
                                                Position& exit) const
{
    const unsigned exitCode = Outcode(m_rect, b);
    if (exitCode == 0)
        return false;
    Position in = a;
    for (int moves = 0;; ++moves)
    {
        const unsigned code = Outcode(m_rect, in);
        // A shared bit means both points lie beyond the same edge, so the segment misses. In a
        // rectangle from 0 to 10, (-5, 8) toward (5, 20) moves to (0, 14), which is above the top
        // just like the target.
        if ((code & exitCode) != 0 || moves > kMaxEdgeMoves)
            return false;
        if (code == 0)
            break;
        in = ToEdge(m_rect, code, in, b);
    }
    Position out = b;
    for (int moves = 0;; ++moves)
    {
        const unsigned code = Outcode(m_rect, out);
        if (code == 0)
            break;
        if (moves > kMaxEdgeMoves)
            return false;
        // Aims at the entry point already found, so the exit is worked out on the shortened
        // segment.
        out = ToEdge(m_rect, code, out, in);
    }
    entry = in;
    exit = out;
    return true;
}

bool CRoadIntersectTemplate<Position>::NextPart(std::vector<Position>& part, Artificial* flags)
{
    part.clear();
    Artificial artificial = 0;
    Position previous;
    bool inside = false;
    const auto done = [&](bool result)
    {
        // Runs on each return, so the flags are written even when no part is found.
        if (flags != nullptr)
            *flags = artificial;
        return result;
    };
    const std::vector<Position>& points = *m_points;
    // A return from inside the loop skips the increment. The next call therefore starts again at
    // the outside point that ended this part, and the segment leaving that point is still
    // examined.
    for (; m_nPosition < points.size(); ++m_nPosition)
    {
        const Position& p = points[m_nPosition];
        if (Inside(p))
        {
            if (part.empty())
                m_nPartStart = m_nPosition;
            if (!inside && previous.IsValid())
            {
                // The border point is dropped when it would repeat p, for instance when p itself
                // lies on the edge; the flag is set all the same.
                const Position border = _Clip(p, previous);
                if (border.IsValid() && border != previous && border != p)
                    part.push_back(border);
                artificial |= kStartsOnBorder;
            }
            part.push_back(p);
            previous = p;
            inside = true;
        }
        else if (inside)
        {
            const Position border = _Clip(previous, p);
            if (border.IsValid() && border != previous)
                part.push_back(border);
            // A lone point, such as a polyline merely touching the border, makes no part; the
            // search goes on from p within the same call.
            if (part.size() >= 2)
            {
                artificial |= kEndsOnBorder;
                return done(true);
            }
            part.clear();
            artificial = 0;
            previous = p;
            inside = false;
        }
        else
        {
            Position entry;
            Position exit;
            if (previous.IsValid() && _Through(previous, p, entry, exit))
            {
                // No polyline point lies in such a part, so the index recorded is that of the
                // segment's end point.
                m_nPartStart = m_nPosition;
                part.push_back(entry);
                part.push_back(exit);
                artificial = kStartsOnBorder | kEndsOnBorder;
                return done(true);
            }
            previous = p;
        }
    }
    // The polyline ended inside, so the last point is a real one and kEndsOnBorder stays unset.
    // Once all points are used up, further calls return false with an empty part.
    return done(part.size() >= 2);
}
}  // namespace Map
