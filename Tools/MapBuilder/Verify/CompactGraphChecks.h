#pragma once

#include "MapBuilder/Verify/Verification.h"

namespace MapReader
{
class CompactGraphs;
}  // namespace MapReader

// The engine's compact routing graph of a built map: on each graph level it holds roads at the junctions the build
// wrote with roads of the level, and at no others. Its size beside the graph files goes to the notes.
namespace MapBuilder
{
void CheckCompactGraph(Verification& verification, MapReader::CompactGraphs& graphs);
}  // namespace MapBuilder
