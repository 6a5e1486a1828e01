#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Waylog
{
// One location of a trip file, quantised, and the unit of its delta coding. On disk a frame is its flags byte, then
// each field its flag marks, then the time stamp, each value a signed LEB128 difference to the frame before it
// (absolute in the first frame of a file):
//
//   flags | 0x01: longitude, latitude | 0x02: altitude | 0x04: accuracy | 0x08: heading | 0x10: speed | time
//
// Bits 0x20 to 0x80 are never set; a frame is two bytes or more. A frame whose flags are 0 (a location without any
// optional field) is still a frame.
//
//   const BinaryFrame frame = BinaryFrame::FromLocation(location);
//   const std::vector<unsigned char> bytes = (frame - last).ToBuffer();
struct BinaryFrame
{
    enum EFlags : uint8_t
    {
        HasPosition = 0x01,
        HasAltitude = 0x02,
        HasAccuracy = 0x04,
        HasHeading = 0x08,
        HasSpeed = 0x10,
    };

    uint8_t flags = 0;
    int32_t longitude = 0;  // millionths of a degree
    int32_t latitude = 0;   // millionths of a degree
    int32_t altitude = 0;   // whole metres
    int32_t accuracy = 0;   // whole metres
    int32_t heading = 0;    // tenths of a degree
    int32_t speed = 0;      // tenths of a kilometre per hour
    int32_t timestamp = 0;  // seconds since 2001-01-01 00:00:00 UTC

    // Each value truncated toward zero; a field the location does not have is 0 with its flag clear.
    static BinaryFrame FromLocation(const Position::CLocation& location);
    // The inverse, without looking at the flags: run time 0.
    Position::CLocation ToLocation() const;

    // Field by field, wrapping in 32 bits; the flags are this frame's.
    BinaryFrame operator-(const BinaryFrame& previous) const;
    BinaryFrame& operator+=(const BinaryFrame& delta);

    std::vector<unsigned char> ToBuffer() const;
    // Decodes one frame and moves position past it; none, with position somewhere up to end, when the bytes end
    // inside it.
    static std::optional<BinaryFrame> FromBuffer(std::vector<unsigned char>::const_iterator& position,
                                                 const std::vector<unsigned char>::const_iterator& end);
};
}  // namespace Waylog
