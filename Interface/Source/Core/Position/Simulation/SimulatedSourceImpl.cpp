#include "Core/Position/Simulation/Internal/SimulatedSourceImpl.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Position/Sources/EngineCalls.h"
#include "Core/Position/Sources/LocationConversion.h"

#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"
#include "Root/Source/String/CFilePath.h"

#include <utility>

namespace Morva::Position
{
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

template class SimulatedSourceImpl<GPSLogDataSource>;
template class SimulatedSourceImpl<PositionArrayDataSource>;

std::shared_ptr<GPSLogDataSource> GPSLogDataSource::CreateGPSLogDataSource(const std::string& path)
{
    auto source = std::make_shared<GPSLogDataSourceImpl>(GPSLogDataSourceImpl::ERepeatCall::Waited);
    RunOnEngine("GPS log source", [&]
                { source->Attach(::Position::ISDKPositionSimulator::GPSLogSimulator(Root::CFilePath(path.c_str()))); });
    return source;
}

std::shared_ptr<PositionArrayDataSource>
PositionArrayDataSource::CreatePositionArrayDataSource(const std::vector<GeoCoordinates>& coordinates)
{
    std::vector<Library::DOUBLEPOSITION> points;
    for (const GeoCoordinates& point : coordinates)
        GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(points.emplace_back(), point);
    auto source = std::make_shared<PositionArrayDataSourceImpl>(PositionArrayDataSourceImpl::ERepeatCall::Queued);
    RunOnEngine("Position list source",
                [&] { source->Attach(::Position::ISDKPositionSimulator::PositionSimulator(points)); });
    // The list simulator reports no state until it is started.
    QueueOnEngine("Position list state",
                  [weak = std::weak_ptr(source)]
                  {
                      if (const auto made = weak.lock())
                          made->ReportState(EDataSourceState::Stopped);
                  });
    return source;
}
}  // namespace Morva::Position
