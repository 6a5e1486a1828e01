#include "Root/Source/String/CString.h"

#include <benchmark/benchmark.h>
#include <utf8/unchecked.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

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
const char* const kUpperNeedle = "UNTER DEN LINDEN";

// The haystack with every character upper-cased, as CString's case maps do it.
std::string UpperHaystack()
{
    Root::CString upper(Haystack());
    upper.MakeUpper();
    return upper.GetBuffer();
}

// The C library's upper case of every character of the Basic Multilingual Plane, the range CString's case maps
// cover; empty when the C.UTF-8 locale is missing.
std::vector<char32_t> UpperCaseTable()
{
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    if (utf8 == locale_t(nullptr))
    {
        return {};
    }
    std::vector<char32_t> upper(0x10000);
    for (char32_t c = 0; c < upper.size(); ++c)
    {
        upper[c] = char32_t(towupper_l(wint_t(c), utf8));
    }
    freelocale(utf8);
    return upper;
}

// CString::CompareNoCase written over std::string: the upper case of each decoded character from a table.
int CompareNoCaseWithTable(const std::string& a, const std::string& b, const std::vector<char32_t>& upper)
{
    const auto upperOf = [&upper](char32_t c) { return c < upper.size() ? upper[c] : c; };
    auto inA = a.begin();
    auto inB = b.begin();
    while (inA != a.end() && inB != b.end())
    {
        const char32_t upperA = upperOf(utf8::unchecked::next(inA));
        const char32_t upperB = upperOf(utf8::unchecked::next(inB));
        if (upperA != upperB)
        {
            return upperA < upperB ? -1 : 1;
        }
    }
    return inA != a.end() ? 1 : inB != b.end() ? -1 : 0;
}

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
    const Root::CString needle(kUpperNeedle);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(hay.FindNoCase(needle));
    }
}
BENCHMARK(BM_CStringFindNoCase);

// The needle is ASCII and no other letter of the text folds to an ASCII one, so the C library's ASCII-only search
// finds the same place.
void BM_StrCaseStrFind(benchmark::State& state)
{
    const std::string hay = Haystack();
    const Root::CString engineHay(hay);
    const size_t expected = engineHay.Left(engineHay.FindNoCase(kUpperNeedle)).GetBufferSize();
    if (const char* found = strcasestr(hay.c_str(), kUpperNeedle);
        found == nullptr || size_t(found - hay.c_str()) != expected)
    {
        state.SkipWithError("strcasestr finds another place than CString::FindNoCase");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(strcasestr(hay.c_str(), kUpperNeedle));
    }
}
BENCHMARK(BM_StrCaseStrFind);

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
    const Root::CString b(UpperHaystack());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a.CompareNoCase(b));
    }
}
BENCHMARK(BM_CStringCompareNoCase);

// strcasecmp folds ASCII only and would stop at the first "\xC3\xA9"; this baseline compares every character.
void BM_TableCompareNoCase(benchmark::State& state)
{
    const std::string a = Haystack();
    const std::string b = UpperHaystack();
    const std::vector<char32_t> upper = UpperCaseTable();
    if (upper.empty() || CompareNoCaseWithTable(a, b, upper) != Root::CString(a).CompareNoCase(Root::CString(b)))
    {
        state.SkipWithError("the table compares otherwise than CString::CompareNoCase");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CompareNoCaseWithTable(a, b, upper));
    }
}
BENCHMARK(BM_TableCompareNoCase);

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
