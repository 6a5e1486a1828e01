#include "Library/Source/OnlineMaps/CSyncJob.h"

#include "Library/Source/OnlineMaps/COnlineMapCache.h"

namespace Library
{
void CSyncJob::Execute()
{
    COnlineMapCache::Sync();
}
}  // namespace Library
