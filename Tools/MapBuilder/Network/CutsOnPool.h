#pragma once

#include "Library/Source/Async/Async.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Independent cuts of GEOS (each thread has its own GEOS context) run side by side on a pool of workers, their
// results kept in order, so that the map is the same as a cut one by one would make it.
namespace MapBuilder
{
// cut(i) for every i below count, in runs of perTask, on four workers (each more holds its own memory for little
// gain). Throws what a cut throws, the first in order.
//
//   const std::vector<Roof> roofs = CutsOnPool<Roof>(rings.size(), 256, [&](size_t i) { return RoofOf(rings[i]); });
template <typename Result, typename Cut>
std::vector<Result> CutsOnPool(size_t count, size_t perTask, const Cut& cut)
{
    std::vector<Result> results(count);
    Library::LFThreadPool pool("MapBuilder cuts", 4);
    pool.TryCreate();
    std::vector<Library::CFuture<Library::CVoid>> runs;
    for (size_t first = 0; first < count; first += perTask)
        runs.push_back(Library::Async("Cut", pool,
                                      [&results, &cut, first, end = std::min(first + perTask, count)]
                                      {
                                          for (size_t i = first; i < end; ++i)
                                              results[i] = cut(i);
                                      }));
    // Every run done before a failure leaves, as the runs write into results.
    for (const Library::CFuture<Library::CVoid>& run : runs)
        run.Wait();
    pool.TryInvalidateAndDestroy();
    for (const Library::CFuture<Library::CVoid>& run : runs)
        run.CheckFutureState();
    return results;
}
}  // namespace MapBuilder
