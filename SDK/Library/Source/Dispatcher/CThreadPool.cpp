/*
 * Instantiates the pool's member templates here for both task queue orders.
 */
#include "Library/Source/Dispatcher/Internal/CThreadPoolImpl.h"

namespace Library
{
template class CThreadPool<TaskQueue>;
template class CThreadPool<NewestFirstTaskQueue>;
}  // namespace Library
