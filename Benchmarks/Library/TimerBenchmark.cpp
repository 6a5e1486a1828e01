/*
 * Collects the times of 50 firings per iteration, from the dispatcher's timer in one benchmark and
 * from a sleeping thread in the other, and passes both to ReportIntervals so that the figures
 * compare directly. The timed duration of an iteration is about 50 periods either way; the result
 * lies in the counters. In both, the firing times are written on another thread and read only
 * after that thread has signalled or been joined.
 */
#include "CDispatcherSession.h"
#include "CorePinning.h"

#include "Library/Source/Dispatcher/CTimer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

// Precision of a 10 ms repeating timer whose callback runs on the dispatcher, beside a plain thread that
// sleeps until each 10 ms mark on the dispatcher's core. Counters, in microseconds: the mean interval between
// firings, its standard deviation (the jitter) and the largest distance of one interval from 10 ms.
namespace
{
constexpr int kPeriodMs = 10;
constexpr int kFirings = 50;

using Clock = std::chrono::steady_clock;

// Needs at least two firings, since the sums are divided by the number of intervals; 50 firings
// give 49. Firings at 0, 10.2 and 20 ms give intervals of 10200 and 9800 us: mean 10000, jitter
// 200, worst deviation 200. Each call overwrites the counters, so those of the last iteration
// remain.
void ReportIntervals(benchmark::State& state, const std::vector<Clock::time_point>& firings)
{
    std::vector<double> intervals;
    for (size_t i = 1; i < firings.size(); ++i)
        intervals.push_back(std::chrono::duration<double, std::micro>(firings[i] - firings[i - 1]).count());
    double sum = 0;
    double worst = 0;
    for (double interval : intervals)
    {
        sum += interval;
        worst = std::max(worst, std::abs(interval - kPeriodMs * 1000.0));
    }
    const double mean = sum / static_cast<double>(intervals.size());
    double squares = 0;
    for (double interval : intervals)
        squares += (interval - mean) * (interval - mean);
    state.counters["mean_interval_us"] = mean;
    state.counters["jitter_us"] = std::sqrt(squares / static_cast<double>(intervals.size()));
    state.counters["worst_deviation_us"] = worst;
}

void RepeatingTimer(benchmark::State& state)
{
    auto& dispatcher = CDispatcherSession::Dispatcher();
    auto& timer = Root::CSingleton<Library::CTimer>::ref();
    for (auto _ : state)
    {
        std::vector<Clock::time_point> firings;
        std::promise<void> done;
        uint32_t id = 0;
        dispatcher.RunSync(Library::CDispatchedHandler::Create("Start",
                                                               [&]
                                                               {
                                                                   // Scheduling on the dispatcher, where the callback
                                                                   // runs too, means id is assigned before the first
                                                                   // firing can use it.
                                                                   id = timer.Schedule(
                                                                       "Tick", kPeriodMs,
                                                                       [&]
                                                                       {
                                                                           firings.push_back(Clock::now());
                                                                           if (firings.size() == kFirings)
                                                                           {
                                                                               // Cancel has to precede set_value: once the waiting
                                                                               // thread wakes, it may end the iteration and destroy
                                                                               // firings, done and id, which the callback holds by
                                                                               // reference.
                                                                               timer.Cancel(id);
                                                                               done.set_value();
                                                                           }
                                                                       },
                                                                       true);
                                                               }));
        done.get_future().wait();
        ReportIntervals(state, firings);
    }
}

void SleepUntilLoop(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<Clock::time_point> firings;
        std::thread sleeper(
            [&firings]
            {
                // Where the dispatcher thread runs the timer's callbacks.
                BenchmarkCores::PinConsumer(0);
                Clock::time_point due = Clock::now();
                for (int i = 0; i < kFirings; ++i)
                {
                    // Advances from the previous mark and not from the wake-up time, so lateness
                    // does not add up: a wake-up at 10.3 ms is still followed by the mark at 20
                    // ms, an interval of 9.7 ms if that one is on time.
                    due += std::chrono::milliseconds(kPeriodMs);
                    std::this_thread::sleep_until(due);
                    firings.push_back(Clock::now());
                }
            });
        sleeper.join();
        ReportIntervals(state, firings);
    }
}
}  // namespace

// The iteration count is fixed because one iteration already lasts about 50 * 10 ms, half a
// second.
BENCHMARK(RepeatingTimer)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SleepUntilLoop)->Iterations(3)->Unit(benchmark::kMillisecond);
