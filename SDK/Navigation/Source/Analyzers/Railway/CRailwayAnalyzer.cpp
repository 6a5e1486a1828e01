/*
 * Finds the next railway crossing on the path ahead, publishes it and raises an audio warning.
 * PrepareParams takes the location, trajectory and vehicle type that AnalyzerTask works on, so it
 * has to run first. The task is a chain of futures: one walk along the trajectory gives the box to
 * search, the map is read for the brunnel tiles in that box, and a second walk compares the path's
 * points with the crossing points read. The outcome, empty or not, goes through Notify, which
 * publishes changes and triggers the sound.
 */
#include "Navigation/Source/Analyzers/Railway/CRailwayAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/Brunnel.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Navigation
{
namespace
{
constexpr double kSecondsAhead = 15.0;
constexpr double kLongestSearch = 1000.0;  // m

using BrunnelReads = std::vector<Library::CFuture<MapReader::IBrunnelTile::Enumerator>>;

// Every point of the railway-crossing brunnels read, in tile order.
std::vector<Library::LONGPOSITION> CrossingPoints(BrunnelReads& reads)
{
    std::vector<Library::LONGPOSITION> points;
    for (Library::CFuture<MapReader::IBrunnelTile::Enumerator>& read : reads)
    {
        const MapReader::IBrunnelTile::Enumerator brunnels = read.GetValue();
        // A tile without an enumerator is skipped; the other tiles still count.
        if (!brunnels)
            continue;
        for (MapReader::IBrunnel::Ptr brunnel = brunnels->GetNext(); brunnel; brunnel = brunnels->GetNext())
        {
            // A brunnel that turns up in several tiles adds its points more than once, which does
            // no harm because the list is only searched for a match.
            if (brunnel->IsRailwayCrossing())
                points.insert(points.end(), brunnel->GetPoints().begin(), brunnel->GetPoints().end());
        }
    }
    return points;
}
}  // namespace

double CRailwayAnalyzer::SearchDistance(Library::SpeedT<double> speed, int settingMetres)
{
    // A speed of zero, below zero or NaN fails this test and falls back to the setting. The cap
    // below holds for both cases, so a setting of 1500 gives 1000.
    const double metres = speed.value() > 0.0 ? speed.value() * 3.6 * kSecondsAhead : settingMetres;
    return std::min(metres, kLongestSearch);
}

Library::LONGRECT CRailwayAnalyzer::SearchArea(Position::ITrajectory& trajectory, double length)
{
    const Library::LONGPOSITION first = trajectory.CurrentPosition().l();
    // Starting from the position itself keeps the vehicle in the box even when length is 0 and the
    // loop never runs.
    Library::LONGRECT rect(first.lX, first.lY, first.lX, first.lY);
    const double start = trajectory.DistanceFromStart().value();
    // The distance is tested before a point is added: with a length of 200 and points 0, 150 and
    // 260 m ahead, the box covers the first two. NearestCrossing stops at the same bound, so both
    // walks cover the same points.
    while (trajectory.DistanceFromStart().value() - start < length)
    {
        const Library::LONGPOSITION here = trajectory.CurrentPosition().l();
        rect.Grow(here.lX, here.lY);
        if (!trajectory.NextPoint())
            break;
    }
    // A single point, or a path running exactly along one axis, leaves a box without width or
    // height. Top is the larger y, so the point (5, 5) becomes left 4, top 6, right 6, bottom 4.
    if (rect.lRight <= rect.lLeft || rect.lTop <= rect.lBottom)
        rect = Library::LONGRECT(rect.lLeft - 1, rect.lTop + 1, rect.lRight + 1, rect.lBottom - 1);
    return rect;
}

CRailwayInfo CRailwayAnalyzer::NearestCrossing(Position::ITrajectory& trajectory, double length,
                                               const std::vector<Library::LONGPOSITION>& crossings)
{
    // Distances count from the trajectory's start, not from the vehicle. A walk that begins at 500
    // m and meets a crossing at 620 m reports 120 m.
    const double start = trajectory.DistanceFromStart().value();
    const double end = start + length;
    for (;;)
    {
        const double at = trajectory.DistanceFromStart().value();
        if (at >= end)
            break;
        // A point without a road ends the search with the empty record, even if more points
        // follow.
        const Position::ITrajectory::Road road = trajectory.CurrentRoad();
        if (!road)
            break;
        // Level crossings are not looked for on controlled-access roads.
        if (road->GetAttribute().GetAttribute(MapReader::ControlledAccess) == 0)
        {
            const Library::LONGPOSITION here = trajectory.CurrentPosition().l();
            // Coordinates must be equal to the unit, so a crossing that falls between two points
            // of the path is not found. Each path point scans the whole list.
            if (std::find(crossings.begin(), crossings.end(), here) != crossings.end())
                return CRailwayInfo(here, at - start);
        }
        if (!trajectory.NextPoint())
            break;
    }
    return CRailwayInfo();
}

void CRailwayAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    m_location = Services().position.GetLocation().SnappedOrRaw();
    // Shared from here on, because the steps of a run hold the trajectory as well as this member.
    m_pTrajectory = std::move(trajectory);
    m_eVehicleType = Services().position.GetCurrentVehicleType();
}

