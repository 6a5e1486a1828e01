#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

namespace Navigation
{
// Publishes the vehicle the position module assumes (the vehicle of the route part under the vehicle) each time it
// changes. Its run stays on the dispatcher and never counts as running; stopping it publishes the last vehicle,
// since no vehicle is no value to clear to.
class CVehicleTypeAnalyzer : public CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    // The emission comes in a later turn of the dispatcher.
    void AnalyzerTask() override;
    // At once, with the last vehicle published, or the position module's when none was.
    void NotifyWithLastValue(bool reset) override;

private:
    // 0 names no vehicle.
    Routing::ERouteVehicle m_eLastPublished = Routing::ERouteVehicle(0);
    Routing::ERouteVehicle m_eCurrent = Routing::ERouteVehicle(0);
};
}  // namespace Navigation
