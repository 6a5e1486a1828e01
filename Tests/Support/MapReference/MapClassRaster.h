#pragma once

#include "Support/AreaReference/OsmAreas.h"
#include "Support/AreaReference/OsmBuildings.h"
#include "Support/RoadReference/OsmRoads.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a person sees of an extract at one camera, drawn from its own OpenStreetMap data alone: each pixel inside the
// box the extract was cut to is land, sea, water, green, a building or a road, painted as a map paints them (the
// land areas, the larger first, the inland water, the water lines at their widths on the ground, the sea, the roads
// by type, the buildings over them); a pixel outside the box is not scored.
namespace MorvaTest::MapReference
{
enum class EMapClass : uint8_t
{
    Unscored,
    Land,
    Sea,
    Water,
    Green,
    Building,
    Road,
};
inline constexpr size_t kMapClassCount = 7;
inline constexpr std::array<const char*, kMapClassCount> kMapClassNames{"unscored", "land",      "sea",  "water",
                                                                        "green",    "buildings", "roads"};

// The extract's data, read once for every camera.
struct ExtractData
{
    std::array<double, 4> box;  // 1e-5 degree: west, south, east, north
    std::vector<AreaReference::ClassRings> areas;
    std::vector<AreaReference::OsmBuilding> buildings;
    std::vector<RoadReference::OsmRoad> roads;
};
ExtractData ReadExtractData(const std::string& extract, const std::array<double, 4>& box);

// How the camera shows the extract.
struct Camera
{
    int width = 0;
    int height = 0;
    // The screen point of a position (1e-5 degree, longitude first).
    std::function<AreaReference::Point(const AreaReference::Point&)> onScreen;
    double pixelsPerMetre = 0.0;
    // Pixels across a road of the type, borders included; a road under kLeastRoadPixels is not drawn.
    std::function<double(RoadReference::ERoadStyle)> roadPixels;
    // Whether the buildings show: a map shows them once they are some pixels across.
    bool buildings = true;
};

// A map leaves out what would be a line of speckles, and an area of fewer pixels (a garden from far out).
inline constexpr double kLeastRoadPixels = 1.5;
inline constexpr double kLeastAreaPixels = 2.0;

struct ClassRaster
{
    int width = 0;
    int height = 0;
    std::vector<EMapClass> cells;  // rows top first
};
ClassRaster Draw(const ExtractData& data, const Camera& camera);

// The buildings of the data whose footprint covers at least leastPixels pixels, all scored, with no building pixel
// drawn on it or beside it: by way.
std::vector<int64_t> FootprintsNotDrawn(const ExtractData& data, const Camera& camera, const ClassRaster& drawn,
                                        const ClassRaster& reference, size_t leastPixels);

// Per class, the share of the union of the pixels of that class in either raster that both have, over the pixels
// the reference scores; a pixel drawn in the class of its neighbour above, below or beside it in the reference
// agrees (their edge a pixel away). -1 for a class whose union is under minShare of the scored pixels, and for every
// class when fewer than minScored pixels are scored (the extract a speck in view).
std::array<double, kMapClassCount> Agreement(const ClassRaster& drawn, const ClassRaster& reference,
                                             double minShare = 0.01, double minScored = 400.0);
}  // namespace MorvaTest::MapReference
