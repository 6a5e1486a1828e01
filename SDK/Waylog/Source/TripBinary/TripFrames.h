#pragma once

#include "Waylog/Source/TripBinary/BinaryFrame.h"

#include "Position/Source/Position/Location/CLocation.h"

#include <cstddef>
#include <vector>

namespace Waylog
{
// The locations of a frames section.
struct DecodedFrames
{
    std::vector<Position::CLocation> locations;
    // The bytes of the frames decoded whole, from the start of the section.
    size_t completeBytes = 0;
    // False when a frame could not be decoded: the locations are those before it.
    bool whole = true;
    // The running frame after the last whole frame: the base of a frame written after them.
    BinaryFrame last;
};

// Decodes the frames back to back, each a difference to the running frame (all zero before the first). A field
// whose flag is clear is 0 in the running frame, as the writer's base for it was; a location without the position
// flag has the invalid position, one without the heading flag an invalid heading.
DecodedFrames DecodeFrames(const std::vector<unsigned char>& section);
}  // namespace Waylog
