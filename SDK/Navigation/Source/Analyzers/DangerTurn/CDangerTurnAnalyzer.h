#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// The next dangerous turn ahead (CDangerTurnTask), published when it changed, and its warning sound asked for once
// per turn position; none for the turn the vehicle is already in. Walkers are not warned.
class CDangerTurnAnalyzer : public CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // Any thread: the result is handled on a later turn of the dispatcher; the run ends.
    void Notify(const CTurnInfo& turn);
    void PlayWarnSound(const CTurnInfo& turn);

    CTurnInfo m_lastTurn;
    Position::CLocationBundle m_location;
    std::shared_ptr<Position::ITrajectory> m_trajectory;
    std::shared_ptr<Position::ITrajectory> m_trajectoryClone;
    std::shared_ptr<Routing::CRouteTrace> m_routeTrace;
    Routing::ERouteVehicle m_eVehicleType = Routing::ERouteVehicle::CarBasic;
    bool m_bWarningPlayed = false;
};
}  // namespace Navigation
