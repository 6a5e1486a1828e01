#pragma once

#include "Library/Source/Async/Async.h"

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Where the work items of the search module run: the common pool. A step that one of them asks for (the word
// lookups after the typed-coordinate test, the detail of a result just found) runs at once on the same worker,
// as waking another worker costs more than most steps take; asked for on any other thread (the caller's, a map
// reader's) it is posted. Work meant to run beside the worker that asks for it is always posted.
//
//   Library::Async("PostalDetail", Search::SearchWork::Here(), [] { ... });
//   Library::Async("SearchCoordinate", Search::SearchWork::Posted(), [] { ... });
//   Search::SearchWork::RunHere("AddressPoints", [] { return ParseAddressPoints(...); });
namespace Search::SearchWork
{
// On the spot on a worker that runs search work, else a task of the common pool.
Library::IExecutor& Here();
// Always a task of the common pool.
Library::IExecutor& Posted();

// Whether this thread runs search work now, where Here() runs what it is given at once.
bool RunsSearchWork();

// Library::Async(name, Here(), work) for work that returns a future, without a task's promise and state where it
// runs at once: on search work the future work() returns, what it throws failing that future; elsewhere a task.
template <class F> std::invoke_result_t<std::decay_t<F>&> RunHere(const char* name, F&& work)
{
    using Result = std::invoke_result_t<std::decay_t<F>&>;
    if (!RunsSearchWork())
        return Library::Async(name, Posted(), std::forward<F>(work));
    try
    {
        return work();
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<typename Result::ValueType>(std::current_exception());
    }
}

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

    // What Posted() does with a task on this thread while this is the innermost holder.
    void Hold(Task&& task);
    // Posts the tasks held so far and holds no more; throws what the pool throws, dropping the tasks not posted.
    void Release();

private:
    // A search holds one task: it needs no vector of its own.
    std::optional<Task> m_first;
    std::vector<Task> m_more;
    // The holder this one nests in, which holds again once this one ends.
    HeldPosts* const m_pOuter;
    bool m_bHolding = true;
};
}  // namespace Search::SearchWork