void CRailwayAnalyzer::AnalyzerTask()
{
    // The empty record is still sent, so that a crossing published earlier does not stay up.
    if (!m_pTrajectory || m_eVehicleType == Routing::ERouteVehicle::Pedestrian || !m_location.IsValid())
    {
        Notify(CRailwayInfo());
        return;
    }
    const std::shared_ptr<CRailwayAnalyzer> self = SharedSelf<CRailwayAnalyzer>();
    Started();
    // The run keeps its own hold on trajectory and speed, so a later PrepareParams can replace the
    // members without changing what the steps work on.
    const std::shared_ptr<Position::ITrajectory> trajectory = m_pTrajectory;
    const Library::SpeedT<double> speed = m_location.m_speed;
    MapReader::ISDKMapReader& reader = Services().mapReader;
    // A step that fails skips the rest of the chain; the handler at its end then calls Finished in
    // place of Notify, so no crossing is reported for that run.
    Library::MakeReadyFuture()
        .Then(
            "RailwayArea",
            [trajectory, speed](Library::CFuture<Library::CVoid>)
            {
                const double length =
                    SearchDistance(speed, Root::CSingleton<CWarningSettings>::ref().m_warnNearRailDistance.load());
                // SearchArea moves what it is given. The clone leaves the shared trajectory at the
                // vehicle's position, where NearestCrossing has to start in the last step.
                const std::unique_ptr<Position::ITrajectory> clone = trajectory->Clone();
                // The length travels with the box, so the second walk uses the same value even if
                // the setting changes meanwhile.
                return std::make_pair(SearchArea(*clone, length), length);
            },
            Manager().AnalyzersPool())
        .Then(
            "RailwayBrunnels",
            [&reader](Library::CFuture<std::pair<Library::LONGRECT, double>> area)
            {
                const std::pair<Library::LONGRECT, double> searched = area.GetValue();
                const double length = searched.second;
                return reader.GetBrunnels(searched.first, MapReader::Lod::FromLegacyCountry(2))
                    .Then(
                        [length](Library::CFuture<Root::Enumerator<MapReader::IBrunnelTile::Ptr>> found)
                        {
                            BrunnelReads reads;
                            if (const Root::Enumerator<MapReader::IBrunnelTile::Ptr> tiles = found.GetValue())
                            {
                                for (MapReader::IBrunnelTile::Ptr tile = tiles->GetNext(); tile;
                                     tile = tiles->GetNext())
                                    reads.push_back(tile->GetData());
                            }
                            // The inner WhenAll waits for the reads of all tiles, the outer one
                            // carries the length along with them to the next step.
                            return Library::WhenAll(Library::WhenAll(reads.begin(), reads.end()), length);
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor())
        .Then(
            "RailwayCrossing",
            [self, trajectory](auto joined)
            {
                auto [reads, length] = joined.GetValue();
                BrunnelReads tiles = reads.GetValue();
                self->Notify(NearestCrossing(*trajectory, length.GetValue(), CrossingPoints(tiles)));
            },
            Library::InlineExecutor())
        .OnFailure(
            "RailwayFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CRailwayAnalyzer::Break()
{
    // The queued handler holds only a weak pointer: it does not keep the analyzer alive, and
    // publishes nothing once that is gone.
    const std::weak_ptr<CRailwayAnalyzer> weak = WeakSelf<CRailwayAnalyzer>();
    Services().dispatcher.RunAsync(Library::CDispatchedHandler::Create("RailwayBreak",
                                                                       [weak]
                                                                       {
                                                                           if (const auto self = weak.lock())
                                                                               self->Notify(CRailwayInfo());
                                                                       }));
}

void CRailwayAnalyzer::NotifyWithLastValue(bool reset)
{
    // Emits directly on the calling thread, with no comparison and no sound. A reset sends the
    // empty record but leaves m_lastInfo as it was.
    Signals().m_railwayChanged.emit(reset ? CRailwayInfo() : m_lastInfo);
}

void CRailwayAnalyzer::Notify(const CRailwayInfo& info)
{
    PublishChanged("RailwayChanged", info, m_lastInfo, Signals().m_railwayChanged,
                   [this](const CRailwayInfo& changed)
                   {
                       // An invalid position means that no crossing lies ahead, which is published
                       // but not sounded.
                       if (changed.m_position.IsValid())
                           PlayWarnSound(changed);
                   });
}

void CRailwayAnalyzer::PlayWarnSound(const CRailwayInfo& info)
{
    // The same crossing comes back run after run at a shrinking distance; this keeps it from
    // sounding each time.
    if (!m_warned.Warn(info.m_position, info.m_distance))
        return;
    // The handler runs later, when the referenced info may be gone, so it gets a copy. It asks
    // IsStopped itself because the analyzer can be stopped while the handler waits in the queue.
    const auto warning = std::make_shared<CRailwayInfo>(info);
    Services().dispatcher.RunAsync(Library::CDispatchedHandler::Create("RailwayWarning",
                                                                       [self = SharedSelf<CRailwayAnalyzer>(), warning]
                                                                       {
                                                                           if (!self->IsStopped())
                                                                               self->Signals().m_audioWarningReady.emit(
                                                                                   warning);
                                                                       }));
}
}  // namespace Navigation
