#pragma once

#include "Library/Source/Async/CFuture.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace MapReader
{
// step() as Then would resolve its future: a value made ready, a future as it is, an exception it throws as a
// failed future.
template <class F>
auto OnTheSpot(F&& step) -> Library::CFuture<Library::Internal::FutureValueT<std::invoke_result_t<F&>>>
{
    using Result = std::remove_cvref_t<std::invoke_result_t<F&>>;
    try
    {
        if constexpr (Library::Internal::kIsFuture<Result>)
            return step();
        else
            return Library::MakeReadyFuture(step());
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<Library::Internal::FutureValueT<Result>>(std::current_exception());
    }
}

// future.Then(step), run at once when the future holds its outcome already, as a read of a local file or of blocks
// at hand does: the steps of a graph read are cheaper than the continuation state and hand-over Then costs.
//
//   ThenOnTheSpot(ReadExactly(file, offset, size), [](auto bytes) { return Decode(bytes.GetValue()); });
template <class T, class F>
auto ThenOnTheSpot(Library::CFuture<T> future, F&& step)
{
    if (!future.IsReady())
        return future.Then(std::forward<F>(step));
    using Value = Library::Internal::FutureValueT<std::invoke_result_t<F&, Library::CFuture<T>>>;
    if (std::exception_ptr failure = future.GetException())
        return Library::MakeExceptionalFuture<Value>(std::move(failure));
    return OnTheSpot([&step, &future] { return step(std::move(future)); });
}
}  // namespace MapReader
