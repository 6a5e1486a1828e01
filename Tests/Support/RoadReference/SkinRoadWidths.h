#pragma once

#include "Support/RoadReference/OsmRoads.h"

#include <array>
#include <filesystem>
#include <utility>
#include <vector>

// The drawn widths of the road types, read from a skin file apart from the engine: each type's width and border
// functions of the zoom level (piecewise linear, held beyond their ends) and its scales, as the skin's road settings
// name them.
namespace MorvaTest::RoadReference
{
class SkinRoadWidths
{
public:
    explicit SkinRoadWidths(const std::filesystem::path& skin);

    // Pixels across the road and both its borders at the zoom level.
    double Across(ERoadStyle style, double zoom) const;

private:
    using Function = std::vector<std::pair<double, double>>;
    struct Style
    {
        Function width;
        Function border;
        double scale = 1.0;
        double borderScale = 1.0;
    };
    static double ValueOf(const Function& function, double zoom);

    std::array<Style, kStyleCount> m_styles;
};
}  // namespace MorvaTest::RoadReference
