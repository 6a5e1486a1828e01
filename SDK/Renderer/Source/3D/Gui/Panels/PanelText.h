#pragma once

#include "Library/Source/Threading/IThreadPoolStats.h"

#include <string>
#include <vector>

namespace Renderer
{
// The text lines of the developer panels whose figures are 64-bit or of mixed types, each formatted for its type.

// "Roads 3 chunks / 1.500 MB ": bytes in mebibytes, a space at the end.
std::string ChunksLine(const char* kind, unsigned long chunks, unsigned long bytes);
// "Threads: 4", "Pending: 0", "Finished: 12", "AvgTaskTime: 250 us", "MaxTaskTime: 9000 us".
std::vector<std::string> PoolLines(const Library::ThreadPoolStatsData& stats);
// "%d kB" of bytes (the remainder dropped), for totals past 2 GiB too.
std::string KiloBytes(long long bytes);
}  // namespace Renderer
