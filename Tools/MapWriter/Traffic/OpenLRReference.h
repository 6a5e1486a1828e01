#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// OpenLR binary line location references (the published physical format, binary variant), big-endian:
//
//   header 0x0B (version 3) or 0x0A (version 2): line location, attribute flag set
//   first point  24-bit longitude, latitude (value = trunc(0.5 sgn + degrees 2^24 / 360)), attributes 1, 2, 3
//   each next    16-bit longitude, latitude relative to the previous point's, in 1e-5 degree; attributes 1, 2, 3
//   last point   16-bit relative longitude, latitude; attributes 1, attributes 4 (offset flags, bearing)
//   offsets      one byte each when flagged: percent buckets of 100/256 (version 3) or 58.6 m (version 2)
//
//   attributes 1: FRC (bits 5-3), FOW (2-0)   attributes 2: lowest FRC to the next point (7-5), bearing sector
//   (4-0, 11.25 degrees)   attributes 3: distance to the next point in buckets of 58.6 m
//
//   const MapWriter::Bytes bytes = MapWriter::EncodeLineLocation({{742000, 4374000, 90, 4, 3, 4, 180},
//                                                                 {742200, 4374000, 270, 4, 3, 7, 0}});
namespace MapWriter
{
struct OpenLRPoint
{
    int32_t longitude = 0;  // 1e-5 degree
    int32_t latitude = 0;
    double bearing = 0;  // degrees clockwise from north
    uint8_t frc = 7;
    uint8_t fow = 0;
    uint8_t lowestFrcToNext = 7;
    double distanceToNext = 0;  // metres
};

struct OpenLROffsets
{
    uint8_t positive = 0;  // bucket; written when positiveFlag
    uint8_t negative = 0;
    bool positiveFlag = false;
    bool negativeFlag = false;
};

// At least two points; throws std::invalid_argument otherwise.
Bytes EncodeLineLocation(const std::vector<OpenLRPoint>& points, const OpenLROffsets& offsets = {}, int version = 3);
}  // namespace MapWriter
