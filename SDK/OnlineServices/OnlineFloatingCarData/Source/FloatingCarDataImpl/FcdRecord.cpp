#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/FcdRecord.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Online
{
namespace
{
// Rounded to whole units; a negative or unknown value is the field's unknown marker, a huge one the largest value.
uint16_t RoundedField(double value)
{
    if (!(value >= 0.0))
        return TFcdEntity::kUnknown;
    return static_cast<uint16_t>(std::min(value + 0.5, static_cast<double>(TFcdEntity::kUnknown - 1)));
}

// Whole degrees, 360 as 0; an unknown heading is the unknown marker.
uint16_t WholeDegrees(const Library::Heading& heading)
{
    if (!heading.IsValid() || !(heading.Get() >= 0.0f) || heading.Get() > 360.0f)
        return TFcdEntity::kUnknown;
    const auto degrees = static_cast<uint16_t>(heading.Get());
    return degrees == 360 ? 0 : degrees;
}
}  // namespace

TFcdEntity MakeFcdRecord(const Position::CLocation& previous, const Position::CLocation& current,
                         const Root::CString& countryCode, uint8_t network)
{
    TFcdEntity record;
    record.m_nUtcTime = static_cast<uint32_t>(previous.m_utc.Get());
    record.m_nRunTime = static_cast<uint32_t>(previous.m_runtime.Get());
    const Library::LONGPOSITION from = previous.m_position.l();
    const Library::LONGPOSITION to = current.m_position.l();
    record.m_nLongitude = from.lX;
    record.m_nLatitude = from.lY;
    const double speed = previous.m_speed.value();
    record.m_nGpsSpeed = speed < 0.0 ? TFcdEntity::kUnknown : RoundedField(speed * 3.6);
    record.m_nGpsCourse = WholeDegrees(previous.m_course);
    record.m_nAltitude = RoundedField(previous.m_altitude.value());
    record.m_nAccuracy = RoundedField(previous.m_accuracy.value());

    const double seconds = (current.m_runtime - previous.m_runtime) / 1000.0;
    const double metres = std::trunc(Library::Geometry::HaversineDistance(from, to));
    record.m_nTravelSpeed = seconds > 0.0 ? RoundedField(metres * 3.6 / seconds) : 0;
    record.m_nTravelHeading = WholeDegrees(from.GetHeading(to));

    const size_t length = std::min<size_t>(countryCode.GetBufferSize(), 3);
    std::copy_n(countryCode.GetBuffer(), length, record.m_country.begin());
    record.m_nNetwork = network;
    return record;
}

uint8_t ConvertNetworkType(int32_t availableTypes)
{
    static constexpr std::array<uint8_t, 9> kNetwork = {0, 2, 1, 3, 1, 3, 3, 3, 1};
    if (availableTypes < 0 || availableTypes >= static_cast<int32_t>(kNetwork.size()))
        return 3;
    return kNetwork[static_cast<size_t>(availableTypes)];
}
}  // namespace Online
