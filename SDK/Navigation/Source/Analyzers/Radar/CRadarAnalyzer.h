#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Framework/CWarnedPlace.h"
#include "Navigation/Source/Analyzers/Radar/SectionRadars.h"
#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <optional>

namespace Navigation
{
// The nearest speed camera ahead within the warning distance of the road (300 m in built-up areas, 1000 m elsewhere
// by default), published when the record changed, with one warning per camera position. Inside an average-speed
// section the next camera of the section is reported with the speed that keeps the section's average at its limit.
// Nothing for a pedestrian, or without a location and course.
class CRadarAnalyzer : public CBaseAnalyzer
{
public:
    explicit CRadarAnalyzer(CWarnAnalyzerManager* manager)
        : CBaseAnalyzer(manager, EPace::AfterAFixEachPeriod, AfterTheFix::kRadar)
    {
    }

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // On the dispatcher, at once: publishes a changed record and ends the run.
    void Notify(const CRadarInfo& info);
    void PlayWarnSound(const CRadarInfo& info);
    // What a run found, with the section it may lie in.
    void Found(const CRadarInfo& info, double d0);

    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    std::optional<uint32_t> m_trajectoryId;
    Position::CLocation m_location;
    Routing::ERouteVehicle m_eVehicleType{};
    CRadarInfo m_lastInfo;
    CSectionRadars m_sectionRadars;
    CWarnedPlace m_warned;
};
}  // namespace Navigation
