#include "Library/Source/Dispatcher/Internal/CThreadPoolImpl.h"

namespace Library
{
template class CThreadPool<TaskQueue>;
}  // namespace Library
