#pragma once

#include "Library/Source/Async/CFuture.h"

#include <exception>
#include <type_traits>
#include <utility>

// The next step of a parser on the value of a future: at once when the value is already in (the map reader and
// the index answer most reads from their caches), which spares the continuation and the state of a Then; else
// when it arrives. Either way a failure passes on, and one that next throws fails the returned future.
//
//   Search::ContinueWith(ReadHouseNumbers(fts, offsets), [](HouseNumberTexts texts) { return Nearest(texts); });
namespace Search
{
namespace Internal
{
template <class T> struct AsFuture
{
    using Type = Library::CFuture<T>;
    static Type From(T&& value) { return Library::MakeReadyFuture(std::move(value)); }
};

template <class T> struct AsFuture<Library::CFuture<T>>
{
    using Type = Library::CFuture<T>;
    static Type From(Type&& future) { return std::move(future); }
};
}  // namespace Internal

// next(T) gives a value or a future; the result is the future of what it gives.
template <class T, class F> auto ContinueWith(Library::CFuture<T> future, F next)
{
    using Next = Internal::AsFuture<std::invoke_result_t<F&, T>>;
    using Result = typename Next::Type;
    if (!future.IsReady() || future.HasException())
        return Result(future.Then([next = std::move(next)](Library::CFuture<T> arrived) mutable
                                  { return next(arrived.GetValue()); },
                                  Library::InlineExecutor()));
    try
    {
        return Next::From(next(future.GetValue()));
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<typename Result::ValueType>(std::current_exception());
    }
}
}  // namespace Search
