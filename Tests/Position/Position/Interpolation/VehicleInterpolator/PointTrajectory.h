/*
 * Builds a trajectory out of plain points for tests that need no map. EastPoints makes the list,
 * PointTrajectory walks it with a cursor, and MarkedRoad supplies the road that tells a tunnel
 * point from a plain one. A reader takes CurrentPosition and CurrentRoad at the cursor, then calls
 * NextPoint until it returns false. The cursor moves forward only, and the remaining overrides
 * return fixed values that do not depend on the points.
 */
#pragma once

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Position/PathBrowse/Trajectory/TestRoads.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

#include <memory>
#include <utility>
#include <vector>

namespace InterpolatorTest
{
// A road of which only the tunnel attribute is read.
inline std::shared_ptr<TrajectoryTest::TestRoad> MarkedRoad(bool tunnel)
{
    auto road = TrajectoryTest::EastRoad(tunnel ? 2 : 1, 0, 0, 2);
    MapReader::CRoadFerryAttribute attribute;
    attribute.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    attribute.SetAttribute2(0, 0);
    if (tunnel)
        attribute.SetAttributeValue(MapReader::Brunnel, 1);
    road->SetAttribute(attribute);
    return road;
}

struct TrajectoryPoint
{
    double x;
    double y;
    bool tunnel = false;
};

// A trajectory that is a list of points, each on a plain or a tunnel road; the cursor starts at the first point.
// Only what the path ahead reads is answered.
class PointTrajectory final : public Position::ITrajectory
{
public:
    explicit PointTrajectory(std::vector<TrajectoryPoint> points) : m_points(std::move(points)) {}

    // The copy receives the points but not m_index, so its cursor stands at the first point again
    // wherever this one has got to.
    std::unique_ptr<ITrajectory> Clone() const override { return std::make_unique<PointTrajectory>(m_points); }
    Id GetId() const override { return Id(1); }
    bool IsPartOfTrajectory(const MapReader::CObjectId&) const override { return false; }
    std::vector<units::length::meter_t> DistanceFromStart(const MapReader::CObjectId&) const override { return {}; }
    units::length::meter_t DistanceFromStart() const override { return units::length::meter_t(0.0); }
    void SetPosition(units::length::meter_t) override {}
    Library::DOUBLEPOSITION CurrentPosition() const override
    {
        // Reads the point under the cursor without a range check, so the list must hold at least
        // one point before this or CurrentRoad is called.
        return Library::DOUBLEPOSITION(m_points[m_index].x, m_points[m_index].y);
    }
    Library::Heading CurrentHeading() override { return Library::Heading::Invalid; }
    std::vector<std::pair<units::length::meter_t, bool>> IsBackward(const MapReader::CObjectId&) const override
    {
        return {};
    }
    Road CurrentRoad() const override
    {
        // The two roads are built on first use and shared by all trajectories, so points of one
        // kind return the same road pointer.
        static const Road plain = MarkedRoad(false);
        static const Road tunnel = MarkedRoad(true);
        return m_points[m_index].tunnel ? tunnel : plain;
    }
    Road PrevRoad() override { return nullptr; }
    Road NextRoad() override { return nullptr; }
    bool PrevPoint() override { return false; }
    bool NextPoint() override
    {
        // Adding one to the index, rather than taking one from the size, keeps an empty list from
        // wrapping around. With four points three calls return true; the fourth returns false and
        // leaves the cursor on the last point.
        if (m_index + 1 >= m_points.size())
            return false;
        ++m_index;
        return true;
    }
    units::length::meter_t Length() override { return units::length::meter_t(0.0); }
    bool IsComplete() const override { return true; }
    std::vector<std::unique_ptr<IView>> GetGeometryView(const MapReader::CObjectId&) override { return {}; }
    std::vector<Library::LONGPOSITION> GetCurrentRoadGeometry() override { return {}; }

private:
    std::vector<TrajectoryPoint> m_points;
    size_t m_index = 0;
};

// Points every step units east along the equator from x = 0 (one unit is 1.11226 m there).
inline std::vector<TrajectoryPoint> EastPoints(int count, double step, bool tunnel = false)
{
    // Each x is i * step rather than a running sum, so it matches an expected value computed the
    // same way bit for bit. A count of 0 gives an empty list.
    std::vector<TrajectoryPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({i * step, 0.0, tunnel});
    return points;
}
}  // namespace InterpolatorTest
