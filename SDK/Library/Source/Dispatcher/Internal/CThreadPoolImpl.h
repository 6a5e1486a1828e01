#pragma once

// Member definitions of CThreadPool. CThreadPool.cpp instantiates the pool over the default task queue;
// a pool over another queue type includes this header where it instantiates its own.

#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/Internal/WorkerThreads.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"
#include "PAL/System/CLowThread.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <utility>

namespace Library
{
template <class QUEUE> void CThreadPool<QUEUE>::CThreadTask::Execute()
{
    try
    {
        m_function();
    }
    catch (...)
    {
        // Nobody waits for a posted function: its failure is dropped and the worker goes on.
    }
}

template <class QUEUE>
CThreadPool<QUEUE>::CThreadPool(const Root::CString& name, unsigned long workers)
    : m_nWorkers(workers), m_strName(name), m_stats(this, true)
{
    Root::CSingleton<CThreadPoolManager>::ref().RegisterStats(this);
}

template <class QUEUE> CThreadPool<QUEUE>::~CThreadPool()
{
    Root::CSingleton<CThreadPoolManager>::ref().UnregisterStats(this);
    TryInvalidate();
    TryJoin();
}

template <class QUEUE> bool CThreadPool<QUEUE>::TryCreate()
{
    auto queue = std::make_shared<QUEUE>();
    std::exception_ptr failure;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bDestroyed)
            return false;
        // The queue is in place before posts are accepted again.
        m_pQueue.store(queue);
        m_bInvalidated = false;
        m_bDestroyed = false;
        try
        {
            m_workers = Internal::StartWorkerThreads(
                m_strName, m_nWorkers, [this, queue](size_t) { RunWorker(*queue); }, [this] { StopLocked(); });
            return true;
        }
        catch (...)
        {
            MORVA_LOG(Error) << "Worker can not be added to threadpool " << m_strName;
            failure = std::current_exception();
            m_bDestroyed = true;
        }
    }
    // Unlocked, as in TryInvalidate: what was posted meanwhile is dropped.
    queue->Clear();
    std::rethrow_exception(failure);
}

template <class QUEUE> void CThreadPool<QUEUE>::RunWorker(QUEUE& queue)
{
    while (!m_bInvalidated)
    {
        CLowThread::ThreadRunAutoreleasedImpl(
            [this, &queue]
            {
                std::shared_ptr<ITask> task;
                if (!queue.WaitPop(task))
                    return;
                try
                {
                    task->Execute();
                }
                catch (const std::exception& exception)
                {
                    MORVA_LOG(Error) << "Task " << (task->GetTag() ? task->GetTag() : "") << " of threadpool "
                                     << m_strName << " failed: " << exception.what();
                }
                catch (...)
                {
                    MORVA_LOG(Error) << "Task " << (task->GetTag() ? task->GetTag() : "") << " of threadpool "
                                     << m_strName << " failed";
                }
            });
    }
}

template <class QUEUE> void CThreadPool<QUEUE>::Post(std::function<void()>&& function)
{
    Post("task from ISynchronizationContext", 0, 0, std::move(function));
}

template <class QUEUE>
void CThreadPool<QUEUE>::Post(const char* tag, unsigned long id, unsigned long, std::function<void()>&& function)
{
    Post(std::make_shared<CThreadTask>(std::move(function), tag, id));
}

template <class QUEUE> void CThreadPool<QUEUE>::Post(std::shared_ptr<ITask> task)
{
    const std::shared_ptr<QUEUE> queue = m_bInvalidated ? nullptr : m_pQueue.load();
    // A stop may come between the look at the flag and the push: the queue itself refuses then.
    if (!queue || !queue->Push(std::move(task)))
        throw work_queue_done();
}

template <class QUEUE> size_t CThreadPool<QUEUE>::GetPendingTasks() const
{
    const std::shared_ptr<QUEUE> queue = m_pQueue.load();
    return queue ? queue->Size() : 0;
}

template <class QUEUE> void CThreadPool<QUEUE>::InvalidateWorkContainer()
{
    if (!TryInvalidate())
        throw work_queue_done();
}

template <class QUEUE> void CThreadPool<QUEUE>::Destroy()
{
    if (!TryJoin())
        throw threads_joined();
}

template <class QUEUE> std::shared_ptr<QUEUE> CThreadPool<QUEUE>::StopLocked()
{
    m_bInvalidated = true;
    std::shared_ptr<QUEUE> queue = m_pQueue.load();
    if (queue)
        queue->Stop();
    return queue;
}

template <class QUEUE> bool CThreadPool<QUEUE>::TryInvalidate()
{
    std::shared_ptr<QUEUE> queue;
    {
        std::lock_guard lock(m_mutex);
        if (m_bInvalidated)
            return false;
        queue = StopLocked();
    }
    // Unlocked: a dropped task may break a promise whose continuation runs right here.
    if (queue)
        queue->Clear();
    return true;
}

template <class QUEUE> bool CThreadPool<QUEUE>::TryJoin()
{
    std::shared_ptr<QUEUE> queue;
    std::vector<std::shared_ptr<CThreadHandle>> workers;
    {
        std::lock_guard lock(m_mutex);
        if (m_bDestroyed)
            return false;
        // Workers end only once the queue stopped.
        if (!m_bInvalidated)
            queue = StopLocked();
        for (const auto& worker : m_workers)
            CLowThread::ThreadJoin(worker);
        workers.swap(m_workers);
        m_bDestroyed = true;
    }
    if (queue)
        queue->Clear();
    return true;
}
}  // namespace Library
