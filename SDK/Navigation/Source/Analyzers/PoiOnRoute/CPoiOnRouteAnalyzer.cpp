/*
 * Keeps a list of reachable places ahead of the vehicle and extends it square by square.
 * PrepareParams stores the trajectory, location, vehicle and categories that AnalyzerTask then
 * works from, so it has to run first. AnalyzerTask requests squares, and AnalyzeNextRectIn,
 * CandidatesOf and Merge hand one square at a time from reading to reachability and back, each as
 * a continuation on the dispatcher, which lets them share the squares and places without a lock.
 * Reset drops that shared state, and a run under way notices by the null m_linearSearch and ends
 * before its next square.
 */
#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiOnRouteAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Analyzers/GeometrySearch/CLinearSearch.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/PoiTileReads.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Geo/Geometry.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <utility>

namespace Navigation
{
namespace
{
// Half sides of the walk's squares, 1e-5 degree: the smaller one counts.
constexpr uint32_t kSquareSizeA = 1500;
constexpr uint32_t kSquareSizeB = 251;

const CWarningSettings& Settings()
{
    return Root::CSingleton<CWarningSettings>::ref();
}

// Example: a left side at 17900000 and a right side at -17900000 average to 0, and the added
// 18000000 moves the centre to the 180th meridian.
Library::LONGPOSITION CentreOf(const Library::LONGRECT& rect)
{
    // Across the 180th meridian the left side lies east of the right one.
    const int32_t x = (rect.lLeft + rect.lRight) / 2 + (rect.lLeft > rect.lRight ? 18000000 : 0);
    return Library::LONGPOSITION(x, (rect.lTop + rect.lBottom) / 2);
}

}  // namespace

CPoiOnRouteAnalyzer::CPoiOnRouteAnalyzer(CWarnAnalyzerManager* manager, unsigned int timeBudget)
    : CBaseAnalyzer(manager, EPace::AfterAFixEachPeriod, AfterTheFix::kPoisOnRoute), m_timeBudget(timeBudget)
{
    Services().maps.m_signals.MapsLoaded.connect(this, &CPoiOnRouteAnalyzer::MapsChanged);
    Services().maps.m_signals.MapsDidRelease.connect(this, &CPoiOnRouteAnalyzer::MapsChanged);
}

void CPoiOnRouteAnalyzer::MapsChanged(const MapReader::MapList&)
{
    // The map signals come from the map manager's threads; the analyzer's state is the dispatcher's.
    const std::weak_ptr<CPoiOnRouteAnalyzer> self = WeakSelf<CPoiOnRouteAnalyzer>();
    // The handler holds only a weak reference, so a queued reset neither keeps the analyzer alive
    // nor touches it once it is gone.
    Services().dispatcher.RunAsync(Library::CDispatchedHandler::Create("PoiOnRouteMapsChanged",
                                                                       [self]
                                                                       {
                                                                           if (const auto analyzer = self.lock())
                                                                               analyzer->Reset();
                                                                       }));
}

CAnalyzePoisTask::World CPoiOnRouteAnalyzer::World() const
{
    return {Services().reverseGeocoder, Services().mapReader, Manager().AnalyzersPool(), Services().commonPool};
}

void CPoiOnRouteAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    // Compared before m_trajectory is replaced below. A trajectory with the same id keeps the walk
    // and the places found on it.
    if (m_trajectory && m_trajectory->GetId() != trajectory->GetId())
        Reset();
    m_location = Services().position.GetLocation();
    m_trajectory = std::move(trajectory);
    m_vehicle = Services().position.GetCurrentVehicleType();
    // Read before the search begins: on a first run CLinearSearch gets this same object and moves
    // it along the road, after which its distance is no longer the vehicle's.
    m_currentDistance = m_trajectory->DistanceFromStart().value();
    ResetIfNeeded();
}

void CPoiOnRouteAnalyzer::ResetIfNeeded()
{
    // The settings are read on every run, so a changed choice of categories takes effect with the
    // next one and drops the places kept under the old choice.
    std::set<MapReader::EPoiType> categories = Settings().PorGetPoiCategories();
    const bool changed = categories != m_categories;
    if (changed)
        m_categories = std::move(categories);
    if (changed || m_vehicle == Routing::Pedestrian)
        Reset();
}

void CPoiOnRouteAnalyzer::Reset()
{
    m_searchTrajectory.reset();
    m_pendingRects.clear();
    m_pois.clear();
    m_lastPois.clear();
    m_linearSearch.reset();
}

