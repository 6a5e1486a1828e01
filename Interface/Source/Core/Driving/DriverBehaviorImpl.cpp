#include "Core/Driving/Internal/DriverBehaviorImpl.h"

#include "Core/Position/Sources/EngineCalls.h"
#include "Core/Position/Sources/LocationConversion.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriversBehavior/Source/DriversBehaviorManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/DriversBehavior/BehaviorAnalyzers.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/CSDKPosition.h"

namespace Morva::Driving
{
namespace
{
constexpr double kKmhPerMetrePerSecond = 3.6;

double Kmh(Library::SpeedT<double> speed)
{
    return speed.value() * kKmhPerMetrePerSecond;
}

template <class Record> Record At(const ::Position::CLocation& fix)
{
    Record record;
    record.position = TypeLinkerTempl<::Position::CLocation, Position::GeoPosition>()(fix);
    return record;
}
}  // namespace

std::shared_ptr<DriverBehavior> DriverBehavior::CreateDriverBehavior()
{
    return std::make_shared<DriverBehaviorImpl>();
}

DriverBehaviorImpl::DriverBehaviorImpl()
{
    Position::RunOnEngine(
        "DriverBehavior",
        [this]
        {
            ::Context::CEngineContext& engine = ::Context::CEngineContext::Running();
            ::Position::CSDKPosition& position = engine.Position();
            m_manager = Navigation::InitilializeDriversBehaviorManager(
                {position, position.Trajectories(), engine.MapReader(), engine.Maps(), engine.CommonPool()});
            m_manager->m_sigAcceleration.connect(this, &DriverBehaviorImpl::OnAcceleration);
            m_manager->m_sigDeceleration.connect(this, &DriverBehaviorImpl::OnDeceleration);
            m_manager->m_sigSpeeding.connect(this, &DriverBehaviorImpl::OnSpeeding);
            m_manager->m_sigCurving.connect(this, &DriverBehaviorImpl::OnCurving);
            m_manager->m_sigDistraction.connect(this, &DriverBehaviorImpl::OnDistraction);
            position.m_locationUpdated.connect(m_manager.get(),
                                               &::DriversBehavior::DriversBehaviorManager::AddLocation);
        });
}

DriverBehaviorImpl::~DriverBehaviorImpl()
{
    // The analyzers' work in flight ends before the manager goes; no event follows.
    if (m_manager && ::Context::CEngineContext::Current() != nullptr)
    {
        try
        {
            Position::RunOnEngine("~DriverBehavior",
                                  [this]
                                  {
                                      m_manager->Deinitialize();
                                      m_manager.reset();
                                  });
        }
        catch (const std::exception&)
        {
            // The engine stopped meanwhile, its pools with it.
        }
    }
    m_manager.reset();
}

void DriverBehaviorImpl::OnSpeeding(const ::DriversBehavior::BehaviorEventSpeeding& event)
{
    Dispatch(
        [this, event]
        {
            auto record = At<BehaviorEventSpeeding>(event.m_location);
            record.speedRestriction = Kmh(event.m_speedRestriction);
            record.currentSpeed = Kmh(event.m_currentSpeed);
            OnSpeedingDetected.emit(record);
        });
}

void DriverBehaviorImpl::OnCurving(const ::DriversBehavior::BehaviorEventCurving& event)
{
    Dispatch(
        [this, event]
        {
            auto record = At<BehaviorEventCurving>(event.m_location);
            record.speedOverSafeLimit = Kmh(event.m_turnSpeed);
            record.corneringRadius = event.m_radius;
            OnCurvingDetected.emit(record);
        });
}

void DriverBehaviorImpl::OnAcceleration(const ::DriversBehavior::BehaviorEventAcceleration& event)
{
    Dispatch(
        [this, event]
        {
            auto record = At<BehaviorEventAcceleration>(event.m_location);
            record.speedChange = Kmh(event.m_speedChange);
            OnAccelerationDetected.emit(record);
        });
}

void DriverBehaviorImpl::OnDeceleration(const ::DriversBehavior::BehaviorEventDeceleration& event)
{
    Dispatch(
        [this, event]
        {
            auto record = At<BehaviorEventDeceleration>(event.m_location);
            record.speedChange = Kmh(event.m_speedChange);
            OnDecelerationDetected.emit(record);
        });
}

void DriverBehaviorImpl::OnDistraction(const ::DriversBehavior::BehaviorEventDistraction& event)
{
    Dispatch([this, event] { OnDistractionDetected.emit(At<BehaviorEventDistraction>(event.m_location)); });
}
}  // namespace Morva::Driving
