#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/Internal/FutureSupport.h"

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
template <class F>
auto Async(const char* name, IExecutor& executor, F&& function)
{
    using Function = std::decay_t<F>;
    using U = Internal::FutureValueT<std::invoke_result_t<Function&>>;
    CPromise<U> promise;
    CFuture<U> result = promise.GetFuture();
    auto call = [function = Function(std::forward<F>(function))](CPromise<U>& settled) mutable
    { Internal::ResolveWithCall(settled, function); };
    Internal::RunOn(&executor, name, Internal::CPromisedCall<U, decltype(call)>{std::move(call), std::move(promise)});
    return result;
}
}  // namespace Library
