/*
 * Records the cores the process may run on at load time and pins calling threads to them by slot,
 * consumers first and producers after them.
 */
#include "CorePinning.h"

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sched.h>

#include <string>
#include <vector>

namespace BenchmarkCores
{
namespace
{
std::vector<int> CoresOfThisThread()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    // On failure the list stays empty, and PinTo then leaves threads unpinned.
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
    {
        for (int core = 0; core < CPU_SETSIZE; ++core)
        {
            if (CPU_ISSET(core, &set))
                cores.push_back(core);
        }
    }
    return cores;
}

// Read at load time, before a benchmark pins the main thread, which runs the first producer.
const std::vector<int> g_startCores = []
{
    std::vector<int> cores = CoresOfThisThread();
    std::string list;
    for (int core : cores)
    {
        if (!list.empty())
            list += ',';
        list += std::to_string(core);
    }
    benchmark::AddCustomContext("queue benchmark cores (consumers first, then producers)", list);
    return cores;
}();

void PinTo(size_t slot)
{
    if (g_startCores.empty())
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    // Slots wrap around: with four cores and two consumers, producer 1 gets slot 3, while producer
    // 2 gets slot 4 and shares the first core with consumer 0.
    CPU_SET(g_startCores[slot % g_startCores.size()], &set);
    pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
}
}  // namespace

void PinConsumer(size_t index)
{
    PinTo(index);
}

void PinProducer(size_t consumers, size_t index)
{
    PinTo(consumers + index);
}
}  // namespace BenchmarkCores
