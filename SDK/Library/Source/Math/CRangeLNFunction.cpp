/*
 * Stores curve points with their logarithms and segment slopes so that Calc needs one logarithm
 * and one exponential per lookup. Init has to supply at least one point before Calc is used.
 */
#include "Library/Source/Math/CRangeLNFunction.h"

#include <cmath>
#include <stdexcept>

namespace Library
{
namespace
{
float Log10(float value)
{
    return std::log(value) * 0.4342945f;
}
}  // namespace

void CRangeLNFunction::Init(const std::vector<std::pair<float, float>>& points, float scale)
{
    m_vecPoints.reserve(points.size());
    for (const auto& [x, rawY] : points)
    {
        const float y = rawY * scale;
        CurvePos pos{x, y, 1.0f, Log10(x), Log10(y)};
        if (!m_vecPoints.empty())
        {
            const CurvePos& prev = m_vecPoints.back();
            // A second Init call also joins its first point to the last one stored. The very first
            // point keeps slope 1, which Calc does not read.
            pos.k = (pos.log10y - prev.log10y) / (pos.log10x - prev.log10x);
        }
        m_vecPoints.push_back(pos);
    }
}

float CRangeLNFunction::Calc(float x) const
{
    if (m_vecPoints.empty())
        throw std::out_of_range("no ranges in a function");
    if (x < m_vecPoints.front().x)
        return m_vecPoints.front().y;
    if (x >= m_vecPoints.back().x)
        return m_vecPoints.back().y;
    for (std::size_t i = 0; i + 1 < m_vecPoints.size(); ++i)
    {
        const CurvePos& from = m_vecPoints[i];
        const CurvePos& to = m_vecPoints[i + 1];
        if (from.x <= x && x < to.x)
        {
            // Through (1, 1) and (10, 100) the slope is 2, so x = 3 gives about 0.477 * 2 = 0.954,
            // and ten to that power is 9.
            const float v = (Log10(x) - from.log10x) * to.k + from.log10y;
            return static_cast<float>(std::exp(static_cast<double>(v) * 2.3025851));
        }
    }
    throw std::out_of_range("out of any range");
}

std::size_t CRangeLNFunction::GetAllocatedMemory() const
{
    return sizeof(CurvePos) * m_vecPoints.size() + 24;
}
}  // namespace Library
