#pragma once

#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"

#include <memory>
#include <vector>

namespace RouteCompute::Track
{
using SharedPoints = std::shared_ptr<const std::vector<Library::LONGPOSITION>>;
using SharedLengths = std::shared_ptr<const std::vector<double>>;  // metres from point 0 to point i

// The comparison every view shares.
class CGeometryViewImpl : public Routing::IGeometryView
{
public:
    bool operator==(const Routing::IGeometryView& other) const override;
    bool operator!=(const Routing::IGeometryView& other) const override { return !(*this == other); }
};

// A view over the points of a geometry, which it shares.
class CSharedGeometryView : public CGeometryViewImpl
{
public:
    void setPoints(SharedPoints points, SharedLengths lengths);
    size_t Size() const override { return m_pPoints ? m_pPoints->size() : 0; }

protected:
    SharedPoints m_pPoints;
    SharedLengths m_pLengths;
};

// The points in stored order.
class CForwardGeometryImpl : public CSharedGeometryView
{
public:
    const Library::LONGPOSITION& operator[](size_t index) const override { return (*m_pPoints)[index]; }
    double LengthBetween(size_t from, size_t to) const override;
};

// The points in reverse order: reversing an element is index arithmetic, not a copy.
class CBackwardGeometryImpl : public CSharedGeometryView
{
public:
    const Library::LONGPOSITION& operator[](size_t index) const override;
    double LengthBetween(size_t from, size_t to) const override;
};

// No points: every index gives the invalid position.
class CInvalidGeometryImpl : public CGeometryViewImpl
{
public:
    const Library::LONGPOSITION& operator[](size_t index) const override;
    size_t Size() const override { return 0; }
    double LengthBetween(size_t, size_t) const override { return 0.0; }
};
}  // namespace RouteCompute::Track
