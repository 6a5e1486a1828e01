#pragma once

// Futures and promises. A promise resolves its future once, with a value or an exception; continuations
// attached with Then run when the future holds a value and are skipped (the exception passes on) when it
// failed; OnFailure handlers run only on a failure. Every continuation names the executor it runs on: a pool, the
// dispatcher, or Library::InlineExecutor(), which runs it on the thread that resolves the future (at once on the
// attaching thread when it is already resolved). A continuation's result, or the outcome of the future it
// returns, resolves the future that Then returns; an exception it throws fails that future.
//
//   auto promise = std::make_shared<Library::CPromise<int>>();
//   promise->GetFuture()
//       .Then("Parse", [](Library::CFuture<int> f) { return f.GetValue() * 2; }, pool)
//       .Then("Publish", [](Library::CFuture<int> f) { Publish(f.GetValue()); }, Library::InlineExecutor())
//       .OnFailure("Report", [](std::exception_ptr e) { Report(e); }, Library::InlineExecutor());
//   promise->SetValue(21);
//
// A future is a handle: copies share one state. The value is taken once (GetValue moves it out); a stored
// exception is rethrown on every read.

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/CVoid.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Async/Internal/CContinuationState.h"
#include "Library/Source/Async/Internal/CSharedState.h"
#include "Library/Source/Async/Internal/FutureSupport.h"

#include <chrono>
#include <exception>
#include <type_traits>
#include <utility>

