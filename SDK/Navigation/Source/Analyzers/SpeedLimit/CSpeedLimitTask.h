#pragma once

#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"

#include "MapReader/Source/MapReader/MapObjects/RoadConditions.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Speed.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Navigation
{
// The speed limit along a trajectory: the limit of the road at its cursor (its conditional limits apart), whether
// that road is urban, the first different limit ahead within the look-ahead of the settings (200 m where the road
// examined is urban, else 1000 m by default) and the sign style and units of the country map. Every step reads the
// map asynchronously; the trajectory's cursor is moved, so a lookup needs a trajectory of its own. Nothing is kept
// between lookups.
//
//   const SpeedLimitMaps maps{reader, manager, pool};
//   CSpeedLimitTask::CreateTask(maps, trajectory, speed).Then("Show", show, dispatcher);
class CSpeedLimitTask
{
public:
    // Where a lookup reads, and the pool its steps run on.
    struct SpeedLimitMaps
    {
        MapReader::ISDKMapReader& reader;
        MapReader::IMapManager& maps;
        Library::IExecutor& pool;
    };

    struct ElementSpeedRestriction
    {
        Library::SpeedT<double> m_speed{0.0};  // 0: none
        bool m_bInCity = false;
        std::vector<MapReader::ConditionSpeed> m_conditions;
    };

    // The empty result has speed kNoLimit: no different limit within the range.
    struct NextSpeedLimitResult
    {
        Library::SpeedT<double> m_speed{kNoLimit};
        double m_distance = 0.0;  // m from the vehicle to the road where the limit starts
        Library::LONGPOSITION m_position;
    };

    static constexpr double kNoLimit = -1.0 / 3.6;  // m/s

    using Info = std::shared_ptr<CSpeedLimitInfo>;

    static Library::CFuture<Info> CreateTask(const SpeedLimitMaps& maps,
                                             std::shared_ptr<Position::ITrajectory> trajectory,
                                             Library::SpeedT<double> speed);
    // The speed is the vehicle's, copied into the record.
    static Library::CFuture<Info> UpdateSpeedLimit(const SpeedLimitMaps& maps,
                                                   std::shared_ptr<Position::ITrajectory> trajectory,
                                                   Library::SpeedT<double> speed);
    // Of the road at the cursor, at time (engine seconds since 2001); {0, false, none} without a road.
    static Library::CFuture<ElementSpeedRestriction>
    GetElementSpeedRestriction(const SpeedLimitMaps& maps, std::shared_ptr<Position::ITrajectory> trajectory,
                               uint32_t time);
    // From the road after the cursor on; startDistance is the trajectory's distance at the vehicle.
    static Library::CFuture<NextSpeedLimitResult> GetNextSpeedLimit(const SpeedLimitMaps& maps,
                                                                    std::shared_ptr<Position::ITrajectory> trajectory,
                                                                    Library::SpeedT<double> currentLimit,
                                                                    double startDistance);

    // A raw limit of a road's attribute as m/s: miles per hour on a map in miles (units 1), else km/h.
    static Library::SpeedT<double> RawToSpeed(uint32_t raw, uint32_t mapUnits);
    // The limit that holds: the last plain time-domain entry's over the road's own; every other entry apart.
    static ElementSpeedRestriction Restriction(Library::SpeedT<double> roadSpeed, bool inCity,
                                               const std::vector<MapReader::ConditionSpeed>& inTime);
};
}  // namespace Navigation
