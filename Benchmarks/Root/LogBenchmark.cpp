#include "Root/Source/Log/CScreenAppender.h"
#include "Root/Source/Log/Log.h"

#include <benchmark/benchmark.h>

#include <memory>

// A message below the configured level beside an empty loop: the difference is all a disabled message costs. And a
// message at the configured level to a screen appender no slot is connected to: a whole line built in the default
// format for nobody, what every enabled line costs before it is written anywhere.
namespace
{
void ConfigureErrorsOnly()
{
    auto logger = std::make_unique<Root::CLogger>("global");
    logger->InsertAppender(std::make_unique<Root::CScreenAppender>("", "", Root::ELogLevel::Error));
    Root::CSingleton<Root::CLogManager>::ref().SetGlobalLogger(std::move(logger));
}

void DebugMessageBelowErrorLevel(benchmark::State& state)
{
    ConfigureErrorsOnly();
    int tile = 0;
    for (auto _ : state)
    {
        MORVA_LOG(Debug) << "tile " << tile << " loaded";
        benchmark::DoNotOptimize(++tile);
    }
}

void ErrorMessageNobodyListensTo(benchmark::State& state)
{
    ConfigureErrorsOnly();
    int tile = 0;
    for (auto _ : state)
    {
        MORVA_LOG(Error) << "tile " << tile << " not loaded";
        benchmark::DoNotOptimize(++tile);
    }
}

void EmptyLoop(benchmark::State& state)
{
    int tile = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(++tile);
}
}  // namespace

BENCHMARK(DebugMessageBelowErrorLevel);
BENCHMARK(ErrorMessageNobodyListensTo);
BENCHMARK(EmptyLoop);
