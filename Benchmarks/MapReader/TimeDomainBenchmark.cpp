// Evaluating a time domain parsed once, beside checking and parsing its text for every evaluation as the text
// form does, on the same domains and times in the same run.

#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "Root/Source/String/CString.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using MapReader::CMMFMapTimes;

namespace
{
// Opening hours, a restriction joined of three terms, and the summer-time rule with its weekday occurrences.
const char* const kDomains[] = {"[(h8){h10}]", "[(t1t2t3t4t5h7){h11}]-[(h12){h1}]+[(t6h9){h4}]",
                                "[(M3l17h2)(M10l17h3)]"};

// Times spread over a year, from 2025-01-01 UTC every 61 hours and 7 minutes.
std::vector<int32_t> Times()
{
    std::vector<int32_t> times;
    for (int32_t time = 757382400; time < 788918400; time += 61 * 3600 + 7 * 60)
        times.push_back(time);
    return times;
}

void ParsedOnce(benchmark::State& state)
{
    CMMFMapTimes domain;
    domain.ParseDayLightInterval(Root::CString(kDomains[state.range(0)]));
    const std::vector<int32_t> times = Times();
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(domain.IsInTimeInterval(times[next]));
        next = (next + 1) % times.size();
    }
}
BENCHMARK(ParsedOnce)->DenseRange(0, 2);

// Baseline: the text form checks and parses on every call.
void TextEveryTime(benchmark::State& state)
{
    const Root::CString text(kDomains[state.range(0)]);
    const std::vector<int32_t> times = Times();
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CMMFMapTimes::IsInTimeInterval(text, times[next]));
        next = (next + 1) % times.size();
    }
}
BENCHMARK(TextEveryTime)->DenseRange(0, 2);
}  // namespace
