#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include <cstdint>
#include <vector>

// Where one bone ends and others begin: the lanes that continue line up across the joint, and where the roads fan
// out at a real junction a junction polygon joins them, with connector bones carrying the highlighted lanes across.
namespace Map::LaneAssistSimple
{
struct SkeletJoint
{
    int32_t m_nParent = -1;            // the bone that ends at the joint
    std::vector<int32_t> m_vChildren;  // the bones that start there, most lanes first
    int32_t m_nKey = 0;                // lane count of the first child
};

// One joint per bone with children, breadth first from the root, most lanes first. On a complex junction a child
// that starts where the route's next bone ends belongs to that bone's joint. Sets every child's highlight pairs.
std::vector<SkeletJoint> BuildJoints(std::vector<SkeletBone>& bones);

// Lines the lanes of every joint up, marks junctions and, when the settings ask for them, builds their polygons;
// returns the connector bones to insert into the tree.
std::vector<SkeletBone> ConnectRoads(std::vector<SkeletBone>& bones, const std::vector<SkeletJoint>& joints);

// ((lanes of a − lanes of b) − 2 · b's offset) half lane widths: how far b's centre sits from a's, to a's left.
float LaneShift(const SkeletBone& a, const SkeletBone& b);

// A phantom control point's scale: reach / (2 · projection), or 1 where the projection vanishes (two segments that
// turn back on each other), so that no factor is infinite or NaN.
float PhantomFactor(float reach, float projection);

inline Library::Point2 LeftOf(const Library::Point2& d)
{
    return {-d.y, d.x};
}

inline Library::Point2 RightOf(const Library::Point2& d)
{
    return {d.y, -d.x};
}
}  // namespace Map::LaneAssistSimple
