/*
 * Forwards the pool task to the cache's static synchronisation step.
 */
#include "Library/Source/File/Online/CSyncJob.h"

#include "Library/Source/File/Online/COnlineMapCache.h"

namespace Library
{
void CSyncJob::Execute()
{
    COnlineMapCache::Sync();
}
}  // namespace Library
