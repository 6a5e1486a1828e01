#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/BonePreparation.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"

#include <numeric>

namespace Map::LaneAssistSimple
{
namespace
{
// Below this cosine of half the turn the miter is left out: a centre line that turns back on itself would widen
// the road without bound.
constexpr float kLeastMiterCosine = 0.01f;

void SetLaneEdges(SkeletBone& bone)
{
    std::vector<SkeletLane>& lanes = bone.m_vLanes;
    const float step = 2.0f / static_cast<float>(bone.m_nLaneCount);
    const size_t middle = lanes.size() / 2;
    for (size_t i = 0; i < lanes.size(); ++i)
    {
        SkeletLane& lane = lanes[i];
        const float left = 1.0f - static_cast<float>(i) * step;
        const float right = 1.0f - static_cast<float>(i + 1) * step;
        if (i < middle)
        {
            lane.m_fStartRight = lane.m_fEndRight = right;
            lane.m_fStartLeft = lane.m_bForming ? right : left;
            lane.m_fEndLeft = lane.m_bEnding ? right : left;
        }
        else
        {
            lane.m_fStartLeft = lane.m_fEndLeft = left;
            lane.m_fStartRight = lane.m_bForming ? left : right;
            lane.m_fEndRight = lane.m_bEnding ? left : right;
        }
    }
}

void SetNormals(SkeletBone& bone, float halfWidth)
{
    Polyline& line = bone.m_Polyline;
    const std::vector<Library::Point2>& p = line.m_vPoints;
    const size_t n = p.size();
    line.m_vNormals.assign(n, LeftOf(bone.m_ptFrontDir));
    line.m_vHalfWidths.assign(n, halfWidth);
    for (size_t k = 1; k + 1 < n; ++k)
    {
        const Library::Point2 a = LaneAssist::Unit(p[k] - p[k - 1]);
        const Library::Point2 b = LaneAssist::Unit(p[k + 1] - p[k]);
        line.m_vNormals[k] = LaneAssist::Unit(LeftOf(a + b));
        const float cosine = line.m_vNormals[k].Dot(LeftOf(a));
        if (bone.m_pSettings->m_bGenerateMiters && cosine > kLeastMiterCosine)
            line.m_vHalfWidths[k] = halfWidth / cosine;
    }
    if (n > 0)
        line.m_vNormals[n - 1] = LeftOf(bone.m_ptBackDir);
}

// In place of the step lengths: the share of the path length reached at each point. A centre line without length
// stays at 0 up to its last point.
void SetPathParameter(SkeletBone& bone)
{
    std::vector<float>& t = bone.m_Polyline.m_vLengths;
    const size_t n = bone.m_Polyline.m_vPoints.size();
    t.resize(n, 0.0f);
    if (n == 0)
        return;
    const float scale = bone.m_fLength > 0.0f ? 1.0f / bone.m_fLength : 0.0f;
    t[0] = 0.0f;
    for (size_t k = 1; k + 1 < n; ++k)
        t[k] = t[k - 1] + t[k] * scale;
    t[n - 1] = 1.0f;
}
}  // namespace

void PrepareBone(SkeletBone& bone)
{
    SetLaneEdges(bone);
    const std::vector<float>& lengths = bone.m_Polyline.m_vLengths;
    bone.m_fLength = std::accumulate(lengths.begin(), lengths.end(), 0.0f);
    SetNormals(bone, static_cast<float>(bone.m_nLaneCount) * bone.m_pSettings->m_fLaneWidth * 0.5f);
    SetPathParameter(bone);
}
}  // namespace Map::LaneAssistSimple
