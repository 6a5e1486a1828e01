#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace RouteCompute
{
// A sparse grid of cells about kCellMetres on a side: rows of 900 position units of latitude, each row as wide in
// longitude as 900 units shrink to at its latitude. Only touched cells exist.
template <class Cell, int kCellMetres> class RouteComputeRectangledStorage
{
public:
    static constexpr int32_t kCellHeight = 900;
    static constexpr int32_t kRows = 10000;

    // The cell of the position, made empty when it did not exist.
    std::shared_ptr<Cell> AccessRectangleData(const Library::LONGPOSITION& position)
    {
        const int32_t row = std::clamp(position.lY / kCellHeight, -(kRows - 1), kRows - 1);
        const int32_t column = position.lX / RowWidth(std::abs(row));
        const uint64_t key = uint64_t(int64_t(row)) + (uint64_t(int64_t(column)) << 16);
        std::shared_ptr<Cell>& cell = m_cells[key];
        if (!cell)
        {
            cell = std::make_shared<Cell>();
        }
        return cell;
    }

    int32_t RowWidth(int32_t row) const { return Widths()[size_t(row)]; }

private:
    using RowWidths = std::array<int32_t, kRows>;

    // The same for every grid: made once, not by every search's front.
    static const RowWidths& Widths()
    {
        static const RowWidths widths = []
        {
            constexpr float kPi = 3.141592f;
            RowWidths made{};
            for (int32_t row = 0; row < kRows; ++row)
            {
                const float degrees = float(row) * float(kCellHeight) / 100000.0f;
                // Rows within about 0.064 degrees of a pole are narrower than one unit: they count as one unit wide.
                made[size_t(row)] =
                    std::max(1, static_cast<int32_t>(std::cos(degrees * kPi / 180.0f) * float(kCellHeight)));
            }
            return made;
        }();
        return widths;
    }

    std::unordered_map<uint64_t, std::shared_ptr<Cell>> m_cells;
};
}  // namespace RouteCompute
