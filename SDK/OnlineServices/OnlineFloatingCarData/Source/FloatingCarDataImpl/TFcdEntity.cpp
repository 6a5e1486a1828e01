#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/TFcdEntity.h"

#include <type_traits>

namespace Online
{
namespace
{
template <class T> uint8_t* WriteLittleEndian(uint8_t* out, T value)
{
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(value);
    for (size_t i = 0; i < sizeof(T); ++i)
        *out++ = static_cast<uint8_t>(bits >> (8 * i));
    return out;
}
}  // namespace

uint8_t* TFcdEntity::Serialize(uint8_t* out) const
{
    out = WriteLittleEndian<uint32_t>(out, 0);
    out = WriteLittleEndian(out, m_nUtcTime);
    out = WriteLittleEndian(out, m_nRunTime);
    out = WriteLittleEndian(out, m_nLongitude);
    out = WriteLittleEndian(out, m_nLatitude);
    out = WriteLittleEndian(out, m_nGpsSpeed);
    out = WriteLittleEndian(out, m_nGpsCourse);
    for (uint8_t byte : m_country)
        *out++ = byte;
    out = WriteLittleEndian(out, m_nAltitude);
    out = WriteLittleEndian(out, m_nAccuracy);
    out = WriteLittleEndian<uint16_t>(out, 0xFFFF);
    out = WriteLittleEndian(out, m_nTravelSpeed);
    out = WriteLittleEndian(out, m_nTravelHeading);
    *out++ = 0xFF;
    *out++ = m_nNetwork;
    return out;
}
}  // namespace Online
