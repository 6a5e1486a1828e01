/*
 * Turns a street's points into raised surface points, running segment lengths and a bounding
 * rectangle, then maps each name fraction to a segment index.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/StreetPolyline.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>

namespace Map
{
StreetPolyline::StreetPolyline(const std::vector<Library::LONGPOSITION>& points, const std::vector<float>& fractions)
{
    for (const Library::LONGPOSITION& point : points)
        m_points.emplace_back(point, kHeight);
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        m_length += Library::Geometry::HaversineDistance(points[i], points[i + 1]);
        m_cumulativeLengths.push_back(m_length);
        m_rect.Grow(points[i].lX, points[i].lY);
    }
    if (!points.empty())
        m_rect.Grow(points.back().lX, points.back().lY);
    // Runs last, since AddPosition scales by the final m_length and searches the finished
    // cumulative lengths.
    for (const float fraction : fractions)
        AddPosition(fraction);
}

void StreetPolyline::AddPosition(float fraction)
{
    if (m_nameInstances.size() >= m_points.size())
        return;
    const double along = std::clamp(double(fraction) * m_length, 0.0, m_length);
    // Finds the first segment ending strictly beyond the distance: with ends {10, 30}, fraction
    // 0.5 gives 15 and segment 1, while fraction 1 gives 30 and finds none.
    const auto segment = std::upper_bound(m_cumulativeLengths.begin(), m_cumulativeLengths.end(), along);
    if (segment == m_cumulativeLengths.end())
        return;
    const auto index = uint64_t(segment - m_cumulativeLengths.begin());
    if (std::find(m_nameInstances.begin(), m_nameInstances.end(), index) == m_nameInstances.end())
        m_nameInstances.push_back(index);
}
}  // namespace Map
