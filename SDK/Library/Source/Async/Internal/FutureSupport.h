#pragma once

// Plumbing shared by continuations, WhenAll and Async: what future a callable's result becomes, how that
// result completes a promise, how a function waits for a state, and how work that owns a promise reaches an
// executor.

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/CVoid.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/Internal/CCallbackList.h"
#include "Library/Source/Async/Internal/CSharedState.h"
#include "Library/Source/Async/Internal/CStatePtr.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Library
{
template <class T>
class CFuture;
template <class T>
class CPromise;

namespace Internal
{
// Result of a callable -> value type of the future it yields: void gives CVoid, a future is flattened.
template <class R>
struct TFutureValue
{
    using Type = R;
};
template <>
struct TFutureValue<void>
{
    using Type = CVoid;
};
template <class U>
struct TFutureValue<CFuture<U>>
{
    using Type = U;
};
template <class R>
using FutureValueT = typename TFutureValue<std::remove_cvref_t<R>>::Type;

template <class R>
inline constexpr bool kIsFuture = false;
template <class U>
inline constexpr bool kIsFuture<CFuture<U>> = true;

template <class T> using SharedStatePtr = CStatePtr<CSharedState<T>>;

// The one door into a future's and a promise's state for the machinery around them.
struct CFutureAccess
{
    template <class T>
    static const SharedStatePtr<T>& State(const CFuture<T>& future)
    {
        return future.m_pState;
    }

    template <class T>
    static const SharedStatePtr<T>& State(const CPromise<T>& promise)
    {
        return promise.m_pState;
    }

    template <class T>
    static CFuture<T> Make(SharedStatePtr<T> state)
    {
        return CFuture<T>(std::move(state));
    }

    template <class T>
    static CPromise<T> MakePromise(SharedStatePtr<T> state)
    {
        return CPromise<T>(std::move(state));
    }
};

// A callback that is its own allocation: it runs its function and deletes itself.
template <class T, class F> class CFunctionCallback final : public CCallback
{
public:
    explicit CFunctionCallback(F function) : m_function(std::move(function)) {}

    void OnResolved(CSharedStateCore& state) override
    {
        const std::unique_ptr<CFunctionCallback> self(this);
        m_function(static_cast<CSharedState<T>&>(state));
    }

private:
    F m_function;
};

// Runs function(state) once the state resolves (at once when it has).
template <class T, class F>
void WhenResolved(CSharedState<T>& state, F function)
{
    // The callback owns itself from here on.
    state.AddCallback(*std::make_unique<CFunctionCallback<T, F>>(std::move(function)).release());
}

// Settles an open state, which the caller owns, with the outcome of a resolved one, taking its value.
template <class U> void SettleFrom(CSharedState<U>& from, CSharedState<U>& to)
{
    try
    {
        to.SetValue(from.TakeValue());
    }
    catch (...)
    {
        to.SetException(std::current_exception());
    }
}

// Hands the outcome of one state over to a promise once the state resolves.
template <class U>
void ForwardOutcome(CSharedState<U>& from, CPromise<U>&& to)
{
    WhenResolved(from, [to = std::move(to)](CSharedState<U>& state) { SettleFrom(state, *CFutureAccess::State(to)); });
}

// Calls function(args...) and completes the promise with what it returns (a returned future is waited
// for, without blocking) or with what it throws.
template <class U, class F, class... Args>
void ResolveWithCall(CPromise<U>& promise, F& function, Args&&... args)
{
    using Result = std::invoke_result_t<F&, Args...>;
    try
    {
        if constexpr (std::is_void_v<Result>)
        {
            std::invoke(function, std::forward<Args>(args)...);
            promise.SetValue(CVoid{});
        }
        else if constexpr (kIsFuture<std::remove_cvref_t<Result>>)
        {
            const std::remove_cvref_t<Result> inner = std::invoke(function, std::forward<Args>(args)...);
            const SharedStatePtr<U>& state = CFutureAccess::State(inner);
            if (!state)
            {
                throw CFutureError(EFutureError::NoState);
            }
            // A future that is ready already settles the promise at once, without a callback of its own.
            if (state->IsReady())
            {
                SettleFrom(*state, *CFutureAccess::State(promise));
            }
            else
            {
                ForwardOutcome(*state, std::move(promise));
            }
        }
        else
        {
            promise.SetValue(std::invoke(function, std::forward<Args>(args)...));
        }
    }
    catch (...)
    {
        promise.SetException(std::current_exception());
    }
}

// Work that settles a promise: call(promise) when it runs, the error when an executor refuses it. Destroyed
// unrun, it breaks the promise. The call comes first, so that a call whose move throws leaves the promise in the
// work it was moved from, still able to take the failure.
template <class U, class Call>
struct CPromisedCall
{
    Call m_call;
    CPromise<U> m_promise;

    void operator()() { m_call(m_promise); }
    void Fail(std::exception_ptr error) { m_promise.SetException(std::move(error)); }
};

// Runs work inline (no executor) or posts it; a refused post, or no memory for the posted work, fails the work's
// promise with that error.
// Work an executor drops later is destroyed unrun, which breaks its promise.
template <class U, class Call>
void RunOn(IExecutor* executor, const char* name, CPromisedCall<U, Call>&& work)
{
    if (executor == nullptr)
    {
        work();
        return;
    }
    // std::function wants a copyable target; the work itself stays single and move-only.
    std::shared_ptr<CPromisedCall<U, Call>> shared;
    try
    {
        shared = std::make_shared<CPromisedCall<U, Call>>(std::move(work));
        executor->Post(name, 0, 0, [shared] { (*shared)(); });
    }
    catch (...)
    {
        // Until make_shared has succeeded the promise is still in work.
        (shared ? *shared : work).Fail(std::current_exception());
    }
}
}  // namespace Internal
}  // namespace Library
