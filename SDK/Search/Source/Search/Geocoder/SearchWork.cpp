#include "Search/Source/Search/Geocoder/SearchWork.h"

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <utility>

namespace Search::SearchWork
{
namespace
{
// Set while a worker runs a task posted here, and so every step that task runs on the spot.
thread_local bool t_bRunsSearchWork = false;

class RunsSearchWork
{
public:
    RunsSearchWork() : m_outer(t_bRunsSearchWork) { t_bRunsSearchWork = true; }
    ~RunsSearchWork() { t_bRunsSearchWork = m_outer; }
    RunsSearchWork(const RunsSearchWork&) = delete;
    RunsSearchWork& operator=(const RunsSearchWork&) = delete;

private:
    const bool m_outer;
};

class PostedExecutor final : public Library::IExecutor
{
public:
    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) override
    {
        Library::CThreadPoolManager::CommonThreadPool().Post(name, taskId, taskData,
                                                             [work = std::move(work)]
                                                             {
                                                                 const RunsSearchWork marked;
                                                                 work();
                                                             });
    }
};

class HereExecutor final : public Library::IExecutor
{
public:
    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) override
    {
        if (t_bRunsSearchWork)
            work();
        else
            Posted().Post(name, taskId, taskData, std::move(work));
    }
};
}  // namespace

Library::IExecutor& Here()
{
    static HereExecutor here;
    return here;
}

Library::IExecutor& Posted()
{
    static PostedExecutor posted;
    return posted;
}
}  // namespace Search::SearchWork
