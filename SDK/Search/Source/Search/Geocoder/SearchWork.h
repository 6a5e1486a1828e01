#pragma once

#include <functional>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

// Where the work items of the search module run: the common pool. A step that one of them asks for (the word
// lookups after the typed-coordinate test, the detail of a result just found) runs at once on the same worker,
// as waking another worker costs more than most steps take; asked for on any other thread (the caller's, a map
// reader's) it is posted. Work meant to run beside the worker that asks for it is always posted.
//
//   Library::Async("AddressPoints", Search::SearchWork::Here(), [] { ... });
//   Library::Async("SearchCoordinate", Search::SearchWork::Posted(), [] { ... });
namespace Search::SearchWork
{
// On the spot on a worker that runs search work, else a task of the common pool.
Library::IExecutor& Here();
// Always a task of the common pool.
Library::IExecutor& Posted();

// Holds back the tasks that Posted() is given on this thread, also through Here(), until Release posts them in
// order. A search attaches its later steps to its first task before the task is posted: they then run on the
// worker that ends the task, and not on the caller when the task ends before the caller has attached them. Nothing
// on this thread may wait for a held task. Tasks never released are dropped unrun, which breaks their promises.
//
//   Search::SearchWork::HeldPosts held;
//   Library::CFuture<int> ranked = Library::Async("Find", Search::SearchWork::Posted(), Find).Then(Rank);
//   held.Release();
class HeldPosts
{
public:
    struct Task
    {
        const char* name;
        unsigned long taskId;
        unsigned long taskData;
        std::function<void()> work;
    };

    HeldPosts();
    ~HeldPosts();
    HeldPosts(const HeldPosts&) = delete;
    HeldPosts& operator=(const HeldPosts&) = delete;

    // Posts the tasks held so far and holds no more; throws what the pool throws, dropping the tasks not posted.
    void Release();

private:
    std::vector<Task> m_tasks;
    // The holder this one nests in, which holds again once this one ends.
    std::vector<Task>* const m_pOuter;
    bool m_bHolding = true;
};
}  // namespace Search::SearchWork
