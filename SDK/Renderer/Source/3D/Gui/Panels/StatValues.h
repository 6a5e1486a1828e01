#pragma once

#include "Renderer/Source/3D/Objects/StatValues.h"

#include <cstdint>

namespace Renderer
{
// A value averaged over a window of seconds: the mean shown changes at most once a window; with a window of 0 it is
// the running mean.
struct CAveragedValue
{
    // Feeds the value at the tick (nanoseconds) and returns the mean to show.
    double Feed(double value, int64_t now)
    {
        ++m_nCount;
        m_dMean += (value - m_dMean) / static_cast<double>(m_nCount);
        if (m_dWindow <= 0.0)
            return m_dMean;
        if (static_cast<double>(now - m_nStart) * 1e-9 >= m_dWindow)
        {
            m_dPublished = m_dMean;
            m_dMean = 0.0;
            m_nCount = 0;
            m_nStart = now;
        }
        return m_dPublished;
    }

    double m_dMean = 0.0;
    double m_dPublished = 0.0;
    double m_dWindow = 0.5;
    int64_t m_nStart = 0;
    uint64_t m_nCount = 0;
};
}  // namespace Renderer
