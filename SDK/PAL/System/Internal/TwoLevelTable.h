#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace LowStringData
{
// Code points first, first + step, ... up to last, all given one value.
struct TableRun
{
    char16_t first;
    char16_t last;
    uint8_t step;
    int32_t value;
};

template <size_t... N> constexpr auto JoinRuns(const TableRun (&... lists)[N])
{
    std::array<TableRun, (N + ...)> joined{};
    size_t at = 0;
    ((std::copy(std::begin(lists), std::end(lists), joined.begin() + at), at += N), ...);
    return joined;
}

template <typename Runs> constexpr size_t CountBlocks(const Runs& runs)
{
    std::array<bool, 256> used{};
    size_t count = 0;
    for (const TableRun& run : runs)
    {
        for (unsigned block = run.first >> 8; block <= unsigned(run.last >> 8); ++block)
        {
            count += used[block] ? 0 : 1;
            used[block] = true;
        }
    }
    return count;
}

// Two-level table over U+0000..U+FFFF: entry c >> 8 of the first 256 is the index of the 256 entries of c's
// block, so a look-up is table[table[c >> 8] + (c & 0xFF)]. Blocks that no run touches share one zero block.
// Values of runs that meet on a code point are or-ed.
template <typename T, size_t Blocks, typename Runs>
constexpr std::array<T, 256 * (Blocks + 2)> BuildTwoLevelTable(const Runs& runs)
{
    constexpr T kZeroBlock = 256;
    std::array<T, 256 * (Blocks + 2)> table{};
    for (size_t block = 0; block < 256; ++block)
    {
        table[block] = kZeroBlock;
    }
    T next = 2 * kZeroBlock;
    for (const TableRun& run : runs)
    {
        for (unsigned c = run.first; c <= run.last; c += run.step)
        {
            if (table[c >> 8] == kZeroBlock)
            {
                table[c >> 8] = next;
                next += 256;
            }
            table[table[c >> 8] + (c & 0xFF)] |= static_cast<T>(run.value);
        }
    }
    return table;
}

// Bit set of 16-code-point blocks: word c >> 9, bit (c >> 4) & 31.
struct BlockRange
{
    char16_t first;
    char16_t last;
};

template <size_t N> constexpr std::array<uint64_t, 128> BuildScriptMap(const BlockRange (&ranges)[N])
{
    std::array<uint64_t, 128> map{};
    for (const BlockRange& range : ranges)
    {
        for (unsigned c = range.first; c <= range.last; c += 16)
        {
            map[c >> 9] |= uint64_t(1) << ((c >> 4) & 31);
        }
    }
    return map;
}
}  // namespace LowStringData
