#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Online
{
// One floating-car-data record: an accepted sample and the move from it to the sample accepted after it. Written
// as 40 bytes, multi-byte fields little-endian, no padding:
//
//   offset size field
//    0     4    reserved, 0
//    4     4    UTC time, seconds since 2001-01-01 00:00:00 UTC
//    8     4    run time, milliseconds
//   12     4    longitude, signed, 1e-5 degree
//   16     4    latitude, signed, 1e-5 degree
//   20     2    GPS speed, km/h (0xFFFF: unknown)
//   22     2    GPS course, whole degrees 0..359 (0xFFFF: unknown)
//   24     4    country code, at most three bytes, then zero bytes
//   28     2    altitude, metres (0xFFFF: unknown)
//   30     2    horizontal accuracy, metres (0xFFFF: unknown)
//   32     2    reserved, 0xFFFF
//   34     2    travel speed to the next sample, km/h
//   36     2    travel heading to the next sample, whole degrees 0..359
//   38     1    reserved, 0xFF
//   39     1    network: 0 none, 1 mobile data, 2 Wi-Fi, 3 other
struct TFcdEntity
{
    static constexpr size_t kSize = 40;
    static constexpr uint16_t kUnknown = 0xFFFF;

    uint32_t m_nUtcTime = 0;
    uint32_t m_nRunTime = 0;
    int32_t m_nLongitude = 0;
    int32_t m_nLatitude = 0;
    uint16_t m_nGpsSpeed = kUnknown;
    uint16_t m_nGpsCourse = kUnknown;
    std::array<uint8_t, 4> m_country{};
    uint16_t m_nAltitude = kUnknown;
    uint16_t m_nAccuracy = kUnknown;
    uint16_t m_nTravelSpeed = 0;
    uint16_t m_nTravelHeading = 0;
    uint8_t m_nNetwork = 0;

    // Writes the kSize bytes at out; returns out + kSize.
    uint8_t* Serialize(uint8_t* out) const;
};
}  // namespace Online
