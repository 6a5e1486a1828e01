#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>

namespace Navigation
{
// The limit of the vehicle's road and the next one ahead, from the speed-limit lookup over each run's trajectory,
// published when the record changed; while the driver is speeding one warning per episode: again only after the
// vehicle slowed to 10 km/h below the limit or the limit changed. Nothing for a pedestrian.
class CSpeedLimitAnalyzer : public CBaseAnalyzer
{
public:
    explicit CSpeedLimitAnalyzer(CWarnAnalyzerManager* manager)
        : CBaseAnalyzer(manager, EPace::AfterAFixEachPeriod, AfterTheFix::kSpeedLimit)
    {
    }

    // Whether a changed record is warned of: when speeding starts, once until the vehicle has slowed to 10 km/h
    // below the limit or the limit changed.
    class SpeedingWarning
    {
    public:
        // last is the record published before info.
        bool Warns(const CSpeedLimitInfo& info, const CSpeedLimitInfo& last);

    private:
        bool m_bPlayed = false;
    };

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // Publication from the dispatcher, always a turn later; the run ends.
    void Notify(const CSpeedLimitInfo& info);
    // For a changed record, before it becomes the last one.
    void PlayWarnSound(const CSpeedLimitInfo& info);

    CSpeedLimitInfo m_lastInfo;
    Position::CLocation m_location;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    Routing::ERouteVehicle m_eVehicleType{};
    SpeedingWarning m_warning;
};
}  // namespace Navigation
