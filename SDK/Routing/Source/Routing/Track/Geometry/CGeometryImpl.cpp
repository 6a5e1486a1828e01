/*
 * Keeps the points of a piece of road with their running lengths and bounding rectangle, and
 * serves them in either direction through two views over the same vectors. SetPoints builds all
 * three from new points; Share then gives the two vectors to the geometry and both views together,
 * so that they always describe the same points.
 */
#include "Routing/Source/Routing/Track/Geometry/CGeometryImpl.h"

#include "Library/Source/Geo/Geometry.h"

namespace RouteCompute::Track
{
const CInvalidGeometryImpl CGeometryImpl::m_invalidGeometry;

CGeometryImpl::CGeometryImpl() = default;

CGeometryImpl::CGeometryImpl(const CGeometryImpl& other) : m_boundary(other.m_boundary)
{
    // The views are members of this object, so they are pointed at the shared vectors here; no
    // points are copied.
    Share(other.m_pPoints, other.m_pLengths);
}

CGeometryImpl& CGeometryImpl::operator=(const CGeometryImpl& other)
{
    m_boundary = other.m_boundary;
    Share(other.m_pPoints, other.m_pLengths);
    return *this;
}

const Routing::IGeometryView& CGeometryImpl::GetMatchingView(const Library::LONGPOSITION& position) const
{
    if (!m_pPoints || m_pPoints->size() < 2)
    {
        return m_invalidGeometry;
    }
    // The front is tested first, so a closed loop, whose first and last points are equal, is
    // viewed forward.
    if (m_pPoints->front() == position)
    {
        return m_forward;
    }
    if (m_pPoints->back() == position)
    {
        return m_backward;
    }
    return m_invalidGeometry;
}

void CGeometryImpl::SetPoints(std::vector<Library::LONGPOSITION>&& points)
{
    auto lengths = std::make_shared<std::vector<double>>();
    lengths->reserve(points.size());
    m_boundary = Library::LONGRECT::Invalid;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // Entry i is the distance from point 0: steps of 30 m and 20 m give 0, 30, 50.
        lengths->push_back(
            i == 0 ? 0.0 : lengths->back() + Library::Geometry::HaversineDistance(points[i - 1].d(), points[i].d()));
        m_boundary.Grow(points[i].lX, points[i].lY);
    }
    auto shared = std::make_shared<std::vector<Library::LONGPOSITION>>(std::move(points));
    points.clear();
    Share(std::move(shared), std::move(lengths));
}

const std::vector<Library::LONGPOSITION>& CGeometryImpl::Raw() const
{
    static const std::vector<Library::LONGPOSITION> none;
    return m_pPoints ? *m_pPoints : none;
}

double CGeometryImpl::Length() const
{
    return m_pLengths && !m_pLengths->empty() ? m_pLengths->back() : 0.0;
}

void CGeometryImpl::Share(SharedPoints points, SharedLengths lengths)
{
    m_pPoints = std::move(points);
    m_pLengths = std::move(lengths);
    m_forward.setPoints(m_pPoints, m_pLengths);
    m_backward.setPoints(m_pPoints, m_pLengths);
}
}  // namespace RouteCompute::Track
