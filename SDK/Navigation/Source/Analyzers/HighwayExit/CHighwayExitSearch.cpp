#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitSearch.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/SignPost.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"

#include <algorithm>
#include <utility>

namespace Navigation
{
Library::CFuture<CHighwayExitSearch::Exits>
CHighwayExitSearch::CreateTask(const Exits& last, std::shared_ptr<Position::ITrajectory> trajectory,
                               MapReader::ISDKMapReader& reader, Library::IExecutor& pool)
{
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
    // The road under the vehicle is never looked at: its exit is behind or being taken.
    while (m_pTrajectory->NextRoad())
    {
        const std::shared_ptr<MapReader::IRoadSimple> road = m_pTrajectory->CurrentRoad();
        if (road && road->GetAttribute().GetAttribute(MapReader::ControlledAccess) != 0)
            ParseRoadSigns(road);
        const double walked = m_pTrajectory->DistanceFromStart().value() - start;
        if ((walked > kFarMetres && !m_exits.empty()) || m_exits.size() > kEnoughExits)
            break;
    }
}

void CHighwayExitSearch::ParseRoadSigns(const std::shared_ptr<MapReader::IRoadSimple>& road)
{
    const double distance = m_pTrajectory->DistanceFromStart().value() - m_dStartDistance;
    const auto known = std::find_if(m_lastExits.begin(), m_lastExits.end(),
                                    [&](const CHighwayExitInfo& exit) { return exit.m_roadId == road->GetId(); });
    if (known != m_lastExits.end())
    {
        known->m_dDistance = distance;
        m_exits.push_back(*known);
        return;
    }
    const std::shared_ptr<MapReader::IRoadExtended> extended = m_reader.GetExtendedRoad(road).GetValue();
    if (!extended)
        return;
    const std::unique_ptr<Root::IEnumerator<MapReader::ISignPost::Ptr>> signs = extended->GetSigns().GetValue();
    if (!signs)
        return;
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
    if (exit.m_strExitName.IsEmpty() && exit.m_strExitNumber.IsEmpty())
        return;
    exit.m_position = m_pTrajectory->CurrentPosition().l();
    exit.m_dDistance = distance;
    exit.m_roadId = road->GetId();
    m_exits.push_back(std::move(exit));
}
}  // namespace Navigation
