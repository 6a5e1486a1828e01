#pragma once

#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/ObjectId.h"

#include <vector>

namespace Morva::Position
{
// One matched point of a track: the road chosen, the track point as searched (1/100000 degree, no altitude) and the
// nearest point of the road to it.
struct MatchedRoad
{
    ObjectId roadId;
    GeoCoordinates referencedPosition;
    GeoCoordinates position;
};

// One stretch of the track that the roads explain. The three lists are of one length, at least 2: the matched
// points in track order, the index of each in the caller's coordinates (strictly increasing), and how many other
// roads near each point still lay on a path the matcher kept. Confidence from 0 to 1.
struct SubMatching
{
    std::vector<MatchedRoad> roads;
    std::vector<unsigned int> indices;
    std::vector<unsigned int> alternatives;
    double confidence = 0.0;
};
}  // namespace Morva::Position
