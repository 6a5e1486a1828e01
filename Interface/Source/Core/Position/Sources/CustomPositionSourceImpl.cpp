#include "Core/Position/Sources/Internal/CustomPositionSourceImpl.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Position/Sources/EngineCalls.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"

namespace Morva::Position
{
namespace
{
constexpr double kKmhPerMetrePerSecond = 3.6;
}  // namespace

std::shared_ptr<CustomPositionDataSource> CustomPositionDataSource::CreateCustomPositionDataSource()
{
    return std::make_shared<CustomPositionSourceImpl>();
}

CustomPositionSourceImpl::CustomPositionSourceImpl()
    : m_engineSource(std::make_shared<::Position::CPositionDataSourceCustom>())
{
}

::Position::CLocation CustomPositionSourceImpl::FixOf(const GeoPosition& position)
{
    Library::DOUBLEPOSITION where;
    GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(where, position.coordinates);
    return ::Position::CLocation(where, units::length::meter_t(position.coordinates.altitude),
                                 units::length::meter_t(position.longitudeAccuracy),
                                 Library::Heading(static_cast<float>(position.course)),
                                 Library::SpeedT<double>(position.speed / kKmhPerMetrePerSecond),
                                 Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now());
}

void CustomPositionSourceImpl::UpdatePosition(const GeoPosition& position)
{
    QueueOnEngine("UpdatePosition", [source = m_engineSource, position] { source->UpdateLocation(FixOf(position)); });
}

std::shared_ptr<::Position::IPositionDataSource> CustomPositionSourceImpl::SdkDataSource()
{
    return m_engineSource;
}
}  // namespace Morva::Position
