#include "DriversBehavior/Source/DriversBehaviorManager.h"

#include "Position/Source/Position/Location/CLocationBundle.h"

namespace DriversBehavior
{
DriversBehaviorManager::~DriversBehaviorManager()
{
    Destroy();
}

void DriversBehaviorManager::Register(std::unique_ptr<IBehaviorAnalyzer> analyzer)
{
    analyzer->Initialize(this);
    m_analyzers.push_back(std::move(analyzer));
}

void DriversBehaviorManager::AddLocation(const Position::CLocationBundle& location)
{
    for (const std::unique_ptr<IBehaviorAnalyzer>& analyzer : m_analyzers)
        analyzer->AddLocation(location);
}

void DriversBehaviorManager::Wait()
{
    for (const std::unique_ptr<IBehaviorAnalyzer>& analyzer : m_analyzers)
        analyzer->Wait();
}

void DriversBehaviorManager::Deinitialize()
{
    for (const std::unique_ptr<IBehaviorAnalyzer>& analyzer : m_analyzers)
        analyzer->Deinitialize();
    Destroy();
}

void DriversBehaviorManager::Destroy()
{
    while (!m_analyzers.empty())
        m_analyzers.pop_back();
}

void DriversBehaviorManager::OnSpeedingEvent(const Position::CLocationBundle& location,
                                             Library::SpeedT<double> speedRestriction,
                                             Library::SpeedT<double> currentSpeed)
{
    m_sigSpeeding.emit(BehaviorEventSpeeding{location.m_raw, speedRestriction, currentSpeed});
}

void DriversBehaviorManager::OnCurvingEvent(const Position::CLocationBundle& location, Library::SpeedT<double> turnSpeed,
                                            float radius)
{
    m_sigCurving.emit(BehaviorEventCurving{location.m_raw, turnSpeed, radius});
}

void DriversBehaviorManager::OnAccelerationEvent(const Position::CLocationBundle& location,
                                                 Library::SpeedT<double> speedChange)
{
    m_sigAcceleration.emit(BehaviorEventAcceleration{location.m_raw, speedChange});
}

void DriversBehaviorManager::OnDecelerationEvent(const Position::CLocationBundle& location,
                                                 Library::SpeedT<double> speedChange)
{
    m_sigDeceleration.emit(BehaviorEventDeceleration{location.m_raw, speedChange});
}

void DriversBehaviorManager::OnDistractionEvent(const Position::CLocationBundle& location)
{
    m_sigDistraction.emit(BehaviorEventDistraction{location.m_raw});
}
}  // namespace DriversBehavior
