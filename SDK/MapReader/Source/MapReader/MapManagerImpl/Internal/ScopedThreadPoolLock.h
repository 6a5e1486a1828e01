#pragma once

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Root/Source/Base/CSingleton.h"

namespace MapReader
{
// Stops every lockable worker pool for its lifetime, so that the tables of loaded maps, which the pools' workers
// read, can change; the pools run again, with empty queues, when it ends, also when the change throws.
class CScopedThreadPoolLock
{
public:
    CScopedThreadPoolLock() { Root::CSingleton<Library::CThreadPoolManager>::ref().LockThreadPools(); }
    ~CScopedThreadPoolLock() { Root::CSingleton<Library::CThreadPoolManager>::ref().UnlockThreadPools(); }
    CScopedThreadPoolLock(const CScopedThreadPoolLock&) = delete;
    CScopedThreadPoolLock& operator=(const CScopedThreadPoolLock&) = delete;
};
}  // namespace MapReader
