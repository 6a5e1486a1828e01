#pragma once

namespace Context
{
class CEngineContext;
}  // namespace Context

namespace MorvaHost
{
// Prints the size of the first country map's compact routing graph beside its graph files, once the engine has
// built it:
//
//   routing graph: mco: compact routing graph 7238 junctions, 17878 roads, 629.0 kB, 2.13 of the graph files (...)
//
// Nothing without a country map; a build that fails or does not end within 20 seconds is printed as such.
void PrintRoutingGraphSize(Context::CEngineContext& engine);
}  // namespace MorvaHost
