#pragma once

#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/ILockableThreadPool.h"
#include "Root/Source/Base/CSingleton.h"

namespace Library
{
// A queue pool that the pool manager stops (waiting tasks dropped, workers joined) with LockThreadPools and
// starts again with UnlockThreadPools, around every load or unload of maps. It is registered with the
// manager for its whole life.
//
//   Library::CLockableThreadPool<> analyzers("ANALYZERS", 4);   // workers come with the first unlock
template <class QUEUE = TaskQueue>
class CLockableThreadPool : public CThreadPool<QUEUE>, public virtual ILockableThreadPool
{
public:
    CLockableThreadPool(const Root::CString& name, unsigned long workers) : CThreadPool<QUEUE>(name, workers)
    {
        Root::CSingleton<CThreadPoolManager>::ref().RegisterLockable(this);
    }
    ~CLockableThreadPool() override { Root::CSingleton<CThreadPoolManager>::ref().UnregisterLockable(this); }

    void InvalidateWorkContainer() override { CThreadPool<QUEUE>::InvalidateWorkContainer(); }
    bool TryInvalidateWorkContainer() override { return this->TryInvalidate(); }
    void Destroy() override { CThreadPool<QUEUE>::Destroy(); }
    bool TryDestroy() override { return this->TryJoin(); }
    bool Renew() override { return this->TryCreate(); }
};
}  // namespace Library
