/*
 * Holds the points of one path and derives from them what a ribbon builder needs: neighbours
 * beyond both ends, a bounding rectangle with its centre, texture coordinates and laid-out points.
 * Options and any known neighbours are set first, then PrepareInput fills in the rest, and IsValid
 * tells whether the result can be built. The rectangle and centre are computed on demand and then
 * kept, which works because the points do not change after construction. Flat-map layout is
 * measured from that centre, so it must have been computed before GetGeometryPoint is called.
 */
#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

namespace
{
// Coordinates of a position in wrapping 32-bit arithmetic, as the extrapolation forms them.
int32_t Wrapped(int64_t value)
{
    // Keeps the low 32 bits: 2147483653, which is 2^31 + 5, becomes -2147483643.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// The point beyond end, as far past it as before lies before it.
CPathPoint Extrapolated(const CPathPoint& end, const CPathPoint& before)
{
    // Doubling in 64 bits cannot overflow; only the final result wraps. With end at 10 and before
    // at 7 the new coordinate is 13. The distance is mirrored too, so ahead of a path starting 0,
    // 30 the previous point lies at -30.
    return {Library::LONGPOSITION(Wrapped(2 * int64_t(end.position.lX) - before.position.lX),
                                  Wrapped(2 * int64_t(end.position.lY) - before.position.lY)),
            end.distance + (end.distance - before.distance)};
}
}  // namespace

CPathGeometryInput::CPathGeometryInput(const std::vector<Library::LONGPOSITION>& positions)
{
    m_Points.reserve(positions.size());
    double distance = 0.0;
    // Distances add up leg by leg: legs of 30 m and 50 m give 0, 30 and 80.
    for (size_t i = 0; i < positions.size(); ++i)
    {
        if (i > 0)
            distance += Library::Geometry::HaversineDistance(positions[i - 1], positions[i]);
        m_Points.push_back({positions[i], distance});
    }
}

// The points keep the distances they had in the source, so a piece may start at 400 m rather than
// 0; GetLength and the flat-map GetTextureV subtract the first point's distance for that reason.
// Neighbours already set in the source are not replaced by PrepareInput, so a piece cut from the
// middle needs its own through SetPrevPoint and SetNextPoint.
CPathGeometryInput::CPathGeometryInput(const CPathGeometryInput& source, int first, int last)
    : m_Points(source.m_Points.begin() + first, source.m_Points.begin() + last), m_PrevPoint(source.m_PrevPoint),
      m_NextPoint(source.m_NextPoint), m_fWidth(source.m_fWidth), m_fTexScale(source.m_fTexScale),
      m_fShift(source.m_fShift), m_fAddHeight(source.m_fAddHeight), m_bRoundBegin(source.m_bRoundBegin),
      m_bRoundEnd(source.m_bRoundEnd), m_bOnGlobe(source.m_bOnGlobe),
      m_bPerpendicularCorners(source.m_bPerpendicularCorners), m_bContinuousTexCoords(source.m_bContinuousTexCoords)
{
    assert(0 <= first && first <= last && last <= source.GetSize());
}

const CPathPoint& CPathGeometryInput::GetPoint(int index) const
{
    // The two neighbours answer to the indices just outside the range, so a loop from -1 to
    // GetSize() inclusive visits them together with the points.
    if (index == -1)
        return m_PrevPoint;
    if (index == GetSize())
        return m_NextPoint;
    assert(0 <= index && index < GetSize());
    return m_Points[static_cast<size_t>(index)];
}

double CPathGeometryInput::GetLength() const
{
    return m_Points.empty() ? 0.0 : m_Points.back().distance - m_Points.front().distance;
}

const Library::LONGRECT& CPathGeometryInput::GetRect()
{
    EnsureRect();
    return m_Rect;
}

void CPathGeometryInput::CalculateRect()
{
    EnsureRect();
}

const Library::LONGPOSITION& CPathGeometryInput::GetHover()
{
    EnsureRect();
    return m_Hover;
}

bool CPathGeometryInput::IsVisible(const Library::LONGRECT& area)
{
    if (!area.IsValid())
        return false;
    EnsureRect();
    return area.Intersects(m_Rect);
}

void CPathGeometryInput::PrepareInput()
{
    // Neighbours that are already set are kept, so a second call changes nothing. Without points
    // both stay as they are.
    if (!m_Points.empty())
    {
        const CPathPoint& first = m_Points.front();
        const CPathPoint& last = m_Points.back();
        if (!m_PrevPoint.IsSet())
        {
            // A single point gives no direction to extend, so its neighbours are placed one map
            // unit to either side in x, at the same distance. This one takes the lower x.
            m_PrevPoint =
                m_Points.size() > 1
                    ? Extrapolated(first, m_Points[1])
                    : CPathPoint{Library::LONGPOSITION(Wrapped(int64_t{first.position.lX} - 1), first.position.lY),
                                 first.distance};
        }
        if (!m_NextPoint.IsSet())
        {
            m_NextPoint =
                m_Points.size() > 1
                    ? Extrapolated(last, m_Points[m_Points.size() - 2])
                    : CPathPoint{Library::LONGPOSITION(Wrapped(int64_t{last.position.lX} + 1), last.position.lY),
                                 last.distance};
        }
    }
    EnsureRect();
}

void CPathGeometryInput::EnsureRect()
{
    // Later calls return here, which makes it cheap for every accessor to call this first.
    if (m_Rect.IsValid() && m_Hover.IsValid())
        return;
    for (const CPathPoint& point : m_Points)
        m_Rect.Grow(point.position.lX, point.position.lY);
    // Without points nothing has grown the rectangle, so there is no centre to take and the hover
    // is left alone.
    if (!m_Rect.IsValid())
        return;
    m_Hover = m_Rect.GetCenter();
}

bool CPathGeometryInput::IsValid() const
{
    const bool optionsFinite =
        std::isfinite(m_fWidth) && std::isfinite(m_fTexScale) && std::isfinite(m_fShift) && std::isfinite(m_fAddHeight);
    // Width and texture scale are both divisors in GetTexScaleMultiplicator, hence neither may be
    // 0. Only consecutive equal points are refused, as they give no direction between them; a
    // closed path that returns to its first point passes.
    if (m_Points.size() < 2 || !m_PrevPoint.IsSet() || !m_NextPoint.IsSet() || !optionsFinite || !(m_fWidth > 0.0f) ||
        m_fTexScale == 0.0f)
        return false;
    // Positions off the earth would overflow the offsets from the hover.
    return std::all_of(m_Points.begin(), m_Points.end(),
                       [](const CPathPoint& point) { return point.position.IsValidGeo(); }) &&
           std::adjacent_find(m_Points.begin(), m_Points.end()) == m_Points.end();
}

float CPathGeometryInput::GetTexScaleMultiplicator() const
{
    // Continuous coordinates use the exact quotient: scale 1 and width 12 give 1/12 per metre.
    if (m_bContinuousTexCoords)
        return m_fTexScale / m_fWidth;
    // The texture repeats at the next power of two of the width in texture lengths; a ratio below 1, negative or
    // not a number takes 1, and a huge one stops at 2^62 rather than running past the largest power.
    const float ratio = m_fWidth / m_fTexScale;
    constexpr float kLargestRatio = 0x1p62f;
    // The fraction is dropped before rounding up to a power of two. Width 12 and scale 1 give 12,
    // then 16, and a result of 1/17; a ratio of 8.9 becomes 8, stays 8 and gives 1/9.
    const uint64_t k = ratio >= 1.0f ? static_cast<uint64_t>(std::min(ratio, kLargestRatio)) : 1;
    const uint64_t power = std::bit_ceil(k);
    return 1.0f / (static_cast<float>(power) + 1.0f);
}

float CPathGeometryInput::GetTextureV(int index, float multiplier) const
{
    // On the globe, pieces given the same reference distance continue each other's texture,
    // whereas on the flat map each piece starts at 0. With the first point at 100 m, a point at
    // 250 m and a multiplier of 0.1 give 15. Unlike GetPoint, the index must name a real point,
    // not a neighbour.
    const float base =
        m_bOnGlobe ? static_cast<float>(m_nReferenceDistance) : static_cast<float>(m_Points.front().distance);
    return (static_cast<float>(m_Points[static_cast<size_t>(index)].distance) - base) * multiplier;
}

Library::Point2 CPathGeometryInput::GetGeometryPoint(int index, float xScale) const
{
    // Neighbours are accepted here, as the lookup goes through GetPoint. xScale has no effect on
    // the globe.
    const Library::LONGPOSITION& p = GetPoint(index).position;
    if (m_bOnGlobe)
        return Library::Point2(static_cast<float>(p.lX), static_cast<float>(-p.lY));
    // The short way from the hover, so that a path across the 180th meridian stays in one piece.
    const Library::LONGPOSITION offset = m_Hover.DifferenceTo(p);
    // With the hover at (1000, 2000) and xScale 0.5, the point (1100, 2050) is laid out at (50,
    // -50).
    return Library::Point2(static_cast<float>(offset.lX) * xScale, static_cast<float>(-offset.lY));
}

int CPathGeometryInput::InsertNewPoint(std::vector<CPathPoint>& points, units::length::meter_t distance)
{
    if (points.empty())
        return -1;
    const double d = distance.value();
    // The binary search needs the points in ascending order of distance; it finds the first one at
    // or beyond d.
    const auto found = std::lower_bound(points.begin(), points.end(), d,
                                        [](const CPathPoint& point, double value) { return point.distance < value; });
    if (found == points.end())
        return static_cast<int>(points.size()) - 1;
    const int index = static_cast<int>(found - points.begin());
    // Nothing is inserted within 1 m of an existing point, which avoids tiny segments. Index 0
    // also ends here, because there is no earlier point to interpolate from.
    if (found->distance - d <= 1.0 || index == 0)
        return index;
    const CPathPoint& prev = *(found - 1);
    if (d - prev.distance <= 1.0)
        return index - 1;
    const CPathPoint& next = *found;
    // Both gaps exceed 1 m at this point, so the divisor cannot be 0. Between points at 100 m and
    // 200 m, a distance of 125 gives t = 0.25 and s = 0.75; x values of 40 and 80 then give 30 +
    // 20 = 50.
    const float t = static_cast<float>(d - prev.distance) / static_cast<float>(next.distance - prev.distance);
    const float s = 1.0f - t;
    const CPathPoint inserted{Library::LONGPOSITION(static_cast<int32_t>(t * static_cast<float>(next.position.lX)) +
                                                        static_cast<int32_t>(s * static_cast<float>(prev.position.lX)),
                                                    static_cast<int32_t>(t * static_cast<float>(next.position.lY)) +
                                                        static_cast<int32_t>(s * static_cast<float>(prev.position.lY))),
                              static_cast<double>(t) * next.distance + static_cast<double>(s) * prev.distance};
    // The new point has to be complete by now, since prev and next refer into the vector and
    // inserting invalidates them. It takes over the index of the point found, and that point and
    // the ones after it move up by one.
    points.insert(found, inserted);
    return index;
}
