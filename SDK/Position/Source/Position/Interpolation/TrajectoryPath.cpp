/*
 * Builds, joins, cuts and measures a polyline whose vertices carry the length of the segment
 * ending at them. Edits update the lengths next to the changed place, because distance lookups add
 * up the stored lengths instead of measuring again. Near-zero segments are left out on insertion,
 * which keeps them out of the division in the distance lookup. Trimming builds on both: it looks
 * up a point, drops the vertices behind it and puts the point in front.
 */
#include "Position/Source/Position/Interpolation/TrajectoryPath.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <utility>

namespace Position
{
namespace
{
// Above 1 the bound is |d| times epsilon, which stays below |d|, so only values up to about
// 2.2e-16 pass as zero.
bool IsZeroLength(double d)
{
    return std::fabs(d) <= std::max(std::fabs(d), 1.0) * DBL_EPSILON;
}

// Compares positions only; length and tunnel flag may differ between two paths sharing a vertex.
bool Coincide(const TrajectoryVertex& a, const TrajectoryVertex& b)
{
    return a.m_pos == b.m_pos;
}

// Signed, so that Merge can count down past 0 and indices can be compared with -1.
int32_t Count(const std::vector<TrajectoryVertex>& vertices)
{
    return static_cast<int32_t>(vertices.size());
}
}  // namespace

double TrajectoryLine::CalcLength(const TrajectoryVertex& a, const TrajectoryVertex& b)
{
    return Library::Geometry::HaversineDistance(a.m_pos, b.m_pos);
}

double TrajectoryPath::AddVertex(TrajectoryVertex vertex)
{
    if (m_vertices.empty())
    {
        vertex.m_dLength = 0.0;
        m_vertices.push_back(vertex);
        return 0.0;
    }
    const double length = TrajectoryLine::CalcLength(m_vertices.back(), vertex);
    if (IsZeroLength(length))
        return 0.0;
    vertex.m_dLength = length;
    m_vertices.push_back(vertex);
    return length;
}

double TrajectoryPath::InsertVertex(int32_t index, TrajectoryVertex vertex)
{
    if (index >= Count(m_vertices))
        return AddVertex(vertex);
    // A negative index counts as the front.
    const auto at = m_vertices.begin() + std::max(index, 0);
    if (at == m_vertices.begin())
    {
        const double following = TrajectoryLine::CalcLength(vertex, *at);
        if (IsZeroLength(following))
            return 0.0;
        // The lengths are written before the insertion, which invalidates the iterator.
        at->m_dLength = following;
        m_vertices.insert(at, vertex);
        return vertex.m_dLength;
    }
    // Inside the path: both segments around the new vertex keep their lengths right.
    const double preceding = TrajectoryLine::CalcLength(*std::prev(at), vertex);
    const double following = TrajectoryLine::CalcLength(vertex, *at);
    if (IsZeroLength(preceding) || IsZeroLength(following))
        return 0.0;
    vertex.m_dLength = preceding;
    at->m_dLength = following;
    m_vertices.insert(at, vertex);
    return preceding;
}

double TrajectoryPath::CalcLength() const
{
    return m_vertices.empty() ? 0.0 : CalcLength(Count(m_vertices) - 1);
}

double TrajectoryPath::CalcLength(int32_t i) const
{
    double length = 0.0;
    for (int32_t k = 1; k <= i && k < Count(m_vertices); ++k)
        length += m_vertices[static_cast<size_t>(k)].m_dLength;
    return length;
}

int TrajectoryPath::Merge(TrajectoryPath&& newer)
{
    std::vector<TrajectoryVertex>& b = newer.m_vertices;
    if (!b.empty() && !m_vertices.empty())
    {
        // Searching from the end picks the last occurrence if the newer path passes this vertex
        // twice. Example: A B C joined with B C D finds C at 1 and appends D.
        for (int32_t j = Count(b) - 1; j >= 0; --j)
        {
            if (Coincide(b[static_cast<size_t>(j)], m_vertices.back()))
            {
                // The first appended vertex keeps its length: it was measured from a vertex at the
                // same position as the last one here.
                m_vertices.insert(m_vertices.end(), b.begin() + j + 1, b.end());
                return j;
            }
        }
        // This path's end is not on the newer one, so it is cut back to where the newer one
        // starts: A B C joined with B X Y becomes A B X Y and returns 1.
        for (int32_t i = 0; i < Count(m_vertices); ++i)
        {
            if (Coincide(m_vertices[static_cast<size_t>(i)], b.front()))
            {
                m_vertices.erase(m_vertices.begin() + i, m_vertices.end());
                m_vertices.insert(m_vertices.end(), b.begin(), b.end());
                TrajectoryVertex& joined = m_vertices[static_cast<size_t>(i)];
                // As the start of the newer path this vertex had no predecessor; now it closes a
                // segment and needs a real length.
                joined.m_dLength =
                    i > 0 ? TrajectoryLine::CalcLength(m_vertices[static_cast<size_t>(i - 1)], joined) : 0.0;
                return i;
            }
        }
    }
    // Also reached when either path is empty, so an empty newer path empties this one.
    m_vertices = std::move(b);
    return -1;
}

void TrajectoryPath::TrimAtDistance(double d)
{
    const DistanceProjection projection = CalcProjectionByDistance(d);
    if (projection.m_nIndex < 0)
        return;
    m_vertices.erase(m_vertices.begin(), m_vertices.begin() + projection.m_nIndex);
    // Needed when the cut falls on this vertex: InsertVertex then leaves the point out, and this
    // one stays first.
    m_vertices.front().m_dLength = 0.0;
    InsertVertex(0, projection.m_vertex);
}

TrajectoryPath::DistanceProjection TrajectoryPath::CalcProjectionByDistance(double d) const
{
    const DistanceProjection none{{Library::DOUBLEPOSITION::Invalid, -1.0, false}, -1};
    const int32_t n = Count(m_vertices);
    if (d < 0.0 || n < 2)
        return none;
    double remaining = d;
    int32_t i = 1;
    // With segments of 10 and 20 m, distance 10 stops at index 1 and distance 15 at index 2 with 5
    // m left, a ratio of 0.25.
    while (i < n && remaining > m_vertices[static_cast<size_t>(i)].m_dLength)
    {
        remaining -= m_vertices[static_cast<size_t>(i)].m_dLength;
        ++i;
    }
    if (i == n)
        return none;
    if (IsZeroLength(remaining))
        return {m_vertices.front(), i};
    const TrajectoryVertex& from = m_vertices[static_cast<size_t>(i - 1)];
    const TrajectoryVertex& to = m_vertices[static_cast<size_t>(i)];
    const double ratio = remaining / to.m_dLength;
    const Library::DOUBLEPOSITION point(from.m_pos.lX + ratio * (to.m_pos.lX - from.m_pos.lX),
                                        from.m_pos.lY + ratio * (to.m_pos.lY - from.m_pos.lY));
    return {{point, 0.0, from.m_bTunnel}, i};
}

TrajectoryPath::PositionProjection
TrajectoryPath::CalcProjectionByPosition(const Library::DOUBLEPOSITION& position) const
{
    if (m_vertices.size() < 2)
        return {0.0, 0.0, 0, Library::DOUBLEPOSITION::Null};
    PositionProjection best{-1.0, DBL_MAX, -1, Library::DOUBLEPOSITION::Invalid};
    double start = 0.0;
    for (size_t k = 0; k + 1 < m_vertices.size(); ++k)
    {
        const Library::Geometry::LineProjection foot =
            Library::Geometry::LineProject(m_vertices[k].m_pos, m_vertices[k + 1].m_pos, position);
        // A foot beyond the segment's ends does not count, and vertices are no candidates
        // themselves, so a position outside a bend may match neither adjoining segment.
        if (foot.t >= 0.0 && foot.t <= 1.0 && foot.distance < best.m_dDistanceToPath)
        {
            best = {start + Library::Geometry::HaversineDistance(foot.point, m_vertices[k].m_pos), foot.distance,
                    static_cast<int32_t>(k + 1), foot.point};
        }
        start += m_vertices[k + 1].m_dLength;
    }
    return best;
}
}  // namespace Position
