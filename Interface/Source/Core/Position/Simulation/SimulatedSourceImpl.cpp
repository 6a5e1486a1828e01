/*
 * Makes the public log and coordinate list sources. Each creator builds the public object, then
 * makes its engine simulator on the dispatcher and attaches it, waiting for that step, so that the
 * controls of a returned source already have a simulator to call.
 */
#include "Core/Position/Simulation/SimulatedSourceImpl.h"

#include "Core/Position/GeoCoordinatesFactory.h"

#include "Root/Source/String/CFilePath.h"

namespace Morva::Position
{
// The header declares both instances extern, so other files link against the code generated here.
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
    // One point for each coordinate, valid or not, so the list keeps its length and its pace.
    for (const GeoCoordinates& point : coordinates)
        GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(points.emplace_back(), point);
    auto source = std::make_shared<PositionArrayDataSourceImpl>(PositionArrayDataSourceImpl::ERepeatCall::Queued);
    RunOnEngine("Position list source",
                [&] { source->Attach(::Position::ISDKPositionSimulator::PositionSimulator(points)); });
    // The list simulator reports no state until it is started.
    QueueOnEngine("Position list state",
                  [weak = std::weak_ptr(source)]
                  {
                      // Held weakly, so the queued report neither prolongs the source's life nor
                      // touches one already destroyed.
                      if (const auto made = weak.lock())
                          made->ReportState(EDataSourceState::Stopped);
                  });
    return source;
}
}  // namespace Morva::Position
