#pragma once

namespace Library
{
class IExecutor;
}  // namespace Library

// Where the work items of the search module run: the common pool. A step that one of them asks for (the word
// lookups after the typed-coordinate test, the detail of a result just found) runs at once on the same worker,
// as waking another worker costs more than most steps take; asked for on any other thread (the caller's, a map
// reader's) it is posted. Work meant to run beside the worker that asks for it is always posted.
//
//   Library::Async("AddressPoints", Search::SearchWork::Here(), [] { ... });
//   Library::Async("SearchCoordinate", Search::SearchWork::Posted(), [] { ... });
namespace Search::SearchWork
{
// On the spot on a worker that runs search work, else a task of the common pool.
Library::IExecutor& Here();
// Always a task of the common pool.
Library::IExecutor& Posted();
}  // namespace Search::SearchWork
