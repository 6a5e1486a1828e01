/*
 * Stands in for a reverse geocoder result, so that a test can choose road, point, snap index and
 * distance without a search. The values are returned as given and are not checked against each
 * other, so the snap index has to suit the position on the road's geometry.
 */
#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <memory>

namespace PositionTest
{
// A road candidate the test places itself: a point on a real road (or on none) at a snap index, with its distance
// from the queried position.
class TestCandidate final : public Search::IReverseSearchResult
{
public:
    TestCandidate(MapReader::IRoadExtended::Ptr road, const Library::LONGPOSITION& position, int32_t snapIndex,
                  double distance = 0.0)
        : m_road(std::move(road)), m_position(position), m_nSnapIndex(snapIndex), m_distance(distance)
    {
    }

    static Handle Make(MapReader::IRoadExtended::Ptr road, const Library::LONGPOSITION& position, int32_t snapIndex,
                       double distance = 0.0)
    {
        return std::make_shared<TestCandidate>(std::move(road), position, snapIndex, distance);
    }

    double GetDistance() const override { return m_distance; }
    Library::LONGPOSITION GetPosition() const override { return m_position; }
    // No separate queried point is kept; both getters give the point on the road.
    Library::LONGPOSITION GetReferencedPosition() const override { return m_position; }
    std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const override { return m_road; }
    int32_t GetGeometrySnapIndex() const override { return m_nSnapIndex; }
    Library::CFuture<Search::IReverseSearchDetail::Ptr> GetDescription() override
    {
        // Ready at once and holding a null pointer, so a caller must not dereference the detail.
        return Library::MakeReadyFuture(Search::IReverseSearchDetail::Ptr());
    }
    // Moves the point and its index only: the road and the distance keep their values from
    // construction, and the second position is ignored.
    void UpdateData(const Library::LONGPOSITION& position, const Library::LONGPOSITION&, int snapIndex) override
    {
        m_position = position;
        m_nSnapIndex = snapIndex;
    }

private:
    MapReader::IRoadExtended::Ptr m_road;
    Library::LONGPOSITION m_position;
    int32_t m_nSnapIndex;
    double m_distance;
};
}  // namespace PositionTest
