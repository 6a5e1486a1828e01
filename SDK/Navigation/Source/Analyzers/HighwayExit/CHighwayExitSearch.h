#pragma once

#include "Navigation/Source/Analyzers/Results/CHighwayExitInfo.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <memory>
#include <optional>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IRoadSimple;
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Navigation
{
// One walk of the trajectory ahead for motorway exits: the signs of every controlled-access road from the
// vehicle's own on, read unless the road carried an exit of the list found last, whose entry then only moves. An
// exit lies where its road ends and the ramp leaves it, so it is listed until the vehicle has passed there, and not
// when that end lies past the trajectory's end. The walk
// ends at the trajectory's end, past 500 km once something was found, or after more than 10 exits. It moves the
// trajectory's position and blocks on the map reader.
//
//   CHighwayExitSearch::CreateTask(last, trajectory, reader, pool).Then("Publish", ..., dispatcher);
class CHighwayExitSearch
{
public:
    using Exits = std::vector<CHighwayExitInfo>;

    static constexpr double kFarMetres = 500000.0;
    static constexpr size_t kEnoughExits = 10;

    // The exits ahead, found on pool; a failed map read fails it.
    static Library::CFuture<Exits> CreateTask(const Exits& last, std::shared_ptr<Position::ITrajectory> trajectory,
                                              MapReader::ISDKMapReader& reader, Library::IExecutor& pool);

    CHighwayExitSearch(std::shared_ptr<Position::ITrajectory> trajectory, MapReader::ISDKMapReader& reader);

    // The list found last; an empty one keeps the one there was.
    void UpdateLastValue(const Exits& last);
    void Update();
    const Exits& Current() const { return m_exits; }

private:
    // The exit the road's signs name, its place still to be set; none without an exit name or number.
    std::optional<CHighwayExitInfo> ParseRoadSigns(const std::shared_ptr<MapReader::IRoadSimple>& road);

    Exits m_lastExits;
    Exits m_exits;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    double m_dStartDistance;  // metres from the trajectory start to the vehicle
    MapReader::ISDKMapReader& m_reader;
};
}  // namespace Navigation
