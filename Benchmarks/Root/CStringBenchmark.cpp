#include "Root/Source/String/CString.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
// A street-name-like text of about 4 KiB with the needle near its end.
std::string Haystack()
{
    std::string text;
    while (text.size() < 4096)
    {
        text += "Stra\xC3\x9F"
                "e des 17. Juni, Caf\xC3\xA9 Einstein; ";
    }
    return text + "Unter den Linden";
}

const char* const kNeedle = "Unter den Linden";

void BM_CStringFind(benchmark::State& state)
{
    const Root::CString hay(Haystack());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(hay.Find(kNeedle));
    }
}
BENCHMARK(BM_CStringFind);

void BM_StdStringFind(benchmark::State& state)
{
    const std::string hay = Haystack();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(hay.find(kNeedle));
    }
}
BENCHMARK(BM_StdStringFind);

void BM_CStringFindNoCase(benchmark::State& state)
{
    const Root::CString hay(Haystack());
    const Root::CString needle("UNTER DEN LINDEN");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(hay.FindNoCase(needle));
    }
}
BENCHMARK(BM_CStringFindNoCase);

void BM_CStringEquals(benchmark::State& state)
{
    const Root::CString a(Haystack());
    const Root::CString b(Haystack());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a == b);
        benchmark::DoNotOptimize(a.Compare(b));
    }
}
BENCHMARK(BM_CStringEquals);

void BM_StdStringEquals(benchmark::State& state)
{
    const std::string a = Haystack();
    const std::string b = Haystack();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a == b);
        benchmark::DoNotOptimize(a.compare(b));
    }
}
BENCHMARK(BM_StdStringEquals);

void BM_CStringCompareNoCase(benchmark::State& state)
{
    const Root::CString a(Haystack());
    Root::CString b(Haystack());
    b.MakeUpper();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a.CompareNoCase(b));
    }
}
BENCHMARK(BM_CStringCompareNoCase);

void BM_CStringFormat(benchmark::State& state)
{
    const Root::CString name("Caf\xC3\xA9 Einstein");
    Root::CString out;
    for (auto _ : state)
    {
        out.Format("%s, %d m, %.1f km/h", name, 1250, 48.5);
        benchmark::DoNotOptimize(out.GetBuffer());
    }
}
BENCHMARK(BM_CStringFormat);

void BM_SnprintfToStdString(benchmark::State& state)
{
    const std::string name("Caf\xC3\xA9 Einstein");
    std::string out;
    for (auto _ : state)
    {
        char buffer[1024];
        const int length = std::snprintf(buffer, sizeof buffer, "%s, %d m, %.1f km/h", name.c_str(), 1250, 48.5);
        out.assign(buffer, size_t(length));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SnprintfToStdString);
}  // namespace
