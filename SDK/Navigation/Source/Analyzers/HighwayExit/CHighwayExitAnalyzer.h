#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CHighwayExitInfo.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <vector>

namespace Navigation
{
// The motorway exits ahead on the trajectory, in trajectory order, for every vehicle but a walker, with or without
// a route: each run walks the trajectory on the analyzers' pool (CHighwayExitSearch) and publishes the list when
// it changed; a known exit keeps what its signs said and only its distance moves.
class CHighwayExitAnalyzer : public CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // Publication a dispatcher turn later; the run ends.
    void Notify(std::vector<CHighwayExitInfo> exits);

    std::vector<CHighwayExitInfo> m_lastValue;
    Position::CLocation m_location;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    Routing::ERouteVehicle m_eVehicleType = Routing::CarBasic;
};
}  // namespace Navigation
