#include "CHandMadeState.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/WhenAll.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Continuations and joins of futures, each beside the same work written by hand (CHandMadeState: a mutex and a
// std::function). Every case adds what it computes into a sum that is checked after the run, so that neither
// side can skip work; each iteration fulfils its inputs with the next number.
namespace
{
using Library::CFuture;
using Library::CPromise;
using Library::CVoid;
using HandMadePtr = std::shared_ptr<CHandMadeState<int64_t>>;

constexpr int kChainLength = 4;
constexpr int kJoinedInputs = 4;

// Runs work at once on the posting thread, so that the executor case measures the futures, not a thread hop.
class CInlineExecutor final : public Library::IExecutor
{
public:
    void Post(const char*, unsigned long, unsigned long, std::function<void()>&& work) override { work(); }
};

// Sum of the values 1..n, each plus added.
int64_t ExpectedSum(const benchmark::State& state, int64_t added)
{
    const int64_t n = static_cast<int64_t>(state.iterations());
    return n * (n + 1) / 2 + n * added;
}

void CheckSum(benchmark::State& state, int64_t sum, int64_t expected)
{
    if (sum != expected)
    {
        state.SkipWithError("wrong result");
    }
}

int64_t AddOne(CFuture<int64_t> source)
{
    return source.GetValue() + 1;
}

// Then on a future that is already resolved, against one std::function call and one allocation for the result.
void BM_ThenOnReadyFuture(benchmark::State& state)
{
    const CFuture<CVoid> ready = Library::MakeReadyFuture();
    int64_t count = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        CFuture<int64_t> next = ready.Then([&count](CFuture<CVoid>) { return ++count; }, Library::InlineExecutor());
        benchmark::DoNotOptimize(next);
        sum += next.GetValue();
    }
    CheckSum(state, sum, ExpectedSum(state, 0));
}

void BM_ThenOnReadyFutureBaseline(benchmark::State& state)
{
    int64_t count = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        std::function<int64_t()> continuation = [&count] { return ++count; };
        benchmark::DoNotOptimize(continuation);
        auto next = std::make_shared<int64_t>(continuation());
        benchmark::DoNotOptimize(next);
        sum += *next;
    }
    CheckSum(state, sum, ExpectedSum(state, 0));
}

// A continuation attached to a pending future that its promise then fulfils; attach gives its future.
template <class Attach> void ThenOnPendingFuture(benchmark::State& state, Attach attach)
{
    int64_t value = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        CPromise<int64_t> promise;
        CFuture<int64_t> next = attach(promise.GetFuture());
        promise.SetValue(++value);
        sum += next.GetValue();
    }
    CheckSum(state, sum, ExpectedSum(state, 1));
}

// The same by hand; continuation(next) gives what the source runs to fulfil next.
template <class Continuation> void ThenOnPendingFutureByHand(benchmark::State& state, Continuation continuation)
{
    int64_t value = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        auto source = std::make_shared<CHandMadeState<int64_t>>();
        auto next = std::make_shared<CHandMadeState<int64_t>>();
        source->OnValue(continuation(next));
        source->SetValue(++value);
        sum += next->Take();
    }
    CheckSum(state, sum, ExpectedSum(state, 1));
}

void BM_ThenOnPendingFuture(benchmark::State& state)
{
    ThenOnPendingFuture(state,
                        [](const CFuture<int64_t>& source) { return source.Then(AddOne, Library::InlineExecutor()); });
}

void BM_ThenOnPendingFutureBaseline(benchmark::State& state)
{
    ThenOnPendingFutureByHand(state,
                              [](const HandMadePtr& next) { return [next](int64_t& v) { next->SetValue(v + 1); }; });
}

// The same with the continuation posted to an executor.
void BM_ThenOnExecutor(benchmark::State& state)
{
    CInlineExecutor inlineExecutor;
    Library::IExecutor& executor = inlineExecutor;
    ThenOnPendingFuture(state, [&executor](const CFuture<int64_t>& source)
                        { return source.Then("AddOne", AddOne, executor); });
}

void BM_ThenOnExecutorBaseline(benchmark::State& state)
{
    CInlineExecutor inlineExecutor;
    Library::IExecutor& executor = inlineExecutor;
    ThenOnPendingFutureByHand(state,
                              [&executor](const HandMadePtr& next) {
                                  return [next, &executor](int64_t& v)
                                  { executor.Post("AddOne", 0, 0, [next, v] { next->SetValue(v + 1); }); };
                              });
}