void CPoiOnRouteAnalyzer::AnalyzerTask()
{
    // This leaves before Started(), so there is no run to end and the publication is not final.
    // With an invalid location the places already kept are still published if the filtered list
    // differs from m_lastPois.
    if (m_vehicle == Routing::Pedestrian || !m_trajectory || !m_location.m_raw.IsValid())
    {
        Notify(false);
        return;
    }
    const std::shared_ptr<CPoiOnRouteAnalyzer> self = SharedSelf<CPoiOnRouteAnalyzer>();
    Started();
    // With the same id the walk goes on over the trajectory object it was started with, though
    // m_trajectory is a newer one. Reset has to come before the assignments, since it clears both
    // m_searchTrajectory and m_linearSearch.
    if (!m_searchTrajectory || m_searchTrajectory->GetId() != m_trajectory->GetId())
    {
        Reset();
        m_searchTrajectory = m_trajectory;
        m_linearSearch = std::make_shared<CLinearSearch>();
        m_linearSearch->SetTrajectory(m_trajectory);
        m_linearSearch->SetShape(kSquareSizeA, kSquareSizeB, m_trajectory->CurrentPosition().l(), true);
    }
    CPreparePoiRectTask::CreateTask(m_linearSearch, m_location.m_raw, m_searchTrajectory, Services().commonPool)
        .Then(
            "PoiOnRouteSquares",
            [self](Library::CFuture<CPreparePoiRectTask::Rects> made)
            {
                CPreparePoiRectTask::Rects rects = made.GetValue();
                // Squares left from the last run stay in front, so they are looked into before
                // those further along.
                self->m_pendingRects.insert(self->m_pendingRects.end(), rects.begin(), rects.end());
                self->UpdateDistanceAndRemoveOldPois();
                self->AnalyzeNextRectIn(self->m_pendingRects);
            },
            Services().dispatcher)
        .OnFailure(
            "PoiOnRouteSquaresFailed",
            [self](std::exception_ptr)
            {
                // The run ends here with a final publication of the emptied list, whereas Failed
                // ends it without publishing.
                self->Reset();
                self->Notify(true);
            },
            Services().dispatcher);
}

std::vector<std::shared_ptr<CPoiRect>>::iterator
CPoiOnRouteAnalyzer::GetRectEnd(std::vector<std::shared_ptr<CPoiRect>>& rects) const
{
    const Library::LONGPOSITION vehicle = m_location.m_raw.m_position.l();
    // The distance is in map units, not metres: a centre 3000 units east and 4000 north lies 5000
    // away, and is still inside a horizon of exactly 5000.
    const double horizon = static_cast<double>(Settings().m_maxPorDistance.load());
    return std::find_if(rects.begin(), rects.end(),
                        [&](const std::shared_ptr<CPoiRect>& rect)
                        { return Library::Geometry::EuclideanDistance(vehicle, CentreOf(rect->m_rect)) > horizon; });
}

void CPoiOnRouteAnalyzer::UpdateDistanceAndRemoveOldPois()
{
    // The set orders by total distance, which this leaves alone.
    for (const std::shared_ptr<CPoiQuickInfo>& candidate : m_pois)
        candidate->UpdateDistance(m_currentDistance);
}

