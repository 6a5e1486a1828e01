/*
 * Walks a trajectory road by road and turns the signs of controlled-access roads into a list of
 * exits with their distances. CreateTask runs the whole sequence on a pool: construct, hand over
 * the last list, Update, return Current. ParseRoadSigns supplies the names and the road id, while
 * Update fills in the place once the cursor has moved to the road's end. The trajectory is shared
 * and its cursor is moved, so a second Update would go on from where the first one stopped.
 */
#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitSearch.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/SignPost.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Navigation
{
Library::CFuture<CHighwayExitSearch::Exits>
CHighwayExitSearch::CreateTask(const Exits& last, std::shared_ptr<Position::ITrajectory> trajectory,
                               MapReader::ISDKMapReader& reader, Library::IExecutor& pool)
{
    // The list is copied and the trajectory shared, but the reader is held by reference and must
    // outlive the task.
    return Library::Async("HighwayExits", pool,
                          [last, trajectory = std::move(trajectory), &reader]
                          {
                              CHighwayExitSearch search(trajectory, reader);
                              search.UpdateLastValue(last);
                              search.Update();
                              return search.Current();
                          });
}

CHighwayExitSearch::CHighwayExitSearch(std::shared_ptr<Position::ITrajectory> trajectory,
                                       MapReader::ISDKMapReader& reader)
    : m_pTrajectory(std::move(trajectory)), m_dStartDistance(m_pTrajectory->DistanceFromStart().value()),
      m_reader(reader)
{
}

void CHighwayExitSearch::UpdateLastValue(const Exits& last)
{
    if (!last.empty())
        m_lastExits = last;
}

void CHighwayExitSearch::Update()
{
    m_exits.clear();
    const double start = m_pTrajectory->DistanceFromStart().value();
    // From the vehicle's own road on: a road's signs announce the exit where the road ends and the ramp leaves it,
    // so that exit is ahead until the vehicle has passed the road's end.
    for (bool more = true; more;)
    {
        const std::shared_ptr<MapReader::IRoadSimple> road = m_pTrajectory->CurrentRoad();
        std::optional<CHighwayExitInfo> exit;
        if (road && road->GetAttribute().GetAttribute(MapReader::ControlledAccess) != 0)
            exit = ParseRoadSigns(road);
        // The signs are read before this step because NextRoad moves the cursor off the road they
        // belong to.
        more = m_pTrajectory->NextRoad() != nullptr;
        // The cursor is now where the road ends; a road that ends past the trajectory's end has its exit off it.
        if (exit && more)
        {
            exit->m_position = m_pTrajectory->CurrentPosition().l();
            // Counted from the vehicle, not from the trajectory's start: with the vehicle at 1200
            // m and the road ending at 1850 m the exit is 650 m ahead.
            exit->m_dDistance = m_pTrajectory->DistanceFromStart().value() - m_dStartDistance;
            m_exits.push_back(std::move(*exit));
        }
        const double walked = m_pTrajectory->DistanceFromStart().value() - start;
        // Distance alone does not stop a walk that has found nothing. The count does so at the
        // eleventh exit, since ten is not yet more than kEnoughExits.
        if ((walked > kFarMetres && !m_exits.empty()) || m_exits.size() > kEnoughExits)
            break;
    }
}

std::optional<CHighwayExitInfo> CHighwayExitSearch::ParseRoadSigns(const std::shared_ptr<MapReader::IRoadSimple>& road)
{
    // A match by road id saves the map read. The entry returned still has its old position and
    // distance, which Update overwrites before listing it.
    const auto known = std::find_if(m_lastExits.begin(), m_lastExits.end(),
                                    [&](const CHighwayExitInfo& exit) { return exit.m_roadId == road->GetId(); });
    if (known != m_lastExits.end())
        return *known;
    const std::shared_ptr<MapReader::IRoadExtended> extended = m_reader.GetExtendedRoad(road).GetValue();
    if (!extended)
        return std::nullopt;
    const std::unique_ptr<Root::IEnumerator<MapReader::ISignPost::Ptr>> signs = extended->GetSigns().GetValue();
    if (!signs)
        return std::nullopt;
    CHighwayExitInfo exit;
    signs->Reset();
    while (const MapReader::ISignPost::Ptr sign = signs->GetNext())
    {
        // The last exit-name and exit-number lines win.
        for (const MapReader::ISignLine::Ptr& line : sign->GetLanes())
        {
            if (line->IsExitName())
                exit.m_strExitName = line->GetName();
            if (line->IsExitNumber())
                exit.m_strExitNumber = line->GetName();
        }
    }
    // A road without either text leaves no entry behind, so its signs are read again on the next
    // run.
    if (exit.m_strExitName.IsEmpty() && exit.m_strExitNumber.IsEmpty())
        return std::nullopt;
    exit.m_roadId = road->GetId();
    return exit;
}
}  // namespace Navigation
