#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <iosfwd>
#include <utility>

namespace Root
{
template <class TYPE, class ARG_TYPE> class CArray;
}  // namespace Root

namespace Library
{
class CRect;
struct Point2i;

// A geographic rectangle in units of 1e-5 degree: west, north, east, south. The longitude extent is the
// eastward arc from lLeft to lRight; a rectangle across the 180th meridian is stored denormalised, with
// lLeft in [-18000000, 18000000] and lRight beyond 18000000. Latitudes never wrap.
//
// Valid when lLeft <= lRight and lBottom <= lTop. The default is the empty LONGRECT::Invalid {1, -1, -1, 1}.
//
//   LONGRECT fiji(17700000, -1600000, 18200000, -1900000);   // 177E .. 178W
//   fiji.IsPointInside(-17900000, -1700000);                 // true
//   fiji.Grow(LONGRECT(-17500000, -1500000, -17400000, -1600000));
struct LONGRECT
{
    int32_t lLeft = 1;
    int32_t lTop = -1;
    int32_t lRight = -1;
    int32_t lBottom = 1;

    constexpr LONGRECT() = default;
    constexpr LONGRECT(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : lLeft(left), lTop(top), lRight(right), lBottom(bottom)
    {
    }

    constexpr bool operator==(const LONGRECT&) const = default;
    constexpr bool IsValid() const { return lLeft <= lRight && lBottom <= lTop; }
    // Middle of the arc and of the latitudes.
    LONGPOSITION GetCenter() const;

    // Tests (no validity test of either rectangle).
    bool Intersects(const LONGRECT& o) const;
    // A zero-width rectangle contains only its own longitude.
    bool IsPointInside(int32_t x, int32_t y) const;
    bool IncludesAllOf(const LONGRECT& o) const;

    // Common part, or LONGRECT::Invalid when the rectangles do not overlap.
    LONGRECT GetIntersectionRect(const LONGRECT& o) const;
    void ShrinkInto(const LONGRECT& o);

    // Growth; all but Grow180 keep the rectangle normalised, and a longitude extent that reaches the full turn
    // becomes -18000000 .. 18000000.
    void Grow(const LONGRECT& o);
    void Grow(int32_t x, int32_t y);
    // Plain minimum and maximum, no arcs.
    void Grow180(const LONGRECT& o);
    void GrowBy(int32_t dx, int32_t dy);
    void GrowByDistance(double metres);
    // Scales width and height about the centre; never narrower than one unit.
    void Scale(float f);

    void Offset(const LONGPOSITION& by);
    void Offset(int32_t dx, int32_t dy);
    void Offset(const Point2i& by);

    // lLeft into [-18000000, 18000000] (lRight keeps its distance), latitudes clamped to +-9000000.
    void NormalizeRange();
    // Edges widened outward to multiples of the steps, normalised or not.
    LONGRECT GetAligned(int stepX, int stepY) const;
    LONGRECT GetAlignedDenormalized(int stepX, int stepY) const;
    // Width and height.
    std::pair<int32_t, int32_t> GetSize() const;

    bool InRange() const;
    bool InRangeY(int32_t limit) const;
    static bool IsPointInRange(int32_t x, int32_t y);

    // Whether pos lies closer than dist units to a corner.
    bool IsPointNearCorner(const LONGPOSITION& pos, double dist) const;
    // First crossing of the segment a-b with the edges bottom, left, top, right; invalid when none.
    LONGPOSITION GetIntersectionLine(const LONGPOSITION& a, const LONGPOSITION& b) const;

    // Longitude arcs [a1, a2] running east from a1 to a2; an arc with a1 == a2 is a point.
    static bool PointOverlap(int32_t a1, int32_t a2, int32_t p);
    static bool ArcsOverlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2);
    static bool ArcIncludesAllOfOther(int32_t a1, int32_t a2, int32_t b1, int32_t b2);

    // The parts of b outside a: strips west and east of a at b's full height, then south and north of a over
    // their common longitudes, each only where it exists; just b when a is invalid or misses b. Either rectangle
    // may cross the 180th meridian.
    static void GetComplements(const LONGRECT& a, const LONGRECT& b, Root::CArray<LONGRECT, const LONGRECT&>& out);

    // The screen rectangle of b when a covers `screen`; one scale for both axes, screen y growing downward.
    static CRect GetScreenRect(const CRect& screen, const LONGRECT& a, const LONGRECT& b);

    static const LONGRECT World;
    static const LONGRECT Invalid;
};

inline constexpr LONGRECT LONGRECT::World{-18000000, 9000000, 18000000, -9000000};
inline constexpr LONGRECT LONGRECT::Invalid{1, -1, -1, 1};

// "[left=17.10000, top=49.50000, right=17.20000, bottom=49.40000]" in degrees, or "[invalid]"; the stream's
// format is left as it was.
std::ostream& operator<<(std::ostream& stream, const LONGRECT& rect);
}  // namespace Library
