#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistMesh.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/BonePreparation.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CentreLineSmoothing.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/HighlightRibbons.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneHighlights.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneJoinStretches.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/RoadGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonDebugLines.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <queue>

namespace Map
{
namespace
{
using namespace LaneAssistSimple;

// Lanes lined up, junctions and their connectors, smooth centre lines and the stretches where lanes form or end.
void BuildFinishedSkeleton(const LaneAssistGeneratorSettings& settings, std::vector<SkeletBone>& bones)
{
    bones.front().m_vHighlights = ComputeHighlights(bones.front(), bones.front(), {}, /*mapIntoTo=*/true);
    const std::vector<SkeletJoint> joints = BuildJoints(bones);
    if (settings.m_bConnectRoads)
        InsertBones(bones, ConnectRoads(bones, joints));
    std::vector<SkeletBone> stretches;
    const size_t count = bones.size();
    for (size_t i = 0; i < count; ++i)
        CutLaneJoinStretches(bones, static_cast<int32_t>(i), SmoothCentreLine(bones[i]), stretches);
    InsertBones(bones, std::move(stretches));
    for (SkeletBone& bone : bones)
        PrepareBone(bone);
}

// How often the lane pass may draw each bone: once per child list that holds it (the root once), so that a bone
// two joints share is drawn under both and no loop of links draws for ever.
std::vector<int32_t> DrawsAllowed(const std::vector<SkeletBone>& bones, size_t root)
{
    std::vector<int32_t> allowed(bones.size(), 0);
    allowed[root] = 1;
    for (const SkeletBone& bone : bones)
        for (const int32_t child : bone.m_vChildren)
            ++allowed[static_cast<size_t>(child)];
    return allowed;
}

// Breadth first from the root: lane surfaces, the highlighted path over them, the dashes carried on to the children.
// A bone without lanes draws nothing but still leads on to its children, so the roads beyond it stay in the picture.
void AddLanes(std::vector<SkeletBone>& bones, LaneAssist::CMesh& mesh)
{
    const auto root = std::find_if(bones.begin(), bones.end(), [](const SkeletBone& b) { return b.m_nParent == -1; });
    if (root == bones.end())
        return;
    std::vector<int32_t> allowed = DrawsAllowed(bones, static_cast<size_t>(root - bones.begin()));
    std::queue<size_t> queue;
    queue.push(static_cast<size_t>(root - bones.begin()));
    while (!queue.empty())
    {
        const size_t index = queue.front();
        queue.pop();
        if (allowed[index]-- <= 0)
            continue;
        SkeletBone& bone = bones[index];
        AddLaneSurfaces(bone, mesh);
        AddHighlightRibbons(bone, mesh);
        HandOverTexPhase(bones, bone);
        DrawBoneDebugLines(bones, bone);
        for (const int32_t child : bone.m_vChildren)
            queue.push(static_cast<size_t>(child));
    }
}
}  // namespace

std::unique_ptr<CLaneAssistObject>
LaneAssistGeneratorSimple::Generate(const LaneAssistGeneratorSettings& settings,
                                    const std::vector<Navigation::CRouteRoadData>& roads)
{
    if (roads.empty())
        return nullptr;
    std::vector<SkeletBone> bones = BuildSkeleton(settings, roads);
    // No route road of two points: nothing to stand the picture on.
    if (bones.empty())
        return nullptr;
    BuildFinishedSkeleton(settings, bones);

    auto picture = std::make_unique<CLaneAssistObject>(Root::CString("LaneAssist"));
    Renderer::CVB_P3T2& buffer = picture->GetBuffer();
    buffer.DeleteStreams(/*emptyOnly=*/false);
    buffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    picture->InvalidateDrawingStateCache();
    Renderer::CVertexStream<LaneAssist::Vertex>* dataStream = buffer.GetDataStreamSafe(false, false, 0);
    Renderer::CVertexStream<uint16_t>* indexStream = buffer.GetIndicesStreamSafe(false, false, 0);
    LaneAssist::CMesh mesh{dataStream->LockArray(), indexStream->LockArray()};
    mesh.vertices.clear();
    mesh.indices.clear();
    for (const SkeletBone& bone : bones)
        AddRoadBorders(bone, mesh);
    for (const SkeletBone& bone : bones)
        AddJunctionFill(bone, mesh);
    AddLanes(bones, mesh);
    DrawFrameAxes(settings);
    if (mesh.vertices.size() > LaneAssist::kMaxVertices)
    {
        MORVA_LOG(Warn) << "LaneAssist geometry of " << mesh.vertices.size() << " vertices exceeds "
                        << LaneAssist::kMaxVertices << ".";
        dataStream->UnlockArray(Renderer::UcNoUpload);
        indexStream->UnlockArray(Renderer::UcNoUpload);
        return nullptr;
    }
    dataStream->UnlockArray(Renderer::UcUpload);
    indexStream->UnlockArray(Renderer::UcUpload);
    return picture;
}
}  // namespace Map
