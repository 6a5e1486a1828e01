#pragma once

// Joins several futures into one that resolves when every input has resolved, with a value or with an
// exception. It never fails itself: it holds the input futures, and reading a failed one rethrows its
// exception, so the caller sees every outcome.
//
//   std::vector<Library::CFuture<int>> reads = ...;
//   Library::WhenAll(reads.begin(), reads.end()).Then([](auto all) {
//       for (Library::CFuture<int>& read : all.GetValue()) { ... read.GetValue() ... }
//   }, Library::InlineExecutor());
//   Library::WhenAll(headerFuture, 42);  // CFuture<std::tuple<CFuture<Header>, CFuture<int>>>

#include "Library/Source/Async/CFuture.h"

#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Library
{
namespace Internal
{
// Resolves the joined promise with the collected futures when the last input reports. The join itself reports
// last, once every input is watched: an input resolved already cannot move the futures out while they are watched.
template <class Collection>
class CJoin
{
public:
    CJoin(Collection futures, std::size_t count) : m_futures(std::move(futures)), m_nRemaining(count + 1) {}

    CFuture<Collection> GetFuture() { return m_promise.GetFuture(); }
    // The futures to watch, until AllWatched.
    const Collection& Futures() const { return m_futures; }
    void AllWatched() { Arrive(); }

    template <class T>
    static void Watch(const std::shared_ptr<CJoin>& join, const CFuture<T>& future)
    {
        const SharedStatePtr<T>& state = CFutureAccess::State(future);
        if (!state)
        {
            // Counts as resolved: reading it raises "no_state".
            join->Arrive();
            return;
        }
        WhenResolved(*state, [join](CSharedState<T>&) { join->Arrive(); });
    }

private:
    void Arrive()
    {
        if (m_nRemaining.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            m_promise.SetValue(std::move(m_futures));
        }
    }

    Collection m_futures;
    std::atomic<std::size_t> m_nRemaining;
    CPromise<Collection> m_promise;
};

template <class T>
    requires(!kIsFuture<std::remove_cvref_t<T>>)
CFuture<std::decay_t<T>> AsFuture(T&& value)
{
    return MakeReadyFuture(std::forward<T>(value));
}

template <class U>
CFuture<U> AsFuture(const CFuture<U>& future)
{
    return future;
}
}  // namespace Internal

// Over a range of CFuture<T>: a future of the vector of the same futures, in input order. An empty range
// gives a future resolved at once with an empty vector.
template <std::input_iterator Iterator>
auto WhenAll(Iterator first, Iterator last)
{
    using Future = typename std::iterator_traits<Iterator>::value_type;
    using Collection = std::vector<Future>;
    Collection futures(first, last);
    if (futures.empty())
    {
        return MakeReadyFuture(Collection());
    }
    const std::size_t count = futures.size();
    auto join = std::make_shared<Internal::CJoin<Collection>>(std::move(futures), count);
    CFuture<Collection> result = join->GetFuture();
    for (const Future& future : join->Futures())
    {
        Internal::CJoin<Collection>::Watch(join, future);
    }
    join->AllWatched();
    return result;
}

// Over futures and plain values (taken as resolved futures): a future of the tuple of the futures.
template <class... Inputs>
    requires(sizeof...(Inputs) > 0 && !(std::input_iterator<std::remove_cvref_t<Inputs>> && ...))
auto WhenAll(Inputs&&... inputs)
{
    using Collection = std::tuple<decltype(Internal::AsFuture(std::forward<Inputs>(inputs)))...>;
    auto join = std::make_shared<Internal::CJoin<Collection>>(
        Collection(Internal::AsFuture(std::forward<Inputs>(inputs))...), sizeof...(Inputs));
    CFuture<Collection> result = join->GetFuture();
    std::apply([&join](const auto&... future) { (Internal::CJoin<Collection>::Watch(join, future), ...); },
               join->Futures());
    join->AllWatched();
    return result;
}
}  // namespace Library
