#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Framework/CWarnedPlace.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Speed.h"

#include <memory>
#include <vector>

namespace Navigation
{
// The nearest level crossing ahead: a point of the trajectory that is exactly a point of a railway-crossing brunnel
// of the map, within 15 s of driving at the vehicle's speed (the setting "warn_rail_distance", 200 m, standing
// still), at most 1000 m, never on a controlled-access road. Published when it changed, one warning per crossing.
class CRailwayAnalyzer : public CBaseAnalyzer
{
public:
    explicit CRailwayAnalyzer(CWarnAnalyzerManager* manager)
        : CBaseAnalyzer(manager, EPace::AfterAFixEachPeriod, AfterTheFix::kRailway)
    {
    }

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;
    // Publishes that no crossing lies ahead, on a later turn of the dispatcher.
    void Break();

    // Metres searched: setting metres standing still, else 15 s at the speed; at most 1000.
    static double SearchDistance(Library::SpeedT<double> speed, int settingMetres);
    // The box of the trajectory from its position over length metres, one unit wider each way where it has no area.
    // Moves the trajectory.
    static Library::LONGRECT SearchArea(Position::ITrajectory& trajectory, double length);
    // The first point of the trajectory from its position within length metres that is a crossing point, with its
    // distance; points on controlled-access roads are passed over. Moves the trajectory.
    static CRailwayInfo NearestCrossing(Position::ITrajectory& trajectory, double length,
                                        const std::vector<Library::LONGPOSITION>& crossings);

private:
    // Any thread: publication on a later turn of the dispatcher; the run ends.
    void Notify(const CRailwayInfo& info);
    void PlayWarnSound(const CRailwayInfo& info);

    CRailwayInfo m_lastInfo;
    Position::CLocation m_location;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    Routing::ERouteVehicle m_eVehicleType{};
    CWarnedPlace m_warned;
};
}  // namespace Navigation
