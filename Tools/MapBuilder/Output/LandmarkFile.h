#pragma once

#include "MapBuilder/Extract/Landmark.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <cstdint>
#include <string>
#include <vector>

// The landmark file (".lma") of the extract's notable buildings: each a model made from its outline (the walls
// extruded to its height and a flat roof cut into triangles, grown by a metre so that it stands just outside the
// building's 2D city block) with a texture of its own, a 24-bit BMP whose lower half shades each wall by its side
// towards the light, with rows of windows, and whose upper half is the roof's colour, both by the landmark's kind.
// Models are placed at the centre of their box and filed in tiles of the 0.01 degree grid by it.
//
//   const auto landmarks = MapBuilder::BuildLandmarks(extract.landmarks, extract.skipped);
//   files[MapWriter::EMapFileKind::Landmarks] = MapBuilder::EncodeLandmarkFile(landmarks);
namespace MapBuilder
{
// A landmark ready for its model: its ring clockwise, its roof cut.
struct LandmarkSite
{
    int64_t way = 0;
    ELandmarkKind kind = ELandmarkKind::Attraction;
    std::string name;
    uint32_t height = 0;         // centimetres: the tags', else the kind's default
    std::vector<GeoPoint> ring;  // without its closing point, grown round the hover position
    std::vector<uint16_t> roof;  // indices into the ring, three a triangle
    GeoPoint hover;              // the centre of its box
    MapWriter::Bounds box;       // of the grown ring
};

// A landmark whose outline is no simple polygon, or wider than a model's coordinates reach, is left out and counted
// in skipped.
std::vector<LandmarkSite> BuildLandmarks(const std::vector<Landmark>& landmarks, Skipped& skipped);
MapWriter::Bytes LandmarkModelOf(const LandmarkSite& landmark);
MapWriter::Bytes LandmarkTextureOf(const LandmarkSite& landmark);
// Empty for no landmarks.
MapWriter::Bytes EncodeLandmarkFile(const std::vector<LandmarkSite>& landmarks);
}  // namespace MapBuilder
