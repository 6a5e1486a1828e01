#pragma once

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/Internal/CCallbackList.h"
#include "Library/Source/Async/Internal/CContinuationCore.h"
#include "Library/Source/Async/Internal/CSharedState.h"
#include "Library/Source/Async/Internal/FutureSupport.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Library::Internal
{
// Settles the promise from a resolved source and returns true when the outcome only passes through, so that
// the continuation does not run.
template <class T, class U>
using PassOnFunction = bool (*)(CSharedState<T>& source, CPromise<U>& promise);

// The future of a continuation (Then, OnFailure) and the continuation itself, call(promise, source future), in
// one allocation that waits in the source's callback list. When the source resolves, passOn settles the promise
// when the outcome only passes through; otherwise the continuation runs, inline or on the executor
// (CContinuationCore, compiled once: a file has many continuations, mostly of value types of their own). While it
// waits the state owns itself through the promise, so nobody needs to keep its future. AttachContinuation below
// does without it when there is nothing to wait for.
template <class T, class U, class Call>
class CContinuationState final : public CSharedState<U>, public CCallback<T>, public CContinuationCore
{
public:
    CContinuationState(SharedStatePtr<T> source, IExecutor* executor, const char* name, PassOnFunction<T, U> passOn,
                       Call&& call)
        : CContinuationCore(executor, name), m_pSource(std::move(source)), m_passOn(passOn), m_call(std::move(call))
    {
    }

    static CFuture<U> Attach(SharedStatePtr<T> source, IExecutor* executor, const char* name,
                             PassOnFunction<T, U> passOn, Call call)
    {
        CSharedState<T>& sourceState = *source;
        auto state = std::make_shared<CContinuationState>(std::move(source), executor, name, passOn, std::move(call));
        state->m_promise.emplace(CFutureAccess::MakePromise<U>(state));
        sourceState.AddCallback(*state);
        return CFutureAccess::Make<U>(std::move(state));
    }

    void OnResolved(CSharedState<T>&) override { Resolved(); }

private:
    bool PassOn() override { return m_passOn(*m_pSource, *m_promise); }

    void Run() override
    {
        try
        {
            // Taken out of the state, so that the continuation lives as long as its run.
            Call call = std::move(*m_call);
            m_call.reset();
            call(*m_promise, CFutureAccess::Make<T>(std::move(m_pSource)));
        }
        catch (...)
        {
            // Only the move can throw here: the call settles the promise with whatever it throws itself.
            End(std::current_exception());
            return;
        }
        End(nullptr);
    }

    // Whoever calls it holds the state: the promise may have been its last other owner.
    void End(std::exception_ptr failure) override
    {
        if (failure && m_promise && !this->IsReady())
        {
            m_promise->SetException(std::move(failure));
        }
        m_promise.reset();
        m_call.reset();
        m_pSource.reset();
    }

    SharedStatePtr<T> m_pSource;
    PassOnFunction<T, U> m_passOn;
    std::optional<CPromise<U>> m_promise;
    std::optional<Call> m_call;
};

template <class U, class T, class Call>
CFuture<U> AttachContinuation(SharedStatePtr<T> source, IExecutor* executor, const char* name,
                              PassOnFunction<T, U> passOn, Call call)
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
    return CContinuationState<T, U, Call>::Attach(std::move(source), executor, name, passOn, std::move(call));
}
}  // namespace Library::Internal
