#pragma once

#include <cstdint>
#include <functional>

// The cache key of one terrain cell: its origin and level, hashed by the packed value
//
//   bits 31..16  (x + 27,000,000) / E         E the cell extent of the level, in 1e-5 degree
//   bits 15..0   ((y + 27,000,000) / E + L) modulo 65536
//
// The level is added to the row, so cells of two levels can pack alike; keys compare origin and level, and the
// packed value only places them in a bucket (value modulo the bucket count).
struct CHeightmapCellKey
{
    static constexpr int32_t kOffset = 27000000;  // keeps both quotients positive for every position on earth

    static CHeightmapCellKey MakeKey(int32_t x, int32_t y, int32_t extent, int32_t level)
    {
        const auto column = static_cast<uint32_t>((int64_t{x} + kOffset) / extent);
        const auto row = static_cast<uint32_t>((int64_t{y} + kOffset) / extent + level);
        return {column << 16 | (row & 0xFFFFu), x, y, level};
    }

    bool operator==(const CHeightmapCellKey& other) const
    {
        return m_nX == other.m_nX && m_nY == other.m_nY && m_nLevel == other.m_nLevel;
    }

    uint32_t m_nKey = 0;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nLevel = 0;
};

template <> struct std::hash<CHeightmapCellKey>
{
    size_t operator()(const CHeightmapCellKey& key) const noexcept { return key.m_nKey; }
};
