/*
 * Builds the tree of bones from the route's roads and later splices extra bones into it.
 * BuildSkeleton gives the route roads the first indices and appends the leaving roads behind them,
 * with GenerateBone converting each road's geometry and lanes. InsertBones appends new bones and
 * relinks their neighbours, so existing indices stay valid. Links are kept on both sides, as a
 * parent index and a list of children, and every change has to update both.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Map::LaneAssistSimple
{
namespace
{
// The x scale: the cosine of the origin's latitude, never below 0.01 near the poles.
float LongitudeScale(const Library::DOUBLEPOSITION& origin)
{
    // lY counts 1e-5 degrees: 6000000 is 60 degrees and gives a scale of 0.5.
    const float latitude = static_cast<float>(origin.lY / 100000.0);
    return std::max(std::cos(latitude * 3.141592f / 180.0f), 0.01f);
}

Library::Point2 ToFrame(const Library::DOUBLEPOSITION& origin, float scale, const Library::LONGPOSITION& p)
{
    // The origin is subtracted in double, because longitudes reach 18000000 in these units and
    // float holds whole numbers exactly only up to 16777216.
    return {static_cast<float>(static_cast<double>(p.lX) - origin.lX) * scale,
            static_cast<float>(origin.lY - static_cast<double>(p.lY))};
}

// From lane i, the first lane that does not end, stepping by `step`; -1 when there is none.
int32_t FirstLaneNotEnding(const std::vector<SkeletLane>& lanes, int32_t i, int32_t step)
{
    for (int32_t j = i + step; j >= 0 && j < static_cast<int32_t>(lanes.size()); j += step)
        if (!lanes[j].m_bEnding)
            return j;
    return -1;
}

// An ending lane cannot carry the route: its highlight goes to the nearest lane towards the middle.
void HandOverEndingHighlights(std::vector<SkeletLane>& lanes)
{
    const int32_t n = static_cast<int32_t>(lanes.size());
    for (int32_t i = 0; i < n; ++i)
    {
        if (!lanes[i].m_bHighlighted || !lanes[i].m_bEnding)
            continue;
        lanes[i].m_bHighlighted = false;
        // In a road of four lanes, 0 and 1 search to the right and 2 and 3 to the left. Only that
        // direction is tried; if every lane there ends too, the highlight is dropped.
        const int32_t j = FirstLaneNotEnding(lanes, i, i < n / 2 ? 1 : -1);
        if (j >= 0)
            lanes[j].m_bHighlighted = true;
    }
}

bool HasBone(const Navigation::CRoadData& road)
{
    // GenerateBone takes its end directions from the first two and last two points, so a road with
    // fewer points cannot become a bone.
    return road.m_geometry.size() >= 2;
}
}  // namespace

SkeletBone GenerateBone(const LaneAssistGeneratorSettings& settings, const Navigation::CRoadData& road)
{
    SkeletBone bone;
    // Only the address is kept, so the settings must outlive the bone.
    bone.m_pSettings = &settings;
    bone.m_bIntersectionInternal = road.m_bJunctionInternal;
    const float scale = LongitudeScale(settings.m_posOrigin);
    bone.m_vPoints.reserve(road.m_geometry.size());
    for (const Library::LONGPOSITION& p : road.m_geometry)
        bone.m_vPoints.push_back(ToFrame(settings.m_posOrigin, scale, p));
    const std::vector<Library::Point2>& points = bone.m_vPoints;
    bone.m_ptFrontDir = LaneAssist::Unit(points[1] - points[0]);
    bone.m_ptBackDir = LaneAssist::Unit(points[points.size() - 1] - points[points.size() - 2]);
    bone.m_nLaneOffset = road.m_nConnectedLanesOffset;
    bone.m_vLanes.reserve(road.m_lanes.size());
    for (const CLaneInfo& info : road.m_lanes)
    {
        const CLaneInfo::EFormingEndingLane state = info.GetFormingEnding();
        SkeletLane lane;
        lane.m_nDividerType = info.GetLineDividerType();
        lane.m_bHighlighted = info.IsHighlighted();
        lane.m_bForming = state == CLaneInfo::Forming || state == CLaneInfo::FormingAndEnding;
        lane.m_bEnding = state == CLaneInfo::Ending || state == CLaneInfo::FormingAndEnding;
        bone.m_vLanes.push_back(lane);
    }
    HandOverEndingHighlights(bone.m_vLanes);
    bone.m_nLaneCount = static_cast<int32_t>(bone.m_vLanes.size());
    return bone;
}

std::vector<SkeletBone> BuildSkeleton(const LaneAssistGeneratorSettings& settings,
                                      const std::vector<Navigation::CRouteRoadData>& roads)
{
    std::vector<const Navigation::CRouteRoadData*> route;
    for (const Navigation::CRouteRoadData& road : roads)
        if (HasBone(road))
            route.push_back(&road);
    // The route's slots are reserved first, so route road i is bone i. With three route roads and
    // two roads leaving the first, the leaving ones become bones 3 and 4 and bone 0 has the
    // children 3, 4, 1.
    std::vector<SkeletBone> bones(route.size());
    for (size_t i = 0; i < route.size(); ++i)
    {
        // Built outside the vector, because the push_back below may reallocate it; the bone moves
        // into its slot once its leaving roads are stored.
        SkeletBone bone = GenerateBone(settings, *route[i]);
        bone.m_bComplexJunction = route[i]->m_bComplexJunction;
        for (const Navigation::CRoadData& leaving : route[i]->m_leavingRoads)
        {
            if (!HasBone(leaving))
                continue;
            bones.push_back(GenerateBone(settings, leaving));
            bones.back().m_nParent = static_cast<int32_t>(i);
            bone.m_vChildren.push_back(static_cast<int32_t>(bones.size() - 1));
        }
        if (i > 0)
        {
            bones[i - 1].m_vChildren.push_back(static_cast<int32_t>(i));
            bone.m_nParent = static_cast<int32_t>(i - 1);
        }
        bones[i] = std::move(bone);
    }
    return bones;
}

void InsertBones(std::vector<SkeletBone>& bones, std::vector<SkeletBone>&& newBones)
{
    const size_t first = bones.size();
    // All new bones are appended before any linking, so the references taken in the loop stay
    // valid.
    MoveAppend(bones, newBones);
    for (size_t k = first; k < bones.size(); ++k)
    {
        const int32_t self = static_cast<int32_t>(k);
        SkeletBone& bone = bones[k];
        // A new bone without children goes behind its parent, one with a child goes in front of
        // that child. In the chain 0, 1, 2, a front bone 3 and an end bone 4 for bone 1 give 0, 3,
        // 1, 4, 2.
        if (bone.m_vChildren.empty())
        {
            if (bone.m_nParent < 0)
            {
                MORVA_LOG(Error) << "LaneAssist: Inserting road without parent";
                continue;
            }
            SkeletBone& parent = bones[bone.m_nParent];
            // The new bone adopts all children of its parent, which is then left with the new bone
            // alone.
            bone.m_vChildren = std::move(parent.m_vChildren);
            for (const int32_t child : bone.m_vChildren)
                bones[child].m_nParent = self;
            parent.m_vChildren = {self};
            continue;
        }
        SkeletBone& child = bones[bone.m_vChildren.front()];
        // A child without a parent is the root; the new bone then becomes the root, although it
        // sits later in the vector. Otherwise the new bone takes the child's place in the parent's
        // list, which relies on that list naming the child.
        if (child.m_nParent >= 0)
        {
            bone.m_nParent = child.m_nParent;
            std::vector<int32_t>& siblings = bones[child.m_nParent].m_vChildren;
            *std::find(siblings.begin(), siblings.end(), bone.m_vChildren.front()) = self;
        }
        child.m_nParent = self;
    }
}

void MoveAppend(std::vector<SkeletBone>& destination, std::vector<SkeletBone>& source)
{
    destination.reserve(destination.size() + source.size());
    destination.insert(destination.end(), std::make_move_iterator(source.begin()),
                       std::make_move_iterator(source.end()));
    // The elements left behind are moved from, so they are dropped. Source and destination must be
    // different vectors.
    source.clear();
}
}  // namespace Map::LaneAssistSimple
