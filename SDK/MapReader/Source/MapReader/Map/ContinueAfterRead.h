#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace MapReader
{
// step() as a continuation's future holds it: its value made ready (CVoid for none), the future it returns as it
// is, an exception it throws as a failed future; without the shared state and hand-over that Then makes, which
// cost more than a step after a read from memory.
template <class F> auto OnTheSpot(F&& step)
{
    using R = std::invoke_result_t<F&>;
    using U = Library::Internal::FutureValueT<R>;
    try
    {
        if constexpr (std::is_void_v<R>)
        {
            step();
            return Library::MakeReadyFuture();
        }
        else if constexpr (Library::Internal::kIsFuture<std::remove_cvref_t<R>>)
        {
            return Library::CFuture<U>(step());
        }
        else
        {
            return Library::MakeReadyFuture(step());
        }
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<U>(std::current_exception());
    }
}

// read.Then(step, Library::InlineExecutor()) for a read that has completed: the same future (the step's value, the
// future it returns, or the read's or the step's exception, the step not called after a failed read).
template <class T, class F> auto StepAfterCompletedRead(const Library::CFuture<T>& read, F&& step)
{
    using U = Library::Internal::FutureValueT<std::invoke_result_t<F&, Library::CFuture<T>>>;
    if (read.HasException())
        return Library::CFuture<U>(Library::MakeExceptionalFuture<U>(read.GetException()));
    return Library::CFuture<U>(OnTheSpot([&step, &read] { return step(read); }));
}

// The next step of a read: on the spot when the read has already completed, as those of a local file and of
// blocks at hand do, else on pool, so that no step runs on the thread that completes a streamed read.
//
//   ContinueAfterRead(ReadExactly(file, offset, size), [](auto bytes) { return Parse(bytes.GetValue()); }, pool);
template <class T, class F> auto ContinueAfterRead(const Library::CFuture<T>& read, F&& step, Library::IExecutor& pool)
{
    if (read.IsReady())
        return StepAfterCompletedRead(read, std::forward<F>(step));
    return read.Then(nullptr, std::forward<F>(step), pool);
}

// read.Then(step, Library::InlineExecutor()), on the spot when the read has already completed, else on the thread that
// completes it: for steps cheap enough to run there, as those of a graph read are.
//
//   ThenOnTheSpot(ReadExactly(file, offset, size), [](auto bytes) { return Decode(bytes.GetValue()); });
template <class T, class F> auto ThenOnTheSpot(const Library::CFuture<T>& read, F&& step)
{
    if (read.IsReady())
        return StepAfterCompletedRead(read, std::forward<F>(step));
    return read.Then(std::forward<F>(step), Library::InlineExecutor());
}
}  // namespace MapReader
