#pragma once

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/Internal/CCallbackList.h"
#include "Library/Source/Async/Internal/CSharedState.h"
#include "Library/Source/Async/Internal/FutureSupport.h"

#include <memory>
#include <optional>
#include <utility>

namespace Library::Internal
{
// The future of a continuation (Then, OnFailure) and the continuation itself, in one allocation that waits
// in the source's callback list. When the source resolves, passOn(source, promise) settles the promise and
// returns true when the outcome only passes through; otherwise call(promise, source future) runs, inline or
// on the executor. While it waits the state owns itself through the promise, so nobody needs to keep its
// future. AttachContinuation below does without it when there is nothing to wait for.
template <class T, class U, class PassOn, class Call>
class CContinuationState final : public CSharedState<U>, public CCallback<T>
{
public:
    CContinuationState(IExecutor* executor, const char* name, PassOn passOn)
        : m_pExecutor(executor), m_szName(name), m_passOn(std::move(passOn))
    {
    }

    static CFuture<U> Attach(SharedStatePtr<T> source, IExecutor* executor, const char* name, PassOn passOn, Call call)
    {
        CSharedState<T>& sourceState = *source;
        auto state = std::make_shared<CContinuationState>(executor, name, std::move(passOn));
        state->m_task.emplace(
            CTask{CBoundCall{std::move(source), std::move(call)}, CFutureAccess::MakePromise<U>(state)});
        sourceState.AddCallback(*state);
        return CFutureAccess::Make<U>(std::move(state));
    }

    void OnResolved(CSharedState<T>& source) override
    {
        // The task leaves the state: from here the state lives as long as its futures and the task's promise,
        // and the continuation as long as the task.
        CTask task = std::move(*m_task);
        m_task.reset();
        if (m_passOn(source, task.m_promise))
        {
            return;
        }
        RunOn(m_pExecutor, m_szName, std::move(task));
    }

private:
    // The continuation with the future of the source it is given.
    struct CBoundCall
    {
        SharedStatePtr<T> m_pSource;
        Call m_call;

        void operator()(CPromise<U>& promise) { m_call(promise, CFutureAccess::Make<T>(std::move(m_pSource))); }
    };
    using CTask = CPromisedCall<U, CBoundCall>;

    IExecutor* m_pExecutor;
    const char* m_szName;
    [[no_unique_address]] PassOn m_passOn;
    std::optional<CTask> m_task;
};

template <class U, class T, class PassOn, class Call>
CFuture<U> AttachContinuation(SharedStatePtr<T> source, IExecutor* executor, const char* name, PassOn passOn, Call call)
{
    if (executor == nullptr && source->IsReady())
    {
        // Nothing to wait for and nowhere to post: the continuation runs now, so its future needs no room for it.
        CPromise<U> promise;
        CFuture<U> result = promise.GetFuture();
        if (!passOn(*source, promise))
        {
            call(promise, CFutureAccess::Make<T>(std::move(source)));
        }
        return result;
    }
    return CContinuationState<T, U, PassOn, Call>::Attach(std::move(source), executor, name, std::move(passOn),
                                                          std::move(call));
}
}  // namespace Library::Internal
