#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Library
{
// A curve through (x, y) points, linear in log10-log10 space: between two points y = y_i * (x / x_i)^k, a
// power law. Below the first point it is the first y, from the last point on the last y. Points must be
// positive and increasing in x.
//
//   CRangeLNFunction f;
//   f.Init({{1, 10}, {10, 100}}, 1.0f);
//   f.Calc(5);   // 50
class CRangeLNFunction
{
public:
    struct CurvePos
    {
        float x;
        float y;
        float k;  // slope of the segment that ends here, in log10-log10 space
        float log10x;
        float log10y;
    };

    // Appends the points, y multiplied by scale.
    void Init(const std::vector<std::pair<float, float>>& points, float scale);
    // Throws std::out_of_range for an empty function or an x that no segment holds (NaN, unordered points).
    float Calc(float x) const;
    std::size_t GetAllocatedMemory() const;

private:
    std::vector<CurvePos> m_vecPoints;
};
}  // namespace Library
