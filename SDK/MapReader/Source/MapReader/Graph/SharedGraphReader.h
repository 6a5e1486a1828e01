#pragma once

#include "MapReader/Source/MapReader/Graph/GraphReader.h"

namespace MapReader
{
// The graph reader of the process, made on first use from any thread. The map manager starts it with its maps
// and stops it; until then every map counts as not loaded.
CGraphReader& SharedGraphReader();
}  // namespace MapReader