void CPoiOnRouteAnalyzer::AnalyzeNextRectIn(std::vector<std::shared_ptr<CPoiRect>>& rects)
{
    // Only the first square is tested. If it lies too far off, the squares wait in m_pendingRects
    // for a later run, when the vehicle may be near enough.
    if (!m_linearSearch || rects.empty() || GetRectEnd(rects) == rects.begin())
    {
        Notify(true);
        return;
    }
    const std::shared_ptr<CPoiRect> rect = rects.front();
    rects.erase(rects.begin());
    const std::shared_ptr<CPoiOnRouteAnalyzer> self = SharedSelf<CPoiOnRouteAnalyzer>();
    ReadPoiTiles(Services().mapReader, rect->m_rect, Services().dispatcher)
        .Then(
            "PoiOnRouteCandidates",
            [self, rect](Library::CFuture<std::vector<PoiRead>> read) { self->CandidatesOf(rect, read.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "PoiOnRouteTilesFailed", [self](std::exception_ptr) { self->Failed(); }, Services().dispatcher);
}

void CPoiOnRouteAnalyzer::CandidatesOf(const std::shared_ptr<CPoiRect>& rect, std::vector<PoiRead> tiles)
{
    CAnalyzePoisTask::Candidates candidates;
    for (PoiRead& tile : tiles)
    {
        // A failed tile read throws here and ends the run through Failed; a null enumerator just
        // counts as a tile without POIs.
        Root::Enumerator<MapReader::IPoi::Ptr> pois = tile.GetValue();
        while (const MapReader::IPoi::Ptr poi = pois ? pois->GetNext() : nullptr)
        {
            const Library::LONGPOSITION& at = poi->GetPosition();
            // Tiles can reach beyond the square and were read for every category, so both tests
            // are made here.
            if (!rect->m_rect.IsPointInside(at.lX, at.lY) || !m_categories.contains(poi->GetCategory()))
                continue;
            candidates.push_back(std::make_shared<CPoiQuickInfo>(at, poi->GetCategory(), poi->GetGroup(),
                                                                 poi->GetMapIso(), poi->GetId()));
        }
    }
    if (candidates.empty() || !m_linearSearch)
    {
        AnalyzeNextRectIn(m_pendingRects);
        return;
    }
    const std::shared_ptr<CPoiOnRouteAnalyzer> self = SharedSelf<CPoiOnRouteAnalyzer>();
    CAnalyzePoisTask::CreateTask(candidates, m_trajectory, m_currentDistance, World())
        .Then(
            "PoiOnRouteMerge",
            [self](Library::CFuture<CAnalyzePoisTask::Candidates> reachable) { self->Merge(reachable.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "PoiOnRouteReachabilityFailed", [self](std::exception_ptr) { self->Failed(); }, Services().dispatcher);
}

void CPoiOnRouteAnalyzer::Merge(const CAnalyzePoisTask::Candidates& reachable)
{
    // A place met again in an overlapping square has the same distance and id, and so is not kept twice.
    for (const std::shared_ptr<CPoiQuickInfo>& candidate : reachable)
        m_pois.insert(candidate);
    if (!reachable.empty())
        Notify(false);
    // The unsigned difference stays right when a 32-bit tick counter wraps: from 4294967000 to 200
    // it gives 496 ms, still inside a budget of 800. Reaching the budget exactly does not end the
    // run.
    const uint32_t elapsed = CLowTime::TimeGetTickApp() - RunStart();
    if (elapsed > m_timeBudget)
    {
        Notify(true);
        Finished();
        return;
    }
    AnalyzeNextRectIn(m_pendingRects);
}

void CPoiOnRouteAnalyzer::Failed()
{
    Reset();
    Finished();
}

void CPoiOnRouteAnalyzer::Notify(bool final)
{
    if (IsStopped())
        return Finished();
    const std::shared_ptr<CPoiOnRouteAnalyzer> self = SharedSelf<CPoiOnRouteAnalyzer>();
    Services().dispatcher.RunAsync(Library::CDispatchedHandler::Create(
        "PoiOnRoutePublish",
        [self, final]
        {
            // Asked again when the handler runs, because the analyzer may be stopped in between.
            if (self->IsStopped())
                return self->Finished();
            // Zero or less means no limit. Passed places do not use it up: with a limit of 2 and
            // the first two places passed, the third and fourth are listed.
            const int count = Settings().m_maxPorCount.load();
            std::vector<CPoiInfo> list;
            for (const std::shared_ptr<CPoiQuickInfo>& candidate : self->m_pois)
            {
                if (count > 0 && list.size() >= static_cast<size_t>(count))
                    break;
                // Passed the place where the way to it leaves the route.
                if (self->m_currentDistance >= candidate->GetSplitDistance())
                    continue;
                list.push_back({candidate->GetMapIso(), candidate->GetPoiId(), candidate->GetPosition(),
                                candidate->GetName(), candidate->GetBrandName(),
                                static_cast<uint32_t>(candidate->GetDistance()), candidate->GetCategory(),
                                candidate->GetGroup()});
            }
            // A final publication goes out even if nothing changed, as it also tells listeners
            // that the run is over.
            if (!final && list == self->m_lastPois)
                return;
            // Stored before the signal, so a listener that asks for the last value gets this same
            // list.
            self->m_lastPois = std::move(list);
            self->Signals().m_poisOnRouteChanged.emit(self->m_lastPois, final);
            if (final)
                self->Finished();
        }));
}

void CPoiOnRouteAnalyzer::NotifyWithLastValue(bool reset)
{
    if (reset)
        Signals().m_poisOnRouteChanged.emit(std::vector<CPoiInfo>(), true);
    else
        Signals().m_poisOnRouteChanged.emit(m_lastPois, !IsRunning());
}
}  // namespace Navigation
