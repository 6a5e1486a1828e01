#pragma once

// Plumbing shared by continuations, WhenAll and Async: what future a callable's result becomes, how that
// result completes a promise, and how move-only work reaches an executor.

#include "Library/Source/Async/CVoid.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/Internal/CSharedState.h"
#include "Library/Source/Async/MovableFunc.h"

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

template <class T>
using SharedStatePtr = std::shared_ptr<CSharedState<T>>;

// The one door into a future's state for the machinery around it.
struct CFutureAccess
{
    template <class T>
    static const SharedStatePtr<T>& State(const CFuture<T>& future)
    {
        return future.m_pState;
    }

    template <class T>
    static CFuture<T> Make(SharedStatePtr<T> state)
    {
        return CFuture<T>(std::move(state));
    }
};

// Hands the outcome of one state over to a promise once the state resolves.
template <class U>
void ForwardOutcome(const SharedStatePtr<U>& from, std::shared_ptr<CPromise<U>> to)
{
    from->AddCallback(
        [to = std::move(to)](const SharedStatePtr<U>& state)
        {
            try
            {
                to->SetValue(state->TakeValue());
            }
            catch (...)
            {
                to->SetException(std::current_exception());
            }
        });
}

// Calls function(args...) and completes the promise with what it returns (a returned future is waited
// for, without blocking) or with what it throws.
template <class U, class F, class... Args>
void ResolveWithCall(const std::shared_ptr<CPromise<U>>& promise, F& function, Args&&... args)
{
    using Result = std::invoke_result_t<F&, Args...>;
    try
    {
        if constexpr (std::is_void_v<Result>)
        {
            std::invoke(function, std::forward<Args>(args)...);
            promise->SetValue(CVoid{});
        }
        else if constexpr (kIsFuture<std::remove_cvref_t<Result>>)
        {
            const std::remove_cvref_t<Result> inner = std::invoke(function, std::forward<Args>(args)...);
            const SharedStatePtr<U>& state = CFutureAccess::State(inner);
            if (!state)
            {
                throw CFutureError(EFutureError::NoState);
            }
            ForwardOutcome(state, promise);
        }
        else
        {
            promise->SetValue(std::invoke(function, std::forward<Args>(args)...));
        }
    }
    catch (...)
    {
        promise->SetException(std::current_exception());
    }
}

// Runs work inline (no executor) or posts it; a refused post fails the promise with the refusal. Work an
// executor drops later is destroyed unrun, which breaks the promise it owns.
template <class U>
void RunOn(IExecutor* executor, const char* name, MovableFunc<void()>&& work, CPromise<U>& promise)
{
    if (executor == nullptr)
    {
        work();
        return;
    }
    try
    {
        // std::function wants a copyable target; the work itself stays single and move-only.
        auto shared = std::make_shared<MovableFunc<void()>>(std::move(work));
        executor->Post(name, 0, 0, [shared] { (*shared)(); });
    }
    catch (...)
    {
        promise.SetException(std::current_exception());
    }
}
}  // namespace Internal
}  // namespace Library
