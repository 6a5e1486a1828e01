/*
 * Carries the public positioning calls to the running engine's position module and brings its
 * fixes back. Start, stop, source and logging calls are queued, while LastValidLocation waits
 * because it returns a value. Each step looks the module up when it runs, not when it is queued,
 * so no reference to an earlier engine is kept. Fixes go from the module's signal through
 * OnLocation to the UI thread, where OnPositionUpdated is emitted.
 */
#include "Core/Position/Manager/Internal/PositioningManagerImp.h"

#include "Core/Position/MapMatching/MapMatchingImpl.h"
#include "Core/Position/Sources/DevicePositionSource.h"
#include "Core/Position/Sources/EngineCalls.h"
#include "Core/Position/Sources/LocationConversion.h"
#include "Core/Position/Sources/PositionSourceInternal.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Root/Source/String/CFilePath.h"

#include <utility>

namespace Morva::Position
{
PositioningManager& PositioningManager::SharedPositioningManager()
{
    // Made on the first call, which C++ guarantees to happen once even with several threads. The
    // steps that capture this rely on it not being destroyed earlier than the process's end.
    static PositioningManagerImp manager;
    return manager;
}

PositioningManagerImp::PositioningManagerImp()
    : m_source(DevicePositionSource::CreateDevicePositionSource()), m_mapMatching(std::make_shared<MapMatchingImpl>())
{
}

PositioningManagerImp::~PositioningManagerImp()
{
    // Cut the signal before the members go, so that no fix reaches a half-destroyed manager.
    disconnect_all();
}

::Position::ISDKPosition& PositioningManagerImp::RunningModule()
{
    return ::Context::CEngineContext::Running().Position();
}

void PositioningManagerImp::OnLocation(const ::Position::CLocationBundle& bundle)
{
    // Without a dispatcher the fix is dropped, not kept for later.
    const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
    if (!dispatcher)
        return;
    // The manager lives to the process's end.
    dispatcher->Dispatch([this, fix = bundle.m_raw]
                         { OnPositionUpdated.emit(TypeLinkerTempl<::Position::CLocation, GeoPosition>()(fix)); });
}

void PositioningManagerImp::StartPositioning()
{
    QueueOnEngine("StartPositioning",
                  [this]
                  {
                      // Connected anew each time, and once: the engine that ran before took its connection along.
                      ::Position::ISDKPosition& module = RunningModule();
                      // Without this, a second StartPositioning on the same engine would deliver
                      // each fix twice.
                      disconnect_all();
                      module.m_locationUpdated.connect(this, &PositioningManagerImp::OnLocation);
                      // Last, so that a fix reported during the start already finds the slot
                      // connected.
                      module.StartUpdating();
                  });
}

void PositioningManagerImp::StopPositioning()
{
    QueueOnEngine("StopPositioning", [] { RunningModule().StopUpdating(); });
}

GeoPosition PositioningManagerImp::LastValidLocation()
{
    ::Position::CLocation latest;
    // The wait is what allows the lambda to write to a local by reference. The fix is copied on
    // the dispatcher and converted afterwards on the caller's thread.
    RunOnEngine("LastValidLocation",
                [&]
                {
                    const ::Position::CLocationBundle& bundle = RunningModule().GetLocation();
                    // The raw fix is the last resort and is taken unchecked: with the interpolated
                    // one invalid and the snapped one valid the snapped one is returned, with both
                    // invalid the raw one, valid or not.
                    latest = bundle.m_interpolated.IsValid() ? bundle.m_interpolated
                             : bundle.m_snapped.IsValid()    ? bundle.m_snapped
                                                             : bundle.m_raw;
                });
    return TypeLinkerTempl<::Position::CLocation, GeoPosition>()(latest);
}

std::shared_ptr<PositionDataSource> PositioningManagerImp::GetPositionDataSource()
{
    return m_source;
}

void PositioningManagerImp::SetPositionDataSource(std::shared_ptr<PositionDataSource> source)
{
    // Stopped before the new source is stored or queued. Setting the same source again stops it
    // too, so it has to be started anew.
    if (m_source)
        m_source->Stop();
    m_source = source;
    std::shared_ptr<::Position::IPositionDataSource> engineSource;
    // For an empty pointer the cast gives null and the next test is false, so an empty engine
    // source is still queued and takes the place of the old one.
    if (auto* internal = dynamic_cast<PositionSourceInternal*>(source.get()))
        engineSource = internal->SdkDataSource();
    else if (source)
        return;  // the application's own class: the engine keeps its source
    QueueOnEngine("SetPositionDataSource",
                  [engineSource = std::move(engineSource)] { RunningModule().SetPositionDataSource(engineSource); });
}

void PositioningManagerImp::StartPositionLogging(const std::string& path)
{
    // The path is captured by value, as the caller's string may be gone when the step runs.
    QueueOnEngine("StartPositionLogging",
                  [path] { RunningModule().StartPositionLogging(Root::CFilePath(path.c_str())); });
}

void PositioningManagerImp::StopPositionLogging()
{
    QueueOnEngine("StopPositionLogging", [] { RunningModule().StopPositionLogging(); });
}
}  // namespace Morva::Position
