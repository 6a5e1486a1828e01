#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace MapReader
{
// read.Then(step) for a read that has completed: the same future (the step's value, the future it returns, or
// the read's or the step's exception, the step not called after a failed read), without the shared state and
// continuation that Then makes, which cost more than a step after a read from memory.
template <class T, class F> auto StepAfterCompletedRead(const Library::CFuture<T>& read, F&& step)
{
    using R = std::invoke_result_t<F&, Library::CFuture<T>>;
    // The future Then gives: of the step's value, CVoid for none, the returned future itself.
    using Result = decltype(read.Then(std::forward<F>(step)));
    using U = typename Result::ValueType;
    if (read.HasException())
        return Library::MakeExceptionalFuture<U>(read.GetException());
    try
    {
        if constexpr (std::is_void_v<R>)
        {
            step(read);
            return Library::MakeReadyFuture();
        }
        else if constexpr (std::is_same_v<std::remove_cvref_t<R>, Result>)
        {
            return Result(step(read));
        }
        else
        {
            return Library::MakeReadyFuture(step(read));
        }
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<U>(std::current_exception());
    }
}

// The next step of a read: on the spot when the read has already completed, as those of a local file and of
// blocks at hand do, else on pool, so that no step runs on the thread that completes a streamed read. A hand-over
// to the pool costs more than the steps that follow a read from memory.
//
//   ContinueAfterRead(ReadExactly(file, offset, size), [](auto bytes) { return Parse(bytes.GetValue()); }, pool);
template <class T, class F>
auto ContinueAfterRead(const Library::CFuture<T>& read, F&& step, Library::IExecutor& pool)
{
    if (read.IsReady())
        return StepAfterCompletedRead(read, std::forward<F>(step));
    return read.Then(nullptr, std::forward<F>(step), pool);
}
}  // namespace MapReader
