#pragma once

#include "Library/Source/Async/IExecutor.h"

namespace Library
{
// The executor of a step that must not change threads: it runs on the thread that resolves what it waits for, or at
// once on the thread that attaches it to a future already resolved. For steps that only pass an outcome on, keep a
// moment's bookkeeping, or must run before anything else sees the outcome; work meant to run beside the caller
// names a pool instead.
//
//   found.Then("Record", [](Library::CFuture<int> f) { return Record(f.GetValue()); }, Library::InlineExecutor());
//   Library::Async("Parse", Library::InlineExecutor(), [] { return Parse(); });   // runs now, on this thread
IExecutor& InlineExecutor();

namespace Internal
{
// Null for the inline executor: a step there needs no work posted, only a call.
inline IExecutor* PostedOn(IExecutor& executor)
{
    return &executor == &InlineExecutor() ? nullptr : &executor;
}
}  // namespace Internal
}  // namespace Library
