#pragma once

#include "Map/Source/Map/Utils/LaneAssist/CLaneAssistObject.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "Library/Source/Geo/DoublePosition.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <string>
#include <vector>

// A lane-assist picture as its two arrays, to ask what it draws where.
//
//   const MorvaTest::LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);
//   EXPECT_TRUE(mesh.Covers({10, 2.5f}, MorvaTest::LaneAssistMesh::Highlight));
namespace MorvaTest
{
struct LaneAssistMesh
{
    using Vertex = Map::CLaneAssistObject::Vertex;
    // Picks triangles by the u of their corners in the lane texture.
    using Filter = bool (*)(float u);

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    Library::Point2 At(size_t i) const { return {vertices[i].Get<0>().x, vertices[i].Get<0>().z}; }
    float U(size_t i) const { return vertices[i].Get<1>().x; }

    // Whether a triangle whose three corners pass the filter covers the frame point.
    bool Covers(const Library::Point2& p, Filter filter) const;

    static bool Highlight(float u);
    static bool Any(float u);
};

// The picture's arrays, after checking (gtest expectations) that it is a sound triangle mesh: triangle lists, finite
// vertices in the plane y = 0, every index within the vertices.
LaneAssistMesh SoundLaneAssistMesh(Map::CLaneAssistObject& picture);

// Per route road, what the picture draws across the middle of the road's last segment (which preparation never
// moves), where the lanes of its record lie from the rightmost, and a lane's breadth beyond them on either side of a
// road that is clear of other roads, one that no road leaves at its start or its end (a leaving road's surface may
// lie beside it): '*' a highlighted lane, '-' a lane drawn, ' ' nothing. A road without lanes is read as one lane.
// The frame is the generators' around the origin, with lanes of the width.
std::vector<std::string> DrawnLanes(const LaneAssistMesh& mesh, const std::vector<Navigation::CRouteRoadData>& roads,
                                    const Library::DOUBLEPOSITION& origin, float laneWidth);
// What DrawnLanes reads of a picture that draws the records as they are: "-*-" for a road whose middle lane of three
// is highlighted, " -*- " when the road is clear of other roads.
std::vector<std::string> RecordedLanes(const std::vector<Navigation::CRouteRoadData>& roads);
}  // namespace MorvaTest
