#pragma once

// The binary line location as it is laid out, big-endian, with n intermediate points:
//
//   byte 0             header: bit 7 reserved, bit 6 area flag high, bit 5 point flag, bit 4 area flag low,
//                      bit 3 attribute flag, bits 2-0 version (2 or 3)
//   bytes 1-3, 4-6     first point longitude, latitude: 24-bit two's complement, 360/2^24 degree units
//   byte 7             attributes 1: bits 7-6 reserved, 5-3 FRC, 2-0 FOW
//   byte 8             attributes 2: bits 7-5 lowest FRC to the next point, 4-0 bearing sector
//   byte 9             attributes 3: distance to the next point, 58.6 m buckets
//   bytes 10+7i..16+7i intermediate point i: 16-bit relative longitude, latitude (1e-5 degree), attributes 1, 2, 3
//   bytes 10+7n..13+7n last point: 16-bit relative longitude, latitude
//   byte 14+7n         attributes 1
//   byte 15+7n         attributes 4: bit 7 reserved, bit 6 positive offset flag, bit 5 negative offset flag,
//                      bits 4-0 bearing sector
//   then               the positive offset bucket when flagged, the negative one when flagged
//
// So a line location is exactly 16 + 7n + (one byte per offset flag) long.

#include <cstdint>

namespace OpenLR::BinaryLayout
{
constexpr int kMinimumLength = 7;      // anything shorter is no reference at all
constexpr int kLineLength = 16;        // a line location of two points without offsets
constexpr int kIntermediateSize = 7;
constexpr int kFirstPointSize = 9;     // after the header
constexpr int kLastPointAttributes = 15;  // attributes 4, relative to 7n

constexpr uint8_t kPointFlag = 0x20;
constexpr uint8_t kAreaFlagLow = 0x10;
constexpr uint8_t kAttributeFlag = 0x08;
constexpr uint8_t kVersionMask = 0x07;
constexpr uint8_t kPositiveOffsetFlag = 0x40;
constexpr uint8_t kNegativeOffsetFlag = 0x20;

constexpr double kCoordinateFactor = 2.1457672119140625;  // 360 * 10^5 / 2^24
constexpr double kBearingSector = 11.25;                  // degrees
constexpr double kDistanceBucket = 58.6;                  // metres
constexpr double kRelativeOffsetBucket = 0.390625;        // percent, 100 / 256
}  // namespace OpenLR::BinaryLayout
