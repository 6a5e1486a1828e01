#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The post-to-run latencies of one benchmark run. Each sample is its iteration's time (the benchmark uses manual
// time), or one of many samples of an iteration, and the run adds its median, 99th percentile and slowest sample
// as counters, so that the tail shows beside the mean.
class CLatencySamples
{
public:
    void Add(benchmark::State& state, int64_t latencyNs)
    {
        Record(latencyNs);
        state.SetIterationTime(static_cast<double>(latencyNs) * 1e-9);
    }

    // A sample that is not its iteration's whole time.
    void Record(int64_t latencyNs) { m_vecSamples.push_back(latencyNs); }

    // prefix: of the counters' names, when a run reports more than one set of samples.
    void Report(benchmark::State& state, const std::string& prefix = "")
    {
        if (m_vecSamples.empty())
            return;
        std::sort(m_vecSamples.begin(), m_vecSamples.end());
        const auto at = [this](double quantile)
        { return static_cast<double>(m_vecSamples[static_cast<size_t>(quantile * (m_vecSamples.size() - 1))]); };
        state.counters[prefix + "p50_ns"] = at(0.5);
        state.counters[prefix + "p99_ns"] = at(0.99);
        state.counters[prefix + "max_ns"] = at(1.0);
    }

private:
    std::vector<int64_t> m_vecSamples;
};
