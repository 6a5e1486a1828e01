#pragma once

#include "Library/Source/Math/Point2.h"

#include <string>
#include <vector>

class C3DMapView;

namespace Map
{
class CRoadsGroup;
}  // namespace Map

namespace MorvaTest
{
// One name the roads layer placed along a street in the last frame, in the pieces it laid out along the line.
struct PlacedStreetName
{
    struct Piece
    {
        Library::Point2 centre;  // screen pixels
        float width = 0.0f;
        float height = 0.0f;
        float degrees = 0.0f;  // in (-180, 180], 0 reading left to right
    };
    std::string name;
    std::vector<Piece> pieces;

    float Width() const;
    bool OnScreen(float width, float height) const;  // a piece's centre within the screen
};

// The names placed in the view's road tiles of its current level. Call on the engine thread.
std::vector<PlacedStreetName> PlacedStreetNames(const C3DMapView& view, Map::CRoadsGroup& roads);

// The numbers of the shields the roads layer shows in the view's road tiles of its current level, each once a
// position. Call on the engine thread.
std::vector<std::string> ShownShieldNumbers(const C3DMapView& view, Map::CRoadsGroup& roads);

// Pairs of pieces of different names closer than half the lower one's height: names drawn over each other.
std::vector<std::pair<std::string, std::string>> OverlappingStreetNames(const std::vector<PlacedStreetName>& placed);
}  // namespace MorvaTest
