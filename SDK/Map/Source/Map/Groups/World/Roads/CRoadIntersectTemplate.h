#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Map
{
template <class TPosition> class CRoadIntersectTemplate;

// Cuts a polyline into its parts inside a rectangle (boundaries inclusive), one part a call, adding the points where
// it crosses the border. The polyline belongs to the caller and must outlive the clipper.
//
//   Map::CRoadIntersectTemplate<Library::LONGPOSITION> clipper(tileRect, road);
//   std::vector<Library::LONGPOSITION> part;
//   Map::CRoadIntersectTemplate<Library::LONGPOSITION>::Artificial flags;
//   while (clipper.NextPart(part, &flags)) { ... }
template <> class CRoadIntersectTemplate<Library::LONGPOSITION>
{
public:
    using Position = Library::LONGPOSITION;
    // Bit 0: the part starts at a point added on the border; bit 1: it ends at one.
    using Artificial = uint32_t;
    static constexpr Artificial kStartsOnBorder = 1;
    static constexpr Artificial kEndsOnBorder = 2;

    CRoadIntersectTemplate(const Library::LONGRECT& rect, const std::vector<Position>& points)
        : m_rect(rect), m_points(&points)
    {
    }

    // The next part of at least two points; false once the polyline is used up (and on every later call).
    bool NextPart(std::vector<Position>& part, Artificial* flags);
    // The polyline's point that ends the segment on which the last part begins (the part's first point itself when
    // that is one of the polyline's points).
    size_t GetPartStart() const { return m_nPartStart; }

    // Where the segment from the inside point towards other meets the border; invalid when other lies inside.
    Position _Clip(const Position& inside, Position other) const;
    // Where the segment from a (outside) to b (outside) enters and leaves the rectangle; false when b is inside or
    // the segment misses it.
    bool _Through(const Position& a, const Position& b, Position& entry, Position& exit) const;

private:
    bool Inside(const Position& p) const { return m_rect.IsPointInside(p.lX, p.lY); }

    Library::LONGRECT m_rect;
    const std::vector<Position>* m_points;
    size_t m_nPosition = 0;
    size_t m_nPartStart = 0;
};
}  // namespace Map
