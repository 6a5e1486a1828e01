#pragma once

#include <cstdint>
#include <memory>

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

namespace Position
{
// The direction of travel on a road relative to the order of its geometry points.
enum class Orientation : uint32_t
{
    Forward = 0,    // from the first geometry point to the last
    Backward = 1,   // from the last geometry point to the first
    Undefined = 2,  // no direction could be determined
};

// One matched road of a trajectory. An appender fills it while it builds a batch; once delivered it never changes
// and is shared by the matched trajectory and every reader. Distances in metres.
//
// Within one trajectory each record begins where the one before it ends (the first at 0), its length is not
// negative, and entryOffset + length + exitOffset is the road's length: a road travelled whole has both offsets 0.
struct MatchedInfo
{
    std::shared_ptr<MapReader::IRoadSimple> road;
    double distanceFromStart = 0.0;  // from the trajectory start to where the trajectory enters the road
    double length = 0.0;             // of the travelled part
    double entryOffset = 0.0;        // road before the travelled part, from the end at which travel enters
    double exitOffset = 0.0;         // road after the travelled part, to the end at which travel leaves
    Orientation orientation = Orientation::Undefined;
};
}  // namespace Position
