#pragma once

// The one implementation of the public simulated sources (a log, a list of positions, a route), each over an engine
// simulator; instantiated once per source, in the file of its creator (the declarations below name the instances).
//
//   using RoutePositionSourceImpl = Morva::Position::SimulatedSourceImpl<Morva::Router::RoutePositionSource>;
//   template class Morva::Position::SimulatedSourceImpl<Morva::Router::RoutePositionSource>;   // in one .cpp

#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Position/Sources/EngineCalls.h"
#include "Core/Position/Sources/LocationConversion.h"
#include "Core/Position/Sources/PositionSourceInternal.h"
#include "Core/Private/HasUIThreadDispatch.h"

#include "PAL/System/Sigslot.h"
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"

#include <memory>
#include <utility>

namespace Morva::Position
{
// A public simulated source over an engine simulator: the controls run on the engine's dispatcher, the engine's
// reports go to the main thread through this object (dropped once it is destroyed).
template <class PublicSource>
class SimulatedSourceImpl : public PublicSource,
                            public PositionSourceInternal,
                            public sigslot::has_slots<sigslot::multi_threaded_local>,
                            public HasUIThreadDispatch
{
public:
    enum class ERepeatCall
    {
        Waited,
        Queued,
    };

    explicit SimulatedSourceImpl(ERepeatCall repeatCall);
    ~SimulatedSourceImpl() override;

    // On the dispatcher: the engine simulator made, its reports connected.
    void Attach(std::shared_ptr<::Position::ISDKPositionSimulator> simulator);

    void Start() override;
    void Stop() override;
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }
    void Pause() override;
    void Repeat(bool repeat) override;
    void SeekTo(int percent) override;
    void SetSpeedMultiplier(float multiplier) override;
    std::shared_ptr<::Position::IPositionDataSource> SdkDataSource() override;

    // From the dispatcher to the main thread.
    void ReportState(EDataSourceState state);

    // The public form of a replayed fix.
    static GeoPosition PositionOf(const ::Position::CLocationBundle& bundle);

private:
    void DidUpdateSimulatedLocation(const ::Position::CLocationBundle& bundle, float progress);
    void DidUpdateSimulatorState(::Position::ESimulationState state);

    const ERepeatCall m_repeatCall;
    std::shared_ptr<::Position::ISDKPositionSimulator> m_simulator;
};

template <class PublicSource>
SimulatedSourceImpl<PublicSource>::SimulatedSourceImpl(ERepeatCall repeatCall) : m_repeatCall(repeatCall)
{
}

template <class PublicSource> SimulatedSourceImpl<PublicSource>::~SimulatedSourceImpl()
{
    this->disconnect_all();
}

template <class PublicSource>
void SimulatedSourceImpl<PublicSource>::Attach(std::shared_ptr<::Position::ISDKPositionSimulator> simulator)
{
    m_simulator = std::move(simulator);
    m_simulator->m_simulatedLocationUpdated.connect(this, &SimulatedSourceImpl::DidUpdateSimulatedLocation);
    m_simulator->m_simulationStateChanged.connect(this, &SimulatedSourceImpl::DidUpdateSimulatorState);
}

template <class PublicSource> void SimulatedSourceImpl<PublicSource>::Start()
{
    RunOnEngine("Simulator start", [this] { m_simulator->StartUpdating(); });
}

template <class PublicSource> void SimulatedSourceImpl<PublicSource>::Stop()
{
    RunOnEngine("Simulator stop", [this] { m_simulator->StopUpdating(); });
}

template <class PublicSource> void SimulatedSourceImpl<PublicSource>::Pause()
{
    RunOnEngine("Simulator pause", [this] { m_simulator->Pause(); });
}

template <class PublicSource> void SimulatedSourceImpl<PublicSource>::Repeat(bool repeat)
{
    if (m_repeatCall == ERepeatCall::Queued)
        QueueOnEngine("Simulator repeat", [simulator = m_simulator, repeat] { simulator->Repeat(repeat); });
    else
        RunOnEngine("Simulator repeat", [this, repeat] { m_simulator->Repeat(repeat); });
}

// The list simulator takes any percentage; beyond 0..100 it would seek past its points.
template <class PublicSource> void SimulatedSourceImpl<PublicSource>::SeekTo(int percent)
{
    const int bounded = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    RunOnEngine("Simulator seek", [this, bounded] { m_simulator->SeekTo(bounded); });
}

template <class PublicSource> void SimulatedSourceImpl<PublicSource>::SetSpeedMultiplier(float multiplier)
{
    RunOnEngine("Simulator speed", [this, multiplier] { m_simulator->SetSpeedMultiplier(multiplier); });
}

template <class PublicSource>
std::shared_ptr<::Position::IPositionDataSource> SimulatedSourceImpl<PublicSource>::SdkDataSource()
{
    return m_simulator;
}

template <class PublicSource> void SimulatedSourceImpl<PublicSource>::ReportState(EDataSourceState state)
{
    this->Dispatch([this, state] { this->OnDataSourceStateChanged.emit(state); });
}

// A replay knows nothing of accuracy, and keeps the altitude it read.
template <class PublicSource>
GeoPosition SimulatedSourceImpl<PublicSource>::PositionOf(const ::Position::CLocationBundle& bundle)
{
    GeoPosition position = TypeLinkerTempl<::Position::CLocation, GeoPosition>()(bundle.m_raw);
    position.coordinates.altitude = bundle.m_raw.m_altitude.value();
    position.latitudeAccuracy = 0.0;
    position.longitudeAccuracy = 0.0;
    return position;
}

template <class PublicSource>
void SimulatedSourceImpl<PublicSource>::DidUpdateSimulatedLocation(const ::Position::CLocationBundle& bundle,
                                                                   float progress)
{
    this->Dispatch([this, position = PositionOf(bundle), progress]
                   { this->OnSimulatedPositionUpdated.emit(position, progress); });
}

template <class PublicSource>
void SimulatedSourceImpl<PublicSource>::DidUpdateSimulatorState(::Position::ESimulationState state)
{
    ReportState(static_cast<EDataSourceState>(state));
}

extern template class SimulatedSourceImpl<GPSLogDataSource>;
extern template class SimulatedSourceImpl<PositionArrayDataSource>;

using GPSLogDataSourceImpl = SimulatedSourceImpl<GPSLogDataSource>;
using PositionArrayDataSourceImpl = SimulatedSourceImpl<PositionArrayDataSource>;
}  // namespace Morva::Position
