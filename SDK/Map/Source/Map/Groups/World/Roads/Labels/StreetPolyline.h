#pragma once

#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <vector>

namespace Map
{
// One joined street line that a name is drawn along: its points just above the road, the length from its start to
// the end of each segment (metres, on the sphere) and the segments that each carry one instance of the name.
// Shared, never changed after it is made, by its record and every view that shows it.
//
//   const Map::StreetPolyline line(points, {0.5f});   // one name, on the segment holding the middle
class StreetPolyline
{
public:
    // Points are raised by this much above the surface, so that the name lies over the road's ribbon.
    static constexpr float kHeight = 0.75f;

    StreetPolyline(const std::vector<Library::LONGPOSITION>& points, const std::vector<float>& fractions);

    // A name instance on the segment holding that fraction of the length: none past as many instances as points,
    // none at the very end, one per segment.
    void AddPosition(float fraction);

    const std::vector<CSurfacePosition>& GetGeometry() const { return m_points; }
    // One per segment.
    const std::vector<double>& GetCumulativeLengths() const { return m_cumulativeLengths; }
    double GetLength() const { return m_length; }
    const Library::LONGRECT& GetRect() const { return m_rect; }
    const std::vector<uint64_t>& GetNameInstanceIndices() const { return m_nameInstances; }

private:
    std::vector<CSurfacePosition> m_points;
    std::vector<double> m_cumulativeLengths;
    double m_length = 0;
    Library::LONGRECT m_rect;
    std::vector<uint64_t> m_nameInstances;
};
}  // namespace Map
