#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/WaypointPass/CWaypointPassTask.h"

#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <memory>

namespace Position
{
struct CLocationBundle;
}  // namespace Position

namespace Routing
{
class CRouteTrace;
class IRoute;
}  // namespace Routing

namespace Navigation
{
// Tells, after each fix's instructions (without fixes, every 750 ms), when the vehicle has passed the waypoint at the
// end of its route part: once per part, on m_waypointPassed with the part's index, or on m_finishReached for the
// destination. The check runs on the common pool with a copy of the position module's trace.
class CWaypointPassAnalyzer : public CBaseAnalyzer
{
public:
    explicit CWaypointPassAnalyzer(CWarnAnalyzerManager* manager);

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    // The last pass again: the destination, or the index of the part whose waypoint was passed; nothing while the
    // last check found no pass, nor on a reset, as there is no empty pass to publish.
    void NotifyWithLastValue(bool reset) override;

private:
    void DidUpdateLocation(const Position::CLocationBundle& bundle);
    void OnRouteChanged(std::shared_ptr<Routing::IRoute> route);
    void ForgetLastCheck();
    void CheckDone(const CWaypointPassInfo& info);

    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
    Position::CLocation m_location;  // the last fix, snapped unless the road snapping refused it
    Library::LONGPOSITION m_position;
    bool m_bStoppedLong = false;
    int32_t m_nLastIndex = -1;
    bool m_bFinish = false;
    bool m_bPassed = false;
    uint32_t m_nStopTick = 0;  // application tick when the vehicle came to a stand; 0 while it moves
};
}  // namespace Navigation
