#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Async/Internal/FutureSupport.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace Library
{
// Runs function() as one task on the executor and returns the future of its result: CFuture<CVoid> for a
// function without one, and a returned future is flattened. What the function throws fails the future,
// and so does a refused post (a stopped pool's work_queue_done); a task the executor drops unrun breaks
// the promise. The task runs whether or not the caller keeps the future.
//
//   Library::CFuture<Tile> tile = Library::Async("LoadTile", pool, [key] { return LoadTile(key); });
template <class F> auto Async(const char* name, IExecutor& executor, F&& function)
{
    using Function = std::decay_t<F>;
    using R = std::invoke_result_t<Function&>;
    using U = Internal::FutureValueT<R>;
    if constexpr (Internal::kIsFuture<std::remove_cvref_t<R>>)
    {
        // Run now and returning a future: that future is the answer, without a promise to hand its outcome on.
        if (Internal::PostedOn(executor) == nullptr)
        {
            Function now(std::forward<F>(function));
            try
            {
                CFuture<U> answer = now();
                if (!answer.IsValid())
                    throw CFutureError(EFutureError::NoState);
                return answer;
            }
            catch (...)
            {
                return MakeExceptionalFuture<U>(std::current_exception());
            }
        }
    }
    CPromise<U> promise;
    CFuture<U> result = promise.GetFuture();
    auto call = [function = Function(std::forward<F>(function))](CPromise<U>& settled) mutable
    { Internal::ResolveWithCall(settled, function); };
    Internal::RunOn(Internal::PostedOn(executor), name,
                    Internal::CPromisedCall<U, decltype(call)>{std::move(call), std::move(promise)});
    return result;
}
}  // namespace Library