namespace Library
{
enum class EFutureStatus
{
    Ready,
    Timeout,
};

template <class T> class CFuture;
template <class T> CFuture<T> MakeExceptionalFuture(std::exception_ptr exception);

template <class T> class CFuture
{
public:
    using ValueType = T;

    // A future without state: every use throws CFutureError "no_state".
    CFuture() = default;

    bool IsValid() const { return m_pState != nullptr; }
    // Neither call waits.
    bool IsReady() const { return State().IsReady(); }
    bool HasException() const { return State().HasException(); }

    void Wait() const { State().Wait(); }
    // The timeout runs on the engine's clock (PAL/System/ClockSource.h).
    EFutureStatus WaitFor(std::chrono::milliseconds timeout) const
    {
        return State().WaitFor(timeout) ? EFutureStatus::Ready : EFutureStatus::Timeout;
    }

    // Waits; then moves the value out (a second take throws "future_already_retrieved") or rethrows.
    T GetValue() { return State().TakeValue(); }
    // Waits; the stored exception, or null when the future holds a value.
    std::exception_ptr GetException() const { return State().GetException(); }
    // Waits and rethrows a stored exception; the value stays in place.
    void CheckFutureState() const
    {
        if (const std::exception_ptr exception = GetException())
        {
            std::rethrow_exception(exception);
        }
    }

    // continuation(CFuture<T>) -> R; gives CFuture<R> (CFuture<CVoid> for void, flattened for a future).
    template <class F> auto Then(const char* name, F&& continuation, IExecutor& executor) const
    {
        return ThenImpl(name, std::forward<F>(continuation), Internal::PostedOn(executor));
    }
    // For a step without a name of its own, mostly one on the inline executor.
    template <class F> auto Then(F&& continuation, IExecutor& executor) const
    {
        return Then(nullptr, std::forward<F>(continuation), executor);
    }

    // handler(CFuture<T>) or handler(std::exception_ptr), returning nothing or a replacement T. On success
    // a replacement handler passes the value through (taking it); a handler returning nothing leaves the
    // value for other continuations and its future just resolves.
    template <class F> auto OnFailure(const char* name, F&& handler, IExecutor& executor) const
    {
        return OnFailureImpl(name, std::forward<F>(handler), Internal::PostedOn(executor));
    }
    template <class F> auto OnFailure(F&& handler, IExecutor& executor) const
    {
        return OnFailure(nullptr, std::forward<F>(handler), executor);
    }

private:
    friend struct Internal::CFutureAccess;

    explicit CFuture(Internal::SharedStatePtr<T> state) : m_pState(std::move(state)) {}

    // Both throw "no_state" for a future without state.
    const Internal::SharedStatePtr<T>& StatePtr() const
    {
        if (!m_pState)
        {
            throw CFutureError(EFutureError::NoState);
        }
        return m_pState;
    }
    Internal::CSharedState<T>& State() const { return *StatePtr(); }

    template <class F> auto ThenImpl(const char* name, F&& continuation, IExecutor* executor) const;
    template <class F> auto OnFailureImpl(const char* name, F&& handler, IExecutor* executor) const;

    // A success passes through an OnFailure: taken by a replacement handler's future, or just resolving a
    // handler's that returns nothing (Internal::PassOnFunction).
    template <class U> static bool PassOnSuccess(Internal::CSharedStateCore& source, Internal::CSharedStateCore& target)
    {
        if (source.HasException())
        {
            return false;
        }
        auto& state = static_cast<Internal::CSharedState<U>&>(target);
        if constexpr (std::is_same_v<U, CVoid>)
        {
            state.SetValue(CVoid{});
        }
        else
        {
            Internal::SettleFrom(static_cast<Internal::CSharedState<T>&>(source), state);
        }
        return true;
    }

    Internal::SharedStatePtr<T> m_pState;
};

template <class T>
template <class F>
auto CFuture<T>::ThenImpl(const char* name, F&& continuation, IExecutor* executor) const
{
    using Continuation = std::decay_t<F>;
    static_assert(std::is_invocable_v<Continuation&, CFuture<T>>, "a continuation takes the resolved future");
    using R = std::invoke_result_t<Continuation&, CFuture<T>>;
    using U = Internal::FutureValueT<R>;

    if constexpr (Internal::kIsFuture<std::remove_cvref_t<R>>)
    {
        // A value to go on from and nowhere to post: the continuation runs now, and the future it returns is the
        // answer itself, without a state to hand its outcome on to.
        if (executor == nullptr && State().IsReady() && !State().HasException())
        {
            Continuation function(std::forward<F>(continuation));
            try
            {
                CFuture<U> inner = std::invoke(function, *this);
                if (!inner.IsValid())
                {
                    throw CFutureError(EFutureError::NoState);
                }
                return inner;
            }
            catch (...)
            {
                return MakeExceptionalFuture<U>(std::current_exception());
            }
        }
    }
    return Internal::AttachContinuation<U>(
        StatePtr(), executor, name, &Internal::PassOnFailure,
        [function = Continuation(std::forward<F>(continuation))](CPromise<U>& promise, CFuture<T> source) mutable
        { Internal::ResolveWithCall(promise, function, std::move(source)); });
}

template <class T>
template <class F>
auto CFuture<T>::OnFailureImpl(const char* name, F&& handler, IExecutor* executor) const
{
    using Handler = std::decay_t<F>;
    constexpr bool kTakesFuture = std::is_invocable_v<Handler&, CFuture<T>>;
    static_assert(kTakesFuture || std::is_invocable_v<Handler&, std::exception_ptr>,
                  "a failure handler takes the failed future or its std::exception_ptr");
    using Argument = std::conditional_t<kTakesFuture, CFuture<T>, std::exception_ptr>;
    using U = Internal::FutureValueT<std::invoke_result_t<Handler&, Argument>>;
    static_assert(std::is_same_v<U, CVoid> || std::is_same_v<U, T>,
                  "a failure handler returns nothing or a replacement value");

    return Internal::AttachContinuation<U>(
        StatePtr(), executor, name, &PassOnSuccess<U>,
        [function = Handler(std::forward<F>(handler))](CPromise<U>& promise, CFuture<T> source) mutable
        {
            if constexpr (kTakesFuture)
            {
                Internal::ResolveWithCall(promise, function, std::move(source));
            }
            else
            {
                Internal::ResolveWithCall(promise, function, source.GetException());
            }
        });
}

template <class T> CFuture<std::decay_t<T>> MakeReadyFuture(T&& value)
{
    return Internal::CFutureAccess::Make(Internal::CSharedState<std::decay_t<T>>::MakeResolved(std::forward<T>(value)));
}

inline CFuture<CVoid> MakeReadyFuture()
{
    return MakeReadyFuture(CVoid{});
}

template <class T> CFuture<T> MakeExceptionalFuture(std::exception_ptr exception)
{
    auto state = Internal::CSharedState<T>::Make();
    state->SetException(std::move(exception));
    return Internal::CFutureAccess::Make(std::move(state));
}

// The future a call returns, or, when the call throws before it has one, a future failed with what it threw: a
// caller that hands the future on then meets only one way of failing.
template <class Call> std::invoke_result_t<Call&> FutureOfCall(Call&& call)
{
    try
    {
        return call();
    }
    catch (...)
    {
        return MakeExceptionalFuture<typename std::invoke_result_t<Call&>::ValueType>(std::current_exception());
    }
}
}  // namespace Library

#include "Library/Source/Async/CPromise.h"
