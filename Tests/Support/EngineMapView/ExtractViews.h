#pragma once

#include "Support/Environment/BuiltExtracts.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <array>

namespace MorvaTest
{
// Each extract of Data/osm whose map the build makes, with a place to look at it where its data is (scene units,
// 1e-5 degree: longitude, latitude) and the box it was cut to (1e-5 degree: west, south, east, north, its header's).
struct ExtractView
{
    BuiltExtract extract;
    Library::DOUBLEPOSITION centre;
    std::array<double, 4> box;
};

inline const ExtractView kExtractViews[] = {
    {{"monaco", "mco"}, {742460.0, 4373800.0}, {734900, 4371000, 749100, 4377000}},
    {{"andorra", "and"}, {152180.0, 4250630.0}, {142210, 4243509, 178039, 4265717}},
    {{"krems", "aut"}, {1563230.0, 4840190.0}, {1559956, 4838744, 1567114, 4841416}},
    {{"north-bayreuth", "deu"}, {1157550.0, 4999940.0}, {1148070, 4997210, 1160530, 5004700}},
    {{"liechtenstein", "lie"}, {952100.0, 4714100.0}, {947108, 4704774, 963622, 4727128}},
    // The harbour at Canton, with its sea.
    {{"baltimore", "usa"}, {-7659700.0, 3927900.0}, {-7660810, 3925860, -7652880, 3930650}},
    {{"singapore-bayfront", "sgp"}, {10385900.0, 128460.0}, {10385680, 127820, 10386120, 129090}},
    {{"moscow", "rus"}, {3760480.0, 5581490.0}, {3758264, 5580526, 3762693, 5582446}},
};
}  // namespace MorvaTest
