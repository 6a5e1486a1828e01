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
// The tasks held back on this thread, while a HeldPosts holds them.
thread_local std::vector<HeldPosts::Task>* t_pHeld = nullptr;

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
        if (t_pHeld != nullptr)
        {
            t_pHeld->push_back({name, taskId, taskData, std::move(work)});
            return;
        }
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

bool RunsSearchWork()
{
    return t_bRunsSearchWork;
}

HeldPosts::HeldPosts() : m_pOuter(t_pHeld)
{
    t_pHeld = &m_tasks;
}

HeldPosts::~HeldPosts()
{
    if (m_bHolding)
        t_pHeld = m_pOuter;
}

void HeldPosts::Release()
{
    if (!m_bHolding)
        return;
    m_bHolding = false;
    t_pHeld = m_pOuter;
    std::vector<Task> tasks = std::move(m_tasks);
    for (Task& task : tasks)
        Posted().Post(task.name, task.taskId, task.taskData, std::move(task.work));
}
}  // namespace Search::SearchWork
