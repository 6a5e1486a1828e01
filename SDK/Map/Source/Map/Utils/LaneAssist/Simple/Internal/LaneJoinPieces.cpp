/*
 * Cuts up to two short pieces off the ends of a bone's centre line, where lanes can form, end or
 * be switched, and leaves the bone between them with plain lanes. CutLaneJoinPieces decides from
 * the lane flags and highlights which ends need a piece, cuts the front first and then the end
 * from what is left of the line. The helpers build a piece's lanes and the direction both sides
 * share at a cut. Pieces point to the bone by index and are appended to the caller's vector in the
 * form InsertBones takes.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneJoinPieces.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneHighlights.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/PolylineCut.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include <algorithm>
#include <numeric>

namespace Map::LaneAssistSimple
{
namespace
{
constexpr float kPieceLanes = 2.5999999f;

bool ChangesLanes(const SkeletBone& bone)
{
    return std::any_of(bone.m_vHighlights.begin(), bone.m_vHighlights.end(),
                       [](const HighlightInfo& pair) { return pair.m_nEntryLane != pair.m_nExitLane; });
}

bool AnyLane(const SkeletBone& bone, bool SkeletLane::*flag)
{
    return std::any_of(bone.m_vLanes.begin(), bone.m_vLanes.end(),
                       [flag](const SkeletLane& lane) { return lane.*flag; });
}

// The lanes of a piece where the lanes with `flag` change width: those lanes and the lane before each lose their
// divider, and the other flag is cleared everywhere.
std::vector<SkeletLane> PieceLanes(const std::vector<SkeletLane>& lanes, bool SkeletLane::*flag,
                                   bool SkeletLane::*other)
{
    // With three lanes of which lane 1 has the flag, lanes 0 and 1 get divider type 0 and lane 2
    // keeps its own.
    std::vector<SkeletLane> piece = lanes;
    for (size_t i = 0; i < piece.size(); ++i)
    {
        piece[i].*other = false;
        if (piece[i].*flag)
        {
            piece[i].m_nDividerType = 0;
            if (i > 0)
                piece[i - 1].m_nDividerType = 0;
        }
    }
    return piece;
}

SkeletBone Piece(const SkeletBone& bone, std::vector<SkeletLane> lanes)
{
    SkeletBone piece;
    piece.m_pSettings = bone.m_pSettings;
    piece.m_vLanes = std::move(lanes);
    piece.m_nLaneCount = static_cast<int32_t>(piece.m_vLanes.size());
    return piece;
}

// The direction across a cut: the mean of the segments that meet there.
Library::Point2 AcrossCut(const Polyline& before, const Polyline& after)
{
    // Both lines need at least two points. The segments are added unnormalised, so the longer one
    // pulls harder: (3, 0) and (0, 1) give the unit vector of (3, 1).
    const std::vector<Library::Point2>& a = before.m_vPoints;
    const std::vector<Library::Point2>& b = after.m_vPoints;
    return LaneAssist::Unit((a[a.size() - 1] - a[a.size() - 2]) + (b[1] - b[0]));
}
}  // namespace

void CutLaneJoinPieces(std::vector<SkeletBone>& bones, int32_t index, Polyline&& line, std::vector<SkeletBone>& pieces)
{
    // This reference holds only while bones does not grow, so pieces must be a different vector.
    SkeletBone& bone = bones[static_cast<size_t>(index)];
    if (!bone.m_pSettings->m_bGenerateJoins)
    {
        bone.m_Polyline = std::move(line);
        return;
    }
    const bool front = ChangesLanes(bone) || AnyLane(bone, &SkeletLane::m_bForming);
    const bool end = AnyLane(bone, &SkeletLane::m_bEnding);
    const float pieceLength = bone.m_pSettings->m_fLaneWidth * kPieceLanes;
    const float minCut = bone.m_pSettings->m_fPolylineMinCutLength;
    float total = std::accumulate(line.m_vLengths.begin(), line.m_vLengths.end(), 0.0f);
    const int32_t count = (front ? 1 : 0) + (end ? 1 : 0);
    // The line must be strictly longer than the pieces, so that the bone keeps some of it. With a
    // lane width of 10 a piece is 26 long, and a bone that needs both is cut only above 52.
    if (count == 0 || total <= static_cast<float>(count) * pieceLength)
    {
        bone.m_Polyline = std::move(line);
        return;
    }
    std::vector<SkeletBone> made;
    if (front)
    {
        SkeletBone piece = Piece(bone, PieceLanes(bone.m_vLanes, &SkeletLane::m_bForming, &SkeletLane::m_bEnding));
        piece.m_vHighlights = bone.m_vHighlights;
        auto [cut, rest] = FrontCutPolyLine(std::move(line), pieceLength, minCut);
        const Library::Point2 u = AcrossCut(cut, rest);
        piece.m_Polyline = std::move(cut);
        line = std::move(rest);
        // A child without a parent tells InsertBones to put the piece in front of the bone.
        piece.m_vChildren = {index};
        piece.m_ptFrontDir = bone.m_ptFrontDir;
        piece.m_bFrontLocked = bone.m_bFrontLocked;
        piece.m_fFrontFactor = bone.m_fFrontFactor;
        piece.m_ptBackDir = u;
        // The piece now follows the road before, so it takes over the lane offset; its lanes match
        // the bone's one to one, hence the 0.
        piece.m_nLaneOffset = bone.m_nLaneOffset;
        bone.m_nLaneOffset = 0;
        bone.m_ptFrontDir = u;
        total -= pieceLength;
        made.push_back(std::move(piece));
    }
    if (end)
    {
        SkeletBone piece = Piece(bone, PieceLanes(bone.m_vLanes, &SkeletLane::m_bEnding, &SkeletLane::m_bForming));
        piece.m_vHighlights = ComputeHighlights(bone, piece, {}, /*mapIntoTo=*/true);
        // A line of 80 has 54 left after a front piece of 26, so this cut falls at 28.
        auto [rest, cut] = FrontCutPolyLine(std::move(line), total - pieceLength, minCut);
        const Library::Point2 u = AcrossCut(rest, cut);
        line = std::move(rest);
        piece.m_Polyline = std::move(cut);
        piece.m_nParent = index;
        piece.m_ptBackDir = bone.m_ptBackDir;
        piece.m_bBackLocked = bone.m_bBackLocked;
        piece.m_fBackFactor = bone.m_fBackFactor;
        piece.m_ptFrontDir = u;
        bone.m_ptBackDir = u;
        made.push_back(std::move(piece));
    }
    // The flags are cleared on a copy because ComputeHighlights takes both the old bone and the
    // new lanes; the bone's own lanes are replaced only afterwards.
    SkeletBone plain = bone;
    for (SkeletLane& lane : plain.m_vLanes)
    {
        lane.m_bForming = false;
        lane.m_bEnding = false;
    }
    bone.m_vHighlights = ComputeHighlights(bone, plain, {}, /*mapIntoTo=*/true);
    bone.m_vLanes = std::move(plain.m_vLanes);
    bone.m_nLaneCount = static_cast<int32_t>(bone.m_vLanes.size());
    MoveAppend(pieces, made);
    bone.m_Polyline = std::move(line);
}
}  // namespace Map::LaneAssistSimple
