/*
 * Implements the views that read one shared pair of vectors, points and running lengths, forward
 * or backward. A view has only index arithmetic of its own, so changing direction costs no copy
 * and the lengths are stored once, from point 0 of the stored order.
 */
#include "Routing/Source/Routing/Track/Geometry/GeometryViews.h"

namespace RouteCompute::Track
{
namespace
{
// Keeps the length between two different indices off 0, even over repeated points.
constexpr double kDistinctIndices = 1e-10;
}  // namespace

bool CGeometryViewImpl::operator==(const Routing::IGeometryView& other) const
{
    // Checked first, so that no index below runs past the end of the shorter view.
    if (Size() != other.Size())
    {
        return false;
    }
    for (size_t i = 0; i < Size(); ++i)
    {
        if ((*this)[i] != other[i])
        {
            return false;
        }
    }
    return true;
}

void CSharedGeometryView::setPoints(SharedPoints points, SharedLengths lengths)
{
    m_pPoints = std::move(points);
    m_pLengths = std::move(lengths);
}

double CForwardGeometryImpl::LengthBetween(size_t from, size_t to) const
{
    return from == to ? 0.0 : (*m_pLengths)[to] - (*m_pLengths)[from] + kDistinctIndices;
}

const Library::LONGPOSITION& CBackwardGeometryImpl::operator[](size_t index) const
{
    return (*m_pPoints)[m_pPoints->size() - 1 - index];
}

double CBackwardGeometryImpl::LengthBetween(size_t from, size_t to) const
{
    // The indices are mirrored: with lengths 0, 30, 50, view index 0 to 1 is stored index 2 to 1,
    // 50 - 30 = 20.
    const size_t last = m_pLengths->size() - 1;
    return from == to ? 0.0 : (*m_pLengths)[last - from] - (*m_pLengths)[last - to] + kDistinctIndices;
}

const Library::LONGPOSITION& CInvalidGeometryImpl::operator[](size_t) const
{
    static const Library::LONGPOSITION invalid;
    return invalid;
}
}  // namespace RouteCompute::Track
