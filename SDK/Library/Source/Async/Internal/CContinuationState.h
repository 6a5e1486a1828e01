#pragma once

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/Internal/CContinuationCore.h"
#include "Library/Source/Async/Internal/CSharedState.h"
#include "Library/Source/Async/Internal/CStatePtr.h"
#include "Library/Source/Async/Internal/FutureSupport.h"

#include <optional>
#include <utility>

namespace Library::Internal
{
// The future of a continuation (Then, OnFailure) and the continuation itself, call(promise, source future), in
// one allocation that waits in the source's callback list. When the source resolves, passOn settles the state
// when the outcome only passes through; otherwise the call runs. All but the call is CContinuationCore's,
// compiled once: a file has many continuations, mostly of value types of their own. AttachContinuation below
// does without a state when there is nothing to wait for.
template <class T, class U, class Call>
class CContinuationState final : public CSharedState<U>, public CContinuationCore
{
public:
    CContinuationState(SharedStatePtr<T> source, IExecutor* executor, const char* name, PassOnFunction passOn,
                       Call&& call)
        : CSharedState<U>(&Destroy), CContinuationCore(std::move(source), executor, name, passOn),
          m_call(std::move(call))
    {
    }

    static CFuture<U> Attach(SharedStatePtr<T> source, IExecutor* executor, const char* name, PassOnFunction passOn,
                             Call call)
    {
        auto state = CStatePtr<CContinuationState>::Adopt(
            new CContinuationState(std::move(source), executor, name, passOn, std::move(call)));
        state->Start(state);
        return CFutureAccess::Make<U>(std::move(state));
    }

private:
    void Invoke() override
    {
        Call call = std::move(*m_call);
        m_call.reset();
        CPromise<U> promise = CFutureAccess::MakePromise<U>(StaticStateCast<CSharedState<U>>(TakeSelf()));
        call(promise, CFutureAccess::Make<T>(StaticStateCast<CSharedState<T>>(TakeSource())));
    }

    void DropCall() override { m_call.reset(); }

    static void Destroy(CSharedStateCore* state) { delete static_cast<CContinuationState*>(state); }

    std::optional<Call> m_call;
};

template <class U, class T, class Call>
CFuture<U> AttachContinuation(SharedStatePtr<T> source, IExecutor* executor, const char* name, PassOnFunction passOn,
                              Call call)
{
    if (executor == nullptr && source->IsReady())
    {
        // Nothing to wait for and nowhere to post: the continuation runs now, so its future needs no room for it.
        SharedStatePtr<U> state = CSharedState<U>::Make();
        if (!passOn(*source, *state))
        {
            CPromise<U> promise = CFutureAccess::MakePromise<U>(state);
            call(promise, CFutureAccess::Make<T>(std::move(source)));
        }
        return CFutureAccess::Make<U>(std::move(state));
    }
    return CContinuationState<T, U, Call>::Attach(std::move(source), executor, name, passOn, std::move(call));
}
}  // namespace Library::Internal
