#pragma once

// Member definitions of CThreadPool. CThreadPool.cpp instantiates the pool over the default task queue;
// a pool over another queue type includes this header where it instantiates its own.

#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/Internal/WorkerThreads.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/ClockWait.h"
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
    // Refuses posts until TryCreate.
    m_queue.Stop();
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
    // Declared before the lock: what a failed start drops is destroyed once it is released, as in TryInvalidate.
    typename QUEUE::Items dropped;
    std::exception_ptr failure;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bDestroyed)
            return false;
        // Everything a stop left behind went with it: the queue starts empty.
        m_queue.Reset();
        m_bInvalidated = false;
        m_bDestroyed = false;
        try
        {
            m_workers = Internal::StartWorkerThreads(
                m_strName, m_nWorkers, [this](size_t) { RunWorker(); }, [this, &dropped] { dropped = StopLocked(); });
            return true;
        }
        catch (...)
        {
            MORVA_LOG(Error) << "Worker can not be added to threadpool " << m_strName;
            failure = std::current_exception();
            m_bDestroyed = true;
        }
    }
    std::rethrow_exception(failure);
}

template <class QUEUE> void CThreadPool<QUEUE>::RunWorker()
{
    while (!m_bInvalidated)
    {
        CLowThread::ThreadRunAutoreleasedImpl(
            [this]
            {
                std::shared_ptr<ITask> task;
                if (!m_queue.WaitPop(task, &m_nRunning))
                    return;
                // The task goes before its count does.
                const PAL::CCountedWork counted(m_nRunning, PAL::CCountedWork::ECounted::Already);
                const std::shared_ptr<ITask> running = std::exchange(task, nullptr);
                try
                {
                    running->Execute();
                }
                catch (const std::exception& exception)
                {
                    MORVA_LOG(Error) << "Task " << (running->GetTag() ? running->GetTag() : "") << " of threadpool "
                                     << m_strName << " failed: " << exception.what();
                }
                catch (...)
                {
                    MORVA_LOG(Error) << "Task " << (running->GetTag() ? running->GetTag() : "") << " of threadpool "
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
    m_nPosts.fetch_add(1, std::memory_order_relaxed);
    // A stop may come between the look at the flag and the push: the queue itself refuses then.
    if (m_bInvalidated || !m_queue.Push(std::move(task)))
        throw work_queue_done(m_strName.GetBuffer());
}

template <class QUEUE> size_t CThreadPool<QUEUE>::GetPendingTasks() const
{
    return m_queue.Size();
}

template <class QUEUE> void CThreadPool<QUEUE>::InvalidateWorkContainer()
{
    if (!TryInvalidate())
        throw work_queue_done(m_strName.GetBuffer());
}

template <class QUEUE> void CThreadPool<QUEUE>::Destroy()
{
    if (!TryJoin())
        throw threads_joined(m_strName.GetBuffer());
}

template <class QUEUE> typename QUEUE::Items CThreadPool<QUEUE>::StopLocked()
{
    m_bInvalidated = true;
    return m_queue.StopAndTakeAll();
}

template <class QUEUE> bool CThreadPool<QUEUE>::TryInvalidate()
{
    // Destroyed unlocked: a dropped task may break a promise whose continuation runs right here.
    typename QUEUE::Items dropped;
    std::lock_guard lock(m_mutex);
    if (m_bInvalidated)
        return false;
    dropped = StopLocked();
    return true;
}

template <class QUEUE> bool CThreadPool<QUEUE>::TryJoin()
{
    typename QUEUE::Items dropped;
    std::vector<std::shared_ptr<CThreadHandle>> workers;
    std::lock_guard lock(m_mutex);
    if (m_bDestroyed)
        return false;
    // Workers end only once the queue stopped.
    if (!m_bInvalidated)
        dropped = StopLocked();
    for (const auto& worker : m_workers)
        CLowThread::ThreadJoin(worker);
    workers.swap(m_workers);
    m_bDestroyed = true;
    return true;
}
}  // namespace Library
