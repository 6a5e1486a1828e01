/*
 * Emits the vehicle read in PrepareParams when it differs from the last one published, in a later
 * dispatcher turn. m_eLastPublished is shared with NotifyWithLastValue, which emits it directly.
 */
#include "Navigation/Source/Analyzers/VehicleType/CVehicleTypeAnalyzer.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Dispatcher/CDispatcher.h"

namespace Navigation
{
void CVehicleTypeAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&&)
{
    m_eCurrent = Services().position.GetCurrentVehicleType();
}

void CVehicleTypeAnalyzer::AnalyzerTask()
{
    if (m_eCurrent == m_eLastPublished)
        return;
    // Recorded before the emission is queued, so a run that comes before that turn does not queue
    // the same vehicle again.
    m_eLastPublished = m_eCurrent;
    // The queued handler does not keep the analyzer alive, and it carries its own copy of the
    // vehicle, whatever later runs store.
    const std::weak_ptr<CVehicleTypeAnalyzer> self = WeakSelf<CVehicleTypeAnalyzer>();
    const Routing::ERouteVehicle vehicle = m_eLastPublished;
    Services().dispatcher.RunAsync(
        Library::CDispatchedHandler::Create("VehicleTypeChanged",
                                            [self, vehicle]
                                            {
                                                const std::shared_ptr<CVehicleTypeAnalyzer> analyzer = self.lock();
                                                if (analyzer && !analyzer->IsStopped())
                                                    analyzer->Signals().m_vehicleTypeChanged.emit(vehicle);
                                            }));
}

void CVehicleTypeAnalyzer::NotifyWithLastValue(bool)
{
    // Storing the queried vehicle also keeps the next run from emitting it again if it has not
    // changed.
    if (m_eLastPublished == Routing::ERouteVehicle(0))
        m_eLastPublished = Services().position.GetCurrentVehicleType();
    Signals().m_vehicleTypeChanged.emit(m_eLastPublished);
}
}  // namespace Navigation
