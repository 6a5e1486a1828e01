#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Framework/CWarnedPlace.h"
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
// What the analyzer does with each result of the search: publish it when it differs from the last one published
// (position and shape points apart), and ask for the warning sound once per turn position, never for a turn the
// vehicle is already in; a turn found again nearer after an empty result is not warned of again (CWarnedPlace).
class CTurnPublication
{
public:
    struct Decision
    {
        bool publish = false;
        bool sound = false;
    };

    Decision Receive(const CTurnInfo& turn);
    const CTurnInfo& Last() const { return m_lastTurn; }

private:
    CTurnInfo m_lastTurn;
    CWarnedPlace m_warned;
};

// The next dangerous turn ahead (CDangerTurnTask), published when it changed, and its warning sound asked for once
// per turn position; none for the turn the vehicle is already in. Walkers are not warned.
class CDangerTurnAnalyzer : public CBaseAnalyzer
{
public:
    explicit CDangerTurnAnalyzer(CWarnAnalyzerManager* manager)
        : CBaseAnalyzer(manager, EPace::AfterAFixEachPeriod, AfterTheFix::kDangerTurn)
    {
    }

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // Any thread: the result is handled on a later turn of the dispatcher; the run ends.
    void Notify(const CTurnInfo& turn);

    CTurnPublication m_publication;
    Position::CLocationBundle m_location;
    std::shared_ptr<Position::ITrajectory> m_trajectory;
    std::shared_ptr<Position::ITrajectory> m_trajectoryClone;
    std::shared_ptr<Routing::CRouteTrace> m_routeTrace;
    Routing::ERouteVehicle m_eVehicleType = Routing::ERouteVehicle::CarBasic;
};
}  // namespace Navigation
