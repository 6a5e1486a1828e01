#pragma once

#include "Support/Traces/TrajectoryStub.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace NavigationTest
{
// A trajectory that is only a polyline, without roads: its points in order, its distances great-circle metres. The
// cursor starts at the first point; SetPosition goes to the point at or before the distance.
class PolylineTrajectory final : public MorvaTest::Traces::TrajectoryStub
{
public:
    explicit PolylineTrajectory(std::vector<Library::LONGPOSITION> points) : m_points(std::move(points))
    {
        double along = 0.0;
        for (size_t i = 0; i < m_points.size(); ++i)
        {
            if (i > 0)
                along += Library::Geometry::HaversineDistance(m_points[i - 1], m_points[i]);
            m_along.push_back(along);
        }
    }

    using TrajectoryStub::DistanceFromStart;

    std::unique_ptr<ITrajectory> Clone() const override { return std::make_unique<PolylineTrajectory>(*this); }
    units::length::meter_t DistanceFromStart() const override { return units::length::meter_t(m_along[m_at]); }
    void SetPosition(units::length::meter_t distance) override
    {
        const auto after = std::upper_bound(m_along.begin(), m_along.end(), distance.value());
        m_at = after == m_along.begin() ? 0 : static_cast<size_t>(after - m_along.begin()) - 1;
    }
    Library::DOUBLEPOSITION CurrentPosition() const override { return m_points[m_at].d(); }
    bool PrevPoint() override { return m_at > 0 ? (--m_at, true) : false; }
    bool NextPoint() override { return m_at + 1 < m_points.size() ? (++m_at, true) : false; }
    units::length::meter_t Length() override { return units::length::meter_t(m_along.back()); }

private:
    std::vector<Library::LONGPOSITION> m_points;
    std::vector<double> m_along;
    size_t m_at = 0;
};
}  // namespace NavigationTest
