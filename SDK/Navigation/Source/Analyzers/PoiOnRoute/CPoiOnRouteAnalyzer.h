#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/CAnalyzePoisTask.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiCandidates.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/PoiTileReads.h"
#include "Navigation/Source/Analyzers/Results/CPoiInfo.h"

#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <set>
#include <vector>

namespace Navigation
{
class CLinearSearch;

// The places of the watched categories (rest areas and petrol stations unless the warning settings say otherwise)
// that can be reached from the route ahead, nearest first. While the trajectory keeps its id the analyzer goes on
// from run to run: its walk covers the road ahead with squares, each run looks into squares until its time budget
// is spent or the next square lies beyond the horizon, and the reachable places found are kept. Each run publishes
// its list at its end (final), and in between whenever the list changed. Everything runs on the dispatcher but
// the squares, the reachability walks and the name reads.
class CPoiOnRouteAnalyzer : public CBaseAnalyzer
{
public:
    // A run spends at most timeBudget milliseconds on squares before it ends.
    explicit CPoiOnRouteAnalyzer(CWarnAnalyzerManager* manager, unsigned int timeBudget = 800);

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // Forgets the walk, the squares and every place found.
    void Reset();
    // After a change of the watched categories, and on every run of a walker.
    void ResetIfNeeded();
    void MapsChanged(const MapReader::MapList& maps);
    // The first square whose centre lies beyond the horizon around the vehicle.
    std::vector<std::shared_ptr<CPoiRect>>::iterator GetRectEnd(std::vector<std::shared_ptr<CPoiRect>>& rects) const;
    // The metres still to drive to every place kept. Nothing is removed: a place passed is left out when the list is
    // published.
    void UpdateDistanceAndRemoveOldPois();
    // One square: its POIs, their reachability, the merge; then the next square or the end of the run.
    void AnalyzeNextRectIn(std::vector<std::shared_ptr<CPoiRect>>& rects);
    void CandidatesOf(const std::shared_ptr<CPoiRect>& rect, std::vector<PoiRead> tiles);
    void Merge(const CAnalyzePoisTask::Candidates& reachable);
    // Publication a dispatcher turn later; a final one ends the run.
    void Notify(bool final);
    // The run failed: everything is forgotten and nothing is published.
    void Failed();
    CAnalyzePoisTask::World World() const;

    double m_currentDistance = 0.0;  // metres from the start of m_trajectory to the vehicle
    std::shared_ptr<Position::ITrajectory> m_trajectory;
    std::shared_ptr<Position::ITrajectory> m_searchTrajectory;  // the walk's; set exactly when m_linearSearch is
    std::vector<CPoiInfo> m_lastPois;
    Position::CLocationBundle m_location;
    std::vector<std::shared_ptr<CPoiRect>> m_pendingRects;
    std::shared_ptr<CLinearSearch> m_linearSearch;
    Routing::ERouteVehicle m_vehicle = static_cast<Routing::ERouteVehicle>(0);
    PoiSet m_pois;
    std::set<MapReader::EPoiType> m_categories;
    unsigned int m_timeBudget;
};
}  // namespace Navigation