// A chain of continuations built on a pending future, then fulfilled.
void BM_ThenChain(benchmark::State& state)
{
    int64_t value = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        CPromise<int64_t> promise;
        CFuture<int64_t> last = promise.GetFuture();
        for (int step = 0; step < kChainLength; ++step)
        {
            last = last.Then(AddOne, Library::InlineExecutor());
        }
        promise.SetValue(++value);
        sum += last.GetValue();
    }
    CheckSum(state, sum, ExpectedSum(state, kChainLength));
}

void BM_ThenChainBaseline(benchmark::State& state)
{
    int64_t value = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        auto source = std::make_shared<CHandMadeState<int64_t>>();
        HandMadePtr last = source;
        for (int step = 0; step < kChainLength; ++step)
        {
            auto next = std::make_shared<CHandMadeState<int64_t>>();
            last->OnValue([next](int64_t& v) { next->SetValue(v + 1); });
            last = std::move(next);
        }
        source->SetValue(++value);
        sum += last->Take();
    }
    CheckSum(state, sum, ExpectedSum(state, kChainLength));
}

// WhenAll over a few pending futures that are then fulfilled one by one; the sum reads every input.
void BM_WhenAll(benchmark::State& state)
{
    int64_t value = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        std::array<CPromise<int64_t>, kJoinedInputs> promises;
        std::array<CFuture<int64_t>, kJoinedInputs> inputs;
        for (int i = 0; i < kJoinedInputs; ++i)
        {
            inputs[i] = promises[i].GetFuture();
        }
        CFuture<std::vector<CFuture<int64_t>>> all = Library::WhenAll(inputs.begin(), inputs.end());
        for (CPromise<int64_t>& promise : promises)
        {
            promise.SetValue(++value);
        }
        for (CFuture<int64_t>& input : all.GetValue())
        {
            sum += input.GetValue();
        }
    }
    const int64_t values = static_cast<int64_t>(state.iterations()) * kJoinedInputs;
    CheckSum(state, sum, values * (values + 1) / 2);
}

// The join by hand: the inputs in order, a count of those still pending, and the state the last one fulfils.
struct CHandMadeJoin
{
    std::vector<HandMadePtr> m_vecInputs;
    std::atomic<int> m_nRemaining{kJoinedInputs};
    CHandMadeState<std::vector<HandMadePtr>> m_all;
};

void BM_WhenAllBaseline(benchmark::State& state)
{
    int64_t value = 0;
    int64_t sum = 0;
    for (auto _ : state)
    {
        auto join = std::make_shared<CHandMadeJoin>();
        join->m_vecInputs.reserve(kJoinedInputs);
        for (int i = 0; i < kJoinedInputs; ++i)
        {
            join->m_vecInputs.push_back(std::make_shared<CHandMadeState<int64_t>>());
        }
        for (const HandMadePtr& input : join->m_vecInputs)
        {
            input->OnValue(
                [join](int64_t&)
                {
                    if (join->m_nRemaining.fetch_sub(1, std::memory_order_acq_rel) == 1)
                    {
                        join->m_all.SetValue(join->m_vecInputs);
                    }
                });
        }
        for (const HandMadePtr& input : join->m_vecInputs)
        {
            input->SetValue(++value);
        }
        for (const HandMadePtr& input : join->m_all.Take())
        {
            sum += input->Take();
        }
    }
    const int64_t values = static_cast<int64_t>(state.iterations()) * kJoinedInputs;
    CheckSum(state, sum, values * (values + 1) / 2);
}
}  // namespace

BENCHMARK(BM_ThenOnReadyFuture);
BENCHMARK(BM_ThenOnReadyFutureBaseline);
BENCHMARK(BM_ThenOnPendingFuture);
BENCHMARK(BM_ThenOnPendingFutureBaseline);
BENCHMARK(BM_ThenChain);
BENCHMARK(BM_ThenChainBaseline);
BENCHMARK(BM_ThenOnExecutor);
BENCHMARK(BM_ThenOnExecutorBaseline);
BENCHMARK(BM_WhenAll);
BENCHMARK(BM_WhenAllBaseline);
