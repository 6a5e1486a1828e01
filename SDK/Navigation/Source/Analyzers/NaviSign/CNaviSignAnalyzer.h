#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <vector>

class CRoadSignSettings;

namespace Routing
{
class CRouteTrace;
class IRoute;
}  // namespace Routing

namespace Navigation
{
// The signposts ahead whose direction leads along the route, highest priority first, with their junction pictures
// and route-number shields, for every vehicle but a walker, run at each fix: each run collects them on the analyzers'
// pool (CNaviSignTask) and publishes the list when it changed. A run that fails, on a map read or on a signpost no
// record can hold, publishes the empty list, so that no list of signs behind stays shown.
class CNaviSignAnalyzer : public CBaseAnalyzer
{
public:
    // The instructions say what it found of the fix after it.
    explicit CNaviSignAnalyzer(CWarnAnalyzerManager* manager) : CBaseAnalyzer(manager, EPace::EachFix) {}

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // Publication a dispatcher turn later; the run ends.
    void Notify(std::vector<CNaviSignInfo> signs);

    std::vector<CNaviSignInfo> m_lastValue;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
    // The route the published list was found on; read and written on the dispatcher.
    std::shared_ptr<Routing::IRoute> m_pListRoute;
    Routing::ERouteVehicle m_eVehicleType = Routing::CarBasic;
    std::shared_ptr<const CRoadSignSettings> m_pRoadSignSettings;
};
}  // namespace Navigation
