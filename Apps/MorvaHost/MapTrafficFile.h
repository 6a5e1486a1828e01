#pragma once

#include <cstddef>
#include <string>

namespace Context
{
class CEngineContext;
}  // namespace Context

namespace MorvaHost
{
// A traffic file as the online traffic service receives it (a packed traffic data reply of TMC, OpenLR or
// geo-coordinate records) decoded by the engine's traffic module, whose events the map's traffic layer then draws.
// A file that cannot be read or holds no records throws std::runtime_error saying why.
//
//   const MorvaHost::TrafficFileEvents loaded = MorvaHost::LoadTrafficFile(context, "jam.bin");   // traffic started
struct TrafficFileEvents
{
    size_t decoded = 0;  // the events the traffic module made of the records
    size_t records = 0;
};

TrafficFileEvents LoadTrafficFile(Context::CEngineContext& context, const std::string& file);
}  // namespace MorvaHost
