/*
 * Builds a speed limit record by a chain of asynchronous map reads along a trajectory.
 * UpdateSpeedLimit first reads the restriction of the road at the cursor, then lets
 * GetNextSpeedLimit move the cursor road by road until the limit changes, the range is used up or
 * the roads end, and last adds the country's signs and units. The steps share one record and one
 * trajectory and are safe from each other only because each starts after the one before has
 * finished. Limits are held in m/s throughout.
 */
#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitTask.h"

#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Library/Source/Async/WhenAll.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"

#include <stdexcept>
#include <tuple>
#include <utility>

namespace Navigation
{
namespace
{
using Trajectory = std::shared_ptr<Position::ITrajectory>;
using Restriction = CSpeedLimitTask::ElementSpeedRestriction;
using NextLimit = CSpeedLimitTask::NextSpeedLimitResult;

constexpr double kKmhDivisor = 3.6;
constexpr double kMphDivisor = 2.236936292054402;

// Units of the road's country map: 1 for miles; km/h while that map is not loaded.
uint32_t MapUnits(const MapReader::IMapManager& maps, const Library::CIso& country)
{
    const std::shared_ptr<const MapReader::IMap> map = maps.GetMap(country);
    return map ? map->GetSpeedUnits() : 0;
}

// Exact, with a NaN on either side different.
bool Differs(double a, double b)
{
    // Exact comparison suits these values: equal raw limits in the same units convert to identical
    // doubles, and kNoLimit is passed on as the constant itself.
    return !(a == b);
}
}  // namespace

// Any units value other than 1 is read as km/h. A raw 50 becomes about 13.89 m/s, a raw 30 in
// miles about 13.41 m/s.
Library::SpeedT<double> CSpeedLimitTask::RawToSpeed(uint32_t raw, uint32_t mapUnits)
{
    return Library::SpeedT<double>(raw / (mapUnits == 1 ? kMphDivisor : kKmhDivisor));
}

Restriction CSpeedLimitTask::Restriction(Library::SpeedT<double> roadSpeed, bool inCity,
                                         const std::vector<MapReader::ConditionSpeed>& inTime)
{
    ElementSpeedRestriction result{roadSpeed, inCity, {}};
    for (const MapReader::ConditionSpeed& condition : inTime)
    {
        // Time-domain entries replace the speed in list order. A road limit of 50 with the entries
        // time-domain 30, another condition 40 and time-domain 20 gives a speed of 20, with the 40
        // kept in m_conditions.
        if (condition.m_eCondition == MapReader::ConditionSpeed::TimeDomain)
            result.m_speed = condition.m_speed;
        else
            result.m_conditions.push_back(condition);
    }
    return result;
}

Library::CFuture<CSpeedLimitTask::Info> CSpeedLimitTask::CreateTask(const SpeedLimitMaps& maps, Trajectory trajectory,
                                                                    Library::SpeedT<double> speed)
{
    return UpdateSpeedLimit(maps, std::move(trajectory), speed);
}

Library::CFuture<CSpeedLimitTask::Info>
CSpeedLimitTask::UpdateSpeedLimit(const SpeedLimitMaps& maps, Trajectory trajectory, Library::SpeedT<double> speed)
{
    // Shared by both continuations below, which fill it one after the other; it is handed out only
    // when the last one returns.
    auto info = std::make_shared<CSpeedLimitInfo>();
    return GetElementSpeedRestriction(maps, trajectory, CLowTime::TimeGetCurrentTime())
        .Then(
            "SpeedLimitAhead",
            [maps, trajectory, info](Library::CFuture<ElementSpeedRestriction> element)
            {
                ElementSpeedRestriction restriction = element.GetValue();
                info->m_currentLimit = restriction.m_speed;
                info->m_conditionalSpeeds = std::move(restriction.m_conditions);
                info->m_bInCity = restriction.m_bInCity;
                // Must be read before GetNextSpeedLimit moves the cursor, because the distances
                // ahead are measured from here.
                const double start = trajectory->DistanceFromStart().value();
                return GetNextSpeedLimit(maps, trajectory, info->m_currentLimit, start);
            },
            maps.pool)
        .Then(
            "SpeedLimitRecord",
            [maps, trajectory, info, speed](Library::CFuture<NextSpeedLimitResult> ahead)
            {
                const NextSpeedLimitResult next = ahead.GetValue();
                // Without a different limit ahead, the next-limit fields keep their defaults. A
                // next speed of 0, meaning that the limit ends, does pass when the current one is
                // not 0.
                if (Differs(next.m_speed.value(), kNoLimit) &&
                    Differs(next.m_speed.value(), info->m_currentLimit.value()))
                {
                    info->m_nextLimit = next.m_speed;
                    info->m_nextLimitDistance = next.m_distance;
                    info->m_nextLimitPosition = next.m_position;
                }
                // The road where the look-ahead stopped: its country map gives the signs and the units.
                if (const Position::ITrajectory::Road road = trajectory->CurrentRoad();
                    road && !road->GetIso().IsEmpty())
                {
                    // While the country's map is not loaded, signage and units also keep their
                    // defaults.
                    if (const std::shared_ptr<const MapReader::IMap> map = maps.maps.GetMap(road->GetIso()))
                    {
                        info->m_eCountrySignage =
                            map->IsAmerica() ? CSpeedLimitInfo::America : CSpeedLimitInfo::RestOfWorld;
                        info->m_eSpeedUnits = map->GetSpeedUnits() != 0 ? CSpeedLimitInfo::Mph : CSpeedLimitInfo::Kmh;
                    }
                }
                info->m_vehicleSpeed = speed;
                return info;
            },
            maps.pool);
}

Library::CFuture<Restriction> CSpeedLimitTask::GetElementSpeedRestriction(const SpeedLimitMaps& maps,
                                                                          Trajectory trajectory, uint32_t time)
{
    const Position::ITrajectory::Road road = trajectory->CurrentRoad();
    // No road is an ordinary answer, not a failure: the restriction is empty and the chain goes
    // on.
    if (!road)
        return Library::MakeReadyFuture(ElementSpeedRestriction());
    const MapReader::CRoadFerryAttribute& attributes = road->GetAttribute();
    // The attribute, the urban flag and the country are read now, while the cursor is on this
    // road, and carried by value to the last step.
    const uint32_t raw = attributes.GetAttribute(MapReader::SpeedRestriction);
    const bool inCity = attributes.GetAttribute(MapReader::Urban) != 0;
    const Library::CIso country = road->GetIso();
    // The continuations keep references to the reader, the map manager and the pool, so all three
    // must outlive the lookup.
    MapReader::ISDKMapReader& reader = maps.reader;
    return reader.GetRoads(road->GetArea(), road->GetLod(), road->GetElementType())
        .Then(
            "SpeedLimitZone",
            [&reader, road](Library::CFuture<MapReader::ISDKMapReader::RoadTiles> tiles)
            {
                // The road's own daylight saving flag and time zone are the fallback; the first
                // tile found, if there is one, overrides both.
                bool useDst = road->UseDST();
                double timeZone = road->GetTimeZone();
                if (const MapReader::ISDKMapReader::RoadTiles found = tiles.GetValue())
                {
                    if (const std::shared_ptr<MapReader::IRoadTile> tile = found->GetNext())
                    {
                        useDst = tile->UseDST();
                        timeZone = tile->GetTimeZone();
                    }
                }
                // Joins the pending side data with the two plain values, so the next step receives
                // all three together. Each arrives wrapped as a future, hence the separate
                // GetValue calls there.
                return Library::WhenAll(reader.GetExtendedRoad(road), useDst, timeZone);
            },
            Library::InlineExecutor())
        .Then(
            "SpeedLimitInTime",
            [time](auto joined)
            {
                auto [extended, useDst, timeZone] = joined.GetValue();
                const std::shared_ptr<MapReader::IRoadExtended> full = extended.GetValue();
                // A map released meanwhile reads no side data: the lookup fails like any other failed read.
                if (!full)
                    throw std::runtime_error("speed limit: the road's side data could not be read");
                return full->GetSpeedRestrictionInTime(time, useDst.GetValue(), timeZone.GetValue());
            },
            maps.pool)
        .Then(
            "SpeedLimitOfRoad",
            [&mapManager = maps.maps, raw, inCity,
             country](Library::CFuture<std::vector<MapReader::ConditionSpeed>> inTime)
            { return Restriction(RawToSpeed(raw, MapUnits(mapManager, country)), inCity, inTime.GetValue()); },
            maps.pool);
}

// Examines one road per call and calls itself from the continuation for the next one. With a
// current limit of 50 and roads of 50 at 100 m and 30 at 400 m, the first call goes on and the
// second returns 30 at 400 m.
Library::CFuture<NextLimit> CSpeedLimitTask::GetNextSpeedLimit(const SpeedLimitMaps& maps, Trajectory trajectory,
                                                               Library::SpeedT<double> currentLimit,
                                                               double startDistance)
{
    // Moves the cursor as well as testing it, so each call makes progress and the recursion ends
    // with the trajectory at the latest.
    if (!trajectory->NextRoad())
        return Library::MakeReadyFuture(NextSpeedLimitResult());
    const Position::ITrajectory::Road road = trajectory->CurrentRoad();
    const CWarningSettings& settings = Root::CSingleton<CWarningSettings>::ref();
    // The road just reached chooses the range, not the vehicle's. At 780 m a rural road is still
    // examined with a range of 1000 m, while an urban one with 200 m ends the search.
    const bool inCity = road->GetAttribute().GetAttribute(MapReader::Urban) != 0;
    const double range = inCity ? settings.m_speedLimitDistanceInCity.load() : settings.m_speedLimitDistance.load();
    const double distance = trajectory->DistanceFromStart().value() - startDistance;
    // A road that starts exactly at the range is already outside it.
    if (distance >= range)
        return Library::MakeReadyFuture(NextSpeedLimitResult());
    return GetElementSpeedRestriction(maps, trajectory, CLowTime::TimeGetCurrentTime())
        .Then(
            "SpeedLimitNextRoad",
            [maps, trajectory, currentLimit, startDistance, distance](Library::CFuture<ElementSpeedRestriction> element)
            {
                const ElementSpeedRestriction restriction = element.GetValue();
                // The cursor has not moved since this road's lookup began, so its position still
                // belongs to the distance captured above.
                if (Differs(restriction.m_speed.value(), currentLimit.value()))
                    return Library::MakeReadyFuture(
                        NextSpeedLimitResult{restriction.m_speed, distance, trajectory->CurrentPosition().l()});
                return GetNextSpeedLimit(maps, trajectory, currentLimit, startDistance);
            },
            maps.pool);
}
}  // namespace Navigation
