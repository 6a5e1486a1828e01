/*
 * Routes search tasks either to the common pool or straight onto the current worker. Two
 * thread-local values steer this: a flag that marks a worker while it runs such a task, and a
 * pointer to the innermost holder, which collects posts until it is released. Both belong to one
 * thread, so they need no lock.
 */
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
// The innermost holder of this thread's posts, while one holds them.
thread_local HeldPosts* t_pHeld = nullptr;

class RunsSearchWork
{
public:
    RunsSearchWork() : m_outer(t_bRunsSearchWork) { t_bRunsSearchWork = true; }
    // Puts back the earlier value rather than false, so a nested mark leaves the outer one in
    // force.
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
            // Stored without the mark; Release sends it through Post again, which adds it.
            t_pHeld->Hold({name, taskId, taskData, std::move(work)});
            return;
        }
        Library::CThreadPoolManager::CommonThreadPool().Post(name, taskId, taskData,
                                                             [work = std::move(work)]
                                                             {
                                                                 // A scoped object, so the flag is also reset when
                                                                 // work() throws.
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
        // A holder is not consulted on this path, and what work() throws reaches the caller of
        // Post.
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
    t_pHeld = this;
}

HeldPosts::~HeldPosts()
{
    // After Release the outer holder is already back in place. Holders must therefore end in
    // reverse order, on the thread that made them.
    if (m_bHolding)
        t_pHeld = m_pOuter;
}

void HeldPosts::Hold(Task&& task)
{
    if (m_first)
        m_more.push_back(std::move(task));
    else
        m_first.emplace(std::move(task));
}

void HeldPosts::Release()
{
    if (!m_bHolding)
        return;
    // Stepping aside must come before posting, or Post would hand each task back to this holder.
    // In a nested holder the tasks now go to the outer one.
    m_bHolding = false;
    t_pHeld = m_pOuter;
    std::optional<Task> first = std::move(m_first);
    std::vector<Task> more = std::move(m_more);
    if (!first)
        return;
    Posted().Post(first->name, first->taskId, first->taskData, std::move(first->work));
    for (Task& task : more)
        Posted().Post(task.name, task.taskId, task.taskData, std::move(task.work));
}
}  // namespace Search::SearchWork
