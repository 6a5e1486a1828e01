#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace Renderer
{
// The last N values of a graph in a ring, plotted from the write index (the oldest value) without copying.
template <size_t N> struct StatValues
{
    void Add(float value)
    {
        m_arrValues[m_nIndex] = value;
        m_nIndex = (m_nIndex + 1) % N;
    }
    // As Add, but the first value fills the whole ring, so a graph starts flat at it.
    void AddValue(float value)
    {
        if (m_bEmpty)
            Fill(value);
        m_bEmpty = false;
        Add(value);
    }
    void Fill(float value) { std::fill(std::begin(m_arrValues), std::end(m_arrValues), value); }
    float Min() const { return *std::min_element(std::begin(m_arrValues), std::end(m_arrValues)); }
    float Max() const { return *std::max_element(std::begin(m_arrValues), std::end(m_arrValues)); }

    float m_arrValues[N] = {};
    size_t m_nIndex = 0;
    bool m_bEmpty = true;
    bool m_bShowGraph = false;
};
}  // namespace Renderer
