/*
 * Starts a pool's workers one by one and returns their handles, which the caller must join.
 * Whatever fails on the way, the workers already started are stopped and joined before the
 * exception goes on.
 */
#include "Library/Source/Threading/Internal/WorkerThreads.h"

#include "PAL/System/CLowThread.h"

#include <string>
#include <system_error>

namespace Library::Internal
{
std::vector<std::shared_ptr<CThreadHandle>> StartWorkerThreads(const Root::CString& poolName, size_t count,
                                                               const std::function<void(size_t index)>& work,
                                                               const std::function<void()>& stop)
{
    const std::string name(poolName.GetBuffer());
    std::vector<std::shared_ptr<CThreadHandle>> workers;
    try
    {
        // With the room reserved, push_back cannot throw after a thread has started, which would
        // lose a running worker's handle before the catch block could join it.
        workers.reserve(count);
        for (size_t i = 0; i < count; ++i)
        {
            auto worker = CLowThread::ThreadCreate([work, i] { work(i); }, name + " #" + std::to_string(i),
                                                   CLowThread::Priority::Normal);
            if (!worker)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                        "worker thread of " + name);
            workers.push_back(std::move(worker));
        }
    }
    catch (...)
    {
        // The stop comes first: a join waits until work returns.
        stop();
        for (const std::shared_ptr<CThreadHandle>& started : workers)
            CLowThread::ThreadJoin(started);
        throw;
    }
    return workers;
}
}  // namespace Library::Internal
