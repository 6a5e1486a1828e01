#pragma once

#include "Support/Traces/TrajectoryStub.h"

#include <set>

// A trajectory that is only a set of roads: enough for whoever asks which roads lie on it.
namespace MorvaTest::Traces
{
class RoadSetTrajectory : public TrajectoryStub
{
public:
    explicit RoadSetTrajectory(std::set<MapReader::CObjectId> roads) : m_roads(std::move(roads)) {}

    std::unique_ptr<ITrajectory> Clone() const override { return std::make_unique<RoadSetTrajectory>(m_roads); }
    bool IsPartOfTrajectory(const MapReader::CObjectId& roadId) const override { return m_roads.count(roadId) != 0; }

private:
    std::set<MapReader::CObjectId> m_roads;
};
}  // namespace MorvaTest::Traces
