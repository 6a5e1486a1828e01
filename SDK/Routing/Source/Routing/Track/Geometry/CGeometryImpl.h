#pragma once

#include "Routing/Source/Routing/Track/Geometry/GeometryViews.h"

namespace RouteCompute::Track
{
// The geometry of a route element. Points and running lengths are shared with copies and views and never changed
// in place: SetPoints makes new vectors, so a copy or a view handed out earlier goes on seeing the old points.
class CGeometryImpl : public Routing::IGeometry
{
public:
    CGeometryImpl();
    CGeometryImpl(const CGeometryImpl& other);
    CGeometryImpl& operator=(const CGeometryImpl& other);

    const Routing::IGeometryView& GetMatchingView(const Library::LONGPOSITION& position) const override;
    void SetPoints(std::vector<Library::LONGPOSITION>&& points) override;
    const std::vector<Library::LONGPOSITION>& Raw() const override;
    double Length() const override;
    const Library::LONGRECT& Boundary() const override { return m_boundary; }

    // The view of no points, wherever no other view fits.
    static const CInvalidGeometryImpl m_invalidGeometry;

private:
    void Share(SharedPoints points, SharedLengths lengths);

    CForwardGeometryImpl m_forward;
    CBackwardGeometryImpl m_backward;
    SharedPoints m_pPoints;
    SharedLengths m_pLengths;
    Library::LONGRECT m_boundary = Library::LONGRECT::Invalid;
};
}  // namespace RouteCompute::Track
