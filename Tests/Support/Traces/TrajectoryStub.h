/*
 * Answers a trajectory's questions with fixed values and keeps no state of its own. A position set
 * is dropped, so the current position and heading stay Invalid, the roads null and the lengths
 * zero whatever was called before. A fake derives from it and overrides just the answers its test
 * depends on.
 */
#pragma once

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

// A trajectory that answers every question as an empty, complete one does, for fakes that override what they play.
namespace MorvaTest::Traces
{
// Clone is left to the derived class, since that class knows what state a copy needs;
// RoadSetTrajectory passes on its roads.
class TrajectoryStub : public Position::ITrajectory
{
public:
    // The same for every instance, so ids do not tell two fakes apart unless they override this.
    Id GetId() const override { return Id(1); }
    bool IsPartOfTrajectory(const MapReader::CObjectId&) const override { return false; }
    std::vector<units::length::meter_t> DistanceFromStart(const MapReader::CObjectId&) const override { return {}; }
    units::length::meter_t DistanceFromStart() const override { return units::length::meter_t(0.0); }
    void SetPosition(units::length::meter_t) override {}
    Library::DOUBLEPOSITION CurrentPosition() const override { return Library::DOUBLEPOSITION::Invalid; }
    Library::Heading CurrentHeading() override { return Library::Heading::Invalid; }
    std::vector<std::pair<units::length::meter_t, bool>> IsBackward(const MapReader::CObjectId&) const override
    {
        return {};
    }
    Road CurrentRoad() const override { return nullptr; }
    Road PrevRoad() override { return nullptr; }
    Road NextRoad() override { return nullptr; }
    // A caller stepping until a move fails stops at once, in either direction.
    bool PrevPoint() override { return false; }
    bool NextPoint() override { return false; }
    units::length::meter_t Length() override { return units::length::meter_t(0.0); }
    bool IsComplete() const override { return true; }
    std::vector<std::unique_ptr<IView>> GetGeometryView(const MapReader::CObjectId&) override { return {}; }
    std::vector<Library::LONGPOSITION> GetCurrentRoadGeometry() override { return {}; }
};
}  // namespace MorvaTest::Traces
