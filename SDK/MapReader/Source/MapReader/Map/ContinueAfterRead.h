#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"

#include <utility>

namespace MapReader
{
// The next step of a read: on the spot when the read has already completed, as those of a local file and of
// blocks at hand do, else on pool, so that no step runs on the thread that completes a streamed read. A hand-over
// to the pool costs more than the steps that follow a read from memory.
//
//   ContinueAfterRead(ReadExactly(file, offset, size), [](auto bytes) { return Parse(bytes.GetValue()); }, pool);
template <class T, class F>
auto ContinueAfterRead(const Library::CFuture<T>& read, F&& step, Library::IExecutor& pool)
{
    if (read.IsReady())
        return read.Then(std::forward<F>(step));
    return read.Then(nullptr, std::forward<F>(step), pool);
}
}  // namespace MapReader
