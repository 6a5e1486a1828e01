#pragma once

#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <random>
#include <utility>
#include <vector>

namespace MorvaTest
{
// One seeded random look at the map: around a centre (map units), from a height (scene units), turned and tilted.
struct RandomLook
{
    Library::DOUBLEPOSITION centre;
    float height = 0.0f;
    float rotation = 0.0f;
    float tilt = 0.0f;
};

// The next look within east and north of the centre, from a height between the two, turned any way and tilted from
// straight down to 0.9 radians.
inline RandomLook NextLook(std::mt19937& random, const Library::DOUBLEPOSITION& centre, double east, double north,
                           float lowest, float highest)
{
    std::uniform_real_distribution<double> x(-east, east);
    std::uniform_real_distribution<double> y(-north, north);
    std::uniform_real_distribution<float> height(lowest, highest);
    std::uniform_real_distribution<float> rotation(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> tilt(-1.5707963f, -0.9f);
    RandomLook look;
    look.centre = Library::DOUBLEPOSITION{centre.lX + x(random), centre.lY + y(random)};
    look.height = height(random);
    look.rotation = rotation(random);
    look.tilt = tilt(random);
    return look;
}

// Engine thread.
inline void Apply(C3DMapView& view, const RandomLook& look)
{
    view.GetViewCamera().SetPosition(look.centre, {});
    view.GetViewCamera().SetDistance(look.height, {});
    view.GetViewCamera().SetRotation(look.rotation, {});
    view.GetViewCamera().SetTilt(look.tilt, {});
}

// The index pairs of the labels whose rectangles overlap.
inline std::vector<std::pair<size_t, size_t>> OverlappingPairs(const std::vector<Map::CScreenLabel>& labels)
{
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t a = 0; a < labels.size(); ++a)
        for (size_t b = a + 1; b < labels.size(); ++b)
        {
            const Library::CRect& first = labels[a].GetRect();
            const Library::CRect& second = labels[b].GetRect();
            if (first.right > second.left && second.right > first.left && first.bottom > second.top &&
                second.bottom > first.top)
                pairs.emplace_back(a, b);
        }
    return pairs;
}
}  // namespace MorvaTest
